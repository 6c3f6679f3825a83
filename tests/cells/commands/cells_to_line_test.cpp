// Cells into the working line: F4, Ctrl+F4, Shift+F4, Ctrl+C and the sum(N) expansion,
// with their questions, refusals and the lines they leave.
#include "cells/commands/commands_support.h"
#include "cells/commands/runner.h"
#include "editor/turns.h"

#include <gtest/gtest.h>

using commands_testing::answerLine;
using commands_testing::DONE;
using commands_testing::Harness;
using commands_testing::INPUT_HINT;
using commands_testing::RULE;
using commands_testing::setCell;
using commands_testing::setLine;

namespace {

const std::string TOO_LONG_1 = "error: the expression would be too long after copying.";
const std::string TOO_LONG_2 = "for command canceling press ESC.";
const std::string POSITION_1 =
    "type number from 1 up to 73 -1-st position of copy (its end - delimiter |";
const std::string POSITION_2 =
    "or end of cell), or type column number (0|,1|,2|..), then - ENTER: ";

// The letters run in a cycle, so a lost or shifted character alters the text and not just its
// length; letters(28) ends in "ab".
std::string letters(int n, char first = 'a') {
    std::string s;
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<char>(first + i % 26));
    return s;
}

TEST(F4, AsksForTheCellWithTheAuxCellAllowed) {
    Harness h;
    h.start();
    h.run("ab<F4>");
    EXPECT_EQ(h.line(23), "copying one cell to working line beginning with cursor position -");
    EXPECT_EQ(h.line(24),
              answerLine("type cell number to copy it to working line (1-501) and press ENTER: "));
    Harness g;
    g.start();
    // 501 is the aux cell and allowed, so 502 is the first number above the range.
    g.run("ab<F4>502<Enter>");
    EXPECT_EQ(g.line(23),
              "error: the number must lie in the range 1 - 501, correct and press ENTER");
}

// The two blanks are added only if both fit within a cell's 73 characters: 71 + 2 = 73 gets them,
// while a text of 72 gets none at all, not one.
TEST(F4, InsertsTheCellAtTheCursorWithTwoBlanksUnlessItIsFull) {
    struct Case {
        std::string cell;
        std::string line; // after "ab" and F4 with the cursor on b
    };
    for (const Case& c :
         {Case{"12.5", "a12.5  b"}, Case{"", "a  b"}, Case{letters(71), "a" + letters(71) + "  b"},
          Case{letters(72), "a" + letters(72) + "b"}, Case{letters(73), "a" + letters(73) + "b"},
          // Pipes are copied; a gap (an end mark) ends the text.
          Case{"1|2", "a1|2  b"}, Case{std::string("xy\0zz", 5), "axy  b"}}) {
        Harness h;
        h.start();
        setCell(h, 9, c.cell);
        h.run("ab<Left><F4>9<Enter>");
        EXPECT_EQ(h.workingText(), c.line) << c.cell;
        EXPECT_EQ(h.line(23), DONE) << c.cell;
        EXPECT_EQ(h.line(24), answerLine(RULE)) << c.cell;
        EXPECT_EQ(h.cursorLine(), 25) << c.cell;
        EXPECT_EQ(h.st.prompt.answer[1], 0) << c.cell; // the answer is used up
    }
}

TEST(F4, CopiesTheAuxCellWithTheLastFormulaWindow) {
    Harness h;
    h.start();
    // The first ENTER leaves 7*6 in the aux cell, and ESC empties the line so that "1+" starts a
    // new formula.
    h.run("7*6<Enter><Esc>1+<F4>501<Enter>");
    EXPECT_EQ(h.line(19), "m501: 7*6"); // its position 0 holds an end mark
    EXPECT_EQ(h.workingText(), "1+7*6  ");
    h.run("<Enter>");
    // 1 + 7 * 6 = 43; the two blanks copied behind the text do not disturb the calculation.
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 4.30000000000000E+0001");
}

TEST(F4, ACopyThatWouldOverfillTheLineIsRefused) {
    Harness h;
    h.start();
    setCell(h, 3, "0123456789");
    // The copy would need 7290 + 10 characters + 2 blanks = 7302 positions, more than the 7300 of
    // 100 pages of 73.
    setLine(h, std::string(7290, '1'));
    h.run("<F4>3<Enter>");
    EXPECT_EQ(h.line(23), TOO_LONG_1);
    EXPECT_EQ(h.line(24).substr(0, TOO_LONG_2.size()), TOO_LONG_2);

    Harness g;
    g.start();
    setCell(g, 3, "0123456789");
    setLine(g, std::string(7290, '1'));
    // The x and the ENTER are typed while the refusal is shown. The unchanged line proves that
    // they are ignored and that ESC leads back.
    g.run("<F4>3<Enter>x<Enter><Esc>");
    EXPECT_EQ(g.workingText(), std::string(7290, '1'));
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_FALSE(g.st.screen.turn.commandWaiting);
}

