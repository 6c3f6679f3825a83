// The help keys. F1 shows page 1 and asks for a page number, which the main loop then
// turns to; the others page through help or leave it inside the key loop.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace help {

KeyFlow firstPageKey(ProgramState& st);  // F1, no page shown
KeyFlow leaveKey(ProgramState& st);      // F1, Ctrl+F1, a page shown
KeyFlow pageBeforeKey(ProgramState& st); // Shift+F1
KeyFlow pageAfterKey(ProgramState& st);  // Alt+F1
KeyFlow lastPageKey(ProgramState& st);   // Ctrl+F1, no page shown

// The turn after F1: the page whose number was answered, once the answer is accepted.
void showAskedPage(ProgramState& st);
// Start-up: no page covers the memory screen.
void resetForStart(ProgramState& st);

} // namespace help
