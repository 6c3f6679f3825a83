// Processor time of the calculation cycles on a headless console: a Ctrl+F9 cycle that
// fills 499 cells with m[i-1]*2+1 from one ENTER (cell 1 holds its start value), and the
// cost of one ENTER that is a step of an F9 cycle beside that of an ordinary ENTER.
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Program {
    console::HeadlessConsole con;
    ProgramState st;
    Program() {
        st.console = &con;
        control::initialiseState(st);
        control::startUp(st);
    }
    // The keys, then the main loop until they are used up.
    void run(const std::string& keys) {
        con.type(keys);
        try {
            control::mainLoop(st);
        } catch (const console::ScriptEnded&) {
        }
    }
};

void setCell(ProgramState& st, int c, const std::string& text) {
    cells::CellText t{};
    t[0] = ' ';
    for (std::size_t i = 0; i < text.size(); ++i)
        t[i + 1] = static_cast<std::uint8_t>(text[i]);
    cells::setCellText(st, c, t);
}

void BM_AutomaticCycleOver499Cells(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Program p;
        setCell(p.st, 1, "0");
        p.run("<F3>2<Enter><C-F9>499<Enter>1<Enter>");
        p.con.type("m[i-1]*2+1<Enter>");
        state.ResumeTiming();
        p.run("");
        state.PauseTiming();
        if (cells::cellAt(p.st, cells::CELL_COUNT, 1) == cells::END_MARK)
            state.SkipWithError("the cycle did not reach cell 500");
        state.ResumeTiming();
    }
}

// One ENTER of "2+3": the key read, the evaluation, the result shown, and in a cycle the
// cell written and the next step's prompt. The line is cleared after each result (Alt+N)
// so that every iteration types the same formula into an empty line; an ESC to clear it
// would add its own turn, and in a cycle that turn's prompt, to what is measured.
// Apart, so that a profile can count what the timed keys cost and nothing else.
[[gnu::noinline]] void typeFormulaAndEnter(Program& p) { p.run("2+3<Enter>"); }

void enterOf(benchmark::State& state, Program& p, const char* start) {
    p.st.options.afterResult = options::AfterResult::Clear;
    auto running = [&] { return p.st.cycles.cycleMode == cycles::CycleMode::Running; };
    p.run(start);
    if (*start != '\0' && !running()) state.SkipWithError("the cycle did not start");
    for (auto _ : state) {
        // A cycle over 500 cells is started again when it has ended. The timer stops only
        // for that, once in 500 steps: stopped at every step, it cost as much as the step.
        if (*start != '\0' && !running()) {
            state.PauseTiming();
            p.run(start);
            state.ResumeTiming();
        }
        typeFormulaAndEnter(p);
    }
}

void BM_OrdinaryEnter(benchmark::State& state) {
    Program p;
    enterOf(state, p, "");
}
// The same keys as a step of an F9 cycle over 500 cells: its cells are written one per
// ENTER.
void BM_CycleStepEnter(benchmark::State& state) {
    Program p;
    enterOf(state, p, "<F9>500<Enter>1<Enter>");
}

} // namespace

BENCHMARK(BM_AutomaticCycleOver499Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryEnter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CycleStepEnter)->Unit(benchmark::kMicrosecond);
