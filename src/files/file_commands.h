// The F2 family. F2 saves the active file and Alt+F2 runs its options dialogue inside the
// key loop; Shift+F2 and Ctrl+F2 ask their numbers there, and the main loop runs them with
// the answers. Every file they write is replaced as F2 replaces the active file, and none
// is written that could not be read as a data file.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace files {

KeyFlow saveKey(ProgramState& st);        // F2
KeyFlow writeToFileKey(ProgramState& st); // Shift+F2: the count of cells, then the file
KeyFlow changeFileKey(ProgramState& st);  // Ctrl+F2: the file, 0 for the previous one
KeyFlow fileOptionsKey(ProgramState& st); // Alt+F2

// The turns of Shift+F2 and Ctrl+F2, with the answers their keys read.
void writeToFile(ProgramState& st);
void changeActiveFile(ProgramState& st);

} // namespace files
