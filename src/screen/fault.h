// A fault as data: which message it is, the working-line position it names and the values
// its texts carry. A report records it; one renderer (screen::showFault) draws it, and the
// non-interactive mode prints its texts without a screen.
#pragma once

#include "screen/text_fill.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace screen {

// How a message reaches the user and what it waits for.
enum class FaultKind : std::uint8_t {
    Formula,            // lines 23 and 24, the page of the fault with the cursor on it, tone
    FormulaFirstLine,   // the same, but line 24 keeps what it shows
    FormulaWithoutPage, // lines 23 and 24 only; the key loop shows the fault when it starts
    FormulaWithClick,   // Formula, then the short tone (the working line's limit)
    FormulaUntilExit,   // Formula, then only Alt+X is read, and the program leaves
    Command,            // the tone, then lines 23 and 24; the caller goes on
    CommandWaitsForEsc, // Command, then ESC is awaited
    CommandLater,       // Command; ESC is awaited at the top of the next main-loop turn
};

// Formula faults stop an evaluation and set turn.errorFlag; command faults do not.
constexpr bool isFormulaKind(FaultKind k) {
    return k != FaultKind::Command && k != FaultKind::CommandWaitsForEsc &&
           k != FaultKind::CommandLater;
}

// An entry of a subsystem's message table: the texts of lines 23 and 24 with their
// "%name" placeholders, and how they are shown. The entry is its fault's id, so a table
// entry is all a new message needs.
struct Message {
    std::string_view first;
    std::string_view second = {};
    FaultKind kind = FaultKind::Formula;
};

constexpr int MAX_FAULT_VALUES = 3;

struct Fault {
    const Message* message = nullptr; // null: nothing reported
    int position = 0;                 // working-line position a formula fault names
    std::array<Value, MAX_FAULT_VALUES> values{};
    int valueCount = 0;

    FaultKind kind() const { return message ? message->kind : FaultKind::Formula; }
    bool is(const Message& m) const { return message == &m; }
};

// The values after the first MAX_FAULT_VALUES are left out.
Fault makeFault(const Message& message, int position = 0, std::initializer_list<Value> values = {});

// The texts of lines 23 and 24 with the values written in. A fault that keeps line 24 has
// no second text of its own.
std::string firstText(const Fault& fault);
std::string secondText(const Fault& fault);

} // namespace screen
