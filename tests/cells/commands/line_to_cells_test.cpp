// The working line into cells: F5, Ctrl+F5 (text, prohibition signs, pipes and zero
// delimiters) and Shift+F5, with their questions, the checks made before any cell is
// written, and the rows they leave on the memory screen.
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

const std::string POSITION_1 =
    "type number from 1 up to 73 -1-st position of copy (its end - delimiter |";
const std::string PIPE_POSITION_1 =
    "type number from 0 up to 73 - position of vertical line, contained";
const std::string PIPE_POSITION_2 =
    "delimiters | (they do not write instead of characters), then - ENTER: ";
// Asked for a lone pipe once position 0 is answered: ENTER puts a pipe into the zero position of
// each cell counted, SPACEBAR passes over the empty ones.
const std::string ZERO_1 =
    "to enter in succession delimeters into zero position of cells- press ENTER, but";
const std::string ZERO_2 =
    "if, doing this, you must not insert such delimeters into empty cells - SPACEBAR";

TEST(F5, AsksForTheCell) {
    Harness h;
    h.start();
    h.run("12<F5>");
    EXPECT_EQ(h.line(23), "");
    EXPECT_EQ(h.line(24),
              answerLine("to save working line in cell, type cell number (1-500) and-ENTER: "));
}

// F5 replaces the whole text of the cell: the old pipes are no borders here, and nothing of the
// old text may be left behind the new one. An empty line therefore empties the cell.
TEST(F5, WritesTheWindowOrItsSelectionIntoTheWholeCell) {
    struct Case {
        std::string line;
        const char* keys; // before F5
        const char* cell;
    };
    // Two steps right from Home reach column 3, and two Ctrl+Right select c and d; columns 1 and 2
    // come out as blanks, giving "  cd". The "!" stands at 3 + 69 + 1 = 73, the window's last
    // column.
    for (const Case& c : {
             Case{"12+3", "", "12+3"},
             // The selection keeps its columns.
             Case{"abcdef", "<Home><Right><Right><C-Right><C-Right>", "  cd"},
             // A "!" in the window's last column ends the page's text and stays behind.
             Case{"abc" + std::string(69, ' ') + "!", "", "abc"},
             Case{"abc" + std::string(70, ' ') + "xyz", "<PgDn>", "xyz"},
             Case{"", "", ""},
         }) {
        Harness h;
        h.start();
        setCell(h, 4, "old|text|to go", '|');
        redraw(h);
        setLine(h, c.line);
        h.run(std::string(c.keys) + "<F5>4<Enter>");
        EXPECT_EQ(cellText(h, 4), c.cell) << c.line << c.keys;
        EXPECT_EQ(h.st.cells.rows[4][1], '|') << c.line; // position 0 stays
        EXPECT_EQ(h.line(6), std::string("  m4:|") + c.cell) << c.line << c.keys;
        EXPECT_EQ(h.line(23), DONE) << c.line << c.keys;
    }
}

TEST(F5, TheCellsCountAsChangedUntilTheyAreSaved) {
    struct Case {
        const char* keys;
        bool changed;
    };
    // The flag follows the content and not the command: F5 that writes "same" over "same" leaves
    // it clear, while signs and zero delimiters set it although no text changes.
    for (Case c :
         {Case{"12<F5>4<Enter>", true}, Case{"!<C-F5>2<Enter>", true},
          Case{"|<C-F5>2<Enter>0<Enter><Enter>", true}, Case{"ab<C-F5>2<Enter>1<Enter>", true},
          // The same text again, or nothing written: no change.
          Case{"same<F5>4<Enter>", false}, Case{"12<F5>4<Esc>", false},
          Case{"12<F4>4<Enter>", false}}) {
        Harness h;
        h.start();
        setCell(h, 4, "same");
        h.st.cells.dirty = false;
        h.run(c.keys);
        EXPECT_EQ(h.st.cells.dirty, c.changed) << c.keys;
    }
}

TEST(F5, AProtectedCellIsRefused) {
    Harness h;
    h.start();
    setCell(h, 4, "kept", ' ', '!');
    h.run("12<F5>4<Enter>");
    EXPECT_EQ(h.fullLine(23).substr(0, PROTECTED.size() + 9), PROTECTED + "  4 cell ");
    Harness g;
    g.start();
    setCell(g, 4, "kept", ' ', '!');
    // The refusal comes once the cell number is entered. ESC must then bring back the prompt and
    // leave the 12 in the working line, so what was typed is not lost.
    g.run("12<F5>4<Enter><Esc><Esc>");
    EXPECT_EQ(cellText(g, 4), "kept");
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_EQ(g.workingText(), "12");
}

