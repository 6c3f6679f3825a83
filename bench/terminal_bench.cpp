// What the terminal back end costs per screen update, measured on a pseudo-terminal:
// bytes written for typical changes (the budget for typing one character is 32 bytes) and
// the processor time of present(). Keys are replayed through the terminal's input, as a
// user's would arrive.
#include "console/key_decoder.h"
#include "console/terminal.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace console;

namespace {

constexpr int WORKING_LINE = 25;
constexpr int WINDOW_COLUMNS = 73;
constexpr int TEXT_END = 30; // where typing happens: the end of the formula

// The program's screen as it usually stands: a memory screen of cells, the message lines
// and a formula on the working line.
void drawTypicalScreen(Screen& s) {
    setColours(s, colour::LIGHT_GREY, colour::BLUE);
    clearScreen(s);
    for (int line = 2; line <= 20; ++line) {
        gotoXY(s, 1, line);
        setColours(s, colour::YELLOW, colour::BLUE);
        writeText(s, "m" + std::to_string(line + 100) + ":");
        setColours(s, colour::WHITE, colour::BLUE);
        writeText(s, " 12.5 | 3.14159265358979 | formula text of the cell");
    }
    setColours(s, colour::BLACK, colour::CYAN);
    gotoXY(s, 1, WORKING_LINE);
    writeText(s, std::string(WINDOW_COLUMNS, ' '));
    gotoXY(s, 1, WORKING_LINE);
    writeText(s, std::string(TEXT_END - 1, '7'));
}

struct PtyTerminal {
    int master = -1;
    int slave = -1;
    std::unique_ptr<TerminalConsole> term;
    long long bytes = 0;

    PtyTerminal() {
        setenv("TERM", "xterm-256color", 1);
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0)
            throw std::runtime_error("openpty");
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        term = std::make_unique<TerminalConsole>(slave, slave);
        std::string error;
        if (!term->enter(error))
            throw std::runtime_error(error);
        drawTypicalScreen(term->screen());
        term->present();
        settle();
        bytes = 0;
    }
    ~PtyTerminal() {
        term.reset();
        close(master);
        close(slave);
    }
    // Counts what the terminal has been sent so far.
    void drain() {
        char buffer[8192];
        ssize_t n;
        while ((n = read(master, buffer, sizeof buffer)) > 0)
            bytes += n;
    }
    // Waits for output still on its way through the pty, then counts it.
    void settle() {
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                return;
            drain();
        }
    }
    void type(std::string_view b) const {
        if (write(master, b.data(), b.size()) != static_cast<ssize_t>(b.size()))
            throw std::runtime_error("write");
    }
};

void reportBytes(benchmark::State& state, PtyTerminal& pty, long long presents) {
    pty.settle();
    state.counters["bytes_per_present"] =
        benchmark::Counter(static_cast<double>(pty.bytes) / static_cast<double>(presents));
}

// A character typed at the end of the text, then taken back with BackSpace: every key
// changes one cell and moves the cursor, as typing does. The change is shown by the
// readKey that waits for the next key.
void BM_TypeAtEndOfText(benchmark::State& state) {
    PtyTerminal pty;
    Screen& s = pty.term->screen();
    gotoXY(s, TEXT_END, WORKING_LINE);
    long long presents = 0;
    bool typed = false;
    for (auto _ : state) {
        pty.type(typed ? "\x7f" : "8");
        Key k = pty.term->readKey();
        if (k.code == code::BACKSPACE) {
            gotoXY(s, s.cursorColumn - 1, WORKING_LINE);
            writeChar(s, ' ');
            gotoXY(s, s.cursorColumn - 1, WORKING_LINE);
        } else {
            writeChar(s, k.code);
        }
        typed = !typed;
        pty.term->present();
        ++presents;
        pty.drain();
    }
    reportBytes(state, pty, presents);
}
BENCHMARK(BM_TypeAtEndOfText);

// The working line's window rewritten whole (a page change, a pasted formula shown).
void BM_RewriteLine25(benchmark::State& state) {
    PtyTerminal pty;
    Screen& s = pty.term->screen();
    long long presents = 0;
    char fill = 'a';
    for (auto _ : state) {
        fill = fill == 'a' ? 'b' : 'a';
        gotoXY(s, 1, WORKING_LINE);
        writeText(s, std::string(WINDOW_COLUMNS, fill));
        gotoXY(s, 1, WORKING_LINE);
        pty.term->present();
        ++presents;
        pty.drain();
    }
    reportBytes(state, pty, presents);
}
BENCHMARK(BM_RewriteLine25);

