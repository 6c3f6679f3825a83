/*
 * Checks that what is written to the terminal makes it show the program's Screen, and that little
 * is written when little has changed. The first tests draw on a Screen, turn it into bytes with
 * Rendered and compare the emulated terminal with the Screen; r.last gives the size of the latest
 * output. Others call the colour, latch and size message functions directly. The fixture at the
 * end sends the same kind of drawing through a TerminalConsole on a pseudo-terminal. Rendered, the
 * console and the emulator all carry state from one picture to the next, so each output has to
 * reach the emulator, in order.
 */
#include "console/terminal.h"
#include "console/terminal_output.h"

#include "pty_support.h"
#include "rendered_terminal.h"
#include "vt_emulator.h"

#include <gtest/gtest.h>

#include <random>

using namespace console;

namespace {

constexpr std::size_t ONE_CELL_BUDGET = 32; // bytes for a key that changes one cell

TEST(TerminalOutput, RandomDrawingAlwaysLeavesTheTerminalShowingTheScreen) {
    // The fixed seed repeats the same rounds on every run with one standard library, so a round
    // number in a failure can be run again.
    std::mt19937 rng(20240611);
    // Both bounds are included, which is why the picks for cells stop at 24 and 79 and those for
    // gotoXY start at 1.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Screen s;
    clearScreen(s);
    Rendered r;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        switch (pick(0, 4)) {
        case 0: // scattered cells, any byte and colour
            for (int i = pick(1, 30); i > 0; --i)
                s.cells[pick(0, 24)][pick(0, 79)] = ScreenCell{
                    static_cast<std::uint8_t>(pick(0, 255)), static_cast<std::uint8_t>(pick(0, 15)),
                    static_cast<std::uint8_t>(pick(0, 15))};
            break;
        case 1: // a run of text, sometimes to the last column of the last line
            setColours(s, static_cast<std::uint8_t>(pick(0, 15)),
                       static_cast<std::uint8_t>(pick(0, 7)));
            gotoXY(s, pick(1, 80), pick(1, 25));
            // Up to 100 characters from a random column, so many runs go beyond the end of their
            // line.
            writeText(s, std::string(static_cast<std::size_t>(pick(1, 100)),
                                     static_cast<char>(pick(32, 255))));
            break;
        case 2:
            insertLine(s, pick(1, 25));
            break;
        case 3:
            deleteLine(s, pick(1, 25));
            break;
        default:
            break; // only the cursor moves
        }
        gotoXY(s, pick(1, 80), pick(1, 25));
        // Hides the cursor in about one round in six.
        s.cursorVisible = pick(0, 5) != 0;
        r.render(s);
        expectShowsScreen(r.term, s);
        // Each round builds on the terminal state of the one before, so after a first failure the
        // later ones would tell nothing new.
        if (HasFailure()) return;
    }
}

TEST(TerminalOutput, OnlyWhatChangedIsWritten) {
    Screen s;
    clearScreen(s);
    writeText(s, "ESC -cancel, F1 -Help");
    gotoXY(s, 1, 25);
    writeText(s, "12+3");
    Rendered r;
    r.render(s);
    // The second call with the same Screen is the one measured below.
    r.render(s);
    EXPECT_EQ(r.last.size(), 0u) << "an unchanged screen writes nothing";

    // The changes are applied to one Screen in turn and add up, so each budget covers only the
    // step from the previous picture. Changing their order changes what is measured.
    struct Change {
        const char* what;
        void (*apply)(Screen&);
        std::size_t budget;
    };
    const Change changes[] = {
        {"a character typed at the end of the text", [](Screen& x) { writeChar(x, '4'); },
         ONE_CELL_BUDGET},
        {"a character in another colour",
         [](Screen& x) {
             setColours(x, colour::YELLOW, colour::BLUE);
             writeChar(x, '5');
         },
         ONE_CELL_BUDGET},
        {"a Cyrillic letter far from the cursor", [](Screen& x) { x.cells[9][39].ch = 0x86; },
         ONE_CELL_BUDGET},
        {"the cursor alone", [](Screen& x) { gotoXY(x, 1, 25); }, 8},
        {"line 25 rewritten",
         [](Screen& x) {
             gotoXY(x, 1, 25);
             // 73 letters of one byte each; the budget of 73 + 32 = 105 bytes leaves 32 for moving
             // the cursor and setting colours.
             writeText(x, std::string(73, 'x'));
         },
         73 + 32},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(s);
        r.render(s);
        // Guards the budget check: a change that wrote nothing would meet any budget.
        EXPECT_GT(r.last.size(), 0u);
        EXPECT_LE(r.last.size(), c.budget);
        expectShowsScreen(r.term, s);
    }
}

