// The status fields of line 21: angle unit, working line after a result, result form.
#pragma once

#include "program_state.h"

namespace options {

constexpr int ANGLE_FIELD_COLUMN = 27;
constexpr int AFTER_RESULT_FIELD_COLUMN = 40;
constexpr int RESULT_FORM_FIELD_COLUMN = 53;

void drawStatusLine(ProgramState& st);

} // namespace options
