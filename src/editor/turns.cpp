/*
 * Changes editor state around a turn of the main loop, mostly by setting fields that are read
 * later. Only showPosition and the clearing after a result draw at once. The cursor column travels
 * in two steps: keepCursorColumn or markMemoryKey saves it, then returnToSavedColumn turns it into
 * the entry column.
 */
#include "editor/turns.h"

#include "editor/line_ops.h"
#include "editor/working_line.h"
#include "line/line_text.h"

#include <algorithm>

namespace editor {

void resetForStart(ProgramState& st, Extended now) {
    EditorState& ed = st.editor;
    ed.lastTypedTime = now;
    emptyWorkingLine(st);
    ed.markColumn = 1;
    ed.selectionStart = NO_SELECTION;
}

void resetTurn(ProgramState& st) { st.editor.cursorToColumnOne = false; }

void setCommandKeys(ProgramState& st, CommandKeys keys) { st.editor.commandKeys = keys; }

void showFromStart(ProgramState& st) {
    st.editor.windowStart = 0;
    st.editor.cursorColumn = 1;
}

// When other formulas share the line, clearResultAmongFormulas has done the work and the full
// clearing must not run, or they would be lost.
void clearAfterResult(ProgramState& st, screen::InputHint hint) {
    if (clearResultAmongFormulas(st)) return;
    // 72 makes the clearing treat the text as one page: no multi-page warning.
    st.line.endPosition = 72;
    clearWorkingLine(st, hint);
}

void dropSelection(ProgramState& st) { st.editor.selectionStart = NO_SELECTION; }

void takeResultLine(ProgramState& st) {
    EditorState& ed = st.editor;
    st.line.endPosition = PAGE_LENGTH;
    for (int p = 1; p <= PAGE_LENGTH; ++p)
        if (st.line.text[p] == END_MARK) {
            st.line.endPosition = p;
            break;
        }
    ed.windowStart = 0;
    ed.freshFormula = false;
}

void handLineToCommand(ProgramState& st) {
    emptyWorkingLine(st);
    st.editor.savedCursorColumn = 1;
}

void putFormulaBack(ProgramState& st, const std::uint8_t* text, int count) {
    emptyWorkingLine(st);
    line::writeFirstPage(st.line, reinterpret_cast<const char*>(text), count);
    recomputeEndPosition(st);
    // emptyWorkingLine resets text and window but not the selection, which would otherwise mark
    // positions of the old text.
    st.editor.selectionStart = NO_SELECTION;
    markTextChanged(st);
}

void setCycleCopiesAtEnter(ProgramState& st, bool copies) { st.editor.copySwitch = copies ? 1 : 2; }

void keepCursorColumn(ProgramState& st) { st.editor.savedCursorColumn = st.editor.cursorColumn; }

void noteCommandPage(ProgramState& st) {
    // Integer division also handles a window that typing has scrolled off a page start: 100 / 73 +
    // 1 gives page 2.
    st.editor.commandWindowPage = st.editor.windowStart / PAGE_LENGTH + 1;
}

void markMemoryKey(ProgramState& st) {
    keepCursorColumn(st);
    st.editor.memoryKeyPressed = true;
}

void returnToSavedColumn(ProgramState& st) {
    st.editor.entryColumn = std::clamp(st.editor.savedCursorColumn, 1, PAGE_LENGTH);
}

void returnToColumn(ProgramState& st, int column) {
    st.editor.entryColumn = std::clamp(column, 1, PAGE_LENGTH);
}

void turnWindowTo(ProgramState& st, int windowStart) {
    // Dividing before multiplying rounds down to a page start: 150 becomes 146.
    st.editor.windowStart =
        std::clamp(windowStart, 0, LAST_WINDOW_START) / PAGE_LENGTH * PAGE_LENGTH;
}

void showPosition(ProgramState& st, int position) {
    EditorState& ed = st.editor;
    position = std::clamp(position, 1, LINE_LENGTH);
    // Positions count from 1, so one is subtracted first: 73 stays in window 0 at column 73, while
    // 74 gives window 73, column 1.
    ed.windowStart = (position - 1) / PAGE_LENGTH * PAGE_LENGTH;
    ed.cursorColumn = position - ed.windowStart;
    redrawWindow(st);
}

} // namespace editor
