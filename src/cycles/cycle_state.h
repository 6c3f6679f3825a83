// The F9 family of repeated calculations.
#pragma once

#include "cells/cell_state.h"

#include <array>

namespace cycles {

enum class CycleMode : char {
    Idle = 'b',
    Running = 'c', // a cycle runs
};

// The Shift+F9 question's answer.
enum class CycleAnswer : char {
    NotAsked = 'Q',
    Enter = 'Y', // ENTER
    Space = 'N', // SPACEBAR
};

struct CycleState {
    CycleMode cycleMode = CycleMode::Idle;
    bool cycleStop = false;    // end the cycle at the top of the next turn
    int stepCount = 0;         // 0 before the first step
    bool shiftVariant = false; // Shift+F9 started it
    bool ctrlVariant = false;  // Ctrl+F9: the automatic cycle
    bool altVariant = false;   // Alt+F9: the reproducing cycle
    CycleAnswer answer = CycleAnswer::NotAsked;
    bool assignmentOnly = false; // only the formula's own m[..]:= writes the results
    std::array<int, cells::AUX_CELL + 1> cycleCells = cells::EMPTY_LIST; // 1..501, 999 empty
};

} // namespace cycles
