// What the message protocol keeps between its operations: the last key a question or the
// key loop read, and the working line's part of a formula-error report, which belongs to
// the editor above this layer and is installed by the main program.
#pragma once

#include <cstdint>

struct ProgramState;

namespace screen {

// Turns the window to the page of control.errorPosition, cancels the selection and puts
// the cursor on the fault.
using ErrorPage = void (*)(ProgramState& st);

struct ScreenState {
    std::uint8_t lastCode = 0;     // character code of the last key read
    std::uint8_t lastScan = 0;     // its scan code when lastCode is 0
    ErrorPage errorPage = nullptr; // none: a report leaves line 25 alone
};

} // namespace screen
