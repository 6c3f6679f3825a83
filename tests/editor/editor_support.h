// Shared by the working-line tests: texts put straight into the line, and the row that
// line 25 should show for them.
#pragma once

#include "support/harness.h"
#include "support/screen_texts.h"

#include <string>
#include <string_view>

namespace editor_testing {

// Screen texts the tests expect, written out here rather than taken from the program's
// tables, so a typo in a table shows up as a failure.
using testing_support::INPUT_HINT;
inline const std::string TYPING_LIMIT =
    "the cursor may not move to the right - number of characters will exceed 7301";
inline const std::string SHIFT_LIMIT =
    "after this shift the number of characters would exceed the upper limit 7301";

// Line 25 as Harness::line reads it: the window's 73 columns, then the "]" edge.
inline std::string row(std::string_view shown) { return testing_support::edged(shown, 73); }

// `count` characters cycling through a..z, so a moved or lost piece shows in the text.
inline std::string letters(int count, char first = 'a') {
    std::string s;
    for (int i = 0; i < count; ++i)
        s.push_back(static_cast<char>('a' + (first - 'a' + i) % 26));
    return s;
}

// The working line holds `text` from position 1 on (the key loop's entry normalises it).
inline void setText(testing_support::Harness& h, std::string_view text) {
    h.st.line.text.fill(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        h.st.line.text[i + 1] = static_cast<std::uint8_t>(text[i]);
    h.st.line.endPosition = static_cast<int>(text.size()) + 1;
}

// `text` placed from position `from` on, blanks before it (a later formula).
inline void placeText(testing_support::Harness& h, int from, std::string_view text) {
    for (int p = h.st.line.endPosition; p < from; ++p)
        h.st.line.text[p] = ' ';
    for (std::size_t i = 0; i < text.size(); ++i)
        h.st.line.text[from + i] = static_cast<std::uint8_t>(text[i]);
    h.st.line.endPosition = from + static_cast<int>(text.size());
}

// Working-line positions from..to as text (end marks shown as '~').
inline std::string span(const testing_support::Harness& h, int from, int to) {
    std::string s;
    for (int p = from; p <= to; ++p)
        s.push_back(h.st.line.text[p] == 0 ? '~' : static_cast<char>(h.st.line.text[p]));
    return s;
}

inline std::string indicator(const testing_support::Harness& h) {
    return h.fullLine(21).substr(67, 13);
}

} // namespace editor_testing
