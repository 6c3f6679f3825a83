// The cell commands: the memory-screen keys, copying between the working line and the
// cells, shifting and deleting cells. A key starts its command inside the key loop (its
// first question); the main loop then carries it on with runCellCommand. Until a command is
// built its key hands the key to the main loop, whose turn then ends quietly.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace cells {

// F3 family, Up, Down and Ctrl+C: the main loop runs them with runCellCommand.
KeyFlow memoryScreenKey(ProgramState& st);
KeyFlow cellToFormulaKey(ProgramState& st); // F4 family, Alt+F4 too
KeyFlow formulaToCellKey(ProgramState& st); // F5 family
KeyFlow deleteKey(ProgramState& st);        // F8 family
// An Alt+F4 shift waiting to go on: true when it was started again.
bool resumeWaitingShift(ProgramState& st);

// The turn of every cell command, after the key loop returned with its first answer.
void runCellCommand(ProgramState& st);

} // namespace cells
