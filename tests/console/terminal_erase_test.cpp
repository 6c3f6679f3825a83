// The output for a terminal that erases in the colours in effect (terminfo bce) leaves
// blanks and moved text to the terminal; for one that does not, it writes every cell it
// needs. Either way the terminal must end up showing the program's screen exactly.
#include "console/character_shift.h"
#include "console/terminal_output.h"

#include "rendered_terminal.h"
#include "vt_emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace console;

namespace {

// The sequences written only where the terminal erases in the colours in effect.
const std::string_view ERASING_SEQUENCES[] = {"\x1b[K",
                                              "@",
                                              "P",
                                              "\x1b"
                                              "7",
                                              "\x1b"
                                              "8",
                                              "\r",
                                              "\b"};

int countOf(std::string_view out, std::string_view what) {
    if (what == "@" || what == "P") {
        // as the final byte of a CSI with at most a number
        int n = 0;
        for (std::size_t at = out.find("\x1b["); at != std::string_view::npos;
             at = out.find("\x1b[", at + 2)) {
            std::size_t end = at + 2;
            while (end < out.size() && out[end] >= '0' && out[end] <= '9')
                ++end;
            n += end < out.size() && out[end] == what[0];
        }
        return n;
    }
    int n = 0;
    for (std::size_t at = out.find(what); at != std::string_view::npos; at = out.find(what, at + 1))
        ++n;
    return n;
}

// Random screens and random changes of the kinds the program makes (text, colours, lines
// moved, text moved sideways, the ends of lines blanked, NULs and bright backgrounds that
// show as blanks and dark ones), rendered and replayed into a terminal that erases in the
// colours in effect, and into one that does not.
TEST(BackgroundErase, RandomChangesLeaveTheTerminalShowingExactlyTheScreenInBothModes) {
    for (bool bce : {false, true}) {
        SCOPED_TRACE(bce ? "bce" : "no bce");
        std::mt19937 rng(bce ? 7731 : 7732);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto colours = [&](Screen& s) {
            setColours(s, static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 15) : 7),
                       static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 15) : 1));
        };
        auto text = [&] {
            std::string t;
            for (int i = pick(1, 90); i > 0; --i)
                t += static_cast<char>(pick(0, 4) == 0   ? ' '
                                       : pick(0, 9) == 0 ? pick(0, 255)
                                                         : pick('a', 'z'));
            return t;
        };
        Screen s;
        setColours(s, 7, 1);
        clearScreen(s);
        Rendered r(bce);
        int used[std::size(ERASING_SEQUENCES)] = {};
        for (int round = 0; round < 1500; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            int line = pick(1, SCREEN_LINES);
            auto& row = s.cells[line - 1];
            switch (pick(0, 9)) {
            case 0: // scattered cells
                for (int i = pick(1, 12); i > 0; --i)
                    s.cells[pick(0, 24)][pick(0, 79)] =
                        ScreenCell{static_cast<std::uint8_t>(pick(0, 255)),
                                   static_cast<std::uint8_t>(pick(0, 15)),
                                   static_cast<std::uint8_t>(pick(0, 15))};
                break;
            case 1: // a run of text, sometimes to the last column of the last line
                colours(s);
                gotoXY(s, pick(1, 80), line);
                writeText(s, text());
                break;
            case 2: // a block of lines moved by one, the line left behind written anew
            case 3: {
                int top = pick(1, 20), bottom = pick(top + 1, 25);
                bool up = pick(0, 1) == 0;
                colours(s);
                moveLinesByOne(s, top, bottom, up);
                gotoXY(s, pick(1, 5), up ? bottom : top);
                writeText(s, text().substr(0, 40));
                break;
            }
            case 4: { // the line's text moved sideways from a column, some of it rewritten
                int from = pick(0, 70), by = pick(-9, 9);
                ScreenRow old = row;
                for (int c = from; c < SCREEN_COLUMNS; ++c) {
                    int source = c - by;
                    row[c] = source >= from && source < SCREEN_COLUMNS
                                 ? old[source]
                                 : ScreenCell{' ', old[79].fg, old[79].bg};
                }
                for (int i = pick(0, 6); i > 0; --i)
                    row[pick(0, 79)].ch = static_cast<std::uint8_t>(pick('A', 'Z'));
                break;
            }
            case 5: { // the end of the line blank, in the line's colours or others
                int from = pick(0, 79);
                ScreenCell blank{static_cast<std::uint8_t>(pick(0, 3) == 0 ? 0 : ' '),
                                 pick(0, 1) ? row[from].fg : static_cast<std::uint8_t>(pick(0, 15)),
                                 pick(0, 1) ? row[from].bg
                                            : static_cast<std::uint8_t>(pick(0, 15))};
                for (int c = from; c < SCREEN_COLUMNS; ++c)
                    row[c] = blank;
                break;
            }
            case 6: // a line's colours changed (a cell picked out, a page turned)
                colours(s);
                for (ScreenCell& c : row) {
                    c.fg = s.fg;
                    c.bg = s.bg;
                }
                break;
            case 7:
                insertLine(s, line);
                break;
            case 8:
                deleteLine(s, line);
                break;
            default:
                if (pick(0, 20) == 0) forgetShown(r.shown); // a resize or a resume
                break;
            }
            if (pick(0, 2) == 0) // a cursor key
                gotoXY(s, std::clamp(s.cursorColumn + pick(-1, 1), 1, 80), s.cursorLine);
            else
                gotoXY(s, pick(1, 80), pick(1, 25));
            s.cursorVisible = pick(0, 7) != 0;
            r.render(s);
            expectShowsScreen(r.term, s);
            if (HasFailure()) return;
            EXPECT_EQ(r.shown.backgroundErase, bce) << "a redraw keeps the kind of terminal";
            for (std::size_t i = 0; i < std::size(ERASING_SEQUENCES); ++i)
                used[i] += countOf(r.last, ERASING_SEQUENCES[i]);
        }
        // The test must have gone through every way of writing there is for the mode.
        for (std::size_t i = 0; i < std::size(ERASING_SEQUENCES); ++i)
            if (bce)
                EXPECT_GT(used[i], 0) << testing::PrintToString(ERASING_SEQUENCES[i]);
            else
                EXPECT_EQ(used[i], 0) << testing::PrintToString(ERASING_SEQUENCES[i]);
    }
}

