// Shared by the files of the cell commands, not for other folders: the execution of each
// copy command and the per-cell steps the runner's loop calls.
#pragma once

#include "program_state.h"

namespace cells::commands {

// Which step the per-cell loop runs for each target entry.
enum class Mode {
    Insert,     // the cell's text (from startPosition) into the line: Ctrl+F4
    Sum,        // the same, joined by "+": the sum(N) expansion
    Write,      // the window into the cell: Ctrl+F5
    CellToPage, // the cell becomes a page: Shift+F4
    PageToCell, // a page goes into the cell: Shift+F5
};
// Over targetCells (and targetPages) from entry 1; then the line is redrawn and the
// answer buffer emptied.
void perCellLoop(ProgramState& st, Mode mode);

// Cells into the working line (cells_to_line.cpp).
void insertCellText(ProgramState& st, int c);
void finishSum(ProgramState& st);
void copyCellToPage(ProgramState& st, int c, int page);
void runF4(ProgramState& st);
void runShiftF4(ProgramState& st);
void copySelectionToLine(ProgramState& st);

// The working line into cells (line_to_cells.cpp).
// `single`: F5's form, the whole cell rewritten from position 1.
void writeWindowToCell(ProgramState& st, int c, bool single);
void writeCellOfCtrlF5(ProgramState& st, int c);
void copyPageToCell(ProgramState& st, int page, int c);
void runF5(ProgramState& st);
void runShiftF5(ProgramState& st);

// A refusal that waits for ESC at once, then the input hint: the command stops there.
void waitForEsc(ProgramState& st);

} // namespace cells::commands
