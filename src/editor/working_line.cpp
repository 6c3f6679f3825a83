// The text model: end of text, normalising, pages, the formula around the cursor, and the
// page moves that keep formulas one empty page apart.
#include "editor/working_line.h"

#include "editor/line_ops.h"

#include <algorithm>
#include <cstring>

namespace editor {

int pageOf(int position) {
    return position >= 1 && position <= LINE_LENGTH ? (position - 1) / PAGE_LENGTH + 1
                                                    : PAGE_COUNT;
}

void recomputeEndPosition(ProgramState& st) {
    EditorState& ed = st.editor;
    const void* hit = std::memchr(&ed.line.text[1], END_MARK, LINE_LENGTH);
    ed.line.endPosition =
        hit ? static_cast<int>(static_cast<const std::uint8_t*>(hit) - &ed.line.text[0]) : END_SLOT;
}

void normaliseLine(ProgramState& st) {
    EditorState& ed = st.editor;
    ed.line.text[END_SLOT] = END_MARK;
    int last = LINE_LENGTH;
    while (last >= 1 && ed.line.text[last] == END_MARK)
        --last;
    for (int p = 1; p < last; ++p)
        if (ed.line.text[p] == END_MARK) ed.line.text[p] = ' ';
    ed.line.endPosition = last + 1;
}

void emptyWorkingLine(ProgramState& st) {
    st.editor.line.text.fill(END_MARK);
    st.editor.windowStart = 0;
    st.editor.line.endPosition = 1;
}

bool isLetter(std::uint8_t c) {
    // Latin letters and the Cyrillic letters of code page 866.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0xAF) ||
           (c >= 0xE0 && c <= 0xF1);
}

int effectiveMark(const EditorState& ed) {
    return ed.markColumn >= 1 && ed.markColumn <= PAGE_LENGTH ? ed.markColumn : 1;
}

bool pageIsEmpty(const EditorState& ed, int page) {
    int first = PAGE_LENGTH * (page - 1) + 1;
    for (int p = first; p < first + PAGE_LENGTH; ++p) {
        std::uint8_t c = ed.line.text[p];
        if (c == END_MARK)
            return true;
        if (c != ' ')
            return false;
    }
    return true;
}

void locateFormula(ProgramState& st) {
    EditorState& ed = st.editor;
    int cursor = cursorPosition(st);
    int c = pageOf(cursor);
    int e = pageOf(ed.line.endPosition);
    bool onBlank = isBlank(charAt(ed, cursor));
    // A cursor on a blank belongs to the formula before it: its own page may end that one.
    int f = e + 1;
    if (c < e) {
        for (int j = 1;; ++j) {
            int page = onBlank && c > 1 ? c + j - 1 : c + j;
            if (pageIsEmpty(ed, page)) {
                f = page;
                break;
            }
            if (c + j >= e || c + j >= PAGE_COUNT)
                break;
        }
    }
    ed.formulaEnd = PAGE_LENGTH * (f - 1) + 1;
    int p = PAGE_LENGTH * (f - 1);
    while (p >= 1 && isBlank(ed.line.text[p]))
        --p;
    ed.formulaTextEnd = p + 1;
    ed.formulaStart = 0;
    for (int b = c - 1; b >= 1; --b)
        if (pageIsEmpty(ed, b)) {
            ed.formulaStart = PAGE_LENGTH * b;
            break;
        }
}

int usedLengthOfWindow(const ProgramState& st) {
    const EditorState& ed = st.editor;
    for (int c = PAGE_LENGTH; c >= 1; --c)
        if (!isBlank(charAt(ed, ed.windowStart + c)))
            return c;
    return 0;
}

void fillSpaces(EditorState& ed, int from, int to) {
    from = std::max(1, std::min(from, ed.line.endPosition));
    to = std::min(to, LINE_LENGTH);
    for (int p = from; p <= to; ++p)
        ed.line.text[p] = ' ';
    if (to >= ed.line.endPosition) ed.line.endPosition = to + 1;
}

void shiftSelection(EditorState& ed, int from, int to, int delta) {
    if (!hasSelection(ed))
        return;
    if (ed.selectionStart >= from && ed.selectionStart < to)
        ed.selectionStart += delta;
    if (ed.selectionEnd >= from && ed.selectionEnd < to)
        ed.selectionEnd += delta;
}

void insertEmptyPage(ProgramState& st) {
    EditorState& ed = st.editor;
    int at = ed.formulaEnd;
    int end = ed.line.endPosition;
    // When nothing but blanks follows formulaEnd the new page lies beyond the text and
    // nothing has to move; moving trailing blanks would leave end marks inside the text.
    if (end > at + PAGE_LENGTH) {
        std::memmove(&ed.line.text[at + PAGE_LENGTH], &ed.line.text[at],
                     static_cast<std::size_t>(end - at + 1));
        ed.line.endPosition = end + PAGE_LENGTH;
        shiftSelection(ed, at, END_SLOT, PAGE_LENGTH);
    }
    ed.formulaEnd = at + PAGE_LENGTH;
}

void removePageBeforeFormulaEnd(ProgramState& st) {
    EditorState& ed = st.editor;
    int at = ed.formulaEnd;
    int end = ed.line.endPosition;
    if (end > at) {
        std::memmove(&ed.line.text[at - PAGE_LENGTH], &ed.line.text[at],
                     static_cast<std::size_t>(end - at + 1));
        std::memset(&ed.line.text[end - PAGE_LENGTH + 1], END_MARK, PAGE_LENGTH);
        ed.line.endPosition = end - PAGE_LENGTH;
        shiftSelection(ed, at, END_SLOT, -PAGE_LENGTH);
    } else if (end > at - PAGE_LENGTH) {
        // The removed page held the end of the text: its blanks go with it.
        std::memset(&ed.line.text[at - PAGE_LENGTH], END_MARK,
                    static_cast<std::size_t>(end - (at - PAGE_LENGTH)));
        ed.line.endPosition = at - PAGE_LENGTH;
    }
    ed.formulaEnd = at - PAGE_LENGTH;
}

} // namespace editor
