// What a help page costs on the terminal: the bytes sent for one page turned in the ring
// (Alt+F1), drawn over the page before it, and for the first page drawn over the memory
// screen. The budget is 3 KB per page; the benchmark fails when a page needs more.
#include "cells/memory_screen.h"
#include "console/terminal.h"
#include "control/main_loop.h"
#include "help/help_pages.h"
#include "help/help_state.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr double PAGE_BUDGET_BYTES = 3 * 1024;

struct PtyProgram {
    int master = -1;
    int slave = -1;
    std::unique_ptr<console::TerminalConsole> term;
    ProgramState st;
    long long bytes = 0;

    PtyProgram() {
        setenv("TERM", "xterm-256color", 1);
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0)
            throw std::runtime_error("openpty");
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        term = std::make_unique<console::TerminalConsole>(slave, slave);
        std::string error;
        if (!term->enter(error)) throw std::runtime_error(error);
        st.console = term.get();
        control::initialiseState(st);
        cells::drawMemoryScreen(st);
        term->present();
        settle();
        bytes = 0;
    }
    ~PtyProgram() {
        term.reset();
        close(master);
        close(slave);
    }
    void drain() {
        char buffer[8192];
        ssize_t n;
        while ((n = read(master, buffer, sizeof buffer)) > 0)
            bytes += n;
    }
    void settle() {
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) return;
            drain();
        }
    }
};

void report(benchmark::State& state, PtyProgram& p, long long presents) {
    p.settle();
    const double perPage = static_cast<double>(p.bytes) / static_cast<double>(presents);
    state.counters["bytes_per_page"] = benchmark::Counter(perPage);
    if (perPage >= PAGE_BUDGET_BYTES) state.SkipWithError("a help page needs 3 KB or more");
}

// Alt+F1 round the ring: each page drawn over the one before.
void BM_HelpPageTurned(benchmark::State& state) {
    PtyProgram p;
    help::showPage(p.st, help::FIRST_PAGE);
    p.term->present();
    p.settle();
    p.bytes = 0;
    long long presents = 0;
    for (auto _ : state) {
        help::showPage(p.st, help::shownPage(p.st.help) + 1);
        p.term->present();
        ++presents;
        state.PauseTiming();
        p.drain();
        state.ResumeTiming();
    }
    report(state, p, presents);
}
BENCHMARK(BM_HelpPageTurned);

// F1 and F1 again: page 1 over the memory screen, and the memory screen back (counted
// together, as two presents).
void BM_HelpShownAndLeft(benchmark::State& state) {
    PtyProgram p;
    long long presents = 0;
    for (auto _ : state) {
        help::showPage(p.st, help::FIRST_PAGE);
        p.term->present();
        help::leaveHelp(p.st);
        p.term->present();
        presents += 2;
        state.PauseTiming();
        p.drain();
        state.ResumeTiming();
    }
    report(state, p, presents);
}
BENCHMARK(BM_HelpShownAndLeft);

} // namespace
