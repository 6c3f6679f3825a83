// Between the levels of a nested pass a value goes to the next level as the digits of its
// exponential text, not as the text: the digits must be the text's, and the value read
// from them must be the text reader's, bit for bit, with the same refusals.
#include "eval/number_forms.h"
#include "eval/scan_support.h"
#include "result/format.h"
#include "support/extended_bits.h"
#include "support/sample_share.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::samples;

using testing_support::sameBits;
using testing_support::showBits;

Extended fromBits(std::uint64_t mantissa, std::uint16_t signAndExponent) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
    Extended v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

struct Tally {
    long read = 0;    // both readers took the value
    long refused = 0; // both refused it
};

// `v` by both ways: its text in a line as a pass writes it (the sign, the number, then the
// ")" of the level), read by the text reader; and its digits, read without the text.
void compareReaders(Extended v, Tally& tally) {
    SCOPED_TRACE(showBits(v));
    char text[result::EXPONENTIAL_LENGTH];
    result::exponentialText(v, text);
    std::vector<std::uint8_t> line(eval::LINE_END + 1, eval::END_MARK);
    std::memcpy(line.data(), text, sizeof text);
    line[result::EXPONENTIAL_LENGTH] = ')';
    eval::WrittenNumber fromText;
    const bool textRead = eval::readWrittenNumber(line.data(), 1, fromText);

    result::TextDigits digits;
    const bool finite = result::textDigits(v, digits);
    ASSERT_EQ(finite, std::isfinite(v));
    if (!finite) {
        EXPECT_FALSE(textRead);
        ++tally.refused;
        return;
    }
    // The digits are those the text shows.
    std::uint64_t shown = 0;
    for (int i = 1; i < 1 + eval::WRITTEN_E; ++i)
        if (i != 1 + eval::WRITTEN_POINT) shown = shown * 10 + static_cast<unsigned>(text[i] - '0');
    int exponent = 0;
    for (int i = 1 + eval::WRITTEN_EXPONENT; i < 1 + eval::WRITTEN_AFTER; ++i)
        exponent = exponent * 10 + (text[i] - '0');
    if (text[1 + eval::WRITTEN_SIGN] == '-') exponent = -exponent;
    ASSERT_EQ(digits.digits, shown) << std::string(text, sizeof text);
    ASSERT_EQ(digits.exponent, exponent) << std::string(text, sizeof text);

    eval::WrittenNumber fromDigits;
    const bool digitsRead = eval::readWrittenDigits(
        digits.digits, digits.exponent < 0,
        digits.exponent < 0 ? -digits.exponent : digits.exponent, fromDigits);
    ASSERT_EQ(digitsRead, textRead) << std::string(text, sizeof text);
    if (!textRead) {
        ++tally.refused;
        return;
    }
    ++tally.read;
    EXPECT_TRUE(sameBits(fromDigits.value, fromText.value))
        << showBits(fromDigits.value) << " against " << showBits(fromText.value);
    EXPECT_TRUE(sameBits(fromDigits.factor, fromText.factor));
    EXPECT_EQ(fromDigits.exponentDigits, fromText.exponentDigits);
}

// Every digit in every place of the ten that the steps add, against the text of the same
// digits: each half of five takes every value, the other half its mirror.
TEST(WrittenDigits, EveryDigitOfTheStepsReadAsTheText) {
    constexpr std::uint64_t HALF = 100000;
    for (std::uint64_t x = 0; x < HALF; ++x) {
        const std::uint64_t digits = 314150000000000ULL + x * HALF + (HALF - 1 - x);
        char text[32];
        std::snprintf(text, sizeof text, " %llu.%014lluE-0007",
                      static_cast<unsigned long long>(digits / 100000000000000ULL),
                      static_cast<unsigned long long>(digits % 100000000000000ULL));
        std::vector<std::uint8_t> line(eval::LINE_END + 1, eval::END_MARK);
        std::memcpy(line.data(), text, result::EXPONENTIAL_LENGTH);
        line[result::EXPONENTIAL_LENGTH] = ')';
        eval::WrittenNumber fromText;
        eval::WrittenNumber fromDigits;
        ASSERT_TRUE(eval::readWrittenNumber(line.data(), 1, fromText)) << text;
        ASSERT_TRUE(eval::readWrittenDigits(digits, true, 7, fromDigits)) << text;
        ASSERT_TRUE(sameBits(fromDigits.value, fromText.value)) << text;
    }
}

TEST(WrittenDigits, RandomValuesOverTheWholeRangeReadAsTheirText) {
    std::mt19937_64 random(20270311);
    Tally tally;
    for (int i = 0; i < samples(120000); ++i) {
        const std::uint64_t mantissa = random() | 1ULL << 63;
        Extended v;
        switch (i % 4) {
        case 0: // any normal value, either sign
            v = fromBits(mantissa, static_cast<std::uint16_t>(1 + random() % 0x7ffe) |
                                       static_cast<std::uint16_t>((random() & 1) << 15));
            break;
        case 1: // within the exponents the reader takes, and a little past them
            v = std::ldexp(static_cast<Extended>(mantissa),
                           static_cast<int>(random() % 31600) - 15800 - 63);
            break;
        case 2: // everyday results
            v = std::ldexp(static_cast<Extended>(mantissa >> 11),
                           static_cast<int>(random() % 200) - 150);
            break;
        default: // subnormals
            v = fromBits(mantissa >> (random() % 64), 0);
        }
        if (i % 8 >= 4) v = -v;
        compareReaders(v, tally);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(tally.read, samples(120000) / 2);
    EXPECT_GT(tally.refused, samples(120000) / 20);
}

TEST(WrittenDigits, TiesPowersOfTenLimitsAndZeroReadAsTheirText) {
    Tally tally;
    std::vector<Extended> values = {0.0L,
                                    -0.0L,
                                    std::numeric_limits<Extended>::infinity(),
                                    -std::numeric_limits<Extended>::infinity(),
                                    std::numeric_limits<Extended>::quiet_NaN(),
                                    std::numeric_limits<Extended>::max(),
                                    std::numeric_limits<Extended>::min(),
                                    std::numeric_limits<Extended>::denorm_min()};
    // Ties at the 16th digit and at the 19th (to the even 18th), in integers held exactly.
    for (std::uint64_t n : {1234567890123455ULL, 1234567890123465ULL, 9999999999999995ULL,
                            1000000000000005ULL, 1234567890123456785ULL, 1234567890123456775ULL,
                            9999999999999999995ULL, 999999999999999500ULL})
        for (int scale = -3; scale <= 3; ++scale)
            values.push_back(std::ldexp(static_cast<Extended>(n), scale));
    // Next to every power of ten the form can hold, and past its exponent limits.
    for (int e = -4951; e <= 4932; ++e) {
        const Extended p = std::pow(10.0L, static_cast<Extended>(e));
        for (Extended x : {p, std::nextafter(p, 0.0L), std::nextafter(p, HUGE_VALL)})
            for (Extended m : {1.0L, 9.999999999999995L, 5.0L})
                values.push_back(e % 2 == 0 ? x * m : -x * m);
    }
    for (Extended v : values) {
        compareReaders(v, tally);
        if (::testing::Test::HasFailure()) return;
    }
    // Both sides of the exponent limits, and the values without digits, were met.
    EXPECT_GT(tally.read, 20000);
    EXPECT_GT(tally.refused, 2000);
}

} // namespace
