// The two forms of number that are read in one go, without the scan's steps: the program's
// own written-back form and a plain decimal. The value only, from the text alone: the
// reader of a series and the shortcut pass over a written value share them, so that both
// reach the same value by the same arithmetic.
#pragma once

#include "eval/fraction_digits.h"
#include "eval/powers_of_ten.h"
#include "extended.h"

#include <array>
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

// Exponents up to this, with a mantissa within 10^+-100, cannot bring a number near the
// limits of the range.
constexpr int SAFE_WRITTEN_EXPONENT = 4700;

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

// The value of the written form from its parts: the first digit, the first four digits
// after the point as one number (the table's sum), the float values of the ten after them
// by `digitAt` (0 .. 9), and the exponent. The one arithmetic of both readers of the form:
// the table, then the steps in order, then the factor.
template <class DigitAt>
[[gnu::always_inline]] inline void writtenValue(int first, int prefix, DigitAt digitAt,
                                                bool negativeExponent, int exponentDigits,
                                                WrittenNumber& out) {
    // The scale of the digit after the prefix's is 10^(PREFIX_DIGITS + 1), 10^14 at most.
    static_assert(WRITTEN_E - WRITTEN_FRACTION < EXACT_DOUBLE_POWERS);
    // The factor first: a call after the steps would hold their sum in memory across it.
    const Extended factor = powerOfTen(negativeExponent, exponentDigits);
    Extended fraction = prefixFraction(PREFIX_DIGITS, prefix);
#pragma GCC unroll 10
    for (int i = 0; i < WRITTEN_E - WRITTEN_FRACTION - PREFIX_DIGITS; ++i)
        fraction = addFractionDigitValueAt(fraction, PREFIX_DIGITS + 1 + i, digitAt(i));
    out.exponentDigits = exponentDigits;
    out.factor = factor;
    out.value = (static_cast<Extended>(first) + fraction) * factor;
}

// The written form's digits d0 .. d14 as one number, split as its text holds them.
constexpr std::uint64_t FIRST_DIGIT_SCALE = 100000000000000; // 10^14
constexpr std::uint64_t STEP_DIGITS_SCALE = 10000000000;     // 10^10: the digits of the steps
constexpr std::uint32_t HALF_STEP_SCALE = 100000;            // 10^5: half of them
// The float value of each digit, as the text reader takes it from the character.
constexpr std::array<float, 10> DIGIT_VALUES = [] {
    std::array<float, 10> v{};
    for (std::size_t d = 0; d < v.size(); ++d)
        v[d] = DIGIT_CHAR_VALUES['0' + d];
    return v;
}();

// readWrittenDigits, inline where a value goes from one level to the next in registers.
[[gnu::always_inline]] inline bool writtenDigitsAt(std::uint64_t digits, bool negativeExponent,
                                                   int exponentDigits, WrittenNumber& out) {
    // The text reader's refusals that a text made from digits can meet: a first digit 0
    // (the value 0) and an exponent near the limits.
    if (digits < FIRST_DIGIT_SCALE || exponentDigits > SAFE_WRITTEN_EXPONENT) return false;
    const std::uint64_t rest = digits % FIRST_DIGIT_SCALE;
    const std::uint64_t steps = rest % STEP_DIGITS_SCALE;
    // Two halves of five digits, each in 32 bits, whose digits do not wait for each other.
    const auto high = static_cast<std::uint32_t>(steps / HALF_STEP_SCALE);
    const auto low = static_cast<std::uint32_t>(steps % HALF_STEP_SCALE);
    constexpr std::array<std::uint32_t, 5> PLACE = {10000, 1000, 100, 10, 1};
    writtenValue(
        static_cast<int>(digits / FIRST_DIGIT_SCALE), static_cast<int>(rest / STEP_DIGITS_SCALE),
        [high, low, &PLACE](int i) {
            const std::uint32_t half = i < 5 ? high : low;
            return DIGIT_VALUES[half / PLACE[static_cast<std::size_t>(i % 5)] % 10];
        },
        negativeExponent, exponentDigits, out);
    return true;
}

} // namespace eval
