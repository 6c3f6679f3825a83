// The word tests against the byte-by-byte answers they stand for.
#include "line/byte_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace w = line::words;

std::uint32_t word4(const std::string& s) { return w::load4(s.data()); }

TEST(ByteWords, FourDigitsReadAsTheirNumber) {
    for (int n = 0; n < 10000; ++n) {
        char text[5];
        std::snprintf(text, sizeof text, "%04d", n);
        const std::uint32_t x = word4(text);
        ASSERT_TRUE(w::allDigits4(x)) << text;
        ASSERT_EQ(w::fourDigitsValue(x), n) << text;
    }
}

// A digit test is exact: each byte value in each place, among digits that could carry or
// borrow into it, is told apart.
TEST(ByteWords, EveryByteThatIsNoDigitIsFound) {
    for (const char* around : {"0000", "9999", "0909"})
        for (int place = 0; place < 4; ++place)
            for (int b = 0; b < 256; ++b) {
                std::string s = around;
                s[static_cast<std::size_t>(place)] = static_cast<char>(b);
                const bool digit = b >= '0' && b <= '9';
                ASSERT_EQ(w::allDigits4(word4(s)), digit) << place << " " << b;
                const std::string eight = s + s;
                ASSERT_EQ(w::allDigits(w::load(eight.data())), digit) << place << " " << b;
            }
}

} // namespace
