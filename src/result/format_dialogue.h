// Alt+D: the result-format dialogue, run inside the key loop. Until it is built it changes
// nothing and the loop reads on. Below it, the result format as the dialogue and the
// settings file set it.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace result {

KeyFlow formatDialogueKey(ProgramState& st);

// The form, how the digits are counted and how many: 0..15 after the point, 1..15
// significant (a significant count of 0 is taken as 15).
void setResultFormat(ProgramState& st, ResultForm form, DigitMode mode, int digits);
void setDigitGroups(ProgramState& st, bool groups);

} // namespace result
