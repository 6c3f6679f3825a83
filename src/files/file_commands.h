// The F2 family. F2 saves the active file and Alt+F2 runs its options dialogue inside the
// key loop; Shift+F2 and Ctrl+F2 ask their number there and are run by the main loop. Until
// each is built, Alt+F2 changes nothing and the other two hand their key to the main loop,
// whose turn then ends quietly.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace files {

KeyFlow saveKey(ProgramState& st);             // F2
KeyFlow startFileCommandKey(ProgramState& st); // Shift+F2, Ctrl+F2
KeyFlow fileOptionsKey(ProgramState& st);      // Alt+F2

// The turns of Shift+F2 and Ctrl+F2.
void writeToFile(ProgramState& st);
void changeActiveFile(ProgramState& st);

} // namespace files
