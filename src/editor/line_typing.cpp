// Typing and deleting: insertion inside the current formula only, a new empty page when
// the formula grows into its separator, removal of the page it no longer reaches, and
// Ctrl+Y. Later formulas never move by a character, only by whole pages.
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "screen/screen.h"

#include <algorithm>
#include <cstring>

namespace editor {
namespace {

bool atTypingLimit(const ProgramState& st) {
    const EditorState& ed = st.editor;
    return st.line.endPosition >= END_SLOT || ed.windowStart + PAGE_LENGTH >= END_SLOT;
}

// Removes the character at p from the current formula. False when p is at or after the
// formula's text end: there is nothing of the formula to remove.
bool removeFromFormula(ProgramState& st, int p) {
    EditorState& ed = st.editor;
    int textEnd = ed.formulaTextEnd;
    if (p >= textEnd) return false;
    // p+1..textEnd move down; the vacated textEnd-1 takes what stood at textEnd, a blank
    // inside the line or the end mark at the end of the text.
    std::memmove(&st.line.text[p], &st.line.text[p + 1], static_cast<std::size_t>(textEnd - p));
    if (st.line.text[textEnd - 1] == END_MARK) st.line.endPosition = textEnd - 1;
    if (hasSelection(ed)) {
        if (ed.selectionStart > p && ed.selectionStart < textEnd) --ed.selectionStart;
        if (ed.selectionEnd >= p && ed.selectionEnd < textEnd) --ed.selectionEnd;
        if (ed.selectionEnd < ed.selectionStart) ed.selectionStart = NO_SELECTION;
    }
    ed.formulaTextEnd = textEnd - 1;
    if (ed.formulaTextEnd <= ed.formulaEnd - PAGE_LENGTH) removePageBeforeFormulaEnd(st);
    markTextChanged(st);
    return true;
}

} // namespace

bool insertCharacter(ProgramState& st, std::uint8_t ch, Typed from) {
    EditorState& ed = st.editor;
    if (from == Typed::NoCp866) {
        // Nothing could show it or keep it in a file; it must not vanish without a sign.
        screen::shortTone(st);
        placeCursor(st);
        return false;
    }
    bool altMinus = from == Typed::AltMinus;
    if (altMinus)
        ch = '-';
    else if (ch < ' ')
        return true;
    // A paste refused at the limit sounds once; the click after the tone is for typing.
    bool withShortTone = from != Typed::Paste;
    bool atLimit = atTypingLimit(st);
    if (ed.limitMessageShown && !atLimit) {
        restorePromptLines(st);
        ed.limitMessageShown = false;
    }
    if (atLimit) {
        showLimitMessage(st, text::LIMIT_TYPING, withShortTone);
        if (!altMinus) ed.limitMessageShown = true;
        return false;
    }
    int cursor = cursorPosition(st);
    bool space = ch == ' ';
    bool betweenFormulas = ed.formulaTextEnd == ed.formulaEnd && cursor == ed.formulaEnd && space;
    if (!betweenFormulas &&
        (ed.formulaTextEnd >= ed.formulaEnd || (cursor >= ed.formulaEnd && !space))) {
        if (st.line.endPosition + PAGE_LENGTH >= END_SLOT) {
            showLimitMessage(st, text::LIMIT_SHIFT, withShortTone);
            if (!altMinus) ed.limitMessageShown = true;
            return false;
        }
        insertEmptyPage(st);
    }
    // A cursor left beyond the end of the text (the mark column, say) types after blanks,
    // never after end marks that would hide the character from the text.
    if (cursor > st.line.endPosition) fillSpaces(st, st.line.endPosition, cursor - 1);

    std::uint8_t under = st.line.text[cursor];
    int textEnd = ed.formulaTextEnd;
    if (cursor < textEnd) {
        std::memmove(&st.line.text[cursor + 1], &st.line.text[cursor],
                     static_cast<std::size_t>(textEnd - cursor));
        shiftSelection(ed, cursor, textEnd, 1);
        ed.formulaTextEnd = textEnd + 1;
    } else if (!space) {
        ed.formulaTextEnd = cursor + 1;
    }
    st.line.text[cursor] = ch;
    st.line.endPosition = std::max(st.line.endPosition, ed.formulaTextEnd);
    if (cursor >= st.line.endPosition) st.line.endPosition = cursor + 1;
    markTextChanged(st);

    if (ed.cursorColumn < PAGE_LENGTH) {
        rewriteFromColumn(st, ed.cursorColumn);
        ++ed.cursorColumn;
        placeCursor(st);
        return true;
    }
    // Column 73: a hyphen typed at the window's edge before more text stays put, so a
    // word can be split by hand without the window running away.
    bool moreAfterWindow = st.line.endPosition > ed.windowStart + PAGE_LENGTH + 1;
    if (ch == '-' && !altMinus && under != ' ' && moreAfterWindow) {
        rewriteFromColumn(st, PAGE_LENGTH);
        return true;
    }
    ++ed.windowStart;
    QUORBEL_CHECK(windowInLine(ed));
    redrawWindow(st);
    return true;
}

void deleteAtCursor(ProgramState& st) {
    if (removeFromFormula(st, cursorPosition(st))) rewriteFromColumn(st, st.editor.cursorColumn);
}

void deleteBeforeCursor(ProgramState& st) {
    EditorState& ed = st.editor;
    if (ed.cursorColumn <= 1) return;
    int cursor = cursorPosition(st);
    if (st.line.text[cursor] == END_MARK && st.line.text[cursor - 1] == ' ') {
        // A trailing blank: the text just gets shorter.
        st.line.text[cursor - 1] = END_MARK;
        st.line.endPosition = std::min(st.line.endPosition, cursor - 1);
        markTextChanged(st);
        --ed.cursorColumn;
        placeCursor(st);
        return;
    }
    bool removed = removeFromFormula(st, cursor - 1);
    --ed.cursorColumn;
    if (removed) rewriteFromColumn(st, ed.cursorColumn);
    placeCursor(st);
}

void deleteWindow(ProgramState& st, bool redraw) {
    EditorState& ed = st.editor;
    int first = ed.windowStart + 1;
    int last = ed.windowStart + PAGE_LENGTH;
    int end = st.line.endPosition;
    bool textContinues = end > last + 1;
    if (textContinues) {
        std::memmove(&st.line.text[first], &st.line.text[last + 1],
                     static_cast<std::size_t>(end - last));
        std::memset(&st.line.text[end - PAGE_LENGTH + 1], END_MARK, PAGE_LENGTH);
        st.line.endPosition = end - PAGE_LENGTH;
    } else if (end >= first) {
        std::memset(&st.line.text[first], END_MARK, static_cast<std::size_t>(end - first + 1));
        st.line.endPosition = first;
    }
    if (hasSelection(ed) && ed.selectionEnd >= first) {
        int& s = ed.selectionStart;
        int& e = ed.selectionEnd;
        if (s >= first && e <= last) {
            s = NO_SELECTION;
        } else {
            // What was selected inside the window is gone; what followed it moved back.
            if (s > last)
                s -= PAGE_LENGTH;
            else if (s >= first)
                s = first;
            if (e > last)
                e -= PAGE_LENGTH;
            else
                e = first - 1;
            if (e < s) s = NO_SELECTION;
        }
    }
    if (!redraw) return;
    markTextChanged(st);
    if (!textContinues)
        ed.cursorColumn = 1;
    else if (cursorPosition(st) > st.line.endPosition)
        ed.cursorColumn = std::clamp(st.line.endPosition - ed.windowStart, 1, PAGE_LENGTH);
    redrawWindow(st);
}

} // namespace editor
