// Alt+D: the result-format dialogue, run inside the key loop. Until it is built it changes
// nothing and the loop reads on.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace result {

KeyFlow formatDialogueKey(ProgramState& st);

} // namespace result
