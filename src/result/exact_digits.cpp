#include "result/exact_digits.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

namespace result {
namespace {

__extension__ typedef unsigned __int128 Wide64x2;

static_assert(std::endian::native == std::endian::little,
              "the mantissa is read from the low eight bytes of the value");

constexpr int MANTISSA_BITS = 64;
constexpr int EXPONENT_BIAS = 16383;
constexpr int EXPONENT_MASK = 0x7fff;
constexpr std::uint64_t HIGHEST_18_DIGITS = 10 * LOWEST_18_DIGITS; // 10^18, just past them
// floor(b x log10 2) as (b x LOG10_2_SCALED) >> 32, to within one for every binary exponent.
constexpr std::int64_t LOG10_2_SCALED = 1292913986;
constexpr int LOG10_2_SHIFT = 32;

// The largest power of five in one word, and all below it.
constexpr int FIVE_STEP = 27;
constexpr std::array<std::uint64_t, FIVE_STEP + 1> POWERS_OF_FIVE = [] {
    std::array<std::uint64_t, FIVE_STEP + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= FIVE_STEP; ++i)
        p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i - 1)] * 5;
    return p;
}();

// Words enough for the decades EXACT_DECADE_MIN..MAX with one to spare on either side:
// m x 5^418 takes 1035 bits, m x 2^889 before its division by 5^384 takes 953.
constexpr int WORDS = 18;

// An unsigned integer of up to WORDS words, least significant first; `used` >= 1.
struct LongInteger {
    std::array<std::uint64_t, WORDS> word; // only the first `used` hold anything
    int used = 1;
};

void trim(LongInteger& a) {
    while (a.used > 1 && a.word[static_cast<std::size_t>(a.used - 1)] == 0)
        --a.used;
}

bool multiply(LongInteger& a, std::uint64_t factor) {
    Wide64x2 carry = 0;
    for (int i = 0; i < a.used; ++i) {
        auto& w = a.word[static_cast<std::size_t>(i)];
        carry += static_cast<Wide64x2>(w) * factor;
        w = static_cast<std::uint64_t>(carry);
        carry >>= MANTISSA_BITS;
    }
    if (carry == 0) return true;
    if (a.used == WORDS) return false;
    a.word[static_cast<std::size_t>(a.used++)] = static_cast<std::uint64_t>(carry);
    return true;
}

// a = floor(a / divisor); true when something was left over.
bool divide(LongInteger& a, std::uint64_t divisor) {
    std::uint64_t rest = 0;
    for (int i = a.used - 1; i >= 0; --i) {
        auto& w = a.word[static_cast<std::size_t>(i)];
        Wide64x2 current = (static_cast<Wide64x2>(rest) << MANTISSA_BITS) | w;
        auto quotient = static_cast<std::uint64_t>(current / divisor);
        rest = static_cast<std::uint64_t>(current - static_cast<Wide64x2>(quotient) * divisor);
        w = quotient;
    }
    trim(a);
    return rest != 0;
}

bool shiftLeft(LongInteger& a, int bits) {
    const int words = bits / MANTISSA_BITS;
    const int rest = bits % MANTISSA_BITS;
    if (a.used + words + 1 > WORDS) return false;
    a.word[static_cast<std::size_t>(a.used + words)] = 0;
    for (int i = a.used - 1; i >= 0; --i) {
        std::uint64_t w = a.word[static_cast<std::size_t>(i)];
        if (rest != 0)
            a.word[static_cast<std::size_t>(i + words + 1)] |= w >> (MANTISSA_BITS - rest);
        a.word[static_cast<std::size_t>(i + words)] = w << rest;
    }
    for (int i = 0; i < words; ++i)
        a.word[static_cast<std::size_t>(i)] = 0;
    a.used += words + 1;
    trim(a);
    return true;
}

// a = floor(a / 2^bits); true when a bit that was not zero was dropped.
bool shiftRight(LongInteger& a, int bits) {
    const int words = bits / MANTISSA_BITS;
    const int rest = bits % MANTISSA_BITS;
    bool dropped = false;
    for (int i = 0; i < words && i < a.used; ++i)
        dropped |= a.word[static_cast<std::size_t>(i)] != 0;
    if (words >= a.used) {
        a.word[0] = 0;
        a.used = 1;
        return dropped;
    }
    if (rest != 0)
        dropped |= (a.word[static_cast<std::size_t>(words)] << (MANTISSA_BITS - rest)) != 0;
    const int left = a.used - words;
    for (int i = 0; i < left; ++i) {
        std::uint64_t w = a.word[static_cast<std::size_t>(i + words)] >> rest;
        if (rest != 0 && i + words + 1 < a.used)
            w |= a.word[static_cast<std::size_t>(i + words + 1)] << (MANTISSA_BITS - rest);
        a.word[static_cast<std::size_t>(i)] = w;
    }
    a.used = left;
    trim(a);
    return dropped;
}

bool multiplyByFive(LongInteger& a, int power) {
    for (; power >= FIVE_STEP; power -= FIVE_STEP)
        if (!multiply(a, POWERS_OF_FIVE[FIVE_STEP])) return false;
    return power == 0 || multiply(a, POWERS_OF_FIVE[static_cast<std::size_t>(power)]);
}

bool divideByFive(LongInteger& a, int power) {
    bool dropped = false;
    for (; power >= FIVE_STEP; power -= FIVE_STEP)
        dropped |= divide(a, POWERS_OF_FIVE[FIVE_STEP]);
    if (power > 0) dropped |= divide(a, POWERS_OF_FIVE[static_cast<std::size_t>(power)]);
    return dropped;
}

