// The range guard of a product or quotient of two terms, and its value where the guard
// has nothing to refuse: the series and the shortcut pass over a written value share them.
#pragma once

#include "extended.h"

#include <cmath>

namespace eval {

// Two magnitudes whose logarithms cannot add up to +-11282.7: 2 x ln(10^2400) is 11052.
constexpr Extended MODERATE = 1e2400L;
inline bool bothModerate(Extended x, Extended y) {
    return x <= MODERATE && y <= MODERATE && x >= 1 / MODERATE && y >= 1 / MODERATE;
}

// True where multiplyTerms (or divideTerms) of these two values can report nothing.
inline bool combinationCannotFail(Extended a, Extended b, bool divide) {
    const Extended x = fabsl(a);
    const Extended y = fabsl(b);
    if (divide) return y != 0 && (x == 0 || bothModerate(x, y));
    return x == 0 || y == 0 || bothModerate(x, y);
}

// The product (or quotient) where combinationCannotFail holds: a plain 0 for a zero
// operand, whatever the signs, and else the rounded product or quotient.
inline Extended combinedTerms(Extended a, Extended b, bool divide) {
    if (divide) return a == 0 ? 0 : a / b;
    return (a == 0 || b == 0) ? 0 : a * b;
}

} // namespace eval
