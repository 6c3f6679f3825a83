// The match test of the text searches: the separation rule at both ends of the sample.
#include "search/match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The positions (1..) where the sample matches in `text`, scanning on after each match.
std::vector<int> matches(const std::string& text, const std::string& sample, bool separated) {
    std::string t = std::string(1, '\0') + text + std::string(1, '\0');
    const auto* chars = reinterpret_cast<const std::uint8_t*>(t.data());
    search::Sample s{reinterpret_cast<const std::uint8_t*>(sample.data()),
                     static_cast<int>(sample.size()), separated};
    std::vector<int> found;
    const int n = static_cast<int>(text.size());
    for (int j = search::findFrom(chars, n, 1, s); j != 0;
         j = search::findFrom(chars, n, j + s.length, s))
        found.push_back(j);
    return found;
}

TEST(Match, TheSeparationRuleAtBothEnds) {
    struct Case {
        std::string text;
        std::string sample;
        std::vector<int> separated;
        std::vector<int> inContact;
    };
    const std::string full73 = std::string(71, 'x') + " q";
    const Case cases[] = {
        {"ab ab, xab abc", "ab", {1, 4}, {1, 4, 9, 12}},
        {"ab", "ab", {1}, {1}},    // the whole text
        {full73, "q", {73}, {73}}, // ending in the last position
        {"(ab)+ab*ab", "ab", {2, 6, 9}, {2, 6, 9}},
        {"a1b a b", "a", {5}, {1, 5}},    // a digit touches
        {"ab\x80 ab", "ab", {5}, {1, 5}}, // codes 128..255 are letters
        {"a b c", "a b", {1}, {1}},       // inner blanks are part of the sample
        {"aaaa", "aa", {}, {1, 3}},       // scanned on after each match
        {"ab", "abc", {}, {}},            // longer than the text
        {"xyz", "y", {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "] for [" + c.sample + "]");
        EXPECT_EQ(matches(c.text, c.sample, true), c.separated);
        EXPECT_EQ(matches(c.text, c.sample, false), c.inContact);
    }
}

TEST(Match, SeparatorsAreBlanksAndPunctuation) {
    const std::string separators = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    for (int c = 0; c < 256; ++c) {
        bool expected = c == 0 || separators.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(search::isSeparator(static_cast<std::uint8_t>(c)), expected) << c;
    }
}

} // namespace
