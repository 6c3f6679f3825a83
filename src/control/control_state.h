// Fields of the main loop and of the message protocol that several subsystems read.
#pragma once

#include "command_keys.h"
#include "extended.h"

#include <string>

namespace control {

// Where the main loop's turn stands.
enum class RunState : char {
    Ready = 'T',     // the turn goes on
    Performed = 'c', // a command was performed: the turn has nothing left to do
    Exit = 'e',      // leave the program
};

// Whether a finished calculation is shown on the screen or only printed by the caller.
enum class Presentation : char {
    Screen,
    PrintOnly, // the non-interactive mode: nobody sees the screen model
};

struct ControlState {
    RunState runState = RunState::Ready;
    Presentation presentation = Presentation::Screen;
    bool errorFlag = false;        // from a formula error until keyLoop next returns
    bool escClearsFormula = false; // the error shown offers ESC for cancelling the formula
    std::string keyName = "N";     // command key that ended the key loop; "N" none
    CommandId command = CommandId::None; // its command, by which the main loop routes
    int errorPosition = 1;         // working-line position of the last formula error
    bool commandWaiting = false;   // a command waits for one of its own keys
    bool commandKeyFlag = false;   // the key loop returned for runCellCommand
    bool commandCancelled = false; // the last command was cancelled
    bool commandErrorShown = false; // a command error waits for ESC at the next turn
    int errorState = 1;            // 1 after a clean pass, 2 after an error (read by keyLoop)
    bool resultShown = false;      // the last ENTER put its result on the screen
    bool writesCells = true;       // false in the non-interactive mode: no assignment is written
    Extended toneLength = 0;       // length of the next error tone, seconds
    int optionDialogueResult = 0;  // non-zero: the key loop asks for a redraw-only turn
    int exitStatus = 0;            // of the program, once the main loop has ended
};

} // namespace control
