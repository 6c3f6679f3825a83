// The F9 family of repeated calculations.
#pragma once

#include "cells/cell_state.h"

#include <array>

namespace cycles {

struct CycleState {
    char cycleMode = 'b';        // 'c' while a cycle runs
    char cycleStop = 'N';        // end the cycle at the top of the next turn
    int stepCount = 0;           // 0 before the first step
    char shiftVariant = 'N';     // Shift+F9 started it
    char ctrlVariant = 'N';      // Ctrl+F9: the automatic cycle
    char altVariant = 'N';       // Alt+F9: the reproducing cycle
    char answer = 'Q';           // Shift+F9 question: 'Q' not asked, 'Y' ENTER, 'N' SPACEBAR
    char assignmentOnly = 'N';   // only the formula's own m[..]:= writes the results
    std::array<int, cells::AUX_CELL + 1> cycleCells = cells::EMPTY_LIST; // 1..501, 999 empty
};

} // namespace cycles