TEST(CtrlF5, TheQuestionFollowsTheLine) {
    struct Case {
        const char* line;
        const char* question;
    };
    // A lone "!" or "|" in the window picks another job for the command and with it another
    // question. From cell 490 there are 11 cells left.
    for (Case c :
         {Case{"12", "to copy line to many cells type their number (1- 11) and- ENTER: "},
          Case{"!", "to set prohibition signs (!) type number of cells (1- 11) and- ENTER: "},
          Case{"|", "to put delimeter (|) into cells type their number (1- 11) and- ENTER: "},
          // Not alone in the window: a text like any other.
          Case{"!!", "to copy line to many cells type their number (1- 11) and- ENTER: "}}) {
        Harness h;
        h.start();
        h.run(std::string("<F3>490<Enter>") + c.line + "<C-F5>");
        EXPECT_EQ(h.line(24), answerLine(c.question)) << c.line;
    }
}

// In cell 1 the pipe at position 10 closes the place, so xyz at position 1 is padded with six
// blanks up to position 9 and |rest stays. Cell 2 has no pipe, so its old text after xyz gives way
// to end marks, not blanks. A column is found in the first cell shown: 1| means position 11 in
// cell 2 too, although that cell holds no pipe.
TEST(CtrlF5, WritesTheWindowIntoTheSamePlaceOfEachCell) {
    struct Case {
        const char* keys; // count and position, after the line "xyz"
        const char* cell1;
        const char* cell2;
    };
    // Cells 1 and 2 hold abcdefghi|rest and 123456789012.
    for (Case c : {// Up to the pipe at position 10: blanks after the text, the pipe stays.
                   Case{"2<Enter>1<Enter>", "xyz      |rest", "xyz"},
                   // From position 3: up to the pipe, or to the end of the row.
                   Case{"2<Enter>3<Enter>", "abxyz    |rest", "12xyz"},
                   // Column 1 of the first cell shown starts at position 11.
                   Case{"2<Enter>1|<Enter>", "abcdefghi|xyz", "1234567890xyz"}}) {
        Harness h;
        h.start();
        setCell(h, 1, "abcdefghi|rest");
        setCell(h, 2, "123456789012");
        redraw(h);
        h.run(std::string("xyz<C-F5>") + c.keys);
        EXPECT_EQ(cellText(h, 1), c.cell1) << c.keys;
        EXPECT_EQ(cellText(h, 2), c.cell2) << c.keys;
        EXPECT_EQ(h.line(3), std::string("  m1: ") + c.cell1) << c.keys;
        EXPECT_EQ(h.line(23), DONE) << c.keys;
    }
}

TEST(CtrlF5, AnEmptyWindowAtAPipeLeavesThePipe) {
    // The window shows the blank second page: nothing to write, and no room at the pipe.
    Harness h;
    h.start();
    setCell(h, 1, "ab|cd");
    // 3 + 143 = 146 characters fill two pages, so page 2 is blank and def stands on page 3. The
    // answer 3 is the position of the pipe itself: no place is free there, but an empty text needs
    // none, so the command ends normally.
    setLine(h, "abc" + std::string(143, ' ') + "def");
    h.run("<PgDn><C-F5>1<Enter>3<Enter>");
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(cellText(h, 1), "ab|cd");
    EXPECT_EQ(h.line(23), DONE);
}

TEST(CtrlF5, AskedForThePositionAfterTheCount) {
    Harness h;
    h.start();
    h.run("xyz<C-F5>2<Enter>");
    EXPECT_EQ(h.line(23), POSITION_1);
    EXPECT_EQ(h.line(24),
              answerLine("or end of cell), or type column number (0|,1|,2|..), then - ENTER: "));
}

// The pipe of cell 3 leaves positions 1 to 9, one too few for ten digits. Cells 1 and 2 have room,
// so they stay unchanged only if the room is checked in the whole group before the first cell is
// written.
TEST(CtrlF5, ATextTooLongForOneCellWritesNoCell) {
    Harness h;
    h.start();
    for (int c = 1; c <= 3; ++c)
        setCell(h, c, c == 3 ? "abcdefghi|rest" : "abcdefghijklmnop");
    h.run("0123456789<C-F5>3<Enter>1<Enter>");
    EXPECT_EQ(h.fullLine(23).substr(0, 67),
              "error: the expression is too long for cell number    3, press ESC. ");
    EXPECT_TRUE(h.st.screen.turn.commandErrorShown);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(cellText(h, c), c == 3 ? "abcdefghi|rest" : "abcdefghijklmnop") << c;
    // ESC at the next turn takes the message away.
    Harness g;
    g.start();
    for (int c = 1; c <= 3; ++c)
        setCell(g, c, c == 3 ? "abcdefghi|rest" : "abcdefghijklmnop");
    // The x typed while the message stands must be swallowed: after ESC the working line still
    // holds just the ten digits.
    g.run("0123456789<C-F5>3<Enter>1<Enter>x<Esc>");
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_FALSE(g.st.screen.turn.commandErrorShown);
    EXPECT_EQ(g.workingText(), "0123456789");
}

