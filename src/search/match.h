// The match test of the text searches: whether the sample stands at a position of a text,
// by the separation rule. A text is read from index 1 to its last position n; the index
// after n must be readable (it holds the end mark or the next character).
#pragma once

#include <cstdint>

namespace search {

struct Sample {
    const std::uint8_t* chars = nullptr; // chars[0..length-1]
    int length = 0;
    bool separated = true; // may not touch letters and digits
};

// A space or one of the punctuation characters; the end mark counts as one too, so the end
// of a cell's text ends a sample.
constexpr bool isSeparator(std::uint8_t c) {
    return c == 0 || (c >= ' ' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// The sample at position j (1..n) of `text`.
bool matchesAt(const std::uint8_t* text, int n, int j, const Sample& sample);
// The first position from `from` on where the sample matches, 0 when none does.
int findFrom(const std::uint8_t* text, int n, int from, const Sample& sample);

} // namespace search
