// Shared by the cycle tests: the program on the headless console with cells filled before
// the keys, the cells read back, and the texts the cycles show, written out here rather
// than taken from the program's tables.
#pragma once

#include "cells/commands/commands_support.h"
#include "console/keys.h"

#include <string>
#include <vector>

namespace cycle_testing {

using commands_testing::cellText;
using commands_testing::INPUT_HINT;
using commands_testing::redraw;
using commands_testing::setCell;
using testing_support::Harness;

// Started with the clearing option (each result leaves the line empty for the next
// formula) and cells 1, 2, ... holding `texts`.
inline void startWith(Harness& h, const std::vector<std::string>& texts = {},
                      options::AfterResult after = options::AfterResult::Clear) {
    h.start();
    h.st.options.afterResult = after;
    for (std::size_t i = 0; i < texts.size(); ++i)
        setCell(h, static_cast<int>(i) + 1, texts[i]);
    redraw(h);
}

// Cells first..last, their texts joined by "/" (nothing for an empty cell).
inline std::string cellsText(const Harness& h, int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c)
        s += (c == first ? "" : "/") + cellText(h, c);
    return s;
}

// A key that arrives while the program is busy: the automatic cycle's key-waiting test sees it.
inline void pressDuringCycle(Harness& h, char c) {
    h.con.pushKey(console::charKey(static_cast<std::uint8_t>(c)), true);
}

inline bool cycleRuns(const Harness& h) {
    return h.st.cycles.cycleMode == cycles::CycleMode::Running;
}

inline const std::string CTRL_STOP_HINT =
    "one can cancel repetition of account using F9, and during autom.process-any key";
inline const std::string TOO_LONG_FIRST = "error: the result of calculation is too long for ";
inline const std::string TOO_LONG_SECOND =
    "displace the result to the left or a pipe to the right, or change number format";

} // namespace cycle_testing