const std::string FORMULA = "12+345*6789-1+sin(0.5)*(1.25-3.5/7)+12345.678*2-(3+4)*(5-6)/7";
const int END = static_cast<int>(FORMULA.size()) + 1; // the cursor's column after it

// The screen the program shows most: memory rows, the column indicator, the hint, the
// working line, all in one pair of colours.
Screen calculatorScreen() {
    Screen s;
    setColours(s, colour::LIGHT_GREY, colour::BLACK);
    clearScreen(s);
    for (int line = 3; line <= 17; ++line) {
        gotoXY(s, 1, line);
        writeText(s, " m" + std::to_string(line) + ": " + std::to_string(line * 37) +
                         ".25 | note " + std::to_string(line));
    }
    gotoXY(s, 79, 21);
    writeText(s, "5");
    gotoXY(s, 1, 23);
    writeText(s, "Type calculated formula and press ENTER key (see also Help in the upper line).");
    gotoXY(s, 74, 25);
    writeText(s, "]");
    gotoXY(s, 1, 25);
    writeText(s, FORMULA);
    return s;
}

TEST(BackgroundErase, TheChangesOfEveryKeyCostTheirTextWhereTheTerminalErases) {
    struct Case {
        const char* what;
        void (*change)(Screen&);
        std::size_t bce;   // bytes at most where the terminal erases in the colours in effect
        std::size_t noBce; // and where it does not (as before)
    };
    const Case cases[] = {
        {"a character typed, with the column indicator",
         [](Screen& s) {
             writeChar(s, '7');
             s.cells[20][78].ch = '6';
         },
         14, 18},
        {"the cursor one left, with the column indicator",
         [](Screen& s) {
             gotoXY(s, END - 1, 25);
             s.cells[20][78].ch = '4';
         },
         14, 17},
        {"the memory screen one row down",
         [](Screen& s) {
             moveLinesByOne(s, 3, 17, true);
             gotoXY(s, 1, 17);
             writeText(s, " m18: 666.25 | note 18");
             gotoXY(s, END, 25);
         },
         14 + 22 + 4 + 4, 110},
        {"the hint one column longer in its first half",
         [](Screen& s) {
             gotoXY(s, 1, 23);
             writeText(s,
                       "To calculate formula type it and press ENTER (see also Help in the upper "
                       "line).");
             gotoXY(s, END, 25);
         },
         60, 100},
        {"a character inserted in the middle of the formula",
         [](Screen& s) {
             gotoXY(s, 4, 25);
             writeText(s, "9" + FORMULA.substr(3));
             gotoXY(s, 5, 25);
         },
         20, 75},
        {"the working line emptied",
         [](Screen& s) {
             gotoXY(s, 1, 25);
             writeText(s, std::string(FORMULA.size(), ' '));
             gotoXY(s, 1, 25);
         },
         12, 75},
    };
    for (bool bce : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bce ? ", bce" : ", no bce"));
            Screen s = calculatorScreen();
            gotoXY(s, END, 25);
            Rendered r(bce);
            r.render(s);
            c.change(s);
            r.render(s);
            expectShowsScreen(r.term, s);
            EXPECT_LE(r.last.size(), bce ? c.bce : c.noBce) << testing::PrintToString(r.last);
        }
    }
}

TEST(CharacterShift, FindsTheColumnAndDistanceThatMatchMost) {
    auto rowOf = [](std::string_view text) {
        ScreenRow row;
        for (int i = 0; i < SCREEN_COLUMNS; ++i)
            row[i] = ScreenCell{
                static_cast<std::uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' '), 7, 0};
        return row;
    };
    const ScreenCell blank{' ', 7, 0};
    struct Case {
        const char* shown;
        const char* want;
        int column, by; // 0, 0: no shift gains
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", "abcXdefghijklmnopqrstuvwxyz", 4, 1},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", 0, 0},
        {"abcdefghijklmnopqrstuvwxyz", "abcfghijklmnopqrstuvwxyz", 4, -2},
        {"Type calc... (see also Help in the upper line).",
         "To calc.... (see also Help in the upper line).", 2, -1},
        {"0123456789abcdefghij", "0123456789--------abcdefghij", 11, 8},
        {"0123456789abcdefghij", "0123456789---------abcdefghij", 0, 0}, // beyond the limit
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        ScreenRow shown = rowOf(c.shown), want = rowOf(c.want);
        CharacterShift shift = findCharacterShift(shown, want, blank);
        EXPECT_EQ(shift.by, c.by);
        if (c.by == 0) continue;
        EXPECT_EQ(shift.column, c.column);
        // The shifted row is what a terminal shows after the insert or delete.
        applyCharacterShift(shown, shift, blank);
        int before = 0, after = 0;
        ScreenRow original = rowOf(c.shown);
        for (int i = 0; i < SCREEN_COLUMNS; ++i) {
            before += original[i] == want[i];
            after += shown[i] == want[i];
        }
        EXPECT_EQ(after - before, shift.gain);
    }
}

} // namespace
