// The factor of a number's exponent: the value of the exponent text "1E", a sign and four
// digits, as the standard text-to-number conversion gives it.
#pragma once

#include "extended.h"

namespace eval {

constexpr int EXPONENT_TEXT_DIGITS = 4;
constexpr int EXPONENT_TEXT_MAX = 9999;

// 10^exponent (10^-exponent when `negative`) to the nearest, for 0 <= exponent <= 9999:
// 0 below the smallest subnormal, infinity above the largest value, the value strtold
// gives for "1E+0012" or "1E-0012" everywhere. Where one exact power of ten, or one
// operation on exact powers, gives it, it is taken from a table; elsewhere from strtold.
Extended powerOfTen(bool negative, int exponent);

} // namespace eval
