#include "editor/key_table.h"

#include "editor/working_line.h"

namespace editor {
namespace {

namespace scan = console::scan;

// Editing keys: the working-line operation, then the next key.
template <void (*Operation)(ProgramState&)> KeyFlow edit(ProgramState& st) {
    Operation(st);
    return KeyFlow::Continue;
}

KeyFlow altMinus(ProgramState& st) {
    insertCharacter(st, '-', Typed::AltMinus);
    return KeyFlow::Continue;
}

KeyFlow align(ProgramState& st) {
    alignWindow(st);
    if (!st.screen.turn.errorFlag) return KeyFlow::Continue;
    // Back to the main loop only to redraw: the formula under the message is still being
    // corrected, so nothing is evaluated, and the cursor stays where the alignment put it.
    st.editor.cursorToColumnOne = true;
    st.editor.entryColumn = 1;
    // The message stays on lines 23 and 24: so does its flag, and ESC still only clears it.
    st.editor.errorKept = true;
    return KeyFlow::Return;
}

struct EditingKey {
    std::uint8_t scan;
    EditingAction action;
};

constexpr EditingKey KEYS[] = {
    {scan::LEFT, edit<cursorLeft>},
    {scan::RIGHT, edit<cursorRight>},
    {scan::SHIFT_TAB, align},
    {scan::ALT_MINUS, altMinus},
    {scan::CTRL_RIGHT, edit<selectRight>},
    {scan::CTRL_LEFT, edit<selectLeft>},
    {scan::ALT_M, edit<setMark>},
    {scan::DELETE, edit<deleteAtCursor>},
    {scan::HOME, edit<cursorHome>},
    {scan::END, edit<cursorEnd>},
    {scan::CTRL_HOME, edit<cursorToMark>},
    {scan::CTRL_END, edit<cursorToWindowEnd>},
    {scan::PGUP, edit<pageUp>},
    {scan::PGDN, edit<pageDown>},
    {scan::CTRL_PGUP, edit<windowToStart>},
    {scan::CTRL_PGDN, edit<windowToEnd>},
};

} // namespace

EditingAction editingKey(std::uint8_t scanCode) {
    for (const EditingKey& k : KEYS)
        if (k.scan == scanCode) return k.action;
    return nullptr;
}

} // namespace editor