TEST(CtrlF4, AsksForTheCountThenThePosition) {
    Harness h;
    h.start();
    // With cell 490 at the top, the cells 490 to 500 remain, which gives the limit of 11 in the
    // question.
    h.run("<F3>490<Enter><C-F4>");
    EXPECT_EQ(h.line(23), "copying cells to working line beginning with cursor position -");
    EXPECT_EQ(h.line(24),
              answerLine("to copy cells to working line type their number (1- 11) and- ENTER: "));
    Harness g;
    g.start();
    g.run("<C-F4>3<Enter>");
    EXPECT_EQ(g.line(23), POSITION_1);
    EXPECT_EQ(g.line(24), answerLine(POSITION_2));
}

TEST(CtrlF4, CopiesThePartOfEachCellFromThePosition) {
    // Each cell gives its characters from the position up to the next pipe, then two blanks, even
    // if there was nothing to take. At position 1 cell 3 has a pipe, so only its blanks appear
    // before q. The position found for a column serves all three cells: cell 3 has its x at 2, so
    // "1|", which means position 4, takes nothing from it.
    struct Case {
        const char* position;
        const char* line;
    };
    // Cells 1..3 hold 12|34, ab|cd and |x; the line held "q" with the cursor on it.
    for (Case c : {Case{"1", "12  ab    q"},
                   // Column 1 of the first cell shown starts at position 4.
                   Case{"1|", "34  cd    q"}, Case{"2", "2  b  x  q"}, Case{"0|", "12  ab    q"}}) {
        Harness h;
        h.start();
        setCell(h, 1, "12|34");
        setCell(h, 2, "ab|cd");
        setCell(h, 3, "|x");
        h.run(std::string("q<Home><C-F4>3<Enter>") + c.position + "<Enter>");
        EXPECT_EQ(h.workingText(), c.line) << c.position;
        EXPECT_EQ(h.line(23), DONE) << c.position;
    }
}

TEST(CtrlF4, EscAtEitherQuestionChangesNothing) {
    // ESC is tried before and after typing at both questions, and also from the error for 99,
    // which is above the highest position, 73.
    for (const char* keys : {"<C-F4><Esc>", "<C-F4>3<Esc>", "<C-F4>3<Enter><Esc>",
                             "<C-F4>3<Enter>1<Esc>", "<C-F4>3<Enter>99<Enter><Esc>"}) {
        Harness h;
        h.start();
        setCell(h, 1, "12|34");
        h.run(std::string("q<Home>") + keys);
        EXPECT_EQ(h.workingText(), "q") << keys;
        EXPECT_EQ(commands_testing::cellText(h, 1), "12|34") << keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << keys;
        // The row shows 73 columns of text and then a "]".
        EXPECT_EQ(h.line(25), "q" + std::string(72, ' ') + "]") << keys;
        EXPECT_EQ(h.cursorLine(), 25) << keys;
    }
}

TEST(ShiftF4, AsksHowManyCellsBecomePagesBeforeTheCurrentPage) {
    // The limit is 100 pages less those the text uses: none for an empty line, 1 for "abc" and 98
    // for the long text, which leaves 100, 99 and 2.
    struct Case {
        std::string line;
        const char* line23;
        const char* line24;
    };
    for (const Case& c :
         {Case{"abc", "cells will be copied before \"page\" number   1, canceling - ESC, or",
               "for copying cells to \"pages\" type their number (1- 99), and- ENTER: "},
          Case{"", "cells will be copied before \"page\" number   1, canceling - ESC, or",
               "for copying cells to \"pages\" type their number (1-100), and- ENTER: "},
          // The text reaches page 98: two pages are free.
          Case{std::string(97 * 73 + 5, 'x'),
               "cells will be copied before \"page\" number   1, canceling - ESC, or",
               "for copying cells to \"pages\" type their number (1-  2), and- ENTER: "}}) {
        Harness h;
        h.start();
        setLine(h, c.line);
        h.run("<S-F4>");
        EXPECT_EQ(h.line(23), c.line23) << c.line.size();
        EXPECT_EQ(h.line(24), answerLine(c.line24)) << c.line.size();
    }
    Harness full;
    full.start();
    setLine(full, std::string(97 * 73 + 5, 'x'));
    // Three is one more than the two pages that are free.
    full.run("<S-F4>3<Enter>");
    EXPECT_EQ(full.line(23),
              "error: the number must lie in the range 1 -   2, correct and press ENTER");
}

