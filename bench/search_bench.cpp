// Processor time of the cell search over 500 full cells (73 characters each) on a headless
// console: the scan alone for a sample that no cell holds, with a near miss in every cell
// (its first and last characters where they would stand), and the whole F7 turn from the
// scan to the "nothing found" message and its ESC. Target: under 1 ms.
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "program_state.h"
#include "search/cell_search.h"
#include "search/search_commands.h"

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
        // "ab cd" is never there, "ab xd" everywhere: each start is compared to its end.
        std::string text;
        while (text.size() < cells::CELL_TEXT_LENGTH)
            text += "ab xd ";
        text.resize(cells::CELL_TEXT_LENGTH);
        for (int c = 1; c <= cells::CELL_COUNT; ++c) {
            cells::CellText t{};
            t[0] = ' ';
            for (std::size_t i = 0; i < text.size(); ++i)
                t[i + 1] = static_cast<std::uint8_t>(text[i]);
            cells::setCellText(st, c, t);
        }
    }
};

const std::string SAMPLE = "ab cd";

search::Sample sampleOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), static_cast<int>(s.size()), false};
}

void BM_ScanOf500FullCells(benchmark::State& state) {
    Program p;
    const search::Sample sample = sampleOf(SAMPLE);
    for (auto _ : state)
        benchmark::DoNotOptimize(search::firstCellWithSample(p.st, 1, sample));
    if (search::firstCellWithSample(p.st, 1, sample) != 0)
        state.SkipWithError("a cell holds the sample");
}

void BM_F7TurnOver500FullCells(benchmark::State& state) {
    Program p;
    for (std::size_t i = 0; i < SAMPLE.size(); ++i)
        p.st.search.sample[i] = static_cast<std::uint8_t>(SAMPLE[i]);
    p.st.search.sampleLength = static_cast<int>(SAMPLE.size());
    p.st.search.separated = false;
    for (auto _ : state) {
        state.PauseTiming();
        p.st.screen.turn.command = CommandId::SearchCells;
        p.con.type("<Esc>");
        state.ResumeTiming();
        search::runSearch(p.st);
    }
    if (p.st.cells.topCell != 1) state.SkipWithError("the search moved the screen");
}

} // namespace

BENCHMARK(BM_ScanOf500FullCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_F7TurnOver500FullCells)->Unit(benchmark::kMicrosecond);
