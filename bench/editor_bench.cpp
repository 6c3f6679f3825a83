// Processor time per editing key: keyLoop on a headless console, a batch of keys per
// iteration. The loop's entry (normalise and redraw once per batch) is included and
// shared by the batch's keys.
#include "console/headless.h"
#include "control/main_loop.h"
#include "editor/key_loop.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Editor {
    console::HeadlessConsole con;
    ProgramState st;
    Editor() {
        st.console = &con;
        control::initialiseState(st);
        control::startUp(st);
    }
    // The line holds `length` letters and the window starts at `windowStart`.
    void reset(int length, int windowStart) {
        st.line.text.fill(0);
        for (int p = 1; p <= length; ++p)
            st.line.text[p] = static_cast<std::uint8_t>('a' + p % 26);
        st.editor.windowStart = windowStart;
        st.editor.selectionStart = editor::NO_SELECTION;
        st.editor.pasteRefused = false;
    }
    // keyLoop until the queued keys are used up.
    void run() {
        try {
            editor::keyLoop(st);
        } catch (const console::ScriptEnded&) {
        }
    }
};

// `endPosition` and `windowStart` after the batch show that every key did its work.
void measure(benchmark::State& state, int length, int windowStart,
             const std::vector<console::Key>& keys, int endPosition, int endWindow) {
    Editor e;
    for (auto _ : state) {
        state.PauseTiming();
        e.reset(length, windowStart);
        for (const console::Key& k : keys)
            e.con.pushKey(k);
        state.ResumeTiming();
        e.run();
    }
    if (e.st.line.endPosition != endPosition || e.st.editor.windowStart != endWindow)
        state.SkipWithError("the keys did not do what the benchmark expects");
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(keys.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

std::vector<console::Key> repeated(std::vector<console::Key> first,
                                   std::vector<console::Key> pattern, int times) {
    for (int i = 0; i < times; ++i)
        first.insert(first.end(), pattern.begin(), pattern.end());
    return first;
}

// Typing at the end of a 6000-character formula, on to 7000 (the window scrolls in column 73).
void BM_TypeAtEnd(benchmark::State& state) {
    std::vector<console::Key> keys;
    for (int i = 0; i < 1000; ++i)
        keys.push_back(console::charKey(static_cast<std::uint8_t>('a' + i % 26)));
    measure(state, 6000, 5986, keys, 7001, 6928);
}

// Left and Right in the middle of a 7000-character formula.
void BM_LeftRight(benchmark::State& state) {
    measure(state, 7000, 3504,
            repeated({},
                     {console::extKey(console::scan::LEFT), console::extKey(console::scan::RIGHT)},
                     500),
            7001, 3504);
}

// Delete at the start of a 7000-character formula: the whole formula moves each time.
void BM_DeleteInLongFormula(benchmark::State& state) {
    measure(state, 7000, 0,
            repeated({console::extKey(console::scan::HOME)},
                     {console::extKey(console::scan::DELETE)}, 1000),
            6001, 0);
}

// Page down through a full line, page by page to the last window.
void BM_PageDown(benchmark::State& state) {
    measure(state, 7300, 0,
            repeated({console::extKey(console::scan::HOME)}, {console::extKey(console::scan::PGDN)},
                     98),
            7301, 7154);
}

// Clicks on the working line in the middle of a 7000-character formula, against Left and
// Right there: a click costs no more than a key.
void BM_ClickOnWorkingLine(benchmark::State& state) {
    measure(state, 7000, 3504,
            repeated({},
                     {console::mouseKey(console::MouseAction::Click, 10, 25),
                      console::mouseKey(console::MouseAction::Click, 60, 25)},
                     500),
            7001, 3504);
}

// A paste of 100,000 characters into an empty line: 7300 typed, the rest dropped at the limit.
void BM_PastePastTheLimit(benchmark::State& state) {
    std::vector<console::Key> keys;
    for (int i = 0; i < 100000; ++i)
        keys.push_back(console::Key{static_cast<std::uint8_t>('a' + i % 26), 0, true});
    measure(state, 0, 0, keys, 7301, 7228);
}

} // namespace

BENCHMARK(BM_TypeAtEnd);
BENCHMARK(BM_LeftRight);
BENCHMARK(BM_ClickOnWorkingLine);
BENCHMARK(BM_DeleteInLongFormula);
BENCHMARK(BM_PageDown);
BENCHMARK(BM_PastePastTheLimit);
