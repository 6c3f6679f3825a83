// The number reader as it was before, for comparison with the present one.
#pragma once

#include "program_state.h"

namespace previous_reader {

void readNumber(ProgramState& st);
void readDecimal(ProgramState& st);
void readExponent(ProgramState& st);

} // namespace previous_reader
