// The two conversions every bracket goes through: a value into its exponential text, and
// that text (or a number as the user types it) read back into a value.
#include "console/headless.h"
#include "control/main_loop.h"
#include "eval/evaluator.h"
#include "program_state.h"
#include "result/format.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Results of everyday size, and some far out in the range.
std::vector<Extended> values(Extended scale) {
    std::vector<Extended> v;
    Extended x = 0.7853981633974483096L * scale;
    for (int i = 0; i < 256; ++i) {
        v.push_back(i % 2 == 0 ? x : -x);
        x = x * 1.37L + 0.011L * scale;
        if (x > 1e6L * scale) x /= 1e7L;
    }
    return v;
}

void exponentialTexts(benchmark::State& state, Extended scale) {
    const std::vector<Extended> v = values(scale);
    char out[result::EXPONENTIAL_LENGTH];
    std::size_t i = 0;
    for (auto _ : state) {
        result::exponentialText(v[i++ % v.size()], out);
        benchmark::DoNotOptimize(out);
    }
}
void BM_ExponentialTextEveryday(benchmark::State& s) { exponentialTexts(s, 1); }
BENCHMARK(BM_ExponentialTextEveryday);
void BM_ExponentialTextFarOut(benchmark::State& s) { exponentialTexts(s, 1e-3000L); }
BENCHMARK(BM_ExponentialTextFarOut);

void readNumbers(benchmark::State& state, const std::string& number) {
    console::HeadlessConsole con;
    ProgramState st;
    st.console = &con;
    control::initialiseState(st);
    for (std::size_t i = 0; i < number.size(); ++i)
        st.line.text[i + 1] = static_cast<std::uint8_t>(number[i]);
    st.line.text[number.size() + 1] = 0;
    for (auto _ : state) {
        st.eval.scan.position = 1;
        st.eval.currentSlot = 1;
        eval::readNumber(st);
        benchmark::DoNotOptimize(st.eval.termTable[1]);
    }
    if (st.screen.turn.errorFlag) state.SkipWithError("refused");
}
void BM_ReadWrittenBackText(benchmark::State& s) { readNumbers(s, "1.23450000000000E+0003"); }
BENCHMARK(BM_ReadWrittenBackText);
void BM_ReadTypedNumber(benchmark::State& s) { readNumbers(s, "12 345.678"); }
BENCHMARK(BM_ReadTypedNumber);

} // namespace