// Lines that move up or down the screen as a block (the memory screen scrolled by a cell,
// the history of results moved up by two lines) are moved by the terminal: what is written
// is the line that comes in, not every line of the block; and the lines around the block,
// the cursor and the colours stay right whatever the terminal gives the lines it blanks.
TEST(TerminalOutput, ABlockOfLinesMovedUpOrDownIsShiftedNotRewritten) {
    auto row = [](int n) {
        return "  m" + std::to_string(n) + ": " + std::to_string(n * 37) + ".25 | note " +
               std::to_string(n) + " of the cells, long enough to cost a line";
    };
    struct Case {
        const char* what;
        int top, bottom; // lines of the block
        int by;          // places up (> 0) or down (< 0)
    };
    const Case cases[] = {
        {"memory screen one cell down", 3, 17, 1},
        {"memory screen one cell up", 3, 17, -1},
        {"history two lines up", 5, 22, 2},
        {"history two lines down", 5, 22, -2},
        {"a block that reaches line 25 up", 10, 25, 1},
        {"a block from line 1 down", 1, 12, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        clearScreen(s);
        for (int line = 1; line <= SCREEN_LINES; ++line) {
            setColours(s, static_cast<std::uint8_t>(line % 16), line == 24 ? colour::BLUE : 0);
            gotoXY(s, 1, line);
            writeText(s, row(line));
        }
        Rendered r;
        r.render(s);
        int n = c.by > 0 ? c.by : -c.by;
        for (int i = 0; i < n; ++i)
            if (c.by > 0) {
                deleteLine(s, c.top);
                if (c.bottom < SCREEN_LINES) insertLine(s, c.bottom);
            } else {
                if (c.bottom < SCREEN_LINES) deleteLine(s, c.bottom);
                insertLine(s, c.top);
            }
        // The lines that came in get their text, in a colour of their own.
        int first = c.by > 0 ? c.bottom - n + 1 : c.top;
        setColours(s, colour::YELLOW, colour::BLACK);
        for (int line = first; line < first + n; ++line) {
            gotoXY(s, 1, line);
            writeText(s, row(100 + line));
        }
        gotoXY(s, 7, 25);
        r.render(s);
        expectShowsScreen(r.term, s);
        EXPECT_LE(r.last.size(), static_cast<std::size_t>(n * (SCREEN_COLUMNS + 24) + 40));
    }
}

TEST(TerminalOutput, PaletteColoursBecomeTheirSgrCodes) {
    struct Case {
        int colour, fg, bg;
    };
    // Bright backgrounds fall back to the dark ones: the Linux console has no others.
    const Case cases[] = {
        {colour::BLACK, 30, 40},      {colour::BLUE, 34, 44},       {colour::GREEN, 32, 42},
        {colour::CYAN, 36, 46},       {colour::RED, 31, 41},        {colour::MAGENTA, 35, 45},
        {colour::BROWN, 33, 43},      {colour::LIGHT_GREY, 37, 47}, {colour::DARK_GREY, 90, 40},
        {colour::LIGHT_BLUE, 94, 44}, {colour::LIGHT_RED, 91, 41},  {colour::YELLOW, 93, 43},
        {colour::WHITE, 97, 47}};
    // The two codes are checked apart because brightness survives only in the foreground:
    // LIGHT_BLUE gives 94 but shares background 44 with BLUE.
    for (const Case& c : cases) {
        EXPECT_EQ(sgrForeground(c.colour), c.fg) << c.colour;
        EXPECT_EQ(sgrBackground(c.colour), c.bg) << c.colour;
    }
}

TEST(TerminalOutput, LatchOverlayReplacesLineOneAndNothingElse) {
    Screen s;
    clearScreen(s);
    // 160 characters are two full lines' worth, so an overlay running past column 80 would
    // overwrite text and not just blanks.
    writeText(s, std::string(160, '='));
    const std::string hint = "S C A modifier, 1-9 0 F-key, letter Alt+letter, arrow, ESC drops";
    for (std::string latch : {"Ctrl+F _", "Ctrl+F S C A _"}) {
        SCOPED_TRACE(latch);
        // The overlay goes on a copy, which leaves s.cells as the reference for the lines that
        // must not change.
        ScreenGrid grid = s.cells;
        overlayLatch(grid, latch);
        std::string want = latch + "  " + hint;
        // The longer latch fills the line exactly, 14 + 2 + 64 = 80; the shorter one gets six
        // blanks, which must be black on grey too.
        want.resize(SCREEN_COLUMNS, ' ');
        std::string got;
        for (const ScreenCell& c : grid[0]) {
            got += static_cast<char>(c.ch);
            EXPECT_EQ(c.fg, colour::BLACK);
            EXPECT_EQ(c.bg, colour::LIGHT_GREY);
        }
        EXPECT_EQ(got, want);
        for (int line = 1; line < SCREEN_LINES; ++line)
            EXPECT_EQ(grid[line], s.cells[line]) << "line " << line + 1;
    }
}

// The text of output with its control sequences taken out (each leaves a blank).
std::string textOf(std::string_view out) {
    std::string text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\x1b') {
            text += out[i];
            continue;
        }
        // Skips to the final byte of the sequence, which lies between 0x40 and 0x7E. '[' lies in
        // that range too but only introduces the sequence, so it is passed over: ESC [ 2 J ends at
        // J. The loop's own step then moves past the final byte.
        while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E && out[i] != '['))
            ++i;
        // Several sequences in a row leave one blank, and those before any text leave none, so a
        // message split by cursor moves reads as one sentence.
        if (!text.empty() && text.back() != ' ') text += ' ';
    }
    return text;
}