TEST(CtrlF5, AProtectedCellAmongThemWritesNoCell) {
    Harness h;
    h.start();
    for (int c = 1; c <= 4; ++c)
        setCell(h, c, "old", ' ', c == 3 ? '!' : ':');
    h.run("new<C-F5>4<Enter>1<Enter>");
    EXPECT_EQ(h.fullLine(23).substr(0, PROTECTED.size() + 9), PROTECTED + "  3 cell ");
    Harness g;
    g.start();
    for (int c = 1; c <= 4; ++c)
        setCell(g, c, "old", ' ', c == 3 ? '!' : ':');
    g.run("new<C-F5>4<Enter>1<Enter><Esc><Esc>");
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(cellText(g, c), "old") << c;
    EXPECT_EQ(g.line(23), INPUT_HINT);
}

TEST(CtrlF5, ACountPastCell500IsRefusedAndTypedAgainOnLine23) {
    Harness h;
    h.start();
    h.run("xyz<F3>490<Enter><C-F5>20<Enter>");
    const std::string tooMany =
        "error: there are too many cells (see in brack.), correct and- ENTER: ";
    EXPECT_EQ(h.line(23), tooMany.substr(0, tooMany.size() - 1));
    EXPECT_EQ(h.cursorLine(), 23);
    EXPECT_EQ(h.cursorColumn(), static_cast<int>(tooMany.size()) + 1);

    Harness g;
    g.start();
    // 500 - 490 + 1 = 11 is the largest count that fits. It must reach cell 500 and must not touch
    // cell 489.
    g.run("xyz<F3>490<Enter><C-F5>20<Enter>11<Enter>1<Enter>");
    for (int c = 490; c <= 500; ++c)
        EXPECT_EQ(cellText(g, c), "xyz") << c;
    EXPECT_EQ(cellText(g, 489), "");
    EXPECT_EQ(g.line(23), DONE);

    // ESC at the corrected count gives the command up.
    Harness e;
    e.start();
    e.run("xyz<F3>490<Enter><C-F5>20<Enter>5<Esc>");
    EXPECT_EQ(e.line(23), INPUT_HINT);
    EXPECT_EQ(cellText(e, 490), "");

    // A count refused again after it is corrected on line 24, under its message.
    Harness f;
    f.start();
    f.run("xyz<F3>490<Enter><C-F5>20<Enter>501<Enter>");
    EXPECT_EQ(f.line(23),
              "error: the number must lie in the range 1 - 500, correct and press ENTER");
    EXPECT_EQ(f.cursorLine(), 24);
}

// Cell 2 already has its sign and is still accepted, so this form is not stopped by protection.
// Texts stay as they are, and the empty cell 1 is marked too.
TEST(CtrlF5, ALoneExclamationMarkSetsProhibitionSigns) {
    Harness h;
    h.start();
    setCell(h, 2, "two", ' ', '!');
    setCell(h, 3, "three");
    redraw(h);
    h.run("!<C-F5>3<Enter>");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(h.st.cells.rows[c][0], '!') << c;
    EXPECT_EQ(h.st.cells.rows[4][0], ':');
    EXPECT_EQ(cellText(h, 3), "three");
    EXPECT_EQ(h.line(5), "  m3! three");
    EXPECT_EQ(h.line(23), DONE);
    // Only the cells there are past the first one shown.
    Harness g;
    g.start();
    // From cell 495 there are 6 cells left. Here a count of 20 is cut down to them, without the
    // message that copying a text gives for too many cells.
    g.run("!<F3>495<Enter><C-F5>20<Enter>");
    for (int c = 495; c <= 500; ++c)
        EXPECT_EQ(g.st.cells.rows[c][0], '!') << c;
    EXPECT_EQ(g.st.cells.rows[494][0], ':');
}

