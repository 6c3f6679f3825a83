// Fields of the main loop that only it sets. How a turn and its command ended, which the
// subsystems below report, is the message protocol's (screen/turn_state.h).
#pragma once

namespace control {

// Whether a finished calculation is shown on the screen or only printed by the caller.
enum class Presentation : char {
    Screen,
    PrintOnly, // the non-interactive mode: nobody sees the screen model
};

struct ControlState {
    Presentation presentation = Presentation::Screen;
    bool resultShown = false;     // the last ENTER put its result on the screen
    bool writesCells = true;      // false in the non-interactive mode: no assignment is written
    int optionDialogueResult = 0; // non-zero: the key loop asks for a redraw-only turn
    int exitStatus = 0;           // of the program, once the main loop has ended
};

} // namespace control
