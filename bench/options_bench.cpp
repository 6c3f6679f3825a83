// Alt+C: what the terminal is sent when the whole screen is shown in another scheme (the
// budget is 3 KB; every cell changes, so the terminal back end's diff writes all of them),
// and the processor time of the dialogue and the redraw on a headless console. The screen
// is full: every cell holds text, two results stand below it and the working line holds a
// formula with a selection.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "console/headless.h"
#include "console/terminal_output.h"
#include "control/main_loop.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string KEYS = "1+1<Enter><Esc>2*3<Enter>+sin(0.5)*cos(0.25)-1/7<Home><C-Right>"
                         "<C-Right><C-Right><C-Right><C-Right>";

struct Program {
    console::HeadlessConsole con;
    ProgramState st;
    explicit Program(const std::string& keys) {
        st.console = &con;
        control::initialiseState(st);
        control::startUp(st);
        const std::string text =
            "12.5 | 3.14159265358979 | m12*2+sqrt(m3) {the cell's own text} ab";
        for (int c = 1; c <= cells::CELL_COUNT; ++c) {
            cells::CellText t{};
            t[0] = ' ';
            for (std::size_t i = 0; i < text.size(); ++i)
                t[i + 1] = static_cast<std::uint8_t>(text[i]);
            cells::setCellText(st, c, t);
        }
        cells::drawMemoryScreen(st);
        run(keys);
    }
    // Runs until the keys are used up; the program then waits in its key loop.
    void run(const std::string& keys) {
        con.type(keys);
        try {
            control::mainLoop(st);
        } catch (const console::ScriptEnded&) {
        }
    }
};

std::size_t render(console::ShownScreen& shown, const console::Screen& s, std::string& out) {
    out.clear();
    console::renderScreen(shown, s.cells, {s.cursorLine, s.cursorColumn, true}, out);
    return out.size();
}

// Per iteration one change of scheme, 1 -> 2 -> 3 -> 1 ...; bytes is what the terminal
// would be sent for it.
void BM_AltCRedraw(benchmark::State& state) {
    Program p(KEYS);
    console::ShownScreen shown;
    std::string out;
    render(shown, p.con.screen(), out);
    std::size_t most = 0;
    std::size_t total = 0;
    int scheme = 1;
    for (auto _ : state) {
        scheme = scheme % 3 + 1;
        p.run("<M-c>" + std::to_string(scheme) + "<Enter>");
        std::size_t bytes = render(shown, p.con.screen(), out);
        most = std::max(most, bytes);
        total += bytes;
    }
    state.counters["bytes_per_redraw"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
    state.counters["max_bytes"] = static_cast<double>(most);
    if (most >= 3 * 1024) state.SkipWithError("an Alt+C redraw wrote 3 KB or more");
}
BENCHMARK(BM_AltCRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
