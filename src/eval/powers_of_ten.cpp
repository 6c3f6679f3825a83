#include "eval/powers_of_ten.h"

#include <array>
#include <cstdlib>

namespace eval {
namespace {

// 10^0 .. 10^27 hold exactly in 64 mantissa bits (5^27 < 2^63).
constexpr int EXACT_POWERS = 28;
constexpr std::array<Extended, EXACT_POWERS> EXACT = [] {
    std::array<Extended, EXACT_POWERS> p{};
    Extended v = 1;
    for (auto& power : p) {
        power = v;
        v *= 10;
    }
    return p;
}();
constexpr int LAST_EXACT = EXACT_POWERS - 1;

Extended converted(bool negative, int exponent) {
    // "1E", the sign and four digits, as the reader has always converted them.
    char text[] = "1E+0000";
    text[2] = negative ? '-' : '+';
    for (int i = 2 + EXPONENT_TEXT_DIGITS; i > 2; --i) {
        text[i] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    }
    return std::strtold(text, nullptr);
}

} // namespace

Extended powerOfTen(bool negative, int exponent) {
    // One correctly rounded operation on exact operands is the nearest value of the
    // exact result, which is what strtold gives.
    if (negative) {
        if (exponent <= LAST_EXACT) return 1 / EXACT[static_cast<std::size_t>(exponent)];
    } else if (exponent <= LAST_EXACT) {
        return EXACT[static_cast<std::size_t>(exponent)];
    } else if (exponent <= 2 * LAST_EXACT) {
        return EXACT[LAST_EXACT] * EXACT[static_cast<std::size_t>(exponent - LAST_EXACT)];
    }
    return converted(negative, exponent);
}

} // namespace eval
