// The cell store's rows and the tests other subsystems apply to them: whether a cell has
// text, whether it is empty, the columns that pipes divide its text into, and the room
// for a text written from a position. Cell numbers are 1..501 (501 the auxiliary cell),
// text positions 0..73.
#pragma once

#include "program_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace cells {

constexpr int FIRST_CELL = 1;
constexpr std::uint8_t END_MARK = 0;
constexpr std::uint8_t BLANK = ' ';

// Every cell empty (":", blank position 0, no text); the aux cell with end marks only.
// The memory-screen rows are then laid out from topCell (entry 1 of screenCells).
void initialiseCells(ProgramState& st);
// The aux cell holds `count` positions of text from position 1 on (end marks after them),
// as ENTER copies the window into it; nothing is drawn.
void setAuxText(ProgramState& st, const std::uint8_t* text, int count);
// The lists of target cells and pages of the cell commands are empty.
void clearTargetLists(ProgramState& st);
// Entries 1..count of targetCells: the cells from topCell on, EMPTY_ENTRY past cell 500.
// With firstPage > 0, targetPages pairs page firstPage + r - 1 with each cell entry r.
// Every other entry of both lists is EMPTY_ENTRY.
void fillTargetLists(ProgramState& st, int count, int firstPage = 0);
// Entries 1.. of targetCells: the cells first..last, in descending order when asked; every
// other entry of both lists is EMPTY_ENTRY.
void listTargetCells(ProgramState& st, int first, int last, bool descending);
// The byte at text position p (0..73) of cell c (1..501).
std::uint8_t cellAt(const ProgramState& st, int c, int p);
// Every change of a cell goes through these, so that the store knows when its cells
// differ from the file they came from.
void setCellByte(ProgramState& st, int c, int p, std::uint8_t ch);
void setCellSign(ProgramState& st, int c, std::uint8_t sign);
// Cells 1..501 from a file; they are then the file's, not changed since.
void replaceCells(ProgramState& st, const std::array<CellRow, AUX_CELL + 1>& rows);
// The cells were written to their file, or came from one the file does not hold yet.
void markCellsSaved(ProgramState& st);
void markCellsChanged(ProgramState& st);

// Text positions 0..73 of a cell, for a command that works out a cell's new text before
// it writes it whole; a write that changes it counts as a change like the others.
using CellText = std::array<std::uint8_t, CELL_TEXT_LENGTH + 1>;
CellText cellText(const ProgramState& st, int c);
void setCellText(ProgramState& st, int c, const CellText& text);
// The cell carries the prohibition sign "!".
bool cellIsProtected(const ProgramState& st, int c);

// A character other than a blank stands before the first end mark (position 0 ignored).
bool cellHasText(const ProgramState& st, int c);
// Positions 0..73 hold only blanks and end marks; an end mark does not stop the look.
bool cellIsEmpty(const ProgramState& st, int c);
struct CellScan {
    int lastFilledCell = 0;        // highest cell 1..500 that is not empty, 0 when none
    bool anyProtectedCell = false; // a cell 1..500 carries the prohibition sign
};
CellScan scanCells(const ProgramState& st);
// Positions from p (1..73) up to the first pipe, or to the end of the row.
int roomInCell(const ProgramState& st, int c, int p);
// First and last text position of column n (0, 1, ...) of cell c, or nothing when the
// column does not exist. An existing column with no character, such as column 2 of
// "12|abc||x", comes back as last = first - 1: first is where its text would begin.
std::optional<std::pair<int, int>> columnRange(const ProgramState& st, int c, int n);

} // namespace cells
