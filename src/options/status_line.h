// The status fields of line 21: angle unit, working line after a result, result form.
#pragma once

#include "program_state.h"

namespace options {

constexpr int ANGLE_FIELD_COLUMN = 27;
constexpr int AFTER_RESULT_FIELD_COLUMN = 40;
constexpr int RESULT_FORM_FIELD_COLUMN = 53;

// The three fields as the main loop writes them on every pass; the cursor stays.
void drawStatusLine(ProgramState& st);
// The field of the angle unit, and of the working line after a result, as Alt+R and Alt+N
// write them: while a help page is shown in their help-page wording, which the next pass
// of the main loop replaces. The cursor stays.
void drawAngleField(ProgramState& st);
void drawAfterResultField(ProgramState& st);

} // namespace options
