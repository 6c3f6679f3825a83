// The first question of each cell command, asked when its key is pressed: the key loop
// hands the answer to the main loop, whose turn then runs the command (runner.h). The
// bounds of the answer are set with the question; ESC cancels the command there.
#pragma once

#include "program_state.h"

namespace cells::commands {

void askF3(ProgramState& st);      // the cell to show first
void askF4(ProgramState& st);      // the cell to copy into the line (501: the aux cell)
void askCtrlF4(ProgramState& st);  // how many cells to copy into the line
void askShiftF4(ProgramState& st); // how many cells become pages
void askF5(ProgramState& st);      // the cell the window goes into
void askShiftF5(ProgramState& st); // how many pages go into cells; refused when none has text
void askCtrlF5(ProgramState& st);  // how many cells get the window, the signs or the pipes

// The question of the command named by control.keyName, for the keys that have one here;
// false for the others (they are carried elsewhere, or need no question).
bool askFirstQuestion(ProgramState& st);

// K: the cells from the first one shown to cell 500.
int cellsFromTop(const ProgramState& st);

} // namespace cells::commands
