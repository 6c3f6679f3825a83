// The first question of each cell command, asked when its key is pressed: the key loop
// hands the answer to the main loop, whose turn then runs the command (runner.h). The
// bounds of the answer are set with the question; ESC cancels the command there.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace cells::commands {

void askF3(ProgramState& st);      // the cell to show first
void askF4(ProgramState& st);      // the cell to copy into the line (501: the aux cell)
void askCtrlF4(ProgramState& st);  // how many cells to copy into the line
void askShiftF4(ProgramState& st); // how many cells become pages
void askF5(ProgramState& st);      // the cell the window goes into
void askShiftF5(ProgramState& st); // how many pages go into cells; refused when none has text
void askCtrlF5(ProgramState& st);  // how many cells get the window, the signs or the pipes
void askAltF4(ProgramState& st);   // how many cells to shift, or Up or Down for one step
void askF8(ProgramState& st);      // how many cells to delete
void askShiftF8(ProgramState& st); // how many cells to blank a part of
void askCtrlF8(ProgramState& st);  // signs or pipes, then how many cells
void askAltF8(ProgramState& st);   // up to which page empty pages go

// The key-time actions of the command table: the key's name (turn.keyName, which the
// questions and messages name), the cursor column kept for the command's end, the first
// question, and the command handed on to the main loop.
KeyFlow goToCellKey(ProgramState& st);       // F3
KeyFlow scrollKey(ProgramState& st);         // Up, Down, Shift+F3, Ctrl+F3, Alt+F3: no question
KeyFlow copySelectionKey(ProgramState& st);  // Ctrl+C: no question
KeyFlow cellToFormulaKey(ProgramState& st);  // F4
KeyFlow cellsToFormulaKey(ProgramState& st); // Ctrl+F4
KeyFlow cellsAsPagesKey(ProgramState& st);   // Shift+F4
KeyFlow formulaToCellKey(ProgramState& st);  // F5
KeyFlow pagesToCellsKey(ProgramState& st);   // Shift+F5
KeyFlow formulaToCellsKey(ProgramState& st); // Ctrl+F5
KeyFlow shiftCellsKey(ProgramState& st);     // Alt+F4; also a waiting arrow step's next one
KeyFlow deleteCellsKey(ProgramState& st);    // F8
KeyFlow blankCellPartsKey(ProgramState& st); // Shift+F8
KeyFlow removeMarksKey(ProgramState& st);    // Ctrl+F8
KeyFlow deletePagesKey(ProgramState& st);    // Alt+F8

// K: the cells from the first one shown to cell 500.
int cellsFromTop(const ProgramState& st);

} // namespace cells::commands
