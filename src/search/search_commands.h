// The F7 family: each key asks its questions inside the key loop and hands itself to the
// main loop, which runs the search. F7 finds a text in the cells, Shift+F7 empty, filled,
// protected or unprotected cells, Ctrl+F7 shows a page of the working line, Alt+F7 finds a
// text in the working line to the right of the cursor.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace search {

KeyFlow startSearchKey(ProgramState& st); // F7, Shift+F7, Ctrl+F7, Alt+F7
void runSearch(ProgramState& st);
// Every turn starts with no search ended.
void resetForTurn(ProgramState& st);

} // namespace search
