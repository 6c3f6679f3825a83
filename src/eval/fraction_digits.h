// The fraction after a point, as the number reader sums it digit by digit: one rounded
// step per digit, and a table of the sums of the first few digits that those same steps
// filled in.
#pragma once

#include "extended.h"

namespace eval {

// The step of one digit: F := (d + scale x F) / scale, then the scale is ten times more.
inline Extended addFractionDigit(Extended fraction, Extended scale, int digit) {
    return (static_cast<Extended>(digit) + scale * fraction) / scale;
}

// The first digits after a point that the table covers.
constexpr int PREFIX_DIGITS = 4;

// F after the steps of the first `count` digits after the point (1..PREFIX_DIGITS), whose
// value as an integer is `digits` (leading zeros included: "05" is 5 with count 2).
Extended prefixFraction(int count, int digits);
// The scale after those steps: 10^(count + 1), exact.
Extended prefixScale(int count);

} // namespace eval