TEST(TerminalOutput, TooSmallMessageFitsTheTerminalItIsShownOn) {
    // The first size is a single column short; the others force the message into ever narrower
    // pieces.
    for (auto [columns, lines] : {std::pair{79, 25}, {60, 20}, {30, 10}, {20, 5}}) {
        std::string out = tooSmallScreen(columns, lines);
        std::string size = std::to_string(columns) + "x" + std::to_string(lines);
        EXPECT_NE(out.find(size), std::string::npos) << out;
        EXPECT_NE(out.find("80x25"), std::string::npos) << out;
        // Each printed piece stands between two cursor moves and must fit the width.
        std::size_t at = 0;
        // H ends a cursor move, so the text of a piece runs from there to the next ESC or, after
        // the last move, to the end of the output.
        while ((at = out.find('H', at)) != std::string::npos) {
            std::size_t next = out.find('\x1b', at);
            std::string piece =
                out.substr(at + 1, next == std::string::npos ? next : next - at - 1);
            EXPECT_LE(static_cast<int>(piece.size()), columns) << piece;
            // Steps past this H, or the search would find it again for ever.
            at = at + 1;
        }
    }
}

// The same, through the real back end on a pseudo-terminal.
class TerminalOnPty : public ::testing::Test {
  protected:
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    TerminalConsole term{pty.slave, pty.slave};
    vt::Terminal shown;