TEST(ShiftF4, CellsBecomePagesAndTheLaterPagesMoveOn) {
    Harness h;
    h.start();
    setCell(h, 1, "1+1");
    setCell(h, 2, "2*2");
    // 3 + 70 = 73 characters fill page 1, so "def" begins page 2.
    setLine(h, "abc" + std::string(70, ' ') + "def");
    h.run("<S-F4>2<Enter>");
    // Pages 1 and 2 are the cells, 3 and 4 the old pages 1 and 2.
    const std::string& t = h.workingText();
    // Two new pages and the full old page are followed by "def" alone: the last page is not
    // padded.
    ASSERT_EQ(t.size(), 3u * 73 + 3);
    EXPECT_EQ(t.substr(0, 73), "1+1" + std::string(70, ' '));
    EXPECT_EQ(t.substr(73, 73), "2*2" + std::string(70, ' '));
    EXPECT_EQ(t.substr(146, 73), "abc" + std::string(70, ' '));
    EXPECT_EQ(t.substr(219), "def");
    EXPECT_EQ(h.line(23), DONE);
    // The window stays where it was and now shows the first inserted page.
    EXPECT_EQ(h.st.editor.windowStart, 0);
}

TEST(ShiftF4, BeforeThePageTheWindowShows) {
    Harness h;
    h.start();
    setCell(h, 1, "1+1");
    setLine(h, "abc" + std::string(70, ' ') + "def");
    // PgDn makes page 2 the current one, so the cells go in front of it and page 1 stays in place.
    h.run("<PgDn><S-F4>");
    EXPECT_EQ(h.line(23), "cells will be copied before \"page\" number   2, canceling - ESC, or");
    Harness g;
    g.start();
    setCell(g, 1, "1+1");
    setLine(g, "abc" + std::string(70, ' ') + "def");
    g.run("<PgDn><S-F4>1<Enter>");
    // PgDn padded the second page with blanks; it moved on whole.
    const std::string t = g.workingText();
    // Page 1, the inserted page and "def" take 73 + 73 + 3 = 149 characters; what follows is only
    // padding.
    EXPECT_EQ(t.substr(0, 149),
              "abc" + std::string(70, ' ') + "1+1" + std::string(70, ' ') + "def");
    EXPECT_EQ(t.find_first_not_of(' ', 149), std::string::npos);
    // windowStart counts from 0, so 73 is still page 2, which now holds the cell's text.
    EXPECT_EQ(g.st.editor.windowStart, 73);
    EXPECT_EQ(g.line(25).substr(0, 3), "1+1");
}

TEST(ShiftF4, PagesThatNoCellFillsAreEmpty) {
    // Cells 498..500 for a count of 5: five new pages, the last two blank.
    Harness h;
    h.start();
    setCell(h, 498, "m498");
    setCell(h, 499, "m499");
    setCell(h, 500, "m500");
    // F3 brings cell 498 to the top, and the copy starts from there.
    h.run("abc<F3>498<Enter><S-F4>5<Enter>");
    const std::string& t = h.workingText();
    // The count asked for decides the length, not the cells available: 5 * 73 + 3 = 368.
    ASSERT_EQ(t.size(), 5u * 73 + 3);
    EXPECT_EQ(t.substr(0, 4), "m498");
    EXPECT_EQ(t.substr(146, 4), "m500");
    // Offset 219 is the start of page 4, and 146 characters are two whole pages.
    EXPECT_EQ(t.substr(219, 146), std::string(146, ' '));
    EXPECT_EQ(t.substr(365), "abc");
}

TEST(ShiftF4, IntoAnEmptyLineTheFirstPageIsTheFirstCell) {
    Harness h;
    h.start();
    setCell(h, 1, "1+1");
    setCell(h, 2, "2");
    h.run("<S-F4>2<Enter>");
    // Each page is filled up to 73, also the last one, and the empty line adds no page of its own.
    EXPECT_EQ(h.workingText(), "1+1" + std::string(70, ' ') + "2" + std::string(72, ' '));
}

