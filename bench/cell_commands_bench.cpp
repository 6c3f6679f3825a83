// Processor time of the cell commands on a headless console: Ctrl+F5 of the window into all
// 500 cells, from the first question to the lines the command leaves (both questions, the
// checks of every cell before any is written, the writes and the rows redrawn), and the
// same into the cells' second column, where each write stops at a pipe.
#include "cells/cell_store.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/runner.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

struct Program {
    console::HeadlessConsole con;
    ProgramState st;
    Program() {
        st.console = &con;
        control::initialiseState(st);
        control::startUp(st);
    }
};

void fillCells(ProgramState& st, std::string_view text) {
    for (int c = 1; c <= cells::CELL_COUNT; ++c) {
        cells::CellText t{};
        t[0] = ' ';
        for (std::size_t i = 0; i < text.size(); ++i)
            t[i + 1] = static_cast<std::uint8_t>(text[i]);
        cells::setCellText(st, c, t);
    }
}

void ctrlF5IntoEveryCell(benchmark::State& state, std::string_view cell, const char* position,
                         const std::string& expected) {
    Program p;
    const std::string window = "12345.678 {the window}";
    for (std::size_t i = 0; i < window.size(); ++i)
        p.st.line.text[i + 1] = static_cast<std::uint8_t>(window[i]);
    p.st.line.endPosition = static_cast<int>(window.size()) + 1;
    for (auto _ : state) {
        state.PauseTiming();
        fillCells(p.st, cell);
        p.st.control = control::ControlState{};
        p.st.screen.turn.command = CommandId::FormulaToCells;
        p.con.type(std::string("500<Enter>") + position + "<Enter>");
        state.ResumeTiming();
        // The key's action asks the count, the turn's the position, then writes.
        cells::commands::formulaToCellsKey(p.st);
        cells::commands::runCellCommand(p.st);
    }
    for (int c = 1; c <= cells::CELL_COUNT; ++c) {
        std::string got;
        for (int q = 1; q <= cells::CELL_TEXT_LENGTH && cells::cellAt(p.st, c, q) != 0; ++q)
            got.push_back(static_cast<char>(cells::cellAt(p.st, c, q)));
        if (got != expected) {
            state.SkipWithError("a cell was not written as the benchmark expects");
            break;
        }
    }
}

void BM_CtrlF5Into500Cells(benchmark::State& state) {
    ctrlF5IntoEveryCell(state, "an old text of the cell", "1", "12345.678 {the window}");
}

void BM_CtrlF5Into500CellsSecondColumn(benchmark::State& state) {
    ctrlF5IntoEveryCell(state, "a|" + std::string(30, 'b') + "|c", "1|",
                        "a|12345.678 {the window}" + std::string(8, ' ') + "|c");
}

} // namespace

BENCHMARK(BM_CtrlF5Into500Cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CtrlF5Into500CellsSecondColumn)->Unit(benchmark::kMicrosecond);
