/*
 * Drives the result display through a started program and checks what lands on the 25-line screen,
 * in the working line and in the memory cells. Each test sets program state directly, calls one of
 * the functions in result, then reads back screen lines, colours, cursor or cell bytes. Results go
 * through a helper that fills the formula copy and the value before the display call; writes to
 * cells take their text from the working line, which must be set first. State carries over within
 * a test, so later expectations often rest on what an earlier call left behind.
 */
#include "result/display.h"

#include "cells/memory_screen.h"
#include "eval/message_texts.h"
#include "screen/screen.h"
#include "support/harness.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using testing_support::Harness;

namespace {

const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
// Each bar stands over a position divisible by ten: a cell row has five characters of label, then
// position 0 in column 6, so the bar before "10" in column 16 is position 10 and the 79th column
// is position 73.
const std::string RULER =
    "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-";
const std::string CLOSING(79, '-');

// A result as the main loop hands it over: the value and the formula copied at ENTER; a
// fault the display records is shown as the main loop shows it.
void show(Harness& h, Extended value, const std::string& formula) {
    // Zeroing first keeps the tail of a longer earlier formula from trailing behind a shorter one.
    h.st.result.formulaCopy.fill(0);
    for (std::size_t i = 0; i < formula.size() && i < h.st.result.formulaCopy.size(); ++i)
        h.st.result.formulaCopy[i] = static_cast<std::uint8_t>(formula[i]);
    h.st.result.resultValue = value;
    result::showResult(h.st, screen::InputHint::Shown);
    // The flag is read after the display call because the display itself can raise it, as the
    // infinity test relies on.
    if (h.st.screen.turn.errorFlag) editor::showFault(h.st);
}

// Gives the full 23 characters of the exponential text, sign blank included, so it can be compared
// with substr(0, 23). It fits single digits: a larger number would need another exponent.
std::string expOf(int digit) { return " " + std::to_string(digit) + ".00000000000000E+0000"; }

// Cells topCell.. on the memory screen, as after a scroll.
void showFrom(Harness& h, int topCell) {
    // The top cell goes into both topCell and the first screen row before the rebuild, and drawing
    // comes last so that it shows the rebuilt rows. With 494 on top, seven cells remain up to 500
    // and the ruler takes row 8.
    h.st.cells.topCell = topCell;
    h.st.cells.screenCells[1] = topCell;
    cells::rebuildScreenCells(h.st);
    cells::drawMemoryScreen(h.st);
}

TEST(ShowResult, ExponentialTextOnLine21FormulaOn22ResultTextOn25) {
    Harness h;
    h.start();
    show(h, 14, "2*(3+4)-sin(0)");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 1.40000000000000E+0001");
    EXPECT_EQ(h.fullLine(21).substr(26, 12), "Alt+R:[rad.]"); // status fields stay
    EXPECT_EQ(h.line(22), "2*(3+4)-sin(0)");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    // The sign blank, "14" and 70 blanks fill the 73 columns of the window; the bracket closes it
    // in column 74.
    EXPECT_EQ(h.fullLine(25).substr(0, 74), " 14" + std::string(70, ' ') + "]");
    EXPECT_EQ(h.workingText(), " 14");
    EXPECT_FALSE(h.st.screen.turn.errorFlag);

    show(h, 2.0L / 3.0L, "2/3");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 6.66666666666667E-0001");
    EXPECT_EQ(h.workingText(), " 0.666 666 666 666 667 ");
    // The grouped text is 23 characters long with its own trailing blank, so the 24th character is
    // already the window's padding.
    EXPECT_EQ(h.fullLine(25).substr(0, 24), " 0.666 666 666 666 667  ");
    EXPECT_EQ(h.fullLine(25)[73], ']');
}

TEST(ShowResult, FormulaLineShowsTheFirst73Characters) {
    Harness h;
    h.start();
    std::string formula;
    // Cycling through the alphabet makes neighbouring characters differ, so a line shifted by one
    // column would not compare equal.
    for (int i = 0; i < 73; ++i)
        formula.push_back(static_cast<char>('a' + i % 26));
    show(h, 1, formula);
    EXPECT_EQ(h.line(22), formula);
}

TEST(ShowResult, FifteenCellsOnScreenLeaveNoRoomForHistory) {
    Harness h;
    h.start();
    ASSERT_EQ(h.st.cells.auxRowIndex, 16);
    show(h, 1, "1");
    show(h, 2, "2");
    EXPECT_EQ(h.line(18), RULER);
    EXPECT_EQ(h.line(19), "m501:");
    EXPECT_EQ(h.line(20), CLOSING);
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(2));
    EXPECT_EQ(h.line(22), "2");
}

