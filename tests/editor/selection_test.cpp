// The selection on line 25 (Ctrl+Right, Ctrl+Left, Ctrl+Z) and how edits carry it, and
// ESC clearing the line with its confirmation for a long text.
#include "editor/editor_support.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

using editor_testing::INPUT_HINT;
using editor_testing::letters;
using editor_testing::row;
using editor_testing::setText;
using testing_support::Harness;

namespace {

constexpr int HIGHLIGHT = 2; // colour scheme 1
constexpr int NORMAL = 7;

const std::string NORMAL_HINT =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";
const std::string CONFIRM_1 =
    "Warning: formula is written on several \"pages\". If you want to delete them,";
const std::string CONFIRM_2 =
    "press ENTER, but if the key ESC is pressed by mistake, then press key SPACEBAR";
const std::string CONFIRM_HINT =
    "Warning: deleting formula- key ENTER, canceling ESC command- key SPACEBAR.";

// Columns 1..12 of line 25: '#' highlighted, '.' normal.
std::string colours(const Harness& h) {
    std::string s;
    for (int c = 1; c <= 12; ++c) {
        int fg = h.cell(c, 25).fg;
        s.push_back(fg == HIGHLIGHT ? '#' : fg == NORMAL ? '.' : '?');
    }
    return s;
}

const char* FROM_COLUMN_5 = "abcdefgh<Home><Right><Right><Right><Right>";

TEST(Selection, CtrlRightGrowsItAndCtrlLeftShrinksIt) {
    Harness h;
    h.start();
    h.run(std::string(FROM_COLUMN_5) + "<C-Right><C-Right><C-Right>");
    EXPECT_EQ(h.st.editor.selectionStart, 5);
    EXPECT_EQ(h.st.editor.selectionEnd, 7);
    EXPECT_EQ(h.cursorColumn(), 8);
    EXPECT_EQ(colours(h), "....###.....");
    EXPECT_EQ(h.line(25), row("abcdefgh"));

    Harness shrunk;
    shrunk.start();
    shrunk.run(std::string(FROM_COLUMN_5) + "<C-Right><C-Right><C-Right><C-Left>");
    EXPECT_EQ(shrunk.st.editor.selectionStart, 5);
    EXPECT_EQ(shrunk.st.editor.selectionEnd, 6);
    EXPECT_EQ(shrunk.cursorColumn(), 7);
    EXPECT_EQ(colours(shrunk), "....##......");
}

TEST(Selection, TheKeysInEachSituation) {
    struct Case {
        const char* keys; // after the cursor was put in column 5 of "abcdefgh"
        int start, end;   // start 7311: no selection
        int column;
        const char* colours;
    };
    for (Case c : {
             // Inside the selection Ctrl+Right only moves the cursor.
             Case{"<C-Right><C-Right><C-Right><Left><Left><C-Right>", 5, 7, 7, "....###....."},
             // Outside it a new one-character selection starts.
             Case{"<C-Right><C-Right><Home><C-Right>", 1, 1, 2, "#..........."},
             // At the last character the cursor stays; a second press changes nothing.
             Case{"<End><Left><C-Right><C-Right>", 8, 8, 8, ".......#...."},
             // On the end mark nothing is selected.
             Case{"<End><C-Right>", 7311, 0, 9, "............"},
             // Shrinking the last character away cancels it.
             Case{"<C-Right><C-Left>", 7311, 0, 5, "............"},
             // Ctrl+Left away from the selection's end only moves the cursor.
             Case{"<C-Right><C-Right><Left><C-Left>", 5, 6, 5, "....##......"},
             Case{"<C-Right><C-Right><C-z>", 7311, 0, 7, "............"},
             // Typing before it moves it with its characters; deleting in it shrinks it.
             Case{"<C-Right><C-Right><Home>X", 6, 7, 2, ".....##....."},
             Case{"<C-Right><C-Right><Left><Del>", 5, 5, 6, "....#......."},
             Case{"<C-Right><Left><Del>", 7311, 0, 5, "............"},
         }) {
        Harness h;
        h.start();
        h.run(std::string(FROM_COLUMN_5) + c.keys);
        EXPECT_EQ(h.st.editor.selectionStart, c.start) << c.keys;
        if (c.start != 7311) {
            EXPECT_EQ(h.st.editor.selectionEnd, c.end) << c.keys;
        }
        EXPECT_EQ(h.cursorColumn(), c.column) << c.keys;
        EXPECT_EQ(colours(h), c.colours) << c.keys;
    }
}

TEST(Selection, TheNextKeyIsDrawnInTheNormalColour) {
    Harness h;
    h.start();
    h.run("ab<Left><Left><C-Right><C-Right><End>c");
    EXPECT_EQ(h.line(25), row("abc"));
    EXPECT_EQ(h.cell(1, 25).fg, HIGHLIGHT);
    EXPECT_EQ(h.cell(2, 25).fg, HIGHLIGHT);
    EXPECT_EQ(h.cell(3, 25).fg, NORMAL);
    EXPECT_EQ(h.cell(74, 25).fg, NORMAL);
}

TEST(Clearing, EscEmptiesAShortLineWithoutEvaluatingIt) {
    Harness h;
    h.start();
    h.run("12+3<Esc>");
    EXPECT_EQ(h.workingText(), "");
    EXPECT_EQ(h.line(25), row(""));
    EXPECT_EQ(h.cursorColumn(), 1);
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_TRUE(h.st.editor.freshFormula);
    EXPECT_FALSE(h.st.control.resultShown);
}

TEST(Clearing, ALineLongerThanOnePageAsksFirst) {
    Harness h;
    h.start();
    setText(h, letters(74));
    h.run("<Esc>");
    EXPECT_EQ(h.line(23), CONFIRM_1);
    EXPECT_EQ(h.line(24), CONFIRM_2);
    EXPECT_EQ(h.line(1), CONFIRM_HINT);
    EXPECT_EQ(h.cursorLine(), 25);
}

TEST(Clearing, SpacebarKeepsTheTextAndEnterClearsIt) {
    struct Case {
        const char* keys;
        bool cleared;
    };
    // Other keys, ESC among them, are read and ignored.
    for (Case c : {Case{"<Esc><Space>", false}, Case{"<Esc>x<F3><Esc><Space>", false},
                   Case{"<Esc><Enter>", true}, Case{"<Esc><Tab><Enter>", true}}) {
        Harness h;
        h.start();
        setText(h, letters(74));
        h.run(std::string("<Home><C-Right>") + c.keys);
        EXPECT_EQ(h.workingText(), c.cleared ? "" : letters(74)) << c.keys;
        EXPECT_EQ(h.line(1), NORMAL_HINT) << c.keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << c.keys;
        EXPECT_EQ(h.st.editor.selectionStart, 7311) << c.keys;
        EXPECT_EQ(h.cell(1, 25).fg, NORMAL) << c.keys;
        EXPECT_FALSE(h.st.control.resultShown) << c.keys;
        EXPECT_EQ(h.cursorColumn(), c.cleared ? 1 : 2) << c.keys;
    }
}

TEST(Clearing, EscAfterAnErrorOnlyTakesTheErrorAway) {
    Harness h;
    h.start();
    h.run("1+*2");
    h.showFormulaError("error line one", "error line two", 3);
    h.run("<Esc>");
    EXPECT_EQ(h.workingText(), "1+*2");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_FALSE(h.st.screen.turn.errorFlag);

    Harness twice;
    twice.start();
    twice.run("1+*2");
    twice.showFormulaError("error line one", "error line two", 3);
    twice.run("<Esc><Esc>");
    EXPECT_EQ(twice.workingText(), "");
}

} // namespace
