/*
 * Keeps the cells as fixed rows of bytes and answers questions about their text. A row holds the
 * sign at index 0 and text position p at index p + 1, hence the offsets of one and two below. The
 * setters store only what differs and then raise the dirty flag, for cells 1..500 alone; replacing
 * or initialising the rows lowers it. The target lists are emptied before each filling, which then
 * starts from topCell or from a given range.
 */
#include "cells/cell_store.h"

#include "cells/memory_screen.h"
#include "invariant.h"

#include <algorithm>

namespace cells {
namespace {

bool validCell(int c) { return c >= FIRST_CELL && c <= AUX_CELL; }

} // namespace

std::uint8_t cellAt(const ProgramState& st, int c, int p) { return st.cells.rows[c][p + 1]; }

void setCellByte(ProgramState& st, int c, int p, std::uint8_t ch) {
    QUORBEL_CHECK(c >= FIRST_CELL && c <= AUX_CELL && p >= 0 && p <= CELL_TEXT_LENGTH);
    std::uint8_t& at = st.cells.rows[c][p + 1];
    // Storing the byte already there is no change, so rewriting a cell with its own text does not
    // make it count as unsaved.
    if (at == ch) return;
    at = ch;
    if (c <= CELL_COUNT) st.cells.dirty = true;
}

void setCellSign(ProgramState& st, int c, std::uint8_t sign) {
    QUORBEL_CHECK(c >= FIRST_CELL && c <= AUX_CELL);
    std::uint8_t& at = st.cells.rows[c][0];
    if (at == sign) return;
    at = sign;
    if (c <= CELL_COUNT) st.cells.dirty = true;
}

void replaceCells(ProgramState& st, const std::array<CellRow, AUX_CELL + 1>& rows) {
    for (int c = FIRST_CELL; c <= AUX_CELL; ++c)
        st.cells.rows[c] = rows[c];
    st.cells.dirty = false;
}

void markCellsSaved(ProgramState& st) { st.cells.dirty = false; }
void markCellsChanged(ProgramState& st) { st.cells.dirty = true; }

CellText cellText(const ProgramState& st, int c) {
    CellText text{};
    // The copy starts after the sign. For a cell outside 1..501 it is skipped and the result is
    // all end marks.
    if (validCell(c)) std::copy_n(st.cells.rows[c].begin() + 1, text.size(), text.begin());
    return text;
}

void setCellText(ProgramState& st, int c, const CellText& text) {
    if (!validCell(c)) return;
    auto at = st.cells.rows[c].begin() + 1;
    if (std::equal(text.begin(), text.end(), at)) return;
    std::copy(text.begin(), text.end(), at);
    if (c <= CELL_COUNT) st.cells.dirty = true;
}

bool cellIsProtected(const ProgramState& st, int c) {
    return validCell(c) && st.cells.rows[c][0] == SIGN_PROTECTED;
}

void initialiseCells(ProgramState& st) {
    CellState& cs = st.cells;
    cs.rows[0].fill(END_MARK);
    for (int c = FIRST_CELL; c <= CELL_COUNT; ++c) {
        CellRow& row = cs.rows[c];
        row.fill(END_MARK);
        row[0] = SIGN_NORMAL;
        row[1] = BLANK;
    }
    cs.rows[AUX_CELL].fill(END_MARK);
    cs.rows[AUX_CELL][0] = SIGN_NORMAL;
    cs.dirty = false;

    // topCell must be in 1..500 before it becomes entry 1, from which the rebuild lays out the
    // rows.
    cs.topCell = std::clamp(cs.topCell, FIRST_CELL, CELL_COUNT);
    cs.screenCells.fill(EMPTY_ENTRY);
    cs.screenCells[1] = cs.topCell;
    rebuildScreenCells(st);
    cs.rulerLine = cs.auxRowIndex + 2;
}

void setAuxText(ProgramState& st, const std::uint8_t* text, int count) {
    QUORBEL_CHECK(count >= 0);
    CellRow& row = st.cells.rows[AUX_CELL];
    // The old text is wiped first, so a shorter one leaves no tail; the source must therefore not
    // lie in the aux row itself. Position 0 stays an end mark.
    row.fill(END_MARK);
    row[0] = SIGN_NORMAL;
    // Every step of a cycle copies its formula here: one copy, not a loop of byte stores
    // that the compiler must keep apart from the text they are read from.
    std::copy_n(text, std::min(count, CELL_TEXT_LENGTH), row.begin() + 2);
}

void clearTargetLists(ProgramState& st) {
    st.cells.targetCells.fill(EMPTY_ENTRY);
    st.cells.targetPages.fill(EMPTY_ENTRY);
}

void fillTargetLists(ProgramState& st, int count, int firstPage) {
    clearTargetLists(st);
    CellState& cs = st.cells;
    // With topCell 498, count 5 and firstPage 3, entries 1..3 pair cells 498..500 with pages 3..5;
    // entry 4 would be cell 501, so the loop stops there.
    for (int r = 1; r <= std::min(count, AUX_CELL); ++r) {
        int c = cs.topCell + r - 1;
        if (c > CELL_COUNT) break;
        cs.targetCells[r] = c;
        if (firstPage > 0) cs.targetPages[r] = firstPage + r - 1;
    }
}

void listTargetCells(ProgramState& st, int first, int last, bool descending) {
    clearTargetLists(st);
    CellState& cs = st.cells;
    first = std::max(first, FIRST_CELL);
    last = std::min(last, CELL_COUNT);
    // Cells 3..5 in descending order give the entries 5, 4, 3. A range with first above last lists
    // nothing.
    for (int r = 1; r <= last - first + 1; ++r)
        cs.targetCells[r] = descending ? last - r + 1 : first + r - 1;
}

bool cellHasText(const ProgramState& st, int c) {
    if (!validCell(c)) return false;
    for (int p = 1; p <= CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cellAt(st, c, p);
        // An end mark in position 1 followed by a letter further on means no text here, yet
        // cellIsEmpty does not call that cell empty.
        if (ch == END_MARK) return false;
        if (ch != BLANK) return true;
    }
    return false;
}

bool cellIsEmpty(const ProgramState& st, int c) {
    if (!validCell(c)) return true;
    for (int p = 0; p <= CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cellAt(st, c, p);
        if (ch != END_MARK && ch != BLANK) return false;
    }
    return true;
}

CellScan scanCells(const ProgramState& st) {
    CellScan scan;
    for (int c = FIRST_CELL; c <= CELL_COUNT; ++c) {
        // The sign counts even on a cell without text, so a protected empty cell sets the flag but
        // does not move lastFilledCell.
        if (st.cells.rows[c][0] == SIGN_PROTECTED) scan.anyProtectedCell = true;
        if (!cellIsEmpty(st, c)) scan.lastFilledCell = c;
    }
    return scan;
}

int roomInCell(const ProgramState& st, int c, int p) {
    if (!validCell(c) || p < 1 || p > CELL_TEXT_LENGTH) return 0;
    // End marks do not stop the search, since they are free room. From position 1, a pipe in
    // position 5 leaves 4; no pipe leaves 73.
    for (int q = p; q <= CELL_TEXT_LENGTH; ++q)
        if (cellAt(st, c, q) == PIPE) return q - p;
    return CELL_TEXT_LENGTH - p + 1;
}

std::optional<std::pair<int, int>> columnRange(const ProgramState& st, int c, int n) {
    if (!validCell(c) || n < 0) return std::nullopt;
    int first = 1;
    if (n == 0) {
        if (cellAt(st, c, 1) == PIPE) return std::nullopt;
    } else {
        int pipes = 0;
        int p = 1;
        // In "12|abc||x" column 1 passes the pipe in position 3 and gives 4..6; column 2 passes
        // the one in position 7 and gives first 8, last 7.
        for (; p <= CELL_TEXT_LENGTH && pipes < n; ++p)
            if (cellAt(st, c, p) == PIPE) ++pipes;
        if (pipes < n) return std::nullopt;
        first = p; // just after the n-th pipe; 74 when that pipe is in position 73
    }
    int last = first;
    // The limit is tested before the byte is read, because first may be 74, one past the row.
    while (last <= CELL_TEXT_LENGTH && cellAt(st, c, last) != PIPE &&
           cellAt(st, c, last) != END_MARK)
        ++last;
    return std::make_pair(first, last - 1);
}

} // namespace cells
