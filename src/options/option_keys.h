// The option keys, carried out inside the key loop: Alt+R and Alt+N change their option
// and its status field (and, on the options help page, its marks), Alt+S steps the search
// separation while a help page is shown, Alt+C and Alt+T ask their questions. Below them,
// the options as the keys and the settings file set them.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace options {

KeyFlow angleUnitKey(ProgramState& st);        // Alt+R
KeyFlow resultKeepingKey(ProgramState& st);    // Alt+N
KeyFlow searchSeparationKey(ProgramState& st); // Alt+S, while a help page is shown
// Alt+C and Alt+T go on with the next key at once: their own question reads keys.
KeyFlow coloursKey(ProgramState& st);      // Alt+C (colours.cpp)
KeyFlow toneAndGuardKey(ProgramState& st); // Alt+T (tone.cpp)

void setScreenColour(ProgramState& st, int scheme); // 1..3; another number gives 1
void setAngleUnit(ProgramState& st, AngleUnit unit);
void setAfterResult(ProgramState& st, AfterResult after);
// Every search asks which separation (`asked`), or `separation` holds for all of them.
void setSearchSeparation(ProgramState& st, SearchSeparation separation, bool asked);

} // namespace options
