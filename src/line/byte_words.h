// Eight bytes of a text at a time: the scans over long runs of ordinary characters test
// a word where they tested a byte. A flag is the high bit of a byte; the lowest flagged
// byte is exact, and bytes above it may be flagged falsely, so a scan takes the first
// flag and looks at that byte itself.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace line::words {

static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

constexpr int SIZE = 8;
constexpr std::uint64_t ONES = 0x0101010101010101;
constexpr std::uint64_t HIGHS = 0x8080808080808080;

// A word of eight bytes, or of four (a number's four-digit groups).
using Word4 = std::uint32_t;
constexpr Word4 ONES4 = 0x01010101;
constexpr Word4 HIGHS4 = 0x80808080;

template <class Word> inline Word loadWord(const void* p) {
    Word x;
    std::memcpy(&x, p, sizeof x);
    return x;
}
inline std::uint64_t load(const void* p) { return loadWord<std::uint64_t>(p); }
inline Word4 load4(const void* p) { return loadWord<Word4>(p); }

constexpr std::uint64_t zeroBytes(std::uint64_t x) { return (x - ONES) & ~x & HIGHS; }
constexpr std::uint64_t bytesEqual(std::uint64_t x, std::uint8_t c) {
    return zeroBytes(x ^ (ONES * c));
}

// The offset of the first flagged byte; some byte must be flagged.
constexpr int firstFlagged(std::uint64_t flags) { return std::countr_zero(flags) / SIZE; }

// Some byte is no printable ASCII character: below 0x20, 0x7F or above. Exact: a borrow or
// carry between bytes starts only at a byte that is flagged itself.
constexpr bool anyUnprintable(std::uint64_t x) {
    return (((x - ONES * 0x20) | (x + ONES) | x) & HIGHS) != 0;
}

// Every byte is a decimal digit. Exact as anyUnprintable is: each other byte is flagged
// by one of the two terms, and only a flagged byte starts a borrow or a carry.
template <class Word> constexpr bool allDigitsIn(Word x, Word ones, Word highs) {
    return (((x - ones * '0') | (x + ones * (0x7F - '9'))) & highs) == 0;
}
constexpr bool allDigits(std::uint64_t x) { return allDigitsIn(x, ONES, HIGHS); }
constexpr bool allDigits4(Word4 x) { return allDigitsIn(x, ONES4, HIGHS4); }

// The number that four digit characters write, the first the most significant. Each step
// keeps every byte below 100, so that nothing carries into the next.
constexpr int fourDigitsValue(Word4 x) {
    Word4 v = x - ONES4 * '0'; // one digit a byte, the first lowest
    v = v * 10 + (v >> 8);     // the first pair in byte 0, the second in byte 2
    return static_cast<int>((v & 0xFF) * 100 + ((v >> 16) & 0xFF));
}

// Some byte is above 0x7F.
constexpr bool anyHigh(std::uint64_t x) { return (x & HIGHS) != 0; }

} // namespace line::words