TEST(ShowResult, HistoryMovesUpTwoLinesPerResultAndLosesItsTopLine) {
    Harness h;
    h.start();
    showFrom(h, 494); // cells 494..500, aux row 8, closing rule on line 12
    ASSERT_EQ(h.st.cells.auxRowIndex, 8);
    show(h, 1, "1+0");
    show(h, 2, "2+0");
    EXPECT_EQ(h.fullLine(19).substr(0, 23), expOf(1));
    EXPECT_EQ(h.line(20), "1+0");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(2));
    EXPECT_EQ(h.line(22), "2+0");
    for (int k = 3; k <= 6; ++k)
        show(h, k, std::to_string(k) + "+0");
    // Lines 13..22 hold the last five pairs; the first pair went off the top.
    for (int k = 2; k <= 6; ++k) {
        int line = 13 + 2 * (k - 2);
        EXPECT_EQ(h.fullLine(line).substr(0, 23), expOf(k)) << line;
        EXPECT_EQ(h.line(line + 1), std::to_string(k) + "+0") << line + 1;
    }
    EXPECT_EQ(h.line(3), "m494:");
    EXPECT_EQ(h.line(10), RULER);
    EXPECT_EQ(h.line(11), "m501:");
    EXPECT_EQ(h.line(12), CLOSING);
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.fullLine(25).substr(0, 3), " 6 ");
}

TEST(ShowResult, NoHistoryWhileAHelpPageCoversTheScreen) {
    Harness h;
    h.start();
    showFrom(h, 494);
    show(h, 1, "1+0");
    testing_support::coverWithHelp(h.st, true);
    show(h, 2, "2+0");
    EXPECT_EQ(h.line(20), "");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(2));
    EXPECT_EQ(h.line(22), "2+0");
}

TEST(ShowResult, ClearingOptionLeavesLine25ToTheMainLoop) {
    Harness h;
    h.start();
    h.st.options.afterResult = options::AfterResult::Clear;
    console::gotoXY(h.con.screen(), 1, 25);
    console::writeText(h.con.screen(), "7*6");
    show(h, 42, "7*6");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 4.20000000000000E+0001");
    EXPECT_EQ(h.line(25).substr(0, 4), "7*6 ");
    EXPECT_EQ(h.workingText(), " 42");
}

TEST(ShowResult, CyclesKeepTheScreenQuietAndTheResultInTheLine) {
    Harness h;
    h.start();
    show(h, 1, "1+0");
    screen::clearFirstMessageLine(h.st);
    console::writeText(h.con.screen(), "cycle hint");
    h.st.cycles.cycleMode = cycles::CycleMode::Running;
    h.st.cycles.altVariant = true; // reproducing: formula shown, no input hint, no line 25
    show(h, 2, "2+0");
    EXPECT_EQ(h.line(22), "2+0");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(2));
    EXPECT_EQ(h.line(23), "cycle hint");
    EXPECT_EQ(h.fullLine(25).substr(0, 3), " 1 ");
    EXPECT_EQ(h.workingText(), " 2");

    h.st.cycles.altVariant = false;
    h.st.cycles.ctrlVariant = true; // automatic: nothing on the screen at all
    show(h, 3, "3+0");
    EXPECT_EQ(h.line(22), "2+0");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(2));
    EXPECT_EQ(h.fullLine(25).substr(0, 3), " 1 ");
    EXPECT_EQ(h.workingText(), " 3");
}

TEST(ShowResult, ValueWithoutTextFormWaitsForAltXAndLeaves) {
    Harness h;
    h.start();
    show(h, 5, "5");
    // Drops earlier tones so that the count below belongs to this fault.
    h.con.clearTones();
    h.con.type("<Esc>x<M-x>");
    show(h, std::numeric_limits<Extended>::infinity(), "1/0");
    EXPECT_EQ(h.line(23), eval_test::msg::CONVERT_1);
    EXPECT_EQ(h.line(24).substr(0, eval_test::msg::CONVERT_2.size()), eval_test::msg::CONVERT_2);
    EXPECT_TRUE(h.st.screen.turn.errorFlag);
    EXPECT_EQ(h.st.screen.turn.errorPosition, 62);
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Exit);
    EXPECT_FALSE(h.st.screen.turn.commandWaiting);
    // All three keys were read, so neither Esc nor x ended the wait; Alt+X did.
    EXPECT_TRUE(h.con.scriptEmpty());
    EXPECT_EQ(h.con.tones().size(), 1u);
    EXPECT_EQ(h.fullLine(21).substr(0, 23), expOf(5)); // no result shown
    EXPECT_EQ(h.workingText().substr(0, 4), " inf");
}

