// The cell commands still to come: shifting (Alt+F4) and deleting (the F8 family). Until
// they are built their keys hand the key to the main loop, whose turn then ends quietly.
// The commands that are built stand above the editor, in cells/commands.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace cells {

KeyFlow shiftCellsKey(ProgramState& st); // Alt+F4
KeyFlow deleteKey(ProgramState& st);     // F8 family
// An Alt+F4 shift waiting to go on: true when it was started again.
bool resumeWaitingShift(ProgramState& st);

} // namespace cells
