// Extended values compared and shown bit for bit, for the tests that hold a fast path to the
// exact steps it stands in for: equal values may still differ in their last bits.
#pragma once

#include "extended.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace testing_support {

// The 80 bits of the value itself; the padding after them is not looked at.
inline bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// The value in decimal and as its exact hexadecimal digits.
inline std::string showBits(Extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg (%La)", v, v);
    return buf;
}

} // namespace testing_support
