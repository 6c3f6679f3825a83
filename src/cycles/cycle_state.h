// The F9 family of repeated calculations.
#pragma once

#include "cells/cell_state.h"
#include "console/screen.h"

#include <array>
#include <string_view>

namespace cycles {

enum class CycleMode : char {
    Idle = 'b',
    Running = 'c', // a cycle runs
};

// The Shift+F9 question's answer.
enum class CycleAnswer : char {
    NotAsked = 'Q',
    Enter = 'Y', // ENTER: the typed data, not calculated
    Space = 'N', // SPACEBAR: the formula with its result
};

constexpr int FIRST_COLUMN_START = 1;

// The step prompt as last drawn, so that the prompt of every turn is not built and drawn
// again over the one before: what it was drawn from and the two lines it left.
struct StepPromptShown {
    int stepCount = 0;              // the step it was drawn for; 0: none in this cycle
    std::uint8_t fg = 0, bg = 0;    // the colours it was drawn in
    std::string_view first, second; // the message texts it was filled from
    std::array<console::ScreenCell, console::SCREEN_COLUMNS> line23{}, line24{};
};

struct CycleState {
    CycleMode cycleMode = CycleMode::Idle;
    bool cycleStop = false; // end the cycle at the top of the next turn
    int stepCount = 0;      // entry of cycleCells that the current step writes; 0 before the first
    bool shiftVariant = false; // Shift+F9 started it
    bool ctrlVariant = false;  // Ctrl+F9: the automatic cycle
    bool altVariant = false;   // Alt+F9: the reproducing cycle
    CycleAnswer answer = CycleAnswer::NotAsked;
    bool assignmentOnly = false;          // only the formula's own m[..]:= writes the results
    int columnStart = FIRST_COLUMN_START; // first text position written in each target cell
    int cellCount = 0;                    // N, the cells the cycle writes
    std::array<int, cells::AUX_CELL + 1> cycleCells = cells::EMPTY_LIST; // 1..501, 999 empty
    StepPromptShown promptShown; // the prompt drawn last in this cycle
};

} // namespace cycles
