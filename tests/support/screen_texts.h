// The screen texts that many transcripts expect, written out here rather than taken from
// the program's tables, so that a typo in a table fails the tests.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

inline const std::string HINT_NORMAL =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";
inline const std::string HINT_COMMAND =
    "attention: only keys indicated in command can operate. Canceling command - ESC.";
inline const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
inline const std::string INPUT_RULE =
    "                          --------------------                           ";

// `shown` filled with blanks to `columns`, then the "]" edge after them, as Harness::line
// reads a line that ends in the edge mark.
inline std::string edged(std::string_view shown, std::size_t columns) {
    std::string r(shown);
    r.resize(columns, ' ');
    return r + "]";
}

// Line 24 as Harness::line reads it: 77 columns, then the "]" edge in column 78.
inline std::string answerLine(std::string_view shown) { return edged(shown, 77); }

} // namespace testing_support
