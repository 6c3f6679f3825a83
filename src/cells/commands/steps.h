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
    Move,       // the whole row moves by shiftDistance: Alt+F4
    DeleteCell, // every position becomes the end mark: F8
    DeletePart, // blanks from startPosition up to a pipe or the text's end: Shift+F8
    RemoveSign, // the prohibition sign goes: Ctrl+F8
    RemovePipe, // a pipe at startPosition becomes a blank: Ctrl+F8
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

// Shifting cells (shift.cpp).
void runAltF4(ProgramState& st);
void moveCellRow(ProgramState& st, int c, int d);

// Deleting in cells and pages (delete.cpp).
void runF8(ProgramState& st);
void runShiftF8(ProgramState& st);
void runCtrlF8(ProgramState& st);
void runAltF8(ProgramState& st);
// F8, Shift+F8 and Ctrl+F8 for pipes: no target is protected, and the deletion was
// confirmed where it is asked; false when the command stopped.
bool deletionMayStart(ProgramState& st, Mode mode);
void deleteInCell(ProgramState& st, int c, Mode mode);

// A refusal that waits for ESC at once, then the input hint: the command stops there.
void waitForEsc(ProgramState& st);

} // namespace cells::commands
