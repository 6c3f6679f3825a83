// The cell store's row tests and the memory screen: labels, rows, the column ruler, the
// auxiliary cell and the header, and the three refusals of a write.
#pragma once

#include "program_state.h"

#include <optional>
#include <utility>

namespace cells {

// Every cell empty (":", blank position 0, no text); the aux cell with end marks only.
void initialiseCells(ProgramState& st);
// The byte at text position p (0..73) of cell c.
std::uint8_t& cellAt(ProgramState& st, int c, int p);

bool cellHasText(const ProgramState& st, int c);
bool cellIsEmpty(const ProgramState& st, int c);
struct CellScan {
    int lastFilledCell = 0;
    char anyProtectedCell = 'N';
};
CellScan scanCells(const ProgramState& st);
int roomInCell(const ProgramState& st, int c, int p);
// First and last text position of column n of cell c, or nothing when it does not exist.
std::optional<std::pair<int, int>> columnRange(const ProgramState& st, int c, int n);

void drawCellLabel(ProgramState& st, int c);
struct RowHighlight {
    int first = 0; // 0: no highlight
    int last = 0;
    int partialFrom = 0; // >0: redraw from this position without the label
};
void drawCellRow(ProgramState& st, int c, RowHighlight highlight = {});
// Clears the screen line of cell c's row and draws it again (unless help is shown).
void redrawCell(ProgramState& st, int c);
void drawMemoryScreen(ProgramState& st);
void redrawCellRows(ProgramState& st);
void rebuildScreenCells(ProgramState& st);

void reportProtectedCell(ProgramState& st, int c);
void reportTooLongForCell(ProgramState& st, int c);
void reportTooLongAfterCopy(ProgramState& st);

} // namespace cells
