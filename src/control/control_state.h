// Fields of the main loop and of the message protocol that several subsystems read.
#pragma once

#include "extended.h"

#include <string>

namespace control {

struct ControlState {
    char runState = 'T';           // 'T' ready, 'c' a command was performed, 'e' leave
    char errorFlag = 'N';          // 'Y' from a formula error until keyLoop next returns
    char escClearsFormula = 'N';   // the error shown offers ESC for cancelling the formula
    std::string keyName = "N";     // command key that ended the key loop; "N" none
    int errorPosition = 1;         // working-line position of the last formula error
    char commandWaiting = 'N';     // a command waits for one of its own keys
    char commandKeyFlag = 'N';     // the key loop returned for runCellCommand
    char commandCancelled = 'N';   // the last command was cancelled
    char commandErrorShown = 'N';  // a command error waits for ESC at the next turn
    int errorState = 1;            // 1 after a clean pass, 2 after an error (read by keyLoop)
    char resultShown = 'N';        // the last ENTER put its result on the screen
    char writesCells = 'Y';        // 'N' in the non-interactive mode: no assignment is written
    Extended toneLength = 0;       // length of the next error tone, seconds
    int optionDialogueResult = 0;  // non-zero: the key loop asks for a redraw-only turn
};

} // namespace control