    void SetUp() override {
        shown.bce = true; // as xterm-256color erases
        std::string error;
        // What enter writes is not fed to the emulator here, so it comes out with the first
        // presented() of a test.
        ASSERT_TRUE(term.enter(error)) << error;
    }
    // Returns only the bytes written since the last call, and feeds them to the emulator as well
    // so that it stays in step with the console.
    std::string presented() {
        term.present();
        std::string out = pty.output();
        vt::feed(shown, out);
        return out;
    }
};

TEST_F(TerminalOnPty, PresentWritesTheScreenOnceThenOnlyItsChanges) {
    Screen& s = term.screen();
    gotoXY(s, 1, 1);
    writeText(s, "ESC -cancel, F1 -Help");
    gotoXY(s, 1, 25);
    writeText(s, "2*3");
    std::string first = presented();
    EXPECT_EQ(vt::differences(shown, s.cells), 0);
    EXPECT_EQ(vt::lineText(shown, 1).substr(0, 21), "ESC -cancel, F1 -Help");

    EXPECT_EQ(presented(), "") << "nothing changed, nothing written";
    writeChar(s, '4');
    std::string typed = presented();
    EXPECT_LE(typed.size(), ONE_CELL_BUDGET);
    EXPECT_NE(typed.find('4'), std::string::npos);
    EXPECT_EQ(vt::differences(shown, s.cells), 0);
    EXPECT_EQ(shown.line, 25);
    EXPECT_EQ(shown.column, 5);
}

TEST_F(TerminalOnPty, AResizeBelow80x25ShowsTheSizeNeededAndABiggerOneRedrawsAll) {
    Screen& s = term.screen();
    writeText(s, "memory screen");
    presented();
    pty.resize(60, 20);
    // The new size alone does not signal this process, as the pty is not its controlling terminal.
    raise(SIGWINCH);
    std::string small = presented();
    // The message is written in pieces between cursor moves, so it can be searched as a sentence
    // only once textOf has joined them.
    EXPECT_NE(textOf(small).find("quorbel needs a terminal of at least 80x25; this one is 60x20"),
              std::string::npos)
        << small;
    // Goes into the Screen although nothing shows it yet; it must turn up when the terminal has
    // grown again.
    writeText(s, " changed");
    EXPECT_EQ(presented(), "") << "nothing is drawn while the terminal is too small";

    pty.resize(100, 30);
    raise(SIGWINCH);
    std::string big = presented();
    // The size message is still on the terminal, so writing only the changed cells would leave
    // parts of it standing; the erase of the whole display has to come first.
    EXPECT_NE(big.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(vt::lineText(shown, 1).substr(0, 21), "memory screen changed");
    EXPECT_EQ(vt::differences(shown, s.cells), 0);
}

TEST_F(TerminalOnPty, ToneIsTheBellOutsideTheLinuxConsole) {
    // Takes the entry sequences and the first picture out of the pty, so that the bell is all that
    // can be left to read.
    presented();
    term.startTone(1000, 200);
    term.stopTone();
    // A single bell for the pair of calls: stopTone adds no bytes.
    EXPECT_EQ(pty.output(), "\a");
}

TEST_F(TerminalOnPty, TimeOfDayIsTheLocalClock) {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    TimeOfDay t = term.timeOfDay();
    // Both times become seconds since midnight, so one subtraction compares them.
    int got = (t.hours * 60 + t.minutes) * 60 + t.seconds;
    int want = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    int apart = std::abs(got - want);
    // If the clock goes from 23:59:59 to 0:00:00 between the two readings, apart is 86399 and
    // 86400 - 86399 gives the true distance of 1.
    EXPECT_LE(std::min(apart, 24 * 3600 - apart), 2); // a second may tick, or midnight pass
    EXPECT_GE(t.hundredths, 0);
    EXPECT_LE(t.hundredths, 99);
}

} // namespace
