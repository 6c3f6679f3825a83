// The key loop's table of extended keys (code 0 and a PC scan code): which key does what,
// and in which state. Character keys (ENTER, ESC, Tab, Ctrl+Y, Ctrl+C, Ctrl+Z, BackSpace
// and the typed characters) are dispatched by the key loop itself.
#pragma once

#include "program_state.h"

#include <cstdint>

namespace editor {

// What the key loop does after a key's action.
enum class KeyFlow {
    Continue, // next key, from the page indicator on
    ReadNext, // next key at once (Alt+C, Alt+T)
    Return,   // back to the main loop
    Reenter,  // back to the entry's redraw (a search that found nothing to search for)
};

// When a key has its action; otherwise it takes the typing path and is ignored there.
enum class KeyCondition {
    Always,
    HelpShown,
    HelpNotShown,
    OnWorkingRow,            // the cursor is on line 25
    OnWorkingRowNoHelp,      // ... and no help page is shown
    OnWorkingRowNoCycleNoHelp,
    OnWorkingRowInCycle,
};

struct CommandKey;
using KeyAction = KeyFlow (*)(ProgramState&, const CommandKey&);

struct CommandKey {
    std::uint8_t scan;
    KeyCondition condition;
    const char* name; // KeyName handed to the main loop, "" when the key is handled here
    KeyAction action;
};

bool conditionHolds(const ProgramState& st, KeyCondition condition);
// The first entry for `scan` whose condition holds, or nullptr.
const CommandKey* findCommandKey(const ProgramState& st, std::uint8_t scan);
// Ctrl+C is a character key, but it hands a command to the main loop like the others.
const CommandKey& ctrlCKey();

} // namespace editor
