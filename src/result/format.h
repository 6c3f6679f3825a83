// Turning an Extended value into text: the fixed 23-character exponential form, and the
// result text that replaces the working line (decimal under the result options, or the
// exponential text). Decimal digits beyond the requested count are cut, never rounded.
#pragma once

#include "extended.h"
#include "result/result_state.h"

#include <array>

namespace result {

// A text of at most 73 characters with its length; no heap memory.
struct ResultBuffer {
    std::array<char, RESULT_TEXT_LENGTH + 1> chars{};
    int length = 0;
};

// " 1.23450000000000E+0003": 15 significant digits, rounded once.
void exponentialText(Extended value, char (&out)[EXPONENTIAL_LENGTH]);

struct FormatOutcome {
    bool ok = false;        // false: the value has no text form (not finite)
    int failPosition = 0;   // text position at which the shape check stopped
    ResultBuffer exponential;
    ResultBuffer resultText;
};

FormatOutcome formatResult(const ResultState& options, Extended value);
void groupDigits(ResultBuffer& text);

} // namespace result
