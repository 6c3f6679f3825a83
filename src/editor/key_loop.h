// keyLoop waits for the user: it reads keys one at a time, carries out editing keys on
// the working line and the small option and help keys in place, and returns to the main
// loop for ENTER, Alt+X and every command key whose work is done elsewhere, leaving the
// key's command in turn.command and its name in turn.keyName.
#pragma once

#include "program_state.h"

namespace editor {

void keyLoop(ProgramState& st);

} // namespace editor
