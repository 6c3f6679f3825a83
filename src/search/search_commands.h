// The F7 family: the key asks for the sample inside the key loop, the main loop runs the
// search. Until it is built the key hands itself to the main loop, whose turn then ends
// quietly.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace search {

KeyFlow startSearchKey(ProgramState& st); // F7, Shift+F7, Ctrl+F7, Alt+F7
void runSearch(ProgramState& st);
// Every turn starts with no search ended.
void resetForTurn(ProgramState& st);

} // namespace search
