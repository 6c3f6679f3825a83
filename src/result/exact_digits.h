// The 18 significant decimal digits of an Extended value, to the nearest, from which the
// exponential text takes its 15 by one further rounding. They are worked out exactly from
// the value's 64-bit mantissa and binary exponent with integer arithmetic; only values of
// very large or very small magnitude, which would need longer integers than the fixed ones
// here, go through the C library's "%.17Le" instead. Both give the same digits: the library
// also rounds the exact value to the nearest, a tie to the even digit.
#pragma once

#include "extended.h"

#include <cstdint>

namespace result {

constexpr int NEAREST_DIGITS = 18;
constexpr std::uint64_t LOWEST_18_DIGITS = 100000000000000000ULL; // 10^17
// The decimal exponents (of the first significant digit) that the exact path covers.
constexpr int EXACT_DECADE_MIN = -400;
constexpr int EXACT_DECADE_MAX = 400;

// value = digits x 10^(exponent - 17), to the nearest; 10^17 <= digits < 10^18.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The digits of the magnitude of a finite `value` (its sign is not looked at); false when
// its decimal exponent lies outside EXACT_DECADE_MIN..EXACT_DECADE_MAX. The mantissa and
// exponent are read from the value's bytes where it lies: from a value stored a while ago
// they cost no wait for an 80-bit store to reach the integer loads, as a copy just made
// would.
bool exactDigits(const Extended& value, DecimalDigits& out);

// The same digits as the C library prints them with "%.17Le".
DecimalDigits printedDigits(Extended magnitude);

} // namespace result
