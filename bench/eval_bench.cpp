// Evaluation speed: a typical formula, a series of the most terms a bracket may hold,
// and the heaviest texts the working line allows (as many nested brackets as fit, each
// needing its own pass over the line).
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "eval/evaluator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Bench {
    console::HeadlessConsole con;
    ProgramState st;
    Bench() {
        st.console = &con;
        control::initialiseState(st);
    }
    control::Evaluation run(const std::string& formula) {
        control::loadFormula(st, formula);
        control::Evaluation e = control::evaluateFormula(st);
        con.clearTones();
        return e;
    }
};

void evaluate(benchmark::State& state, const std::string& formula, control::Evaluation expected) {
    Bench b;
    if (b.run(formula) != expected) {
        state.SkipWithError("unexpected outcome");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(b.run(formula));
    state.counters["passes"] = b.st.eval.passCount;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

void BM_TypicalFormula(benchmark::State& state) {
    evaluate(state, "2*(3+4)-sin(0)", control::Evaluation::Complete);
}
BENCHMARK(BM_TypicalFormula);

// The same formula through the reduction passes alone, without the result display that
// BM_TypicalFormula includes (lines 21, 22, 25 and the result text).
void BM_TypicalFormulaPassesOnly(benchmark::State& state) {
    Bench b;
    const std::string formula = "2*(3+4)-sin(0)";
    eval::Reduction outcome = eval::Reduction::Complete;
    for (auto _ : state) {
        control::loadFormula(b.st, formula);
        outcome = eval::reduceFormula(b.st);
        benchmark::DoNotOptimize(b.st.eval.seriesValue);
    }
    if (outcome != eval::Reduction::Complete || b.st.eval.seriesValue != 14)
        state.SkipWithError("unexpected outcome");
}
BENCHMARK(BM_TypicalFormulaPassesOnly);

// A formula of the mix that bench/compare.sh times against bc (about 90 characters,
// five brackets): the evaluator's share of the time per formula there.
void BM_BcMixFormula(benchmark::State& state) {
    evaluate(
        state,
        "0.997*0.658^2+((8.7^3)*250+(10.9/999/340+92.66*0.740^4-0.220/9.1^4*5.4)-0.894-0.587)*4.3",
        control::Evaluation::Complete);
}
BENCHMARK(BM_BcMixFormula);

void BM_Series996Terms(benchmark::State& state) {
    evaluate(state, repeat("1+", 995) + "1", control::Evaluation::Complete);
}
BENCHMARK(BM_Series996Terms);

// 3639 nested pairs around one number: 7279 characters, the deepest nesting whose first
// value still fits (the 23-character value replaces the 3 characters of "(1)").
void BM_DeepestNestingEvaluated(benchmark::State& state) {
    evaluate(state, std::string(3639, '(') + "1" + std::string(3639, ')'),
             control::Evaluation::Complete);
}
BENCHMARK(BM_DeepestNestingEvaluated)->Unit(benchmark::kMillisecond);

// All 7300 positions: 3649 nested pairs and a blank; the first value no longer fits.
void BM_FullLineNestingRefused(benchmark::State& state) {
    evaluate(state, std::string(3649, '(') + "1" + std::string(3649, ')') + " ",
             control::Evaluation::Error);
}
BENCHMARK(BM_FullLineNestingRefused)->Unit(benchmark::kMicrosecond);

// 7300 characters of brackets side by side inside one pair, each reduced in its own pass.
void BM_FullLineOfSiblingBrackets(benchmark::State& state) {
    std::string inner = repeat("(1)*", 365);
    inner.pop_back();
    evaluate(state, "(" + inner + ")", control::Evaluation::Error);
}
BENCHMARK(BM_FullLineOfSiblingBrackets)->Unit(benchmark::kMicrosecond);

// Cells 1..100 hold numbers; the formula adds them through their labels: 100 replacements
// on the first pass, then one pass per inserted bracket.
struct HundredCells : Bench {
    std::string formula;
    HundredCells() {
        for (int c = 1; c <= 100; ++c) {
            std::string text = std::to_string(c) + ".25";
            for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
                cells::setCellByte(st, c, p,
                                   p <= static_cast<int>(text.size())
                                       ? static_cast<std::uint8_t>(text[p - 1])
                                       : 0);
            formula += (c > 1 ? "+m" : "m") + std::to_string(c);
        }
    }
};

void BM_HundredCellReferences(benchmark::State& state) {
    HundredCells b;
    if (b.run(b.formula) != control::Evaluation::Complete || b.st.eval.seriesValue != 5075) {
        state.SkipWithError("unexpected outcome");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(b.run(b.formula));
    state.counters["passes"] = b.st.eval.passCount;
}
BENCHMARK(BM_HundredCellReferences)->Unit(benchmark::kMicrosecond);

// The replacement of the 100 labels alone.
void BM_HundredCellReferencesReplacedOnly(benchmark::State& state) {
    HundredCells b;
    for (auto _ : state) {
        control::loadFormula(b.st, b.formula);
        eval::substituteCellReferences(b.st);
        benchmark::DoNotOptimize(b.st.line.endPosition);
    }
    if (b.st.screen.turn.errorFlag) state.SkipWithError("unexpected outcome");
}
BENCHMARK(BM_HundredCellReferencesReplacedOnly)->Unit(benchmark::kMicrosecond);

// A cell that names itself: 609 scans of a growing line until the count stops them.
void BM_SelfReferenceUntilTheCount(benchmark::State& state) {
    Bench b;
    cells::setCellByte(b.st, 1, 1, 'm');
    cells::setCellByte(b.st, 1, 2, '1');
    if (b.run("m1") != control::Evaluation::Error) {
        state.SkipWithError("unexpected outcome");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(b.run("m1"));
}
BENCHMARK(BM_SelfReferenceUntilTheCount)->Unit(benchmark::kMillisecond);

// The cost per character of a line's length, at 1000, 4000 and 7000 characters: each
// shape reduced pass by pass, the time per character given as its own figure.
void byLength(benchmark::State& state, const std::string& formula) {
    Bench b;
    if (b.run(formula) != control::Evaluation::Complete) {
        state.SkipWithError("unexpected outcome");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(b.run(formula));
    const auto chars = static_cast<double>(formula.size());
    state.counters["chars"] = chars;
    state.counters["per_char"] = benchmark::Counter(
        chars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["passes"] = b.st.eval.passCount;
}

// Brackets that hold only brackets, around one number.
void BM_BareNestingByLength(benchmark::State& state) {
    const auto pairs = static_cast<std::size_t>((state.range(0) - 1) / 2);
    byLength(state, std::string(pairs, '(') + "1" + std::string(pairs, ')'));
}
BENCHMARK(BM_BareNestingByLength)->Arg(1000)->Arg(4000)->Arg(7000)->Unit(benchmark::kMicrosecond);

// ((a+b)*c-d)/e ... nested as the formula sets nest, the operators in turn.
void BM_NestedFormulaByLength(benchmark::State& state) {
    const char* steps[] = {"*1.19)", "-9.76)", "/1.70)", "+5.08)"};
    const auto levels = static_cast<std::size_t>(state.range(0) / 7);
    std::string tail;
    for (std::size_t k = 1; k < levels; ++k)
        tail += steps[k % 4];
    byLength(state, std::string(levels, '(') + "8.94+6.29)" + tail);
}
BENCHMARK(BM_NestedFormulaByLength)->Arg(1000)->Arg(4000)->Arg(7000)->Unit(benchmark::kMicrosecond);

// Brackets side by side whose value text is as long as they are: the line keeps its
// length, and each pass moves the rest of it.
void BM_SiblingBracketsByLength(benchmark::State& state) {
    const std::string sibling = "(1.234567890123+2.567)";
    const auto count = static_cast<int>(state.range(0) / (sibling.size() + 1));
    std::string formula = sibling;
    for (int k = 1; k < count; ++k)
        formula += "+" + sibling;
    byLength(state, formula);
}
BENCHMARK(BM_SiblingBracketsByLength)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(7000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
