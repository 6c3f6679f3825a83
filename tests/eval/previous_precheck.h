// The pre-check's quick look as it was before it looked at sixteen characters together:
// the reference that the present one must match, formula for formula.
#pragma once

#include "program_state.h"

namespace previous_precheck {

bool precheckPlainFormula(ProgramState& st);

} // namespace previous_precheck
