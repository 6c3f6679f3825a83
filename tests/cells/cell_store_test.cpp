/*
 * Checks the cell table through its functions: the starting state, what counts as text or as
 * empty, the scan, the changed flag, the room and columns within a row, and the list of cells on
 * the screen. Store supplies freshly initialised cells, and setText writes a whole row, so nothing
 * from an earlier text remains. The tables that write cells build a new Store for each case, which
 * keeps the cases independent. The screen test uses Harness directly because topCell must be set
 * before the cells are initialised.
 */
#include "cells/cell_store.h"

#include "support/harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using testing_support::Harness;

namespace {

// Text positions 1.. of cell c from `text` ('\0' in it is an end mark), the rest end marks.
void setText(ProgramState& st, int c, const std::string& text, std::uint8_t zero = ' ') {
    // Position 0 lies outside the text and is set separately: a blank by default, '|' or an end
    // mark where a test needs one.
    cells::setCellByte(st, c, 0, zero);
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        cells::setCellByte(
            st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

struct Store {
    Harness h;
    Store() { cells::initialiseCells(h.st); }
    ProgramState& st() { return h.st; }
};

TEST(CellStore, StartsWithEveryCellEmptyAndTheAuxCellWithoutPositionZero) {
    Store s;
    for (int c = 1; c <= cells::CELL_COUNT; ++c) {
        // The sign in rows[c][0] and position 0 read by cellAt are different bytes: one holds ':'
        // and the other a blank.
        ASSERT_EQ(s.st().cells.rows[c][0], ':') << c;
        ASSERT_EQ(cells::cellAt(s.st(), c, 0), ' ') << c;
        for (int p = 1; p <= 73; ++p)
            ASSERT_EQ(cells::cellAt(s.st(), c, p), 0) << c << ' ' << p;
    }
    EXPECT_EQ(s.st().cells.rows[cells::AUX_CELL][0], ':');
    // Unlike the numbered cells, the aux cell has an end mark in position 0, not a blank.
    for (int p = 0; p <= 73; ++p)
        EXPECT_EQ(cells::cellAt(s.st(), cells::AUX_CELL, p), 0) << p;
    cells::CellScan scan = cells::scanCells(s.st());
    // 0 stands for no filled cell, as cell numbers start at 1.
    EXPECT_EQ(scan.lastFilledCell, 0);
    EXPECT_FALSE(scan.anyProtectedCell);
}

TEST(CellStore, HasTextStopsAtTheEndMarkWhileIsEmptyLooksAtTheWholeRow) {
    // The two answers are not opposites: a lone '|' in position 0, or text behind an end mark,
    // gives false for both.
    struct Case {
        const char* what;
        std::string text;
        std::uint8_t zero;
        bool hasText;
        bool isEmpty;
    };
    const Case cases[] = {
        {"empty", "", ' ', false, true},
        {"blanks then end mark", "   ", ' ', false, true},
        {"73 blanks", std::string(73, ' '), ' ', false, true},
        {"73 characters, no end mark", std::string(72, ' ') + "x", ' ', true, false},
        {"text after blanks", "   a", ' ', true, false},
        {"zero delimiter only", "", '|', false, false},
        {"gap: text after an end mark", std::string("\0x", 2), ' ', false, false},
        {"end mark in position 0", "", 0, false, true},
    };
    for (const Case& c : cases) {
        Store s;
        setText(s.st(), 9, c.text, c.zero);
        EXPECT_EQ(cells::cellHasText(s.st(), 9), c.hasText) << c.what;
        EXPECT_EQ(cells::cellIsEmpty(s.st(), 9), c.isEmpty) << c.what;
    }
}

TEST(CellStore, ScanFindsTheLastFilledAndAnyProtectedCellButNotTheAuxCell) {
    Store s;
    setText(s.st(), 7, "1");
    setText(s.st(), 300, std::string("\0\0z", 3)); // text behind a gap still fills it
    // The delimiter in position 0 is enough to make a cell filled, even with no text behind it.
    setText(s.st(), 450, "", '|');
    cells::setCellSign(s.st(), 12, '!');
    // The aux cell has number 501; if the scan counted it, the last filled cell would be 501 and
    // not 450.
    setText(s.st(), cells::AUX_CELL, "sample");
    cells::CellScan scan = cells::scanCells(s.st());
    EXPECT_EQ(scan.lastFilledCell, 450);
    EXPECT_TRUE(scan.anyProtectedCell);

    // The last cell of the table is still within the scan.
    setText(s.st(), 500, "last");
    EXPECT_EQ(cells::scanCells(s.st()).lastFilledCell, 500);
}

// What a closed terminal would lose: only a real change of cells 1..500 counts, and
// loading or saving starts the count again.
TEST(CellStore, KnowsWhetherItsCellsChangedSinceTheyWereLoadedOrSaved) {
    struct Case {
        const char* what;
        void (*change)(ProgramState&);
        bool dirty;
    };
    // The "same again" cases write what initialisation already put there, a blank and ':', and so
    // must not raise the flag.
    const Case cases[] = {
        {"a text byte", [](ProgramState& st) { cells::setCellByte(st, 7, 3, 'x'); }, true},
        {"cell 500", [](ProgramState& st) { cells::setCellByte(st, 500, 73, 'x'); }, true},
        {"position 0", [](ProgramState& st) { cells::setCellByte(st, 1, 0, '|'); }, true},
        {"the prohibition sign", [](ProgramState& st) { cells::setCellSign(st, 9, '!'); }, true},
        {"the same byte again", [](ProgramState& st) { cells::setCellByte(st, 7, 0, ' '); }, false},
        {"the same sign again", [](ProgramState& st) { cells::setCellSign(st, 7, ':'); }, false},
        {"the aux cell", [](ProgramState& st) { cells::setCellByte(st, cells::AUX_CELL, 1, 'q'); },
         false},
        {"the aux cell's text",
         [](ProgramState& st) {
             const std::uint8_t text[] = {'1', '+', '2'};
             cells::setAuxText(st, text, 3);
         },
         false},
    };
    for (const Case& c : cases) {
        Store s;
        // Checked before the change, so a raised flag afterwards can only come from the change
        // itself.
        EXPECT_FALSE(s.st().cells.dirty) << c.what;
        c.change(s.st());
        EXPECT_EQ(s.st().cells.dirty, c.dirty) << c.what;
    }

    Store s;
    setText(s.st(), 4, "changed");
    ASSERT_TRUE(s.st().cells.dirty);
    cells::markCellsSaved(s.st());
    EXPECT_FALSE(s.st().cells.dirty);
    setText(s.st(), 4, "again");
    // The rows are replaced by themselves: only the flag is of interest here, and it must drop
    // although cell 4 was just changed.
    cells::replaceCells(s.st(), s.st().cells.rows);
    EXPECT_FALSE(s.st().cells.dirty) << "cells from a file are the file's";
    // Raises the flag without any byte being different.
    cells::markCellsChanged(s.st());
    EXPECT_TRUE(s.st().cells.dirty);
}

TEST(CellStore, RoomRunsToTheFirstPipeOrToTheEndOfTheRow) {
    Store s;
    setText(s.st(), 3, "12|abc||x");
    // The pipes stand at 3, 7 and 8. From 4 there is room for a, b and c, on a pipe there is none,
    // and from 9 the row runs to its end: 73 - 9 + 1 = 65.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 1}, {3, 0}, {4, 3}, {8, 0}, {9, 65}, {73, 1}};
    for (auto [p, room] : cases)
        EXPECT_EQ(cells::roomInCell(s.st(), 3, p), room) << p;
    EXPECT_EQ(cells::roomInCell(s.st(), 4, 1), 73); // empty cell
}

TEST(CellStore, ColumnsArePipeDelimitedAndAnEmptyColumnEndsBeforeItBegins) {
    using Range = std::optional<std::pair<int, int>>;
    struct Case {
        std::string text;
        int column;
        Range range;
    };
    const Range none = std::nullopt;
    const std::string pipeAt73 = std::string(72, 'a') + "|";
    // Columns count from 0 and ranges include both ends, so an empty column ends one before its
    // start. A pipe at position 1 leaves no column 0, while an empty row has an empty one. A pipe
    // at 73 still opens a column, at 74, with nothing in it.
    const Case cases[] = {
        {"12|abc||x", 0, std::pair{1, 2}},
        {"12|abc||x", 1, std::pair{4, 6}},
        {"12|abc||x", 2, std::pair{8, 7}}, // empty: no character between two pipes
        {"12|abc||x", 3, std::pair{9, 9}},
        {"12|abc||x", 4, none},
        {"|a|b", 0, none},
        {"|a|b", 1, std::pair{2, 2}},
        {"|a|b", 2, std::pair{4, 4}},
        {"|a|b", 3, none},
        {"", 0, std::pair{1, 0}},
        {"", 1, none},
        {std::string(73, 'a'), 0, std::pair{1, 73}},
        {pipeAt73, 1, std::pair{74, 73}},
        {"ab|", 1, std::pair{4, 3}},
    };
    for (const Case& c : cases) {
        Store s;
        setText(s.st(), 5, c.text);
        EXPECT_EQ(cells::columnRange(s.st(), 5, c.column), c.range) << c.text << " " << c.column;
    }
    // A zero delimiter is not a column delimiter.
    Store s;
    // If the '|' in position 0 counted, "ab" would be column 1 and "c" column 2; instead "ab"
    // stays column 0 and column 2 does not exist.
    setText(s.st(), 5, "ab|c", '|');
    EXPECT_EQ(cells::columnRange(s.st(), 5, 0), (Range{std::pair{1, 2}}));
    EXPECT_EQ(cells::columnRange(s.st(), 5, 2), none);
}

TEST(ScreenCells, FollowTopCellUpToTheAuxEntry) {
    struct Case {
        int topCell;
        int auxRowIndex;
    };
    // At most 15 cells are listed before the aux entry. From 486 there are exactly 15 up to cell
    // 500, so aux is in row 16; from 487 there are 14 and it moves up to row 15; from 500 it is in
    // row 2.
    for (Case c :
         {Case{1, 16}, Case{486, 16}, Case{487, 15}, Case{490, 12}, Case{494, 8}, Case{500, 2}}) {
        Harness h;
        // Must come before initialiseCells, which fills the screen rows from topCell.
        h.st.cells.topCell = c.topCell;
        cells::initialiseCells(h.st);
        const cells::CellState& cs = h.st.cells;
        ASSERT_EQ(cs.auxRowIndex, c.auxRowIndex) << c.topCell;
        for (int k = 1; k < cs.auxRowIndex; ++k)
            EXPECT_EQ(cs.screenCells[k], c.topCell + k - 1) << c.topCell << " row " << k;
        EXPECT_EQ(cs.screenCells[cs.auxRowIndex], cells::AUX_CELL);
        // Rows below the aux entry must be marked empty and not hold cell numbers past the end of
        // the table.
        for (int k = cs.auxRowIndex + 1; k <= cells::SCREEN_ROWS; ++k)
            EXPECT_EQ(cs.screenCells[k], cells::EMPTY_ENTRY) << c.topCell << " row " << k;
    }
}

} // namespace
