// Every Extended bit pattern under every result option: the conversion never writes past
// its buffer, fails only for values that are not finite, and keeps its texts in shape.
#include "result/format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11) return 0;
    Extended value = 0;
    std::memcpy(&value, data, 10);
    std::uint8_t o = data[10];
    result::ResultState options;
    options.resultForm = o & 1 ? result::ResultForm::Exponential : result::ResultForm::Decimal;
    options.digitMode = o & 2 ? result::DigitMode::Significant : result::DigitMode::AfterPoint;
    options.digitGroups = (o & 4) != 0;
    options.digitCount = (o >> 3) % 16;

    result::FormatOutcome f = result::formatResult(options, value);
    if (f.ok != static_cast<bool>(std::isfinite(value))) std::abort();
    if (!f.ok) return 0;
    const result::ResultBuffer& t = f.resultText;
    if (t.length < 2 || t.length > result::EXPONENTIAL_LENGTH) std::abort();
    if ((t.chars[0] != ' ' && t.chars[0] != '-') || t.chars[1] < '0' || t.chars[1] > '9')
        std::abort();
    for (int i = t.length; i < static_cast<int>(t.chars.size()); ++i)
        if (t.chars[i] != 0) std::abort();
    return 0;
}
