/*
 * Checks that result::exponentialText writes a sign position, fifteen digits with a point after
 * the first, and a signed four-digit exponent, and that minus zero looks like zero.
 */
#include "result/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string expText(Extended v) {
    char out[result::EXPONENTIAL_LENGTH];
    result::exponentialText(v, out);
    // The explicit length means no terminating zero is needed in the array.
    return std::string(out, result::EXPONENTIAL_LENGTH);
}

TEST(ExponentialText, FifteenDigitsRoundedOnceWithCarry) {
    struct Case {
        Extended value;
        const char* text;
    };
    // For 999999999999999.9 the carry runs through all fifteen nines and raises the exponent from
    // 14 to 15.
    const Case cases[] = {
        {1234.5L, " 1.23450000000000E+0003"},
        {-0.00125L, "-1.25000000000000E-0003"},
        {0.0L, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {999999999999999.9L, " 1.00000000000000E+0015"},
        {1e15L, " 1.00000000000000E+0015"},
        {2.0L / 3.0L, " 6.66666666666667E-0001"},
        {1.5e-15L, " 1.50000000000000E-0015"},
        {1e4900L, " 1.00000000000000E+4900"},
        {-9.99999999999999949e-4000L, "-1.00000000000000E-3999"},
        {123456789012345.4L, " 1.23456789012345E+0014"},
        {123456789012345.5L, " 1.23456789012346E+0014"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expText(c.value), c.text);
}

} // namespace
