// Placeholder bodies; the number-to-text conversion replaces them.
#include "result/format.h"

namespace result {
void exponentialText(Extended, char (&out)[EXPONENTIAL_LENGTH]) { for (char& c : out) c = ' '; }
FormatOutcome formatResult(const ResultState&, Extended) { return {}; }
void groupDigits(ResultBuffer&) {}
} // namespace result
