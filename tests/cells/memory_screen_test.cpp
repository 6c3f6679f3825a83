/*
 * Drives the cell drawing code through a test harness and compares the resulting lines, colours,
 * cursor and state. Most tests put text into the cell store, call a drawing function and read the
 * screen back; what is drawn comes from the store in h.st, where it lands from the cursor or from
 * the layout kept in h.st.cells. Layout tests go through h.start(), while tests of a single row
 * get by with initialiseCells and a cursor position. The refusal tests queue keys before the call,
 * because a wait for a key with none left ends in ScriptEnded.
 */
#include "cells/memory_screen.h"

#include "screen/screen.h"
#include "support/harness.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using testing_support::Harness;

namespace {

const std::string HINT =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";
// Column scale for the rows. Text position p stands in column p + 6, so the bar before 10 is in
// column 16, exactly at position 10, and the bar before 0 is in the sign column 6.
const std::string RULER =
    "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-";
// Parentheses matter here: braces would choose the initializer-list constructor and give the two
// characters 'O' and '-' instead of 79 dashes.
const std::string CLOSING(79, '-');
const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";

// Writes the sign byte at index 0, then each text position up to CELL_TEXT_LENGTH. Positions past
// the end of the text get 0, so a shorter text leaves no tail of an earlier one, and a longer text
// is cut.
void setText(ProgramState& st, int c, const std::string& text, std::uint8_t zero = ' ') {
    cells::setCellByte(st, c, 0, zero);
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        cells::setCellByte(
            st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

// The row of cell c drawn alone on a blank line 3.
std::string rowOf(Harness& h, int c) {
    console::gotoXY(h.con.screen(), 1, 3);
    console::writeText(h.con.screen(), std::string(80, ' '));
    // Writing 80 characters has moved the cursor away, and drawCellRow starts at the cursor.
    console::gotoXY(h.con.screen(), 1, 3);
    cells::drawCellRow(h.st, c);
    return h.line(3);
}

// A data directory whose settings file puts `topCell` on the first row.
class SettingsDirectory {
  public:
    // Must be constructed inside a running test, as current_test_info() is null elsewhere. The
    // stream closes when the constructor returns, so the file's 72 bytes are complete before
    // start() reads it.
    explicit SettingsDirectory(int topCell) {
        path_ = std::filesystem::path(testing::TempDir()) /
                ("quorbel-cells-" + std::to_string(topCell) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run must not mix with the new settings.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        // Records 1..18 as a settings file without changes would hold them.
        std::int32_t records[18] = {0, 0, topCell, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0};
        std::ofstream out(path_ / "s_mem01.wrk", std::ios::binary);
        // Each record is four bytes, lowest first: 490 is 0x1EA and is written as EA 01 00 00.
        for (std::int32_t r : records)
            for (int b = 0; b < 4; ++b)
                out.put(static_cast<char>((static_cast<std::uint32_t>(r) >> (8 * b)) & 0xFF));
    }
    ~SettingsDirectory() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

TEST(MemoryScreen, StartUpWithAnEmptyStoreShowsFifteenRowsTheRulerAndTheAuxCell) {
    Harness h;
    h.start();
    EXPECT_EQ(h.line(1), HINT);
    const std::string header =
        "--------------------------------------------- file number - 1 (qrb001.txt)   ";
    // fullLine keeps the trailing blanks that line() drops; the header's 77 columns and three
    // blanks make up the 80.
    EXPECT_EQ(h.fullLine(2), header + "   ");
    const char* rows[] = {"  m1:", "  m2:", "  m3:", "  m4:", "  m5:", "  m6:", "  m7:", "  m8:",
                          "  m9:", " m10:", " m11:", " m12:", " m13:", " m14:", " m15:"};
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(h.line(3 + k), rows[k]) << "line " << 3 + k;
    EXPECT_EQ(h.line(18), RULER);
    EXPECT_EQ(h.line(19), "m501:");
    EXPECT_EQ(h.line(20), CLOSING);
    EXPECT_EQ(h.st.cells.rulerLine, 18);
    EXPECT_EQ(h.st.cells.auxRowIndex, 16);
    EXPECT_EQ(h.cell(1, 3).fg, console::colour::LIGHT_GREY);
}

TEST(MemoryScreen, TopCell490FromTheSettingsEndsTheScreenOnLine16) {
    SettingsDirectory dir(490);
    Harness h;
    // Has to be set before start(), which takes the top cell from the settings file.
    h.st.files.dataDirectory = dir.path();
    h.start();
    EXPECT_EQ(h.st.cells.topCell, 490);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(h.line(3 + k), "m" + std::to_string(490 + k) + ":") << "line " << 3 + k;
    EXPECT_EQ(h.line(14), RULER);
    EXPECT_EQ(h.line(15), "m501:");
    EXPECT_EQ(h.line(16), CLOSING);
    for (int line = 17; line <= 20; ++line)
        EXPECT_EQ(h.line(line), "") << "line " << line;
    EXPECT_EQ(h.st.cells.auxRowIndex, 12);
    EXPECT_EQ(h.st.cells.rulerLine, 14);
}

// The padding shrinks as the number grows, three blanks after 7, two after 42 and one after 123,
// which keeps the width at 77. Numbers 0 and 1000 leave the whole line blank.
TEST(MemoryScreen, HeaderNamesTheActiveFileInSeventySevenColumns) {
    struct Case {
        int file;
        const char* header;
    };
    const Case cases[] = {
        {7, "--------------------------------------------- file number - 7 (qrb007.txt)   "},
        {42, "--------------------------------------------- file number - 42 (qrb042.txt)  "},
        {123, "--------------------------------------------- file number - 123 (qrb123.txt) "},
        {0, ""},
        {1000, ""},
    };
    for (const Case& c : cases) {
        Harness h;
        cells::initialiseCells(h.st);
        h.st.files.activeFile = c.file;
        cells::drawMemoryScreen(h.st);
        std::string header = c.header;
        EXPECT_EQ(h.fullLine(2), header + std::string(80 - header.size(), ' ')) << c.file;
    }
}

TEST(CellRow, LabelTakesFiveColumnsWhateverTheNumber) {
    Harness h;
    cells::initialiseCells(h.st);
    setText(h.st, 7, "abc");
    setText(h.st, 42, "abc");
    h.st.cells.rows[42][0] = '!';
    setText(h.st, 123, "abc", '|');
    EXPECT_EQ(rowOf(h, 7), "  m7: abc");
    EXPECT_EQ(rowOf(h, 42), " m42! abc");
    EXPECT_EQ(rowOf(h, 123), "m123:|abc");
    EXPECT_EQ(h.fullLine(3).substr(6, 3), "abc"); // text position 1 in column 7
}

TEST(CellRow, SeventyThreeCharactersFillColumnsOneTo79AndAGapEndsTheRow) {
    Harness h;
    cells::initialiseCells(h.st);
    std::string full;
    for (int i = 0; i < 73; ++i)
        full.push_back(static_cast<char>('a' + i % 26));
    setText(h.st, 1, full);
    // Label, sign and text take 5 + 1 + 73 = 79 columns.
    EXPECT_EQ(rowOf(h, 1), "  m1: " + full);
    EXPECT_EQ(h.fullLine(3)[79], ' ');
    // A finished row leaves the cursor at the start of the next line, so rows can be drawn one
    // after another.
    EXPECT_EQ(h.cursorLine(), 4);
    EXPECT_EQ(h.cursorColumn(), 1);

    // The explicit length 5 carries the zero byte into the string. It lands at position 3 and ends
    // the drawn row there, although c and d are stored behind it.
    setText(h.st, 2, std::string("ab\0cd", 5));
    EXPECT_EQ(rowOf(h, 2), "  m2: ab");
}

TEST(CellRow, SearchHighlightAndPartialRedraw) {
    Harness h;
    cells::initialiseCells(h.st);
    setText(h.st, 4, "abcdef");
    console::gotoXY(h.con.screen(), 1, 3);
    // First and last lit position, then the position to start from; 0 draws the row from its
    // label.
    cells::drawCellRow(h.st, 4, cells::RowHighlight{2, 3, 0});
    EXPECT_EQ(h.line(3), "  m4: abcdef");
    for (int column = 6; column <= 12; ++column) {
        bool lit = column == 8 || column == 9; // positions 2 and 3
        EXPECT_EQ(h.cell(column, 3).fg, lit ? console::colour::GREEN : console::colour::LIGHT_GREY)
            << column;
    }
    EXPECT_EQ(h.con.screen().fg, console::colour::LIGHT_GREY);

    // Partial: from position 5 without the label, stopping after the last lit position.
    setText(h.st, 4, "abcdXY");
    // Position 5 is column 5 + 6 = 11, and the caller has to place the cursor there.
    console::gotoXY(h.con.screen(), 11, 3);
    cells::drawCellRow(h.st, 4, cells::RowHighlight{5, 6, 5});
    EXPECT_EQ(h.line(3), "  m4: abcdXY");
    EXPECT_EQ(h.cell(11, 3).fg, console::colour::GREEN);
    EXPECT_EQ(h.cursorLine(), 3);
    // Position 6 is column 12, so drawing stopped with the cursor one column further.
    EXPECT_EQ(h.cursorColumn(), 13);

    // A partial redraw that reaches position 73 ends the line.
    setText(h.st, 4, std::string(73, 'q'));
    console::gotoXY(h.con.screen(), 78, 3);
    cells::drawCellRow(h.st, 4, cells::RowHighlight{72, 73, 72});
    EXPECT_EQ(h.cursorLine(), 4);
    EXPECT_EQ(h.cursorColumn(), 1);
}

TEST(CellRow, RedrawClearsOnlyTheRowsShowingTheCell) {
    Harness h;
    h.start();
    setText(h.st, 5, "a long text that will shrink");
    cells::redrawCell(h.st, 5);
    EXPECT_EQ(h.line(7), "  m5: a long text that will shrink");
    setText(h.st, 5, "short");
    // An arbitrary cursor position that the redraw must put back.
    console::gotoXY(h.con.screen(), 9, 25);
    cells::redrawCell(h.st, 5);
    EXPECT_EQ(h.line(7), "  m5: short");
    EXPECT_EQ(h.line(6), "  m4:");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 9);

    setText(h.st, cells::AUX_CELL, "sample", 0);
    cells::redrawCell(h.st, cells::AUX_CELL);
    EXPECT_EQ(h.line(18), RULER);
    EXPECT_EQ(h.line(19), "m501: sample");

    // Cells off the screen and a help page leave the screen alone.
    setText(h.st, 16, "not shown");
    cells::redrawCell(h.st, 16);
    EXPECT_EQ(h.line(18), RULER);
    testing_support::coverWithHelp(h.st, true);
    setText(h.st, 5, "hidden");
    cells::redrawCell(h.st, 5);
    // The store already holds the new text, but the covered screen keeps the old one.
    EXPECT_EQ(h.line(7), "  m5: short");
}

TEST(CellRow, RowsRedrawnForANewTopCellForgetTheOldLayout) {
    Harness h;
    h.start();
    setText(h.st, 13, "thirteen");
    h.st.editor.savedCursorColumn = 4;
    h.st.cells.topCell = 490;
    cells::redrawCellRows(h.st);
    EXPECT_EQ(h.line(3), "m490:");
    EXPECT_EQ(h.line(13), "m500:");
    EXPECT_EQ(h.line(14), RULER);
    EXPECT_EQ(h.line(15), "m501:");
    EXPECT_EQ(h.line(16), CLOSING);
    for (int line = 17; line <= 20; ++line)
        EXPECT_EQ(h.line(line), "") << line;
    EXPECT_EQ(h.st.cells.auxRowIndex, 12);
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Performed);
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 4);
    // Cell 13 stood on row 11 before; a redraw of it must not land on the aux cell's line.
    cells::redrawCell(h.st, 13);
    EXPECT_EQ(h.line(13), "m500:");
    EXPECT_EQ(h.line(15), "m501:");

    h.st.cells.topCell = 1;
    cells::redrawCellRows(h.st);
    EXPECT_EQ(h.line(15), " m13: thirteen");
    EXPECT_EQ(h.line(18), RULER);
    EXPECT_EQ(h.line(20), CLOSING);
    EXPECT_EQ(h.st.cells.auxRowIndex, 16);
}

// The report has two pages and waits for ESC on each. The three harnesses stop it on the first
// page, on the second and after the last; the ScriptEnded exception lets the test look at the
// screen in the middle of a wait.
TEST(Refusals, ProtectedCellAsksForEscTwiceAndCancelsTheCommand) {
    Harness h;
    h.start();
    h.st.editor.savedCursorColumn = 12;
    screen::clearFormulaLine(h.st);
    console::writeText(h.con.screen(), "old formula");

    // The x is refused and the first page stays up; then the script runs dry and the wait throws.
    h.con.type("x");
    EXPECT_THROW(cells::reportProtectedCell(h.st, 42), console::ScriptEnded);
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(h.line(23), "it is forbidden to copy to cell or to delete it: identifier  42 cell");
    const std::string first =
        "it is forbidden to copy to cell or to delete it: identifier  42 cell ";
    EXPECT_EQ(h.fullLine(23).substr(0, first.size()), first);
    EXPECT_EQ(h.line(24).substr(0, 34), "has prohibition sign !, press ESC.");
    EXPECT_EQ(h.line(1).substr(0, 30), "attention: only keys indicated");
    EXPECT_EQ(h.con.tones().size(), 1u);

    Harness g;
    g.start();
    // Enter is passed over, ESC turns to the second page, and the wait there finds no more keys.
    g.con.type("<Enter><Esc>");
    EXPECT_THROW(cells::reportProtectedCell(g.st, 7), console::ScriptEnded);
    EXPECT_EQ(g.line(23), "after pressing ESC displace cell number   7 to the top of screen");
    EXPECT_EQ(g.line(24),
              "(F3 or scrolling), and delete prohibition sign ! , using Ctrl+F8. Now press ESC");

    Harness f;
    f.start();
    f.st.editor.savedCursorColumn = 12;
    f.con.type("<Esc>q<Esc>");
    cells::reportProtectedCell(f.st, 7);
    // Both pages were acknowledged, with q ignored in between. The command is dropped rather than
    // kept waiting, both hint lines are restored and the cursor returns to the saved column.
    EXPECT_TRUE(f.st.screen.turn.commandCancelled);
    EXPECT_FALSE(f.st.screen.turn.commandWaiting);
    EXPECT_EQ(f.line(1), HINT);
    EXPECT_EQ(f.line(23), INPUT_HINT);
    EXPECT_EQ(f.cursorLine(), 25);
    EXPECT_EQ(f.cursorColumn(), 12);
    EXPECT_TRUE(f.con.scriptEmpty());
}

TEST(Refusals, TooLongForCellLeavesItsMessageForTheNextTurn) {
    Harness h;
    h.start();
    // Set beforehand so that the check below proves the report clears it.
    h.st.screen.turn.commandKeyFlag = true;
    cells::reportTooLongForCell(h.st, 7);
    const std::string message =
        "error: the expression is too long for cell number    7, press ESC. ";
    EXPECT_EQ(h.fullLine(23).substr(0, message.size()), message);
    EXPECT_EQ(h.line(24), std::string(77, ' ') + "]");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 1);
    // Instead of waiting for ESC the report records that an error is on display and returns at
    // once.
    EXPECT_TRUE(h.st.screen.turn.commandErrorShown);
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Performed);
    EXPECT_FALSE(h.st.screen.turn.commandKeyFlag);
    EXPECT_EQ(h.con.tones().size(), 1u);
    EXPECT_TRUE(h.con.scriptEmpty()); // no key is awaited here
}

// No keys are queued, so a wait for one would end in ScriptEnded. Unlike reportTooLongForCell,
// this report leaves commandErrorShown unset.
TEST(Refusals, TooLongAfterCopyOnlyShowsItsTwoLines) {
    Harness h;
    h.start();
    cells::reportTooLongAfterCopy(h.st);
    EXPECT_EQ(h.line(23), "error: the expression would be too long after copying.");
    EXPECT_EQ(h.line(24).substr(0, 32), "for command canceling press ESC.");
    EXPECT_EQ(h.con.tones().size(), 1u);
    EXPECT_FALSE(h.st.screen.turn.commandErrorShown);
}

} // namespace
