// Alt+D: the result-format dialogue on lines 23 and 24, run inside the key loop. It sets
// the four result options (form, digit mode, digit count, digit groups) that the next
// results are written with. Below it, the result format as the settings file sets it.
#pragma once

#include "command_keys.h"
#include "options/help_marks.h"
#include "program_state.h"

namespace result {

// The options help page, on which the dialogue moves the mark of the result form.
constexpr int OPTIONS_HELP_PAGE = options::OPTIONS_HELP_PAGE;
constexpr int DECIMAL_MARK_ROW = options::DECIMAL_ROW;
constexpr int EXPONENTIAL_MARK_ROW = options::EXPONENTIAL_ROW;

// How the dialogue ended. Every path leaves the prompt lines, the hint line, the status
// line and the cursor on line 25 as they were before it.
enum class DialogueEnd {
    Done,                  // answered; a change is in force
    Cancelled,             // ESC; a change made before it stays (the switch to decimal)
    CancelledAfterRefusal, // ESC while a refused count was being corrected
};

DialogueEnd resultFormatDialogue(ProgramState& st);

// The key-time action of Alt+D: the dialogue, then the key loop reads on; after a cancel in
// the correction of a refused count the loop returns and the turn ends as cancelled.
KeyFlow formatDialogueKey(ProgramState& st);

// The form, how the digits are counted and how many: 0..15 after the point, 1..15
// significant (a significant count of 0 is taken as 15).
void setResultFormat(ProgramState& st, ResultForm form, DigitMode mode, int digits);
void setDigitGroups(ProgramState& st, bool groups);

} // namespace result
