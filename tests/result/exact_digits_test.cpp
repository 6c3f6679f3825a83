// The exponential text from exactly computed digits against the text that "%.17Le" and one
// rounding on the 16th digit gave before: the same 23 characters for every value, and the
// same 18 digits wherever the exact path reaches. The values are those where a rounding
// slip would show: ties and near ties of the 18th and of the 16th digit, every power of ten
// and of two, integers, the extremes and subnormals, and random bit patterns over the
// whole range; each also negated.
#include "result/exact_digits.h"
#include "result/format.h"
#include "support/sample_share.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

using testing_support::samples;
constexpr int SHARE = testing_support::SAMPLE_SHARE;

// What the program made before, through the C library: the reference. The text is made
// from "%.17Le" exactly as it was; the 18 digits are read from the same printing.
struct Printed {
    std::string text;
    result::DecimalDigits digits;
};

Printed printed(Extended value) {
    char out[result::EXPONENTIAL_LENGTH];
    for (char& c : out)
        c = ' ';
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.17Le", value);
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    char digits[18];
    digits[0] = *p++;
    ++p; // the point
    for (int i = 1; i < 18; ++i)
        digits[i] = *p++;
    ++p; // 'e'
    int exponent = std::atoi(p);
    Printed r;
    r.digits.digits = std::strtoull(std::string(digits, 18).c_str(), nullptr, 10);
    r.digits.exponent = exponent;
    if (digits[0] == '0') {
        exponent = 0;
        negative = false; // -0 shows as 0
    } else if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    out[0] = negative ? '-' : ' ';
    out[1] = digits[0];
    out[2] = '.';
    for (int i = 1; i < 15; ++i)
        out[2 + i] = digits[i];
    out[17] = 'E';
    out[18] = exponent < 0 ? '-' : '+';
    int x = exponent < 0 ? -exponent : exponent;
    for (int i = 22; i >= 19; --i) {
        out[i] = static_cast<char>('0' + x % 10);
        x /= 10;
    }
    r.text = std::string(out, result::EXPONENTIAL_LENGTH);
    return r;
}

std::string exponentialText(Extended value) {
    char out[result::EXPONENTIAL_LENGTH];
    result::exponentialText(value, out);
    return std::string(out, result::EXPONENTIAL_LENGTH);
}

std::string show(Extended value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg (%La)", value, value);
    return buf;
}

// A value from its 64-bit mantissa and its 15-bit biased exponent, with the sign clear.
Extended fromBits(std::uint64_t mantissa, int biasedExponent) {
    unsigned char bytes[sizeof(Extended)] = {};
    auto field = static_cast<std::uint16_t>(biasedExponent);
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &field, sizeof field);
    Extended v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