// Position 0 lies outside the text, so the first two cases change the zero bytes and leave
// cellText alone; with Space the empty cell 2 is passed over. At position 5 cell 1 has its e,
// which must survive. In cell 2 positions 1 to 4 become blanks, since end marks before the pipe
// would read as "~~~~|".
TEST(CtrlF5, ALonePipePutsDelimiters) {
    struct Case {
        const char* keys; // after the count 3
        std::uint8_t zero1, zero2;
        const char* cell1;
        const char* cell2;
    };
    // Cell 1 holds abcdefg, cell 2 is empty, cell 3 holds ab.
    for (Case c : {Case{"0<Enter><Enter>", '|', '|', "abcdefg", ""},
                   Case{"0<Enter><Space>", '|', ' ', "abcdefg", ""},
                   // From position 5: a character there stays, elsewhere a pipe goes in.
                   Case{"5<Enter>", ' ', ' ', "abcdefg", "    |"}}) {
        Harness h;
        h.start();
        setCell(h, 1, "abcdefg");
        setCell(h, 3, "ab");
        redraw(h);
        h.run(std::string("|<C-F5>3<Enter>") + c.keys);
        EXPECT_EQ(h.st.cells.rows[1][1], c.zero1) << c.keys;
        EXPECT_EQ(h.st.cells.rows[2][1], c.zero2) << c.keys;
        EXPECT_EQ(cellText(h, 1), c.cell1) << c.keys;
        EXPECT_EQ(cellText(h, 2), c.cell2) << c.keys;
        // fullLine and not line, because position 0 may hold a blank here and line() would cut it
        // off.
        EXPECT_EQ(h.fullLine(4).substr(0, 6), std::string("  m2:") + static_cast<char>(c.zero2))
            << c.keys;
        EXPECT_EQ(h.line(23), DONE) << c.keys;
    }
    Harness h;
    h.start();
    setCell(h, 3, "ab");
    h.run("|<C-F5>3<Enter>5<Enter>");
    EXPECT_EQ(cellText(h, 3), "ab  |");
}

TEST(CtrlF5, ThePipeQuestionsAndEscAtTheLast) {
    Harness h;
    h.start();
    h.run("|<C-F5>3<Enter>");
    EXPECT_EQ(h.line(23), PIPE_POSITION_1);
    EXPECT_EQ(h.line(24), answerLine(PIPE_POSITION_2));
    Harness g;
    g.start();
    g.run("|<C-F5>3<Enter>0<Enter>");
    EXPECT_EQ(g.line(23), ZERO_1);
    EXPECT_EQ(g.line(24), ZERO_2);
    Harness f;
    f.start();
    setCell(f, 1, "abc");
    // x is neither of the two answers offered and must be ignored. After ESC, cell 1 shows that no
    // pipe was put into position 0 ahead of the choice.
    f.run("|<C-F5>3<Enter>0<Enter>x<Esc>");
    EXPECT_EQ(f.st.cells.rows[1][1], ' ');
    EXPECT_EQ(f.line(23), INPUT_HINT);
}

TEST(ShiftF5, WithEveryPageEmptyItOnlySaysSo) {
    Harness h;
    h.start();
    h.run("<S-F5>");
    EXPECT_EQ(h.line(23), "");
    EXPECT_EQ(h.line(24), answerLine("error: command Shift+F5 is typed, but all \"pages\" are "
                                     "empty, so press ESC."));
    EXPECT_FALSE(h.con.tones().empty());
    Harness g;
    g.start();
    g.run("<S-F5><Enter>1<Esc>");
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_EQ(g.workingText(), ""); // the keys before ESC were not typed
    EXPECT_EQ(cellText(g, 1), "");
}

// 73 + 3 characters make two pages, hence (1-  2). The three runs stop one question further each
// time, because a question can be read only while it stands. The mark is set directly instead of
// with keys.
TEST(ShiftF5, TheQuestionsNameThePagesAndTheMark) {
    Harness h;
    h.start();
    setLine(h, "abc" + std::string(70, ' ') + "def");
    h.st.editor.markColumn = 10;
    h.run("<S-F5>");
    EXPECT_EQ(h.line(24),
              answerLine("to copy \"pages\" to cells type their number (1-  2) and- ENTER: "));
    Harness g;
    g.start();
    setLine(g, "abc" + std::string(70, ' ') + "def");
    g.st.editor.markColumn = 10;
    g.run("<S-F5>2<Enter>");
    EXPECT_EQ(g.line(23),
              "if you want to begin copies of \"pages\" with their 1-st position, press ENTER,");
    EXPECT_EQ(g.line(24),
              answerLine("but if from selected by marker 10 position, then press SPACEBAR."));
    Harness f;
    f.start();
    setLine(f, "abc" + std::string(70, ' ') + "def");
    f.st.editor.markColumn = 10;
    f.run("<S-F5>2<Enter><Space>");
    EXPECT_EQ(f.line(23),
              "type number from 1 to 73 - beginning of pages copies (their end- character |");
    EXPECT_EQ(
        f.line(24),
        answerLine("or end of cells, and \"pages\" are copied from  10 position), then-ENTER: "));
}

