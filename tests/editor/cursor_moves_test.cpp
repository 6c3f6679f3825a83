// Cursor and window moves on line 25, and the page indicator that follows them.
#include "editor/editor_support.h"
#include "editor/working_line.h"

#include <gtest/gtest.h>

using editor_testing::indicator;
using editor_testing::letters;
using editor_testing::row;
using editor_testing::setText;
using editor_testing::SHIFT_LIMIT;
using testing_support::Harness;

namespace {

// Key scripts run on a fresh Harness move the cursor and the 73-column window over the working
// line, and the tests compare where both end up. The text position under the cursor is windowStart
// + column, counted from 1. Tables of MoveCase go through expectMoves, which does not look at the
// text; tests where a move changes the text drive the harness themselves. The last test calls
// writePageIndicator directly, without the key loop.
struct MoveCase {
    int length; // letters in the line before the keys
    const char* keys;
    int windowStart;
    int column;
    const char* page; // the page indicator afterwards
};

// A new Harness for each row keeps the window and cursor of one case out of the next. The text
// must be in place before run, because entering the key loop normalises the line and places the
// cursor from it.
void expectMoves(std::initializer_list<MoveCase> cases) {
    for (const MoveCase& c : cases) {
        Harness h;
        h.start();
        setText(h, letters(c.length));
        h.run(c.keys);
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.length << " " << c.keys;
        EXPECT_EQ(h.cursorColumn(), c.column) << c.length << " " << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
        EXPECT_EQ(indicator(h), c.page) << c.length << " " << c.keys;
    }
}

TEST(CursorMoves, OnAnEmptyLineEverythingStaysInColumnOne) {
    expectMoves({{0, "", 0, 1, "page 1   : 1 "},
                 {0, "<End>", 0, 1, "page 1   : 1 "},
                 {0, "<C-PgDn>", 0, 1, "page 1   : 1 "},
                 {0, "<Left>", 0, 1, "page 1   : 1 "},
                 {0, "<PgUp>", 0, 1, "page 1   : 1 "}});
}

// With 100 letters End stops at column 73, so the next Right can only raise windowStart from 0 to
// 1. Left in column 1 scrolls back the same way until windowStart is 0. With 30 letters End stops
// at 31, one past the text.
TEST(CursorMoves, SingleColumnsScrollTheWindowAtItsEdges) {
    expectMoves({{100, "<End>", 0, 73, "page 1   :73 "},
                 {100, "<End><Right>", 1, 73, "page 1- 2:73 "},
                 {100, "<End><Right><Right><Home>", 2, 1, "page 1- 2: 1 "},
                 {100, "<End><Right><Home><Left>", 0, 1, "page 1   : 1 "},
                 {100, "<End><Right><Home><Left><Left>", 0, 1, "page 1   : 1 "},
                 {30, "<Home><Right><Right>", 0, 3, "page 1   : 3 "},
                 {30, "<End>", 0, 31, "page 1   :31 "}});
}

TEST(CursorMoves, RightAtTheEndAddsBlanksAndLeftTakesThemBack) {
    Harness h;
    h.start();
    h.run("ab<Right><Right>");
    EXPECT_EQ(h.workingText(), "ab  ");
    EXPECT_EQ(h.cursorColumn(), 5);
    h.run("<Left><Left>");
    EXPECT_EQ(h.workingText(), "ab");
    EXPECT_EQ(h.cursorColumn(), 3);
}

// After 72 letters the cursor is on position 73, the end mark. Right scrolls the window to
// positions 2..74, so the row shows 71 letters from 'b' on and then the new blank at position 73.
TEST(CursorMoves, RightScrollingOnTheEndMarkAppendsABlank) {
    Harness h;
    h.start();
    h.run(letters(72) + "<Right>");
    EXPECT_EQ(h.workingText(), letters(72) + " ");
    EXPECT_EQ(h.st.editor.windowStart, 1);
    EXPECT_EQ(h.line(25), row(letters(71, 'b') + " "));
}

TEST(CursorMoves, TheMarkColumnAndTheWindowEnd) {
    Harness h;
    h.start();
    h.run("abcdefgh<Home><Right><Right><Right><Right><M-m><Home><C-Home>");
    EXPECT_EQ(h.cursorColumn(), 5);
    EXPECT_EQ(h.st.editor.markColumn, 5);
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_EQ(h.con.tones()[0].hertz, 1000);
    EXPECT_LT(h.con.tones()[0].lengthSeconds, 0.05);

    h.run("<C-End>");
    EXPECT_EQ(h.cursorColumn(), 73);
    // Reaching column 73 needs 72 characters before it: the 8 letters and 64 blanks.
    EXPECT_EQ(h.workingText(), "abcdefgh" + std::string(64, ' '));
    h.run("x");
    EXPECT_EQ(h.st.editor.windowStart, 1);
    EXPECT_EQ(h.workingText(), "abcdefgh" + std::string(64, ' ') + "x");

    Harness outside;
    outside.start();
    // A mark beyond the 73 columns is not followed; Ctrl+Home then goes to column 1.
    outside.st.editor.markColumn = 99;
    outside.run("abc<C-Home>");
    EXPECT_EQ(outside.cursorColumn(), 1);
}

// A page down keeps the column and adds 73 even off a page boundary: 3 becomes 76. A page up with
// less than 73 to go back ends at window 0, column 1. Shift+Tab returns to the start of the page
// the window begins in, so 75 becomes 73.
TEST(CursorMoves, PagesMoveTheWindowBy73) {
    // The key loop starts a long line with the cursor at the end of the window.
    expectMoves({{300, "<Home><Right><Right><PgDn>", 73, 3, "page 2   : 3 "},
                 {300, "<Home><Right><Right><PgDn><PgDn><PgUp>", 73, 3, "page 2   : 3 "},
                 {300, "<End><Right><Right><Right><PgDn>", 76, 73, "page 2- 3:73 "},
                 {300, "<End><Right><PgUp>", 0, 1, "page 1   : 1 "},
                 {300, "<PgDn><PgDn><C-PgUp>", 0, 1, "page 1   : 1 "},
                 {300, "<End><Right><Right><BTab>", 0, 1, "page 1   : 1 "},
                 {300, "<PgDn><End><Right><Right><BTab>", 73, 1, "page 2   : 1 "}});
}

// The window becomes (length - 1) / 73 * 73 in whole numbers: 74 letters give 73, 146 still give
// 73. The cursor stands one past the last letter, but on it when that letter fills column 73.
TEST(CursorMoves, CtrlPgDnShowsThePageOfTheLastCharacter) {
    // A full line's last character is on page 100, not on page 99.
    expectMoves({{50, "<Home><C-PgDn>", 0, 51, "page 1   :51 "},
                 {73, "<Home><C-PgDn>", 0, 73, "page 1   :73 "},
                 {74, "<Home><C-PgDn>", 73, 2, "page 2   : 2 "},
                 {146, "<Home><C-PgDn>", 73, 73, "page 2   :73 "},
                 {7227, "<C-PgDn>", 7154, 73, "page99   :73 "},
                 {7300, "<C-PgDn>", 7227, 73, "page100   :73"}});
}

TEST(CursorMoves, PageDownPastTheTextFillsItWithBlanks) {
    Harness h;
    h.start();
    h.run("abc<PgDn>");
    // Window 73 and column 4 make position 77, so 76 characters must precede the cursor: 3 letters
    // and 73 blanks.
    EXPECT_EQ(h.workingText(), "abc" + std::string(73, ' '));
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.cursorColumn(), 4);
    EXPECT_EQ(h.line(25), row(""));
    EXPECT_EQ(indicator(h), "page 2   : 4 ");
}

