// What the message protocol keeps between its operations: the last key a question or the
// key loop read, the last fault reported, which the renderer draws and the non-interactive
// mode prints, and how the turn and its command ended.
#pragma once

#include "screen/fault.h"
#include "screen/turn_state.h"

#include <cstdint>

namespace screen {

struct ScreenState {
    std::uint8_t lastCode = 0; // character code of the last key read
    std::uint8_t lastScan = 0; // its scan code when lastCode is 0
    Fault fault;               // the last fault reported; its message is null before one
    TurnState turn;            // how the turn and its command ended
};

} // namespace screen