// Copies that begin with column 1 replace the whole cell, so the pipes in it are no obstacle. More
// text follows page 1, so its 70 blanks are copied as characters and cell 1 comes out 73 long;
// page 2 ends with the text, and cell 2 holds just def.
TEST(ShiftF5, PagesFromTheirFirstColumnOverwriteTheCells) {
    Harness h;
    h.start();
    setCell(h, 1, "|||");
    setCell(h, 2, "x|y");
    setCell(h, 3, "kept");
    redraw(h);
    setLine(h, "abc" + std::string(70, ' ') + "def");
    h.run("<S-F5>2<Enter><Enter>");
    EXPECT_EQ(cellText(h, 1), "abc" + std::string(70, ' '));
    EXPECT_EQ(cellText(h, 2), "def");
    EXPECT_EQ(cellText(h, 3), "kept");
    EXPECT_EQ(h.line(4), "  m2: def");
    EXPECT_EQ(h.line(23), DONE);
}

TEST(ShiftF5, FromTheMarkTheirPartGoesToTheStartPosition) {
    // Nine dots fill columns 1 to 9, so the mark at column 10 stands on the digit 0 and the dots
    // must not turn up in the cell.
    const std::string page = std::string(9, '.') + "0123456789";
    Harness h;
    h.start();
    setCell(h, 1, "ab");
    setLine(h, page);
    h.st.editor.markColumn = 10;
    h.run("<S-F5>1<Enter><Space>5<Enter>");
    // Columns 10..73 of the page into positions 5..68; the end mark after "ab" became blanks.
    EXPECT_EQ(cellText(h, 1), "ab  0123456789");

    // A pipe in the positions written is no room.
    Harness g;
    g.start();
    // The pipe is at position 9, so from position 5 just four places are free. Unlike a copy from
    // column 1, this one respects pipes.
    setCell(g, 1, "abcdefgh|z");
    setLine(g, page);
    g.st.editor.markColumn = 10;
    g.run("<S-F5>1<Enter><Space>5<Enter>");
    EXPECT_EQ(g.line(23), "error: cell number   1 has not enough room for \"page\" number   1");
    // 78 characters: the "]" of column 78 stays.
    EXPECT_EQ(g.line(24),
              "one needs to displace the initial position in cells or in \"pages\". Press ESC.]");
    EXPECT_EQ(cellText(g, 1), "abcdefgh|z");
    EXPECT_TRUE(g.st.screen.turn.commandErrorShown);

    // A start after the mark column leaves no room either.
    Harness f;
    f.start();
    setCell(f, 1, "ab");
    setLine(f, page);
    f.st.editor.markColumn = 10;
    // Columns 10 to 73 are 64 places; from position 11 they would end at 74, one past the last.
    // Room is counted for that whole part, although the ten digits alone would fit.
    f.run("<S-F5>1<Enter><Space>11<Enter>");
    EXPECT_EQ(f.line(23), "error: cell number   1 has not enough room for \"page\" number   1");
}

TEST(ShiftF5, AProtectedCellOrTooFewCellsWriteNothing) {
    Harness h;
    h.start();
    setCell(h, 2, "kept", ' ', '!');
    setLine(h, "abc" + std::string(70, ' ') + "def");
    h.run("<S-F5>2<Enter><Enter>");
    EXPECT_EQ(h.fullLine(23).substr(0, PROTECTED.size() + 9), PROTECTED + "  2 cell ");
    EXPECT_EQ(cellText(h, 1), "");
    EXPECT_EQ(cellText(h, 2), "kept");

    Harness g;
    g.start();
    setLine(g, "abc" + std::string(70, ' ') + "def");
    // From cell 500 one cell is left for two pages. The copy is refused as a whole, so the first
    // page is not written to cell 500 either.
    g.run("<F3>500<Enter><S-F5>2<Enter><Enter>");
    EXPECT_EQ(g.line(23),
              "one cannot copy: number of \"pages\" exceeds possible number of cells. Press ESC.");
    EXPECT_EQ(cellText(g, 500), "");
}

TEST(ShiftF5, EscAtTheChoiceChangesNothing) {
    Harness h;
    h.start();
    setLine(h, "abc");
    h.run("<S-F5>1<Enter><Esc>");
    EXPECT_EQ(cellText(h, 1), "");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.workingText(), "abc");
}

} // namespace
