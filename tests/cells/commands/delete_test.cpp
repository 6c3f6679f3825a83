// The F8 family: F8 and Shift+F8 with their confirmations, Ctrl+F8 for prohibition signs
// and for a line of pipes, the protection check made before any cell changes, the count
// reaching past cell 500, and Alt+F8's deletion of empty pages of the working line.
#include "cells/commands/commands_support.h"

#include <gtest/gtest.h>

using commands_testing::answerLine;
using commands_testing::cellText;
using commands_testing::DONE;
using commands_testing::Harness;
using commands_testing::INPUT_HINT;
using commands_testing::PROTECTED;
using commands_testing::redraw;
using commands_testing::setCell;
using commands_testing::setLine;

namespace {

// F3 makes 490 the first cell shown, so 11 cells remain up to 500 and the questions read (1- 11).
// The keys of each case stop where the expected question stands on the screen.
TEST(F8Family, FirstQuestionsNameTheCellsFromTheFirstShown) {
    struct Case {
        const char* keys;
        int line;
        const char* text;
    };
    for (Case c : {
             Case{"<F8>", 24, "to delete cells completely type their number (1- 11) and- ENTER: "},
             Case{"<S-F8>", 24, "to delete cells partially type their number (1- 11) and- ENTER: "},
             Case{"<C-F8>", 23,
                  "to delete prohibition signs, press ENTER, to delete vertical line, contained"},
             Case{"<C-F8>", 24,
                  "delimiters |, which is placed in arbitrary position, press the key SPACEBAR."},
             Case{"<C-F8><Enter>", 24,
                  "to delete signs ! type number of cells (1- 11) and - ENTER: "},
             Case{"<C-F8> ", 24,
                  "to delete delimiters |, type number of cells (1- 11) and - ENTER: "},
             Case{"<S-F8>2<Enter>", 23,
                  "type number from 1 to 73 -position, begin with cell is deleted up to |"},
             Case{"<S-F8>2<Enter>", 24,
                  "or up to end of cell, or type column number (0|,1|,2|,..) and- ENTER: "},
             Case{
                 "<C-F8> 2<Enter>", 22,
                 "type number (in turn) for vertical line of delimiters, and close to number - |,"},
             Case{
                 "<C-F8> 2<Enter>", 23,
                 "(1|,2|,3|,.., in so doing delimiters in zero position do not take into account;"},
             Case{"<C-F8> 2<Enter>", 24,
                  "such \"zero\" delimiters are deleted by typing 0|). Then press ENTER: "},
             Case{"<F8>2<Enter>", 23,
                  "Do you really want to delete   2 memory cells? Then press ENTER,"},
             Case{"<F8>2<Enter>", 24,
                  "but if the F8 command was typed by mistake, then press ESC."},
             Case{"<S-F8>2<Enter>3<Enter>", 23,
                  "Do you really want to delete partially   2 cells? Then press ENTER,"},
             Case{"<S-F8>2<Enter>3<Enter>", 24,
                  "but if the Shift+F8 command was typed by mistake, then press ESC."},
         }) {
        Harness h;
        h.start();
        h.run(std::string("<F3>490<Enter>") + c.keys);
        std::string shown =
            c.line == 24 && h.line(24).size() == 78 ? h.line(24).substr(0, 77) : h.line(c.line);
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        std::string expected = c.text;
        while (!expected.empty() && expected.back() == ' ')
            expected.pop_back();
        EXPECT_EQ(shown, expected) << c.keys << " line " << c.line;
    }
}

TEST(F8, DeletesWholeCellsAfterTheConfirmation) {
    Harness h;
    h.start();
    setCell(h, 1, "one|two", '|');
    setCell(h, 2, "two");
    setCell(h, 3, "three");
    redraw(h);
    // The first Enter ends the count and the second confirms. A count of 2 starts at cell 1, the
    // first one shown, and must stop short of cell 3.
    h.run("<F8>2<Enter><Enter>");
    for (int c : {1, 2}) {
        EXPECT_EQ(cellText(h, c), "") << c;
        // cellText begins at position 1 and cannot see this byte. The deletion leaves an end mark
        // here, not the blank that setCell puts in by default.
        EXPECT_EQ(h.st.cells.rows[c][1], 0) << c; // position 0 too
        EXPECT_EQ(h.st.cells.rows[c][0], ':') << c;
    }
    EXPECT_EQ(cellText(h, 3), "three");
    EXPECT_EQ(h.line(3), "  m1:");
    EXPECT_EQ(h.line(5), "  m3: three");
    EXPECT_EQ(h.line(23), DONE);
}

TEST(F8Family, EscAtTheConfirmationChangesNothing) {
    for (const char* keys : {"<F8>2<Enter><Esc>", "<S-F8>2<Enter>1<Enter><Esc>", "<F8>2<Esc>",
                             "<C-F8><Esc>", "<C-F8> 2<Enter>1|<Esc>"}) {
        Harness h;
        h.start();
        setCell(h, 1, "abc|x");
        setCell(h, 2, "def");
        setCell(h, 3, "ghi", ' ', '!');
        // Cleared after the cells are filled, so a flag found set at the end can only come from
        // the keys.
        h.st.cells.dirty = false;
        h.run(std::string(keys) + "7");
        EXPECT_EQ(cellText(h, 1), "abc|x") << keys;
        EXPECT_EQ(cellText(h, 2), "def") << keys;
        EXPECT_EQ(h.st.cells.rows[3][0], '!') << keys;
        EXPECT_FALSE(h.st.cells.dirty) << keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << keys;
        EXPECT_EQ(h.workingText(), "7") << keys;
    }
}

// The protected cell is the last of three targets, so a command that checked and changed cell by
// cell would already have altered cells 1 and 2. F8 and Shift+F8 report it before asking for their
// confirmation.
TEST(F8Family, AProtectedTargetIsReportedBeforeAnyCellChanges) {
    for (const char* keys :
         {"<F8>3<Enter>", "<S-F8>3<Enter>1<Enter>", "<C-F8> 3<Enter>1|<Enter>"}) {
        Harness h;
        h.start();
        setCell(h, 1, "a|b");
        setCell(h, 2, "c|d");
        setCell(h, 3, "e|f", ' ', '!');
        h.run(keys);
        // The 9 characters after PROTECTED are the cell number in a field of three and then " cell
        // ". The rest of the line is not compared.
        EXPECT_EQ(h.fullLine(23).substr(0, PROTECTED.size() + 9), PROTECTED + "  3 cell ") << keys;
        Harness g;
        g.start();
        setCell(g, 1, "a|b");
        setCell(g, 2, "c|d");
        setCell(g, 3, "e|f", ' ', '!');
        g.run(std::string(keys) + "<Esc><Esc>");
        EXPECT_EQ(cellText(g, 1), "a|b") << keys;
        EXPECT_EQ(cellText(g, 2), "c|d") << keys;
        EXPECT_EQ(g.line(23), INPUT_HINT) << keys;
    }
}

TEST(F8Family, ACountPastCell500IsTypedAgain) {
    Harness h;
    h.start();
    setCell(h, 499, "x");
    setCell(h, 500, "y");
    h.run("<F3>490<Enter><F8>20<Enter>");
    EXPECT_EQ(h.line(23), "error: there are too many cells (see in brack.), correct and- ENTER:");
    Harness g;
    g.start();
    setCell(g, 499, "x");
    setCell(g, 500, "y");
    // The corrected 10 replaces the 20 and covers cells 490 to 499, so cell 500 keeps its y. The
    // last Enter is the confirmation.
    g.run("<F3>490<Enter><F8>20<Enter>10<Enter><Enter>");
    EXPECT_EQ(cellText(g, 499), "");
    EXPECT_EQ(cellText(g, 500), "y");
}

// A plain number answers with a position; a number followed by a pipe names a column, counted from
// 0. The part is overwritten with blanks, so the text behind it keeps its place.
TEST(ShiftF8, BlanksFromThePositionUpToAPipeOrTheTextsEnd) {
    struct Case {
        const char* text;
        const char* position;
        const char* after;
    };
    // In abcdefgh|xyz the pipe is at position 9. From 5 the blanks cover 5 to 8; 1| starts after
    // the pipe and covers 10 to 12. cellText drops end marks at the end, so the three blanks there
    // show that real blanks were written.
    for (Case c :
         {Case{"abcdefgh|xyz", "5", "abcd    |xyz"}, Case{"abcdefgh|xyz", "1|", "abcdefgh|   "},
          Case{"abcdefgh|xyz", "1", "        |xyz"},
          // The text ends before the position: nothing changes.
          Case{"abc", "5", "abc"}, Case{"", "1", ""}}) {
        Harness h;
        h.start();
        setCell(h, 1, c.text);
        h.run(std::string("<S-F8>1<Enter>") + c.position + "<Enter><Enter>");
        EXPECT_EQ(cellText(h, 1), c.after) << c.text << " from " << c.position;
        std::string row = std::string("  m1: ") + c.after;
        while (row.back() == ' ')
            row.pop_back();
        EXPECT_EQ(h.line(3), row) << c.text;
    }
}

// The signs are what this command takes away, so a protected target must not stop it. The Enter
// after the count finishes the job; unlike the two deletions, no confirmation follows.
TEST(CtrlF8, RemovesProhibitionSignsWithoutAProtectionCheck) {
    Harness h;
    h.start();
    setCell(h, 1, "a", ' ', '!');
    setCell(h, 2, "b");
    setCell(h, 3, "c", ' ', '!');
    setCell(h, 4, "d", ' ', '!');
    redraw(h);
    h.run("<C-F8><Enter>3<Enter>");
    EXPECT_EQ(h.line(3), "  m1: a");
    EXPECT_EQ(h.line(5), "  m3: c");
    EXPECT_EQ(h.line(6), "  m4! d");
    for (int c : {1, 2, 3})
        EXPECT_EQ(h.st.cells.rows[c][0], ':') << c;
    EXPECT_EQ(h.st.cells.rows[4][0], '!');
    EXPECT_EQ(cellText(h, 1), "a");
    EXPECT_EQ(h.line(23), DONE);
}

TEST(CtrlF8, RemovesOneVerticalLineOfPipes) {
    struct Case {
        const char* answer;
        const char* cell1; // cells 1 and 2 hold |ab|cd|e (zero delimiter) and xx|yy|zz
        const char* cell2;
        std::uint8_t zero1;
    };
    // Cell 1 has pipes at positions 3 and 6 and a separate one in position 0. So 1| takes out
    // position 3, and 0| blanks position 0. A blank replaces the pipe, so the characters after it
    // keep their columns.
    for (Case c : {// The second pipe of the first shown cell is at position 6.
                   Case{"2|", "ab|cd e", "xx|yy|zz", '|'},
                   // Position 3 holds a pipe in both.
                   Case{"4", "ab cd|e", "xx yy|zz", '|'}, Case{"1|", "ab cd|e", "xx yy|zz", '|'},
                   // 0| names position 0: the zero delimiters.
                   Case{"0|", "ab|cd|e", "xx|yy|zz", ' '}}) {
        Harness h;
        h.start();
        setCell(h, 1, "ab|cd|e", '|');
        setCell(h, 2, "xx|yy|zz", '|');
        redraw(h);
        h.run(std::string("<C-F8> 2<Enter>") + c.answer + "<Enter>");
        EXPECT_EQ(cellText(h, 1), c.cell1) << c.answer;
        EXPECT_EQ(h.st.cells.rows[1][1], c.zero1) << c.answer;
        EXPECT_EQ(h.st.cells.rows[2][1], c.zero1) << c.answer;
        EXPECT_EQ(h.line(3), std::string("  m1:") + static_cast<char>(c.zero1) + c.cell1)
            << c.answer;
        EXPECT_EQ(h.line(22), "") << c.answer;
        EXPECT_EQ(h.line(23), DONE) << c.answer;
    }
}

// A page is 73 columns of the working line, so strings joined from this helper fall exactly on
// page borders, and page(' ') is an empty page.
std::string page(char ch) { return std::string(73, ch); }

TEST(AltF8, AsksForTheLastPageFromTheWindowsPage) {
    struct Case {
        std::string line;
        const char* keys;
        const char* line23;
    };
    // The first line has 73 + 73 + 1 = 147 characters, so its last page is 3. The second has 219,
    // exactly three pages, and the upper limit must stay 3. The lower limit is the window's page.
    for (const Case& c :
         {Case{page('a') + page(' ') + "b", "",
               "type, for which \"page\" inclusive (  1-  3) it is necessary to delete"},
          // A text that ends at a page's end does not offer the empty page after it.
          Case{page('a') + page(' ') + page('b'), "<PgDn>",
               "type, for which \"page\" inclusive (  2-  3) it is necessary to delete"}}) {
        Harness h;
        h.start();
        setLine(h, c.line);
        h.run(std::string(c.keys) + "<M-F8>");
        EXPECT_EQ(h.line(23), c.line23) << c.keys;
        EXPECT_EQ(h.line(24), answerLine("empty \"pages\" and then press ENTER: ")) << c.keys;
    }
    // Below the window's page the answer is refused.
    Harness h;
    h.start();
    setLine(h, page('a') + page(' ') + page('b') + "c");
    h.run("<PgDn><M-F8>1<Enter>");
    EXPECT_EQ(h.line(23),
              "error: the number must lie in the range  2 -   4, correct and press ENTER");
}

TEST(AltF8, DeletesTheEmptyPagesUpToThePageAnswered) {
    struct Case {
        std::string line;
        const char* keys;
        std::string after;
    };
    const std::string a = page('a'), b = page('b'), c = page('c'), blank = page(' ');
    // The answer counts pages as they stood before the deletion. In the second case b moves up to
    // page 2, yet the limit of 3 does not reach the blank page that was number 4. In the third the
    // second blank page moves into the place of the first and must be looked at again.
    for (const Case& k : {
             // Pages 2 and 4 are empty: both go, pages 3 and 5 move up.
             Case{a + blank + b + blank + c, "<M-F8>5<Enter>", a + b + c},
             // Up to page 3 as it stood: the empty page 4 stays.
             Case{a + blank + b + blank + c, "<M-F8>3<Enter>", a + b + blank + c},
             // The window's own page is empty, on page 1: the page that moves in is next.
             Case{blank + blank + b, "<M-F8>3<Enter>", b},
             // From page 2: page 1 stays.
             Case{blank + a + blank + b, "<PgDn><M-F8>4<Enter>", blank + a + b},
         }) {
        Harness h;
        h.start();
        setLine(h, k.line);
        h.run(k.keys);
        std::string text = h.workingText();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        std::string expected = k.after;
        while (!expected.empty() && expected.back() == ' ')
            expected.pop_back();
        EXPECT_EQ(text, expected) << k.keys;
        // Deleting the window's own page while it is page 1 must not push the window start below
        // 0.
        EXPECT_GE(h.st.editor.windowStart, 0) << k.keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << k.keys;
    }
}

} // namespace
