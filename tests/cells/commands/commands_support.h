// Shared by the cell-command tests: cells and the working line filled directly, a cell's
// text read back, and the screen texts the tests expect, written out here rather than taken
// from the program's tables.
#pragma once

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "support/harness.h"
#include "support/screen_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace commands_testing {

using testing_support::Harness;

using testing_support::answerLine;
using testing_support::HINT_NORMAL;
using testing_support::INPUT_HINT;
inline const std::string& RULE = testing_support::INPUT_RULE;
inline const std::string DONE =
    "to calculate formula type it and press ENTER (see also Help in the upper line).";
inline const std::string PROTECTED = "it is forbidden to copy to cell or to delete it: identifier ";

// Cell c holds `text` from position 1 on, end marks after it; position 0 and the sign as
// given. The memory screen is not redrawn.
inline void setCell(Harness& h, int c, std::string_view text, std::uint8_t zero = ' ',
                    std::uint8_t sign = ':') {
    h.st.cells.rows[c].fill(0);
    h.st.cells.rows[c][0] = sign;
    h.st.cells.rows[c][1] = zero;
    for (std::size_t i = 0; i < text.size() && i < 73; ++i)
        h.st.cells.rows[c][i + 2] = static_cast<std::uint8_t>(text[i]);
}

// Positions 1..73 of cell c up to the last one that is not an end mark; an end mark before
// it shows as '~'.
inline std::string cellText(const Harness& h, int c) {
    int last = 73;
    while (last >= 1 && h.st.cells.rows[c][last + 1] == 0)
        --last;
    std::string s;
    for (int p = 1; p <= last; ++p) {
        std::uint8_t ch = h.st.cells.rows[c][p + 1];
        s.push_back(ch == 0 ? '~' : static_cast<char>(ch));
    }
    return s;
}

// The working line holds `text` from position 1 on.
inline void setLine(Harness& h, std::string_view text) {
    h.st.line.text.fill(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        h.st.line.text[i + 1] = static_cast<std::uint8_t>(text[i]);
    h.st.line.endPosition = static_cast<int>(text.size()) + 1;
}

// Started, with the cells filled before the memory screen is drawn again.
inline void redraw(Harness& h) { cells::drawMemoryScreen(h.st); }

} // namespace commands_testing