TEST(CtrlC, CopiesTheSelectionToTheCursor) {
    struct Case {
        // The selecting keys leave the cursor on column 4, just behind b and c. The copy is "bc"
        // with two blanks, 4 positions long, so a selection at or behind the cursor moves from 2
        // to 6, while a copy at the end leaves it at 2.
        const char* keys; // after "abcdef"; b and c are selected from column 2
        const char* line;
        int selectionStart;
    };
    for (Case c :
         {Case{"<End><C-c>", "abcdefbc  ", 2},
          // On the first selected character: the selection moves on with the text.
          Case{"<Left><Left><C-c>", "abc  bcdef", 6}, Case{"<Home><C-c>", "bc  abcdef", 6}}) {
        Harness h;
        h.start();
        h.run(std::string("abcdef<Home><Right><C-Right><C-Right>") + c.keys);
        EXPECT_EQ(h.workingText(), c.line) << c.keys;
        EXPECT_EQ(h.st.editor.selectionStart, c.selectionStart) << c.keys;
        EXPECT_EQ(h.st.editor.selectionEnd, c.selectionStart + 1) << c.keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << c.keys;
        // Line 25 shows the copy, the selection still highlighted.
        EXPECT_EQ(h.line(25).substr(0, std::string(c.line).size()), c.line) << c.keys;
        // Column 1 lies outside the selection in each case and gives the normal colour to compare
        // with.
        EXPECT_NE(h.cell(c.selectionStart, 25).fg, h.cell(1, 25).fg) << c.keys;
    }
}

TEST(CtrlC, IntoItsOwnSelectionIsRefused) {
    Harness h;
    h.start();
    // One Left from column 4 puts the cursor on c, inside the selection. On b, its first
    // character, the copy is allowed, as the test before shows.
    h.run("abcdef<Home><Right><C-Right><C-Right><Left><C-c>");
    EXPECT_EQ(h.line(23),
              "error: text may not be copied to itself, this must be performed by two steps,");
    EXPECT_EQ(h.line(24),
              "selecting and copying text at the left and to the right of this point.Press ESC");
    EXPECT_FALSE(h.con.tones().empty());

    Harness g;
    g.start();
    // The x typed during the refusal must not reach the line; after ESC the cursor is still on
    // column 3.
    g.run("abcdef<Home><Right><C-Right><C-Right><Left><C-c>x<Esc>");
    EXPECT_EQ(g.workingText(), "abcdef");
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_EQ(g.cursorColumn(), 3);
}

TEST(CtrlC, WithoutASelectionDoesNothing) {
    Harness h;
    h.start();
    // The cursor is on c with nothing selected, so neither the line nor the cursor may change.
    h.run("abc<Left><C-c>");
    EXPECT_EQ(h.workingText(), "abc");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.cursorColumn(), 3);
}

// Cells 1..3 hold 1, -2 and 3; cell 4 is empty, cell 5 holds +4.
void fillSumCells(Harness& h) {
    setCell(h, 1, "1");
    setCell(h, 2, "-2");
    setCell(h, 3, "3");
    setCell(h, 5, "+4");
}

TEST(Sum, ExpandsIntoTheCellsTextsJoinedByPlus) {
    // Each text is followed by " +", and a plus that is not wanted becomes a blank. For 1, -2 and
    // 3 that is "1 +-2 +3 +", which turns into "1  -2 +3  ". Starting at cell 3 the empty cell 4
    // is skipped, and the plus before +4 gives way too.
    struct Case {
        int top;
        int count;
        const char* line;
    };
    for (Case c : {// The "+" before a signed text gives way; the last one goes.
                   Case{1, 3, "1  -2 +3  "},
                   // An empty cell adds nothing.
                   Case{3, 3, "3  +4  "}, Case{1, 1, "1  "}, Case{1, 2, "1  -2  "}}) {
        Harness h;
        h.start();
        fillSumCells(h);
        h.run("<F3>" + std::to_string(c.top) + "<Enter>");
        // The request as the evaluator leaves it, the line emptied as the main loop does.
        h.st.eval.sumRequested = true;
        h.st.eval.sumCount = c.count;
        h.st.eval.sumColumnStart = 1;
        editor::handLineToCommand(h.st);
        cells::commands::runCellCommand(h.st);
        EXPECT_EQ(h.workingText(), c.line) << c.top << " " << c.count;
        // The request is used up by the expansion, and evaluationAsked passes the joined text on
        // to be calculated.
        EXPECT_FALSE(h.st.eval.sumRequested) << c.top << " " << c.count;
        EXPECT_TRUE(h.st.screen.turn.evaluationAsked) << c.top << " " << c.count;
    }
}

