/*
 * Finds a sample in a text: findFrom jumps from one place where the sample's first byte stands to
 * the next, and matchesAt decides whether the whole sample fits there.
 */
#include "search/match.h"

#include <cstring>

namespace search {

bool matchesAt(const std::uint8_t* text, int n, int j, const Sample& sample) {
    const int e = j + sample.length - 1;
    // Must come first: it keeps the reads below within 1..n and the sample non-empty.
    if (j < 1 || sample.length < 1 || e > n) return false;
    if (text[j] != sample.chars[0] || text[e] != sample.chars[sample.length - 1]) return false;
    if (sample.separated) {
        // With the sample "12", "(12+" passes and "a12+" is refused.
        if (j > 1 && !isSeparator(text[j - 1])) return false;
        if (e < n && !isSeparator(text[e + 1])) return false;
    }
    return std::memcmp(text + j, sample.chars, static_cast<std::size_t>(sample.length)) == 0;
}

int findFrom(const std::uint8_t* text, int n, int from, const Sample& sample) {
    if (sample.length < 1) return 0;
    const std::uint8_t first = sample.chars[0];
    // No later start can hold the whole sample.
    const int lastStart = n - sample.length + 1;
    for (int j = from < 1 ? 1 : from; j <= lastStart; ++j) {
        const void* hit = std::memchr(text + j, first, static_cast<std::size_t>(lastStart - j + 1));
        if (!hit) return 0;
        // After a refusal ++j resumes one byte further on, so overlapping candidates are tried
        // too.
        j = static_cast<int>(static_cast<const std::uint8_t*>(hit) - text);
        if (matchesAt(text, n, j, sample)) return j;
    }
    return 0;
}

} // namespace search
