#include "editor/editing_keys.h"

#include "cells/memory_screen.h"
#include "editor/line_ops.h"
#include "editor/working_line.h"
#include "result/display.h"
#include "screen/turn.h"

#include <algorithm>

namespace editor {
namespace {

// Editing keys: the working-line operation, then the next key.
template <void (*Operation)(ProgramState&)> KeyFlow edit(ProgramState& st) {
    Operation(st);
    return KeyFlow::Continue;
}

void deleteAndRedrawWindow(ProgramState& st) { deleteWindow(st, true); }

void copyWindowToAuxCell(ProgramState& st) {
    const EditorState& ed = st.editor;
    cells::setAuxText(st, &st.line.text[ed.windowStart + 1],
                      std::min(PAGE_LENGTH, END_SLOT - 1 - ed.windowStart));
    cells::redrawCell(st, cells::AUX_CELL);
    placeCursor(st);
}

} // namespace

KeyFlow enterKey(ProgramState& st) {
    EditorState& ed = st.editor;
    const cycles::CycleState& cy = st.cycles;
    ed.resultPage = RESULT_ALONE;
    // From here on the formula around the cursor is the whole line, as if it stood alone.
    takeFormulaApart(st);
    bool cycleCopies = cy.cycleMode == cycles::CycleMode::Running &&
                       (cy.ctrlVariant || cy.altVariant) && ed.copySwitch == 1;
    if ((ed.freshFormula || cycleCopies) && !help::pageShown(st.help)) copyWindowToAuxCell(st);
    result::copyFormula(st, usedLengthOfWindow(st));
    return KeyFlow::Return;
}

KeyFlow escapeKey(ProgramState& st) {
    EditorState& ed = st.editor;
    ed.copySwitch = 1;
    clearWorkingLine(st);
    // Either way the main loop only starts its next turn: after clearing, the cursor goes
    // to column 1; a kept text counts as a cancelled command.
    if (ed.confirmationKept)
        screen::cancelCommand(st);
    else
        ed.cursorToColumnOne = true;
    return KeyFlow::Return;
}

KeyFlow alignWindowKey(ProgramState& st) {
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

KeyFlow typeMinusKey(ProgramState& st) {
    insertCharacter(st, '-', Typed::AltMinus);
    return KeyFlow::Continue;
}

KeyFlow nextPageKey(ProgramState& st) { return edit<moveToNextPage>(st); }
KeyFlow deleteWindowKey(ProgramState& st) { return edit<deleteAndRedrawWindow>(st); }
KeyFlow cancelSelectionKey(ProgramState& st) { return edit<cancelSelection>(st); }
KeyFlow deleteBeforeKey(ProgramState& st) { return edit<deleteBeforeCursor>(st); }
KeyFlow cursorLeftKey(ProgramState& st) { return edit<cursorLeft>(st); }
KeyFlow cursorRightKey(ProgramState& st) { return edit<cursorRight>(st); }
KeyFlow selectRightKey(ProgramState& st) { return edit<selectRight>(st); }
KeyFlow selectLeftKey(ProgramState& st) { return edit<selectLeft>(st); }
KeyFlow setMarkKey(ProgramState& st) { return edit<setMark>(st); }
KeyFlow deleteAtCursorKey(ProgramState& st) { return edit<deleteAtCursor>(st); }
KeyFlow cursorHomeKey(ProgramState& st) { return edit<cursorHome>(st); }
KeyFlow cursorEndKey(ProgramState& st) { return edit<cursorEnd>(st); }
KeyFlow cursorToMarkKey(ProgramState& st) { return edit<cursorToMark>(st); }
KeyFlow cursorToWindowEndKey(ProgramState& st) { return edit<cursorToWindowEnd>(st); }
KeyFlow pageUpKey(ProgramState& st) { return edit<pageUp>(st); }
KeyFlow pageDownKey(ProgramState& st) { return edit<pageDown>(st); }
KeyFlow windowToStartKey(ProgramState& st) { return edit<windowToStart>(st); }
KeyFlow windowToEndKey(ProgramState& st) { return edit<windowToEnd>(st); }

} // namespace editor
