// The fraction after a point, as the number reader sums it digit by digit: one rounded
// step per digit, and a table of the sums of the first few digits that those same steps
// filled in.
#pragma once

#include "extended.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace eval {

// The step of one digit: F := (d + scale x F) / scale, then the scale is ten times more.
inline Extended addFractionDigit(Extended fraction, Extended scale, int digit) {
    return (static_cast<Extended>(digit) + scale * fraction) / scale;
}

// The powers of ten that a double holds exactly, and the digits as floats: where a step's
// scale is one of them, it and its digit are read from memory as the same values, and the
// operations can take them from there.
constexpr int EXACT_DOUBLE_POWERS = 23; // 10^0 .. 10^22
constexpr std::array<double, EXACT_DOUBLE_POWERS> DOUBLE_POWERS = [] {
    std::array<double, EXACT_DOUBLE_POWERS> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();
// Indexed by the digit's character itself, so that no subtraction comes first.
constexpr std::array<float, '9' + 1> DIGIT_CHAR_VALUES = [] {
    std::array<float, '9' + 1> v{};
    for (int d = 0; d <= 9; ++d)
        v[static_cast<std::size_t>('0' + d)] = static_cast<float>(d);
    return v;
}();

// addFractionDigit with the scale 10^power (power < EXACT_DOUBLE_POWERS), for a digit
// given as its float value: the one arithmetic of a digit read from text and of one
// taken from an integer.
inline Extended addFractionDigitValueAt(Extended fraction, int power, float digit) {
    const Extended scale = DOUBLE_POWERS[static_cast<std::size_t>(power)];
    return (static_cast<Extended>(digit) + scale * fraction) / scale;
}

// ... for the digit whose character is `digit` ('0'..'9').
inline Extended addFractionDigitAt(Extended fraction, int power, std::uint8_t digit) {
    return addFractionDigitValueAt(fraction, power, DIGIT_CHAR_VALUES[digit]);
}

// The first digits after a point that the table covers.
constexpr int PREFIX_DIGITS = 4;

namespace prefix {

constexpr std::array<int, PREFIX_DIGITS + 2> POWERS = [] {
    std::array<int, PREFIX_DIGITS + 2> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Where the sums of each length begin: those of one digit, then of two, ...
constexpr std::array<int, PREFIX_DIGITS + 1> FIRST = [] {
    std::array<int, PREFIX_DIGITS + 1> f{};
    for (std::size_t count = 2; count < f.size(); ++count)
        f[count] = f[count - 1] + POWERS[count - 1];
    return f;
}();

constexpr std::size_t SUMS = (POWERS[PREFIX_DIGITS + 1] - 10) / 9;
using Sums = std::array<Extended, SUMS>;

// Filled at run time by the steps themselves, so that every entry is the value those
// steps give; the first fraction read fills it, so a run that reads none never pays.
const Sums& fill();
extern const Sums* sums; // null until filled

} // namespace prefix

// F after the steps of the first `count` digits after the point (1..PREFIX_DIGITS), whose
// value as an integer is `digits` (leading zeros included: "05" is 5 with count 2).
// Inline: a number's reading is mostly this and the steps after it.
inline Extended prefixFraction(int count, int digits) {
    const prefix::Sums& s = prefix::sums != nullptr ? *prefix::sums : prefix::fill();
    return s[static_cast<std::size_t>(prefix::FIRST[static_cast<std::size_t>(count)] + digits)];
}

// The scale after those steps: 10^(count + 1), exact.
constexpr Extended prefixScale(int count) {
    return static_cast<Extended>(prefix::POWERS[static_cast<std::size_t>(count + 1)]);
}

} // namespace eval