Extended fromText(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// Compares every value given and keeps the first few differences for the report. The
// negated value is compared with the reference one time in NEGATED_SHARE, and otherwise
// with the text of the value itself.
constexpr long NEGATED_SHARE = 16;

class Comparison {
  public:
    void check(Extended value) {
        if (!std::isfinite(value)) return;
        const Printed before = printed(value);
        const std::string now = exponentialText(value);
        if (now != before.text) note(value, "text \"" + now + "\" printed \"" + before.text + "\"");
        const std::string negated = exponentialText(-value);
        std::string expected = now;
        if (checked_ % NEGATED_SHARE == 0)
            expected = printed(-value).text;
        else if (value != 0)
            expected[0] = now[0] == '-' ? ' ' : '-';
        if (negated != expected)
            note(-value, "text \"" + negated + "\" printed \"" + expected + "\"");
        ++checked_;
        if (value == 0) return;
        result::DecimalDigits exact;
        const bool reached = result::exactDigits(std::fabs(value), exact);
        const result::DecimalDigits& digits = before.digits;
        const bool inReach = digits.exponent >= result::EXACT_DECADE_MIN &&
                             digits.exponent <= result::EXACT_DECADE_MAX;
        if (reached != inReach)
            note(value, reached ? "exact path outside its decades" : "exact path refused");
        if (!reached) return;
        ++exact_;
        if (exact.digits != digits.digits || exact.exponent != digits.exponent)
            note(value, "18 digits " + std::to_string(exact.digits) + "e" +
                            std::to_string(exact.exponent) + " printed " +
                            std::to_string(digits.digits) + "e" + std::to_string(digits.exponent));
    }
    // The value and its neighbours up to `steps` representable values away on either side.
    void checkAround(Extended value, int steps) {
        check(value);
        Extended below = value, above = value;
        for (int i = 0; i < steps; ++i) {
            below = std::nextafter(below, -LDBL_MAX);
            above = std::nextafter(above, LDBL_MAX);
            check(below);
            check(above);
        }
    }
    void expectClean(long minimumExact) const {
        EXPECT_EQ(differences_, 0) << firstDifferences_;
        EXPECT_GE(exact_, minimumExact) << "of " << checked_ << " values";
    }

  private:
    void note(Extended value, const std::string& what) {
        if (++differences_ <= 10) firstDifferences_ += show(value) + ": " + what + "\n";
    }
    long checked_ = 0;
    long exact_ = 0;
    long differences_ = 0;
    std::string firstDifferences_;
};

std::uint64_t below(std::mt19937_64& random, std::uint64_t limit) { return random() % limit; }

constexpr std::uint64_t TEN_17 = result::LOWEST_18_DIGITS;
constexpr int TOP_BIT = 63;
constexpr int EXPONENT_FIELD_MAX = 0x7ffe; // the largest of a finite value
constexpr int EXPONENT_BIAS = 16383;
constexpr int BINARY_EXPONENT_MIN = -16445; // of the smallest subnormal
constexpr int BINARY_EXPONENT_MAX = 16383;
constexpr int DECIMAL_EXPONENT_MIN = -4950; // the powers of ten that are not 0
constexpr int DECIMAL_EXPONENT_MAX = 4932;

// Outside the exact path's decades the digits come from the same printing as before, and
// printing is slow there: fewer samples, which still cover every kind of value.
TEST(ExactDigits, RandomBitPatternsOverTheWholeRange) {
    std::mt19937_64 random(20261222);
    Comparison c;
    for (int i = 0; i < samples(40000); ++i) {
        const int field = static_cast<int>(below(random, EXPONENT_FIELD_MAX + 1));
        std::uint64_t mantissa = random();
        // Normal values have the integer bit set, subnormals clear.
        if (field == 0)
            mantissa &= ~(1ULL << TOP_BIT);
        else
            mantissa |= 1ULL << TOP_BIT;
        c.check(fromBits(mantissa, field));
    }
    c.expectClean(samples(40000) / 20);
}

TEST(ExactDigits, RandomValuesInTheDecadesOfTheExactPath) {
    std::mt19937_64 random(4711);
    Comparison c;
    // 2^-1328 .. 2^1332 lie within 10^-400 .. 10^401.
    const int low = EXPONENT_BIAS - 1328;
    const int span = 1332 + 1328;
    for (int i = 0; i < samples(500000); ++i) {
        const int field = low + static_cast<int>(below(random, span));
        c.check(fromBits(random() | 1ULL << TOP_BIT, field));
    }
    c.expectClean(samples(500000));
}

TEST(ExactDigits, TiesOfTheEighteenthDigit) {
    std::mt19937_64 random(1);
    Comparison c;
    // The only values halfway between two 18-digit decimals: 19-digit integers that end
    // in 5 (below 2^64), and 18-digit integers and a half. Both parities of the 18th
    // digit, and the neighbours, which must round away from the tie.
    for (int i = 0; i < samples(100000); ++i) {
        std::uint64_t d = TEN_17 + below(random, 9 * TEN_17);
        c.checkAround(static_cast<Extended>(d) + 0.5L, 1);
        std::uint64_t small = TEN_17 + below(random, 18446744073709551615ULL / 10 - TEN_17);
        c.checkAround(static_cast<Extended>(small * 10 + 5), 1);
    }
    c.expectClean(samples(100000) * 6);
}

// The value nearest to d.ddddddddddddddddd5 x 10^k, and two on either side of it.
void nearTies(Comparison& c, std::mt19937_64& random, int count, int lowest, int highest) {
    for (int i = 0; i < count; ++i) {
        const std::string d = std::to_string(TEN_17 + below(random, 9 * TEN_17));
        const int k = lowest + static_cast<int>(below(random, highest - lowest + 1));
        c.checkAround(fromText(d.substr(0, 1) + "." + d.substr(1) + "5e" + std::to_string(k)), 2);
    }
}

TEST(ExactDigits, NearTiesOfTheEighteenthDigitInEveryDecade) {
    std::mt19937_64 random(2);
    Comparison c;
    nearTies(c, random, samples(80000), result::EXACT_DECADE_MIN, result::EXACT_DECADE_MAX - 1);
    // Two below the last nonzero power of ten and one below the largest value.
    nearTies(c, random, samples(4000), DECIMAL_EXPONENT_MIN + 2, DECIMAL_EXPONENT_MAX - 1);
    c.expectClean(samples(80000) * 5);
}

TEST(ExactDigits, TiesOfTheSixteenthDigitAndTheCarryOutOfTheFirst) {
    std::mt19937_64 random(3);
    Comparison c;
    const char* const tails[] = {"500", "499", "501", "000", "999"};
    for (int i = 0; i < samples(30000); ++i) {
        // 15 digits, or 15 nines whose rounding carries out of the first digit.
        std::string d = i % 8 == 0
                            ? std::string(15, '9')
                            : std::to_string(TEN_17 / 1000 + below(random, 9 * TEN_17 / 1000));
        const int decade = static_cast<int>(below(random, 2 * result::EXACT_DECADE_MAX + 1)) -
                           result::EXACT_DECADE_MAX;
        for (const char* tail : tails)
            c.checkAround(
                fromText(d.substr(0, 1) + "." + d.substr(1) + tail + "e" + std::to_string(decade)),
                1);
    }
    c.expectClean(samples(30000) * 14);
}

TEST(ExactDigits, EveryPowerOfTenAndOfTwo) {
    Comparison c;
    for (int k = DECIMAL_EXPONENT_MIN; k <= DECIMAL_EXPONENT_MAX; ++k)
        c.checkAround(fromText("1e" + std::to_string(k)), 1);
    // Every power of two in the exact path's decades, one in seven elsewhere.
    for (int b = BINARY_EXPONENT_MIN; b <= BINARY_EXPONENT_MAX;) {
        c.check(std::ldexp(1.0L, b));
        b += (b >= -1330 && b <= 1335 ? 1 : 7) * SHARE;
    }
    c.expectClean(3 * (2 * result::EXACT_DECADE_MAX + 1) + 2600 / SHARE);
}

TEST(ExactDigits, IntegersExtremesAndSubnormals) {
    std::mt19937_64 random(5);
    Comparison c;
    for (int n = 0; n <= samples(200000); ++n)
        c.check(static_cast<Extended>(n));
    for (int i = 0; i < samples(200000); ++i)
        c.check(static_cast<Extended>(random() >> below(random, 64)));
    for (std::uint64_t p = 10; p <= 10 * TEN_17; p *= 10)
        c.checkAround(static_cast<Extended>(p), 3);
    c.checkAround(18446744073709551615.0L, 3); // 2^64 - 1
    c.checkAround(LDBL_MAX, 3);
    c.checkAround(LDBL_MIN, 3);
    c.checkAround(LDBL_TRUE_MIN, 3);
    c.checkAround(std::nextafter(LDBL_MIN, 0.0L), 3); // the largest subnormal
    for (int i = 0; i < samples(10000); ++i)
        c.check(fromBits(random() >> below(random, 64), 0));
    c.expectClean(samples(390000));
}

TEST(ExactDigits, ReachesExactlyItsDecades) {
    // The decade is that of the 18 digits to the nearest, after a carry out of the first.
    struct Case {
        const char* value;
        bool exact;
    };
    const Case cases[] = {
        {"9.99999999999999994e-401", false}, {"1e-400", true}, {"9.99999999999999994e400", true},
        {"9.999999999999999999e400", false}, {"1e401", false},
    };
    for (const Case& c : cases) {
        result::DecimalDigits d;
        EXPECT_EQ(result::exactDigits(fromText(c.value), d), c.exact) << c.value;
    }
}

} // namespace