// The window's text as the working line holds it after a result or typed data.
void setWindow(Harness& h, const std::string& text) {
    // Window column p is text[windowStart + p], counted from 1, so the text goes in from index 1
    // with the window at 0. The zeros behind it mark where it ends.
    h.st.line.text.fill(0);
    h.st.editor.windowStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        h.st.line.text[i + 1] = static_cast<std::uint8_t>(text[i]);
}

void setCell(Harness& h, int c, const std::string& text) {
    // Writes all 73 positions, zeros after the text, so nothing of an earlier content remains. The
    // screen is not redrawn here, which lets tests tell whether the write under test drew the row.
    for (int p = 1; p <= 73; ++p)
        cells::setCellByte(
            h.st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

// Positions 1..73 of cell c with end marks shown as '~'.
std::string cellRow(Harness& h, int c) {
    std::string s;
    for (int p = 1; p <= 73; ++p) {
        std::uint8_t ch = cells::cellAt(h.st, c, p);
        s.push_back(ch == 0 ? '~' : static_cast<char>(ch));
    }
    return s;
}

std::string marks(int n) { return std::string(static_cast<std::size_t>(n), '~'); }

// The pipe in position 9 leaves room for 8 characters, and the text with its sign blank has
// exactly 8. The pipe and what follows it must stay in place.
TEST(WriteResultToCell, TextThatExactlyFillsAPipeColumnIsWritten) {
    Harness h;
    h.start();
    setCell(h, 3, "old text|tail");
    setWindow(h, " 1234567");
    // Starts from a cleared dirty flag, so the check below sees the effect of the write and not of
    // the setup.
    cells::markCellsSaved(h.st);
    result::writeResultToCell(h.st, 3, 1, result::CellWrite::ResultOnly);
    EXPECT_EQ(cellRow(h, 3), " 1234567|tail" + marks(60));
    EXPECT_TRUE(h.st.cells.dirty) << "a result in a cell is work to keep";
    EXPECT_FALSE(h.st.screen.turn.commandErrorShown);
    EXPECT_EQ(h.line(5), "  m3:  1234567|tail"); // position 0, then the sign blank
}

TEST(WriteResultToCell, OneCharacterTooManyLeavesTheCellAndAMessage) {
    Harness h;
    h.start();
    setCell(h, 3, "old text|tail");
    setWindow(h, " 12345678");
    cells::markCellsSaved(h.st);
    result::writeResultToCell(h.st, 3, 1, result::CellWrite::ResultOnly);
    EXPECT_EQ(cellRow(h, 3), "old text|tail" + marks(60));
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(h.line(23),
              "error: the result of calculation is too long for    3 cell, press ESC, then");
    EXPECT_EQ(h.line(24),
              "displace the result to the left or a pipe to the right, or change number format");
    EXPECT_EQ(h.fullLine(25).substr(0, 74), " 12345678" + std::string(64, ' ') + "]");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 9);
    EXPECT_TRUE(h.st.screen.turn.commandErrorShown);
    EXPECT_EQ(h.con.tones().size(), 1u);
    // Still the empty row drawn at the start: the setup did not draw the cell and the refused
    // write did not either.
    EXPECT_EQ(h.line(5), "  m3:");
}

TEST(WriteResultToCell, ColumnAtTheRowsEndEndsTheTextAndBlanksComeBeforeIt) {
    Harness h;
    h.start();
    setWindow(h, " 5");
    result::writeResultToCell(h.st, 4, 10, result::CellWrite::ResultOnly);
    // Positions 1 to 9 were end marks and become blanks; a zero left before the result would end
    // the row's text ahead of it.
    EXPECT_EQ(cellRow(h, 4), std::string(9, ' ') + " 5" + marks(62));

    setCell(h, 4, "a|a much longer old text");
    result::writeResultToCell(h.st, 4, 3, result::CellWrite::ResultOnly);
    // No pipe follows column 3, so the room runs to the row's end and the rest of the longer old
    // text is cleared as well.
    EXPECT_EQ(cellRow(h, 4), "a| 5" + marks(69));
    EXPECT_EQ(h.line(6), "  m4: a| 5");

    // At the row's end the room runs to position 73: 64 characters from position 10.
    setWindow(h, std::string(64, 'x'));
    result::writeResultToCell(h.st, 5, 10, result::CellWrite::ResultOnly);
    EXPECT_EQ(cellRow(h, 5), std::string(9, ' ') + std::string(64, 'x'));
    // One more than the 73 - 10 + 1 = 64 positions available, so the write is refused and cell 6
    // stays empty.
    setWindow(h, std::string(65, 'x'));
    result::writeResultToCell(h.st, 6, 10, result::CellWrite::ResultOnly);
    EXPECT_TRUE(h.st.screen.turn.commandErrorShown);
    EXPECT_EQ(cellRow(h, 6), marks(73));
}

TEST(WriteResultToCell, FormulaWithItsResultInBraces) {
    Harness h;
    h.start();
    h.st.result.resultCellCopy.fill(0);
    const std::string formula = "2+3    "; // trailing blanks are not part of the formula
    for (std::size_t i = 0; i < formula.size(); ++i)
        h.st.result.resultCellCopy[i] = static_cast<std::uint8_t>(formula[i]);
    // The length decides where the formula stops, so the blanks in the copy do not get between "3"
    // and "=".
    h.st.result.formulaLength = 3;
    setWindow(h, " 5");
    result::writeResultToCell(h.st, 8, 1, result::CellWrite::FormulaAndResult);
    EXPECT_EQ(cellRow(h, 8), "{2+3=} 5" + marks(65));
    EXPECT_EQ(h.line(10), "  m8: {2+3=} 5");

    // F + L + 3 = 8 must fit into the column's room.
    setCell(h, 9, "1234567|");
    // The three extra characters are the braces and the equals sign: 3 + 2 + 3 = 8, one more than
    // the 7 positions before the pipe.
    result::writeResultToCell(h.st, 9, 1, result::CellWrite::FormulaAndResult);
    EXPECT_TRUE(h.st.screen.turn.commandErrorShown);
    EXPECT_EQ(cellRow(h, 9), "1234567|" + marks(65));
}

TEST(WriteResultToCell, CellsOffTheScreenOrUnderAHelpPageAreNotDrawn) {
    Harness h;
    h.start();
    setWindow(h, " 5");
    result::writeResultToCell(h.st, 100, 1, result::CellWrite::TypedText);
    EXPECT_EQ(cellRow(h, 100), " 5" + marks(71));
    EXPECT_EQ(h.line(18), RULER);
    testing_support::coverWithHelp(h.st, true);
    result::writeResultToCell(h.st, 2, 1, result::CellWrite::TypedText);
    EXPECT_EQ(cellRow(h, 2), " 5" + marks(71));
    EXPECT_EQ(h.line(4), "  m2:");
}

TEST(RepaintWorkingLine, WindowWithSelectionAndTheCursorColumn) {
    Harness h;
    h.start();
    setWindow(h, "abcdef");
    h.st.editor.selectionStart = 3;
    h.st.editor.selectionEnd = 4;
    result::repaintWorkingLine(h.st, 5);
    EXPECT_EQ(h.fullLine(25).substr(0, 74), "abcdef" + std::string(67, ' ') + "]");
    // Both ends of the selection are included: columns 3 and 4 are green and their neighbours keep
    // the normal colour.
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(h.cell(column, 25).fg,
                  column == 3 || column == 4 ? console::colour::GREEN : console::colour::LIGHT_GREY)
            << column;
    EXPECT_EQ(h.cursorColumn(), 5);
    EXPECT_EQ(h.cursorLine(), 25);

    // The second page through a window that starts at 73; the cursor stays in the window.
    for (int p = 74; p <= 146; ++p)
        h.st.line.text[p] = 'z';
    h.st.editor.windowStart = 73;
    h.st.editor.selectionStart = editor::NO_SELECTION;
    // The argument is a column of the window, not a position in the text: 73 here means text
    // position 146, the last one filled above.
    result::repaintWorkingLine(h.st, 73);
    EXPECT_EQ(h.fullLine(25).substr(0, 74), std::string(73, 'z') + "]");
    EXPECT_EQ(h.cursorColumn(), 73);
}

} // namespace
