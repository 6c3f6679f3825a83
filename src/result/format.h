// Turning an Extended value into text: the fixed 23-character exponential form, and the
// result text that replaces the working line (decimal under the result options, or the
// exponential text). Decimal digits beyond the requested count are cut, never rounded:
// the decimal text only moves the digits and the point of the exponential text.
// Everything here works in fixed buffers; nothing allocates.
#pragma once

#include "extended.h"
#include "result/result_state.h"

#include <array>
#include <cstdint>

namespace result {

// Magnitudes shown in decimal form lie strictly between these two (0 is decimal too).
constexpr Extended DECIMAL_UPPER_BOUND = 1e15L;
constexpr Extended DECIMAL_LOWER_BOUND = 1e-15L;
// The shape check of an exponential text standing in a page of the working line.
constexpr int SHAPE_DIGIT_LIMIT = 62;    // the first digit stands within these positions
constexpr int SHAPE_EXPONENT_LIMIT = 66; // and the "E" within these
constexpr int SHAPE_MANTISSA_GAP = 15;   // the point and 14 digits between them
constexpr int EXPONENT_DIGITS = 4;

// A text of at most 73 characters: position p is chars[p - 1]; the positions after the
// text hold 0, as the working line's positions after its end mark do.
struct ResultBuffer {
    std::array<char, RESULT_TEXT_LENGTH + 1> chars{};
    int length = 0;
};

// " 1.23450000000000E+0003": 15 significant digits, rounded once.
void exponentialText(const Extended& value, char (&out)[EXPONENTIAL_LENGTH]);

// What that text holds as numbers: d0 .. d14 as one number and the decimal exponent.
struct TextDigits {
    std::uint64_t digits = 0; // 10^14 <= digits < 10^15; 0 only for the value 0 (-0 too)
    int exponent = 0;
    bool operator==(const TextDigits&) const = default;
};
// The digits of the text of a finite `value` (its sign aside), worked out as exponentialText
// works them out, for a reader that would otherwise write the text only to read it back.
// False for a value that is not finite.
bool textDigits(const Extended& value, TextDigits& out);

struct ShapeCheck {
    bool ok = false;
    int failPosition = 0; // the position at which the check stopped, less one
};
// Whether `text` is a well-formed exponential text. Only a value that is not finite
// (an infinity or a not-a-number) produces a text that fails.
ShapeCheck checkExponentialShape(const ResultBuffer& text);

// The result text of `value` whose exponential text is `exponential` (already checked).
void buildResultText(const ResultState& options, Extended value, const ResultBuffer& exponential,
                     ResultBuffer& out);

struct FormatOutcome {
    bool ok = false;      // false: the value has no text form (not finite)
    int failPosition = 0; // text position at which the shape check stopped, less one
    ResultBuffer exponential;
    ResultBuffer resultText; // the exponential text again when ok is false
};

// Both texts of `value` under the result options.
FormatOutcome formatResult(const ResultState& options, Extended value);

// Inserts the digit-group blanks into a decimal result text (sign in position 1, first
// digit in position 2); never applied to an exponential text.
void groupDigits(ResultBuffer& text);

} // namespace result
