// The key-time actions of the key loop's own keys: ENTER, ESC and the cursor, window,
// selection and mark keys of the working line. The command table (control/commands.h)
// names them in its rows beside the other subsystems' keys; none has a turn action.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace editor {

// The line's formula copied for the main loop, which evaluates it.
KeyFlow enterKey(ProgramState& st);
// The line emptied (asking first when it is longer than one page).
KeyFlow escapeKey(ProgramState& st);
// Shift+Tab: the window aligned; at a formula error only a redraw, the error kept.
KeyFlow alignWindowKey(ProgramState& st);
// Alt+minus: "-", which the repeat guard never refuses.
KeyFlow typeMinusKey(ProgramState& st);
// The others do their working-line operation (working_line.h), then the next key.
KeyFlow nextPageKey(ProgramState& st);
KeyFlow deleteWindowKey(ProgramState& st);
KeyFlow cancelSelectionKey(ProgramState& st);
KeyFlow deleteBeforeKey(ProgramState& st);
KeyFlow cursorLeftKey(ProgramState& st);
KeyFlow cursorRightKey(ProgramState& st);
KeyFlow selectRightKey(ProgramState& st);
KeyFlow selectLeftKey(ProgramState& st);
KeyFlow setMarkKey(ProgramState& st);
KeyFlow deleteAtCursorKey(ProgramState& st);
KeyFlow cursorHomeKey(ProgramState& st);
KeyFlow cursorEndKey(ProgramState& st);
KeyFlow cursorToMarkKey(ProgramState& st);
KeyFlow cursorToWindowEndKey(ProgramState& st);
KeyFlow pageUpKey(ProgramState& st);
KeyFlow pageDownKey(ProgramState& st);
KeyFlow windowToStartKey(ProgramState& st);
KeyFlow windowToEndKey(ProgramState& st);

// A mouse report (console::isMouse): a wheel step is the Up or Down key, a click on a cell's
// row types its label ("m12") at the cursor, a click on columns 1..73 of the working line
// moves the cursor there; nothing else.
KeyFlow mouseReport(ProgramState& st, const console::Key& report);

} // namespace editor
