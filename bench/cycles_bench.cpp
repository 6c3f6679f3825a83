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
// cell written and the next step's prompt.
void enterOf(benchmark::State& state, const char* setUp) {
    Program p;
    p.run(setUp);
    for (auto _ : state) {
        p.run("<Esc>2+3<Enter>");
    }
}

void BM_OrdinaryEnter(benchmark::State& state) { enterOf(state, ""); }
// A cycle long enough for every iteration: its cells are written one per ENTER, again and
// again once it has ended.
void BM_CycleStepEnter(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        state.PauseTiming();
        if (p.st.cycles.cycleMode != cycles::CycleMode::Running) p.run("<F9>500<Enter>1<Enter>");
        state.ResumeTiming();
        p.run("<Esc>2+3<Enter>");
    }
}

} // namespace

BENCHMARK(BM_AutomaticCycleOver499Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryEnter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CycleStepEnter)->Unit(benchmark::kMicrosecond);
