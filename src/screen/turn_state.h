// How a turn of the main loop, and the command in it, ended: the callee below says it
// here through the screen's turn functions (screen/turn.h), the main loop reads it and
// resets it through the same functions. It lives in the message protocol's layer, the
// lowest one that every subsystem with a command can call.
#pragma once

#include "command_keys.h"
#include "extended.h"

#include <string>

namespace screen {

// Where the main loop's turn stands.
enum class RunState : char {
    Ready = 'T',     // the turn goes on
    Performed = 'c', // a command was performed: the turn has nothing left to do
    Exit = 'e',      // leave the program
};

struct TurnState {
    RunState runState = RunState::Ready;
    bool errorFlag = false;              // from a formula error until keyLoop next returns
    bool escClearsFormula = false;       // the error shown offers ESC for cancelling the formula
    std::string keyName = "N";           // command key that ended the key loop; "N" none
    CommandId command = CommandId::None; // its command, by which the main loop routes
    int errorPosition = 1;               // working-line position of the last formula error
    bool commandWaiting = false;         // a command waits for one of its own keys
    bool commandKeyFlag = false;         // the key loop returned for runCellCommand
    bool commandCancelled = false;       // the last command was cancelled
    bool commandErrorShown = false;      // a command error waits for ESC at the next turn
    bool shiftError = false;             // the shift's refusal waits for ESC at the next turn
    bool evaluationAsked = false;        // the command left a line for this turn to evaluate
    Extended toneLength = 0;             // length of the next error tone, seconds
};

} // namespace screen
