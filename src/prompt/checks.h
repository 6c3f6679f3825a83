// The checks that turn an answer into a number, or refuse it with a message on line 23
// and let the user correct it in place: the refusal shows the answer again and reads it
// again before the check returns, with st.prompt.retry set, so the asking command checks
// once more unless the correction was cancelled (st.prompt.lastKey says how it ended).
#pragma once

#include "program_state.h"

namespace prompt {

enum class Verdict {
    Number,  // value is the number
    Column,  // "n|": value is the first position of column n of the first cell shown
    Empty,   // no number given, where the asking command takes that as an answer
    Refused, // the message is shown and the corrected answer has been read
};

struct CheckOutcome {
    Verdict verdict = Verdict::Refused;
    int value = 0;
};

struct SecondsOutcome {
    Verdict verdict = Verdict::Refused; // Number or Refused
    Extended seconds = 0;
};

// The small-number questions, each with its own accepted range.
enum class OptionMode {
    SaveOption,        // 1, 2 or 3
    NewFileSaveOption, // 1, 2 or 3
    Minutes,           // 1..100
    DigitCount,        // lowerBound..upperBound; a first character that is no digit is empty
};

// The bounds of the next whole-number answer, set by the asking command before its
// question: lower 0 or 1, whether "n|" may name a column of the first cell shown, and
// whether an F9-family position question takes an empty answer.
void setBounds(ProgramState& st, int lower, int upper, bool columnForm = false,
               bool emptyAllowed = false);

// A whole number of at most 3 digits in lowerBound..upperBound; with columnFormAllowed also
// "n|"; an empty answer only for the F9 family with emptyAllowed.
CheckOutcome checkCellNumber(ProgramState& st);
// At most 2 digits (3 for minutes); an empty answer is accepted, and a lone 0 in every mode.
CheckOutcome checkOption(ProgramState& st, OptionMode mode);
// A decimal number of seconds in 0.1..3.0, at most 3 digits.
SecondsOutcome checkSeconds(ProgramState& st);

// The asking command's loop: checks until the answer is accepted, or until the corrected
// answer is left with a key other than ENTER (then Refused comes back).
CheckOutcome settleCellNumber(ProgramState& st);
CheckOutcome settleOption(ProgramState& st, OptionMode mode);
SecondsOutcome settleSeconds(ProgramState& st);

} // namespace prompt
