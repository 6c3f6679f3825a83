// The selection (Ctrl+Right, Ctrl+Left, Ctrl+Z) and ESC's clearing of the whole line.
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "eval/evaluator.h"
#include "screen/screen.h"

namespace editor {
namespace {

// The cursor follows the selection unless it is at the window's edge or the next
// position ends the text.
void stepAfterSelecting(ProgramState& st, int cursor) {
    EditorState& ed = st.editor;
    if (ed.cursorColumn < PAGE_LENGTH && st.line.text[cursor + 1] != END_MARK) ++ed.cursorColumn;
}

// SPACEBAR or ENTER; every other key is read and ignored.
std::uint8_t readClearingAnswer(ProgramState& st) {
    for (;;) {
        st.console->discardTypeAhead();
        console::Key k = st.console->readKey();
        screen::rememberKey(st, k);
        if (k.code == console::code::ENTER || k.code == console::code::SPACE) return k.code;
    }
}

} // namespace

void selectRight(ProgramState& st) {
    EditorState& ed = st.editor;
    int cursor = cursorPosition(st);
    bool inText = st.line.text[cursor] != END_MARK;
    if (!hasSelection(ed)) {
        if (!inText) return;
        ed.selectionStart = ed.selectionEnd = cursor;
        drawPosition(st, cursor);
        stepAfterSelecting(st, cursor);
    } else if (cursor == ed.selectionEnd + 1 && inText) {
        ed.selectionEnd = cursor;
        drawPosition(st, cursor);
        stepAfterSelecting(st, cursor);
    } else if (cursor >= ed.selectionStart && cursor <= ed.selectionEnd) {
        if (ed.cursorColumn < PAGE_LENGTH && cursor < st.line.endPosition - 1) ++ed.cursorColumn;
    } else if (inText) {
        ed.selectionStart = ed.selectionEnd = cursor;
        redrawWindow(st);
        stepAfterSelecting(st, cursor);
    }
    screen::normalColour(st);
    placeCursor(st);
}

void selectLeft(ProgramState& st) {
    EditorState& ed = st.editor;
    int cursor = cursorPosition(st);
    if (ed.cursorColumn <= 1) return;
    if (hasSelection(ed) && cursor == ed.selectionEnd + 1) {
        --ed.selectionEnd;
        if (ed.selectionEnd < ed.selectionStart) ed.selectionStart = NO_SELECTION;
        drawPosition(st, cursor - 1);
    }
    --ed.cursorColumn;
    screen::normalColour(st);
    placeCursor(st);
}

void cancelSelection(ProgramState& st) {
    EditorState& ed = st.editor;
    if (!hasSelection(ed)) return;
    ed.selectionStart = NO_SELECTION;
    redrawWindow(st);
}

void clearWorkingLine(ProgramState& st, screen::InputHint hint) {
    EditorState& ed = st.editor;
    bool hadSelection = hasSelection(ed);
    ed.selectionStart = NO_SELECTION;
    if (st.line.endPosition > PAGE_LENGTH + 1) {
        console::Screen& s = screenOf(st);
        screen::showMessage(st, text::CLEAR_CONFIRM_1, text::CLEAR_CONFIRM_2);
        for (auto& c : s.cells[screen::HINT_LINE - 1])
            c = console::ScreenCell{' ', s.fg, s.bg};
        console::gotoXY(s, 1, screen::HINT_LINE);
        console::writeText(s, text::CLEAR_CONFIRM_HINT);
        placeCursor(st);
        if (readClearingAnswer(st) == console::code::SPACE) {
            screen::drawHintLine(st);
            restorePromptLines(st);
            ed.confirmationKept = true;
            // The text stays; a selection it showed is gone, so its highlight must go too.
            if (hadSelection) redrawWindow(st);
            return;
        }
    }
    emptyWorkingLine(st);
    // The target of an assignment is gone with the formula.
    eval::dropPendingAssignment(st);
    screen::normalColour(st);
    screen::clearWorkingRow(st);
    screen::drawHintLine(st);
    if (hint == screen::InputHint::Shown) screen::showInputHint(st);
    ed.cursorColumn = 1;
    ed.lineJustCleared = true;
    markTextChanged(st);
    placeCursor(st);
}

} // namespace editor
