// Placeholder bodies; the cell store and memory screen replace them.
#include "cells/memory_screen.h"

namespace cells {
void initialiseCells(ProgramState&) {}
std::uint8_t& cellAt(ProgramState& st, int c, int p) { return st.cells.rows[c][p + 1]; }
bool cellHasText(const ProgramState&, int) { return false; }
bool cellIsEmpty(const ProgramState&, int) { return true; }
CellScan scanCells(const ProgramState&) { return {}; }
int roomInCell(const ProgramState&, int, int) { return 0; }
std::optional<std::pair<int, int>> columnRange(const ProgramState&, int, int) { return std::nullopt; }
void drawCellLabel(ProgramState&, int) {}
void drawCellRow(ProgramState&, int, RowHighlight) {}
void redrawCell(ProgramState&, int) {}
void drawMemoryScreen(ProgramState&) {}
void redrawCellRows(ProgramState&) {}
void rebuildScreenCells(ProgramState&) {}
void reportProtectedCell(ProgramState&, int) {}
void reportTooLongForCell(ProgramState&, int) {}
void reportTooLongAfterCopy(ProgramState&) {}
} // namespace cells