// Processor time of present() alone for a one-cell change, and for no change at all.
void BM_PresentOneCell(benchmark::State& state) {
    PtyTerminal pty;
    Screen& s = pty.term->screen();
    long long presents = 0;
    std::uint8_t c = 'x';
    for (auto _ : state) {
        c = c == 'x' ? 'y' : 'x';
        s.cells[WORKING_LINE - 1][TEXT_END - 1].ch = c;
        pty.term->present();
        ++presents;
        state.PauseTiming();
        pty.drain();
        state.ResumeTiming();
    }
    reportBytes(state, pty, presents);
}
BENCHMARK(BM_PresentOneCell);

void BM_PresentUnchanged(benchmark::State& state) {
    PtyTerminal pty;
    long long presents = 0;
    for (auto _ : state) {
        pty.term->present();
        ++presents;
    }
    reportBytes(state, pty, presents);
}
BENCHMARK(BM_PresentUnchanged);

// The stop test of a long computation with a key already read and not yet taken: the
// answer is known without asking the terminal.
void BM_KeyWaitingWithAKeyRead(benchmark::State& state) {
    PtyTerminal pty;
    pty.type("7");
    while (!pty.term->keyWaiting()) {
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pty.term->keyWaiting());
}
BENCHMARK(BM_KeyWaitingWithAKeyRead);

// Everything drawn anew, as after a resize or a resume.
void BM_FullRedraw(benchmark::State& state) {
    PtyTerminal pty;
    long long presents = 0;
    for (auto _ : state) {
        raise(SIGWINCH);
        pty.term->present();
        ++presents;
        state.PauseTiming();
        pty.drain();
        state.ResumeTiming();
    }
    reportBytes(state, pty, presents);
}
BENCHMARK(BM_FullRedraw);

// The decoder alone, on a mix of what terminals send.
void BM_DecodeKeys(benchmark::State& state) {
    const std::string mix = "12+3*sin(0.5)\x1b[1;5D\x1bOP\x1b[20;5~\x1b[1;3S\x1bx\xd0\x96\x7f\r";
    DecoderState st;
    std::vector<Key> keys;
    for (auto _ : state) {
        keys.clear();
        feedBytes(st, mix, 1.0, keys);
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(mix.size()));
}
BENCHMARK(BM_DecodeKeys);

// A mouse report against a key of the same kind of bytes: four CSI keys, then four mouse
// reports (a click, its release, a wheel step each way), decoded alone. A report must cost
// no more per item than a key.
void decodeFour(benchmark::State& state, const std::string& four) {
    DecoderState st;
    std::vector<Key> keys;
    for (auto _ : state) {
        keys.clear();
        feedBytes(st, four, 1.0, keys);
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * 4);
}
void BM_DecodeSequenceKeys(benchmark::State& state) {
    decodeFour(state, "\x1b[1;5D\x1b[20;5~\x1b[1;3S\x1b[3~");
}
BENCHMARK(BM_DecodeSequenceKeys);
void BM_DecodeMouseReports(benchmark::State& state) {
    decodeFour(state, "\x1b[<0;30;25M\x1b[<0;30;25m\x1b[<65;40;10M\x1b[<64;40;10M");
}
BENCHMARK(BM_DecodeMouseReports);

// The same through the terminal: written to the pty, read and decoded by readKey.
void readThroughTerminal(benchmark::State& state, std::string_view bytes) {
    PtyTerminal pty;
    for (auto _ : state) {
        pty.type(bytes);
        Key k = pty.term->readKey();
        benchmark::DoNotOptimize(k);
    }
}
void BM_ReadSequenceKey(benchmark::State& state) { readThroughTerminal(state, "\x1b[1;5D"); }
BENCHMARK(BM_ReadSequenceKey);
void BM_ReadMouseReport(benchmark::State& state) { readThroughTerminal(state, "\x1b[<0;30;25M"); }
BENCHMARK(BM_ReadMouseReport);

} // namespace
