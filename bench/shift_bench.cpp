// Processor time of Alt+F4 on a headless console: the largest shift there is, cells 1..499
// moved one cell down with a typed new beginning (cell 500 must be free, so 499 cells are
// as many as can move), from the first question to the lines the command leaves: the
// check of the cell moved onto, every row moved in descending order, the visible rows
// redrawn.
#include "cells/cell_store.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/runner.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int MOVED = cells::CELL_COUNT - 1;

struct Program {
    console::HeadlessConsole con;
    ProgramState st;
    Program() {
        st.console = &con;
        control::initialiseState(st);
        control::startUp(st);
    }
};

void fillCells(ProgramState& st) {
    const std::string text = "1.5|a cell's text|2.25";
    cells::CellText t{};
    t[0] = ' ';
    for (std::size_t i = 0; i < text.size(); ++i)
        t[i + 1] = static_cast<std::uint8_t>(text[i]);
    for (int c = 1; c <= MOVED; ++c)
        cells::setCellText(st, c, t);
    cells::setCellText(st, cells::CELL_COUNT, cells::CellText{});
}

void BM_AltF4Shift499Cells(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        state.PauseTiming();
        fillCells(p.st);
        p.st.control = control::ControlState{};
        p.st.screen.turn.command = CommandId::ShiftCells;
        p.con.type(std::to_string(MOVED) + "<Enter>2<Enter>");
        state.ResumeTiming();
        // The key's action asks the count, the turn's the new beginning, then moves.
        cells::commands::shiftCellsKey(p.st);
        cells::commands::runCellCommand(p.st);
    }
    if (cells::cellHasText(p.st, 1) || !cells::cellHasText(p.st, cells::CELL_COUNT))
        state.SkipWithError("the group did not move as the benchmark expects");
}

} // namespace

BENCHMARK(BM_AltF4Shift499Cells)->Unit(benchmark::kMicrosecond);
