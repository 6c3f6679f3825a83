// The two forms of number that are read in one go, without the scan's steps: the program's
// own written-back form and a plain decimal. The value only, from the text alone: the
// reader of a series and the shortcut pass over a written value share them, so that both
// reach the same value by the same arithmetic.
#pragma once

#include "extended.h"

#include <cstdint>

namespace eval {

// "d.ddd..dE+dddd", offsets from its first digit: the point, the 14 digits after it, the
// "E", its sign, four digits and what follows them.
constexpr int WRITTEN_POINT = 1;
constexpr int WRITTEN_FRACTION = 2;
constexpr int WRITTEN_E = 16;
constexpr int WRITTEN_SIGN = 17;
constexpr int WRITTEN_EXPONENT = 18;
constexpr int WRITTEN_AFTER = 22;
// The value a pass writes back: its sign (or a blank), then the number in that form. A
// negative one's "E" stands this far after its "-", and the exponent's sign one further.
constexpr int WRITTEN_LENGTH = WRITTEN_AFTER + 1;
constexpr int SIGN_TO_E = WRITTEN_E + 1;
constexpr int SIGN_TO_EXPONENT_SIGN = WRITTEN_SIGN + 1;

struct WrittenNumber {
    Extended value = 0;     // the number, the exponent applied
    Extended factor = 0;    // 10 to the exponent
    int exponentDigits = 0; // the exponent's four digits as an integer, without its sign
};

// The number in that form whose first digit is at `position` of `text` (a line of
// LINE_END + 1 bytes), with a first digit that is no zero, directly followed by the end,
// ")" or a sign, and an exponent that cannot bring it near the limits. False for every
// other text: the steps must read it.
bool readWrittenNumber(const std::uint8_t* text, int position, WrittenNumber& out);

// The number of that form whose digits d0 .. d14 are `digits` as one number, and whose
// exponent is "E", a "-" where `negativeExponent` (else a "+"), and the four digits of
// `exponentDigits`: the value and fields readWrittenNumber gives for that text, by the same
// arithmetic, with no text. False where it would refuse that text: the first digit 0, an
// exponent near the limits.
bool readWrittenDigits(std::uint64_t digits, bool negativeExponent, int exponentDigits,
                       WrittenNumber& out);

// A number of plain digits at `position`, perhaps with a point and more digits, directly
// followed by the end, ")" or a sign: no blank, comment or exponent in it, no leading zero
// before another digit, at most 18 digits before the point. `end` is where its follower
// stands. False for every other text.
bool readPlainNumber(const std::uint8_t* text, int position, int& end, Extended& value);

} // namespace eval
