// The files' part of the start-up, once the settings are read.
#pragma once

#include "program_state.h"

namespace files {

// The active file is one that may exist (else file 1) and is also the previous and the
// earlier one; the autosave interval counts from now and is on unless it is 999.
void settleStartValues(ProgramState& st);

} // namespace files