TEST(CursorMoves, PageDownStopsWhereTheWindowWouldLeaveTheLine) {
    struct Case {
        const char* keys;
        int windowStart;
        bool refused;
    };
    // 7155 may still go to 7228, the last window; from 7156 a page down would show
    // positions past the end slot.
    for (Case c : {Case{"<C-PgDn><PgUp><End><Right><Home><PgDn>", 7228, false},
                   Case{"<C-PgDn><PgUp><End><Right><Right><Home><PgDn>", 7156, true},
                   Case{"<C-PgDn><PgDn>", 7227, true}}) {
        Harness h;
        h.start();
        setText(h, letters(7300));
        h.run(c.keys);
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.keys;
        EXPECT_EQ(h.line(23) == SHIFT_LIMIT, c.refused) << c.keys;
        // Neither an accepted nor a refused page down may lengthen the full line.
        EXPECT_EQ(h.workingText().size(), 7300u) << c.keys;
    }
}

TEST(PageIndicator, NamesTheWindowsPagesAndTheCursorColumn) {
    struct Case {
        int windowStart;
        int column;
        const char* text;
    };
    // Columns 67..80: the indicator stands at column 68, but for the window at 7228, which
    // spans pages 100 and 101 and needs one column more.
    for (Case c : {Case{0, 5, " page 1   : 5 "}, Case{804, 40, " page12-13:40 "},
                   Case{803, 40, " page12   :40 "}, Case{7155, 1, " page99-100: 1"},
                   Case{7227, 73, " page100   :73"}, Case{7228, 73, "page100-101:73"},
                   Case{7228, 1, "page100-101: 1"}, Case{0, 1, " page 1   : 1 "}}) {
        Harness h;
        // The column shown comes from the editor state, while the screen cursor is put at column
        // 9, so the test can tell that drawing leaves the screen cursor where it was.
        h.st.editor.cursorColumn = c.column;
        h.con.screen().cursorLine = 25;
        h.con.screen().cursorColumn = 9;
        // First the widest indicator: nothing of it may remain under a narrower one.
        h.st.editor.windowStart = 7228;
        editor::writePageIndicator(h.st);
        h.st.editor.windowStart = c.windowStart;
        editor::writePageIndicator(h.st);
        // One column more than indicator() reads, to see column 67 too. Window 803 is 11 * 73 and
        // shows page 12 alone; 804 reaches one position into page 13.
        EXPECT_EQ(h.fullLine(21).substr(66, 14), c.text) << c.windowStart;
        EXPECT_EQ(h.line(22), "") << c.windowStart; // nothing ran over column 80
        EXPECT_EQ(h.cursorColumn(), 9);
        EXPECT_EQ(h.cursorLine(), 25);
    }
}

} // namespace