// floor(2 x mantissa x 2^binary x 10^decimal) into `a`; `dropped` says whether that floor
// dropped anything. Whole divisions in turn give the floor of the whole quotient, and
// leave nothing over only when none of them did.
bool doubledScaled(std::uint64_t mantissa, int binary, int decimal, LongInteger& a, bool& dropped) {
    a.word[0] = mantissa;
    a.used = 1;
    dropped = false;
    if (decimal > 0 && !multiplyByFive(a, decimal)) return false;
    const int shift = binary + 1 + decimal; // 10^decimal = 5^decimal x 2^decimal
    if (shift >= 0) {
        if (!shiftLeft(a, shift)) return false;
    } else {
        dropped = shiftRight(a, -shift);
    }
    if (decimal < 0) dropped |= divideByFive(a, -decimal);
    return true;
}

// The 18 digits from twice the scaled value: `digits` its half, `half` its last bit,
// `dropped` whether anything was cut below that. Ties go to the even digits, as glibc's
// printf rounds; a carry into a nineteenth digit moves the decade on. False where the
// decade is past the exact range.
bool roundedDigits(std::uint64_t digits, bool half, bool dropped, int decade, DecimalDigits& out) {
    // Added, not branched on: the half is there as often as not, and a wrong guess holds up
    // whatever waits for the digits.
    digits += static_cast<std::uint64_t>(half & (dropped | ((digits & 1) != 0)));
    if (digits == HIGHEST_18_DIGITS) {
        digits = LOWEST_18_DIGITS;
        ++decade;
    }
    if (decade < EXACT_DECADE_MIN || decade > EXACT_DECADE_MAX) return false;
    out.digits = digits;
    out.exponent = decade;
    return true;
}

// The decades whose scale 10^(17 - decade) is 5^k x 2^k with 5^k in one word: the
// mantissa times 5^k is exact in two words, and the power of two is a shift.
constexpr int FAST_DECIMAL_MAX = FIVE_STEP;
constexpr int WIDE_BITS = 2 * MANTISSA_BITS;

// The digits of exactDigits for the everyday values (between about 10^-10 and 10^17),
// worked out in two words the same way: false where it does not reach, and where
// exactDigits would give up, so that exactDigits decides those itself.
bool twoWordDigits(std::uint64_t mantissa, int binary, int decade, DecimalDigits& out) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // doubledScaled with decimal = 17 - decade; a quotient that comes out a digit too
        // long is worked out again one decade on, which is the floor of its tenth, and
        // leaves something over exactly when the tenth does.
        Wide64x2 doubled = 0;
        bool dropped = false;
        for (int again = 0; again < 2; ++again) {
            const int decimal = NEAREST_DIGITS - 1 - decade;
            const int shift = binary + 1 + decimal;
            if (decimal < 0 || decimal > FAST_DECIMAL_MAX || shift >= 0 || shift <= -WIDE_BITS)
                return false;
            const Wide64x2 scaled =
                static_cast<Wide64x2>(mantissa) * POWERS_OF_FIVE[static_cast<std::size_t>(decimal)];
            doubled = scaled >> -shift;
            dropped = (scaled & ((static_cast<Wide64x2>(1) << -shift) - 1)) != 0;
            if (doubled < 2 * HIGHEST_18_DIGITS) break;
            if (again == 1) return false;
            ++decade;
        }
        if (doubled < 2 * LOWEST_18_DIGITS) {
            --decade;
            continue;
        }
        return roundedDigits(static_cast<std::uint64_t>(doubled >> 1), (doubled & 1) != 0, dropped,
                             decade, out);
    }
    return false;
}

} // namespace

bool exactDigits(const Extended& value, DecimalDigits& out) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof mantissa,
                sizeof signAndExponent);
    if (mantissa == 0) return false;
    const int biased = signAndExponent & EXPONENT_MASK;
    // A subnormal has the exponent of the smallest normal value; its mantissa is smaller.
    const int binary = (biased == 0 ? 1 : biased) - EXPONENT_BIAS - (MANTISSA_BITS - 1);
    const int log2 = binary + (MANTISSA_BITS - 1) - std::countl_zero(mantissa);
    int decade = static_cast<int>((log2 * LOG10_2_SCALED) >> LOG10_2_SHIFT);
    if (decade < EXACT_DECADE_MIN - 2 || decade > EXACT_DECADE_MAX + 2) return false;
    if (twoWordDigits(mantissa, binary, decade, out)) return true;

    // The estimate is the decade of the value's power of two, so the value lies in it or
    // in the next one; in the next, one digit too many is worked out and divided off.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LongInteger doubled;
        bool dropped = false;
        if (!doubledScaled(mantissa, binary, NEAREST_DIGITS - 1 - decade, doubled, dropped))
            return false;
        if (doubled.used > 1 || doubled.word[0] >= 2 * HIGHEST_18_DIGITS) {
            dropped |= divide(doubled, 10);
            ++decade;
        }
        if (doubled.used > 1 || doubled.word[0] >= 2 * HIGHEST_18_DIGITS)
            return false; // not reached: the estimate is never two decades low
        if (doubled.word[0] < 2 * LOWEST_18_DIGITS) {
            --decade; // an estimate one too high, which the scaled constant may give
            continue;
        }
        return roundedDigits(doubled.word[0] >> 1, (doubled.word[0] & 1) != 0, dropped, decade,
                             out);
    }
    return false;
}

DecimalDigits printedDigits(Extended magnitude) {
    char text[48];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    // "d.ddddddddddddddddde+x": the first digit, the point, 17 digits, the exponent.
    DecimalDigits d;
    const char* p = text;
    d.digits = static_cast<std::uint64_t>(*p++ - '0');
    ++p;
    for (int i = 1; i < NEAREST_DIGITS; ++i)
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    ++p; // 'e'
    const bool negative = *p++ == '-';
    int exponent = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
    return d;
}

} // namespace result
