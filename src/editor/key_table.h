// The key loop's own keys among the extended ones (code 0 and a PC scan code): the cursor,
// window, selection and mark keys of the working line. Character keys (ENTER, ESC, Tab,
// Ctrl+Y, Ctrl+Z, BackSpace and the typed characters) are dispatched by the key loop itself;
// the command keys come from the main program's table (control/commands.h).
#pragma once

#include "command_keys.h"
#include "program_state.h"

#include <cstdint>

namespace editor {

using EditingAction = KeyFlow (*)(ProgramState& st);

// The action of the editing key `scan`, or nullptr when it is not one.
EditingAction editingKey(std::uint8_t scan);

} // namespace editor
