#include "result/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace result {

void exponentialText(Extended value, char (&out)[EXPONENTIAL_LENGTH]) {
    for (char& c : out)
        c = ' ';
    if (!std::isfinite(value)) {
        // No digits to show: the shape check refuses this text.
        const char* bad = std::isnan(value) ? " nan" : (value < 0 ? "-inf" : " inf");
        for (int i = 0; bad[i]; ++i)
            out[i] = bad[i];
        return;
    }
    // 18 significant digits to the nearest, then one rounding to 15 on the 16th digit.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.17Le", value);
    const char* p = buf;
    bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[18];
    digits[0] = *p++;
    ++p; // the point
    for (int i = 1; i < 18; ++i)
        digits[i] = *p++;
    ++p; // 'e'
    int exponent = std::atoi(p);
    if (digits[0] == '0') {
        exponent = 0;
        negative = false; // -0 shows as 0
    } else if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    out[0] = negative ? '-' : ' ';
    out[1] = digits[0];
    out[2] = '.';
    for (int i = 1; i < 15; ++i)
        out[2 + i] = digits[i];
    out[17] = 'E';
    out[18] = exponent < 0 ? '-' : '+';
    int x = exponent < 0 ? -exponent : exponent;
    for (int i = 22; i >= 19; --i) {
        out[i] = static_cast<char>('0' + x % 10);
        x /= 10;
    }
}

// The decimal form and the shape check come with the result options.
FormatOutcome formatResult(const ResultState&, Extended value) {
    FormatOutcome f;
    char e[EXPONENTIAL_LENGTH];
    exponentialText(value, e);
    for (int i = 0; i < EXPONENTIAL_LENGTH; ++i)
        f.exponential.chars[i] = e[i];
    f.exponential.length = EXPONENTIAL_LENGTH;
    f.resultText = f.exponential;
    f.ok = std::isfinite(value);
    return f;
}

void groupDigits(ResultBuffer&) {}

} // namespace result