TEST(Sum, OneEnterGivesTheSumOfTheJoinedTexts) {
    struct Case {
        int top;
        const char* formula;
        const char* result;
    };
    // From cell 1 the sum is 1 - 2 + 3 = 2, from cell 3 it is 3 + 4 = 7 with the empty cell adding
    // nothing. A count of 2.5 works as 2 and gives 1 - 2 = -1.
    for (Case c : {Case{1, "sum(3)", " 2.00000000000000E+0000"},
                   Case{3, "sum(3)", " 7.00000000000000E+0000"},
                   Case{1, "sum(1)", " 1.00000000000000E+0000"},
                   Case{1, "sum(2.5)", "-1.00000000000000E+0000"}}) {
        Harness h;
        h.start();
        fillSumCells(h);
        h.run("<F3>" + std::to_string(c.top) + "<Enter>" + c.formula + "<Enter>");
        EXPECT_EQ(h.fullLine(21).substr(0, 23), c.result) << c.formula;
        // Line 22 keeps the formula that was typed; the line holds the result.
        EXPECT_EQ(h.line(22), c.formula) << c.formula;
        EXPECT_EQ(h.line(23), INPUT_HINT) << c.formula;
        EXPECT_EQ(h.line(24), answerLine(RULE)) << c.formula;
        EXPECT_EQ(h.st.eval.reductionPending, 0) << c.formula;
        EXPECT_EQ(h.workingText(), h.line(25).substr(0, h.workingText().size())) << c.formula;
        // The cursor stands directly behind the result, ready for further typing.
        EXPECT_EQ(h.cursorColumn(), static_cast<int>(h.workingText().size()) + 1) << c.formula;
    }
}

TEST(Sum, AFaultInTheJoinedTextsIsShownInThem) {
    Harness h;
    h.start();
    setCell(h, 1, "1");
    setCell(h, 2, "2/0");
    setCell(h, 3, "3");
    h.run("sum(3)<Enter>");
    EXPECT_EQ(h.line(23), "error: denominator is equal to zero, correct and press ENTER.");
    EXPECT_EQ(h.workingText(), "1 +2/0 +3  ");
    EXPECT_EQ(h.line(25).substr(0, 11), "1 +2/0 +3  ");
    EXPECT_EQ(h.cursorLine(), 25);
    // Column 6 of "1 +2/0 +3  " is the zero, so the cursor marks the faulty denominator within the
    // joined text.
    EXPECT_EQ(h.cursorColumn(), 6);
    // Corrected in place, the next ENTER calculates it.
    h.run("<Del>5<Enter>");
    // Del removes the zero and 5 takes its place: 1 + 2/5 + 3 = 4.4.
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 4.40000000000000E+0000");
}

TEST(Sum, ASumAmongTheJoinedTextsWaitsForEnter) {
    // Cell 1 names the sum of itself: each ENTER expands it once more, and no more.
    Harness h;
    h.start();
    setCell(h, 1, "sum(1)");
    h.run("sum(1)<Enter>");
    // The two trailing blanks show that this is the expansion and not the formula as typed.
    EXPECT_EQ(h.workingText(), "sum(1)  ");
    EXPECT_EQ(h.line(23), DONE);
    h.run("<Enter>");
    EXPECT_EQ(h.workingText(), "sum(1)  ");
}

TEST(Sum, AmongOtherFormulasTheExpansionTakesTheFormulasPlace) {
    Harness h;
    h.start();
    setCell(h, 1, "5");
    setCell(h, 2, "6");
    // 3 + 143 = 146 characters fill two pages, so sum(2) starts page 3, which two PgDn bring into
    // the window.
    setLine(h, "1+1" + std::string(143, ' ') + "sum(2)");
    h.run("<PgDn><PgDn><Enter>");
    // Only the formula in the window is worked out: 5 + 6 = 11 replaces sum(2), while 1+1 on page
    // 1 stays as text.
    EXPECT_EQ(h.workingText(), "1+1" + std::string(143, ' ') + " 11");
    EXPECT_EQ(h.st.editor.windowStart, 146);
    EXPECT_EQ(h.line(25).substr(0, 3), " 11");
}

TEST(Sum, StopsAtTheLastCell) {
    Harness h;
    h.start();
    setCell(h, 499, "5");
    setCell(h, 500, "6");
    // From cell 499 only two cells are left for a count of 9, so the result is 5 + 6 = 11 and not
    // an error.
    h.run("<F3>499<Enter>sum(9)<Enter>");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 1.10000000000000E+0001");
}

} // namespace
