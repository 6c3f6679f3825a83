// The editor's side of the text model: the text operations of line/ over the editor's
// line and window, and the page moves that keep formulas one empty page apart.
#include "editor/working_line.h"

#include "editor/line_ops.h"
#include "line/line_text.h"

#include <algorithm>
#include <cstring>

namespace editor {

void recomputeEndPosition(ProgramState& st) { line::recomputeEnd(st.line); }

void normaliseLine(ProgramState& st) { line::normalise(st.line); }

void emptyWorkingLine(ProgramState& st) {
    line::empty(st.line);
    st.editor.windowStart = 0;
}

bool isLetter(std::uint8_t c) {
    // Latin letters and the Cyrillic letters of code page 866.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0xAF) ||
           (c >= 0xE0 && c <= 0xF1);
}

int effectiveMark(const EditorState& ed) {
    return ed.markColumn >= 1 && ed.markColumn <= PAGE_LENGTH ? ed.markColumn : 1;
}

void locateFormula(ProgramState& st) {
    EditorState& ed = st.editor;
    line::FormulaSpan span = line::locateFormula(st.line, cursorPosition(st));
    ed.formulaStart = span.start;
    ed.formulaEnd = span.end;
    ed.formulaTextEnd = span.textEnd;
}

int usedLengthOfWindow(const ProgramState& st) {
    return line::usedColumns(st.line, st.editor.windowStart);
}

void fillSpaces(ProgramState& st, int from, int to) {
    from = std::max(1, std::min(from, st.line.endPosition));
    to = std::min(to, LINE_LENGTH);
    for (int p = from; p <= to; ++p)
        st.line.text[p] = ' ';
    if (to >= st.line.endPosition) st.line.endPosition = to + 1;
}

void shiftSelection(EditorState& ed, int from, int to, int delta) {
    if (!hasSelection(ed)) return;
    if (ed.selectionStart >= from && ed.selectionStart < to) ed.selectionStart += delta;
    if (ed.selectionEnd >= from && ed.selectionEnd < to) ed.selectionEnd += delta;
}

void insertEmptyPage(ProgramState& st) {
    EditorState& ed = st.editor;
    int at = ed.formulaEnd;
    int end = st.line.endPosition;
    // When nothing but blanks follows formulaEnd the new page lies beyond the text and
    // nothing has to move; moving trailing blanks would leave end marks inside the text.
    if (end > at + PAGE_LENGTH) {
        std::memmove(&st.line.text[at + PAGE_LENGTH], &st.line.text[at],
                     static_cast<std::size_t>(end - at + 1));
        st.line.endPosition = end + PAGE_LENGTH;
        shiftSelection(ed, at, END_SLOT, PAGE_LENGTH);
    }
    ed.formulaEnd = at + PAGE_LENGTH;
}

void removePageBeforeFormulaEnd(ProgramState& st) {
    EditorState& ed = st.editor;
    int at = ed.formulaEnd;
    int end = st.line.endPosition;
    if (end > at) {
        std::memmove(&st.line.text[at - PAGE_LENGTH], &st.line.text[at],
                     static_cast<std::size_t>(end - at + 1));
        std::memset(&st.line.text[end - PAGE_LENGTH + 1], END_MARK, PAGE_LENGTH);
        st.line.endPosition = end - PAGE_LENGTH;
        shiftSelection(ed, at, END_SLOT, -PAGE_LENGTH);
    } else if (end > at - PAGE_LENGTH) {
        // The removed page held the end of the text: its blanks go with it.
        std::memset(&st.line.text[at - PAGE_LENGTH], END_MARK,
                    static_cast<std::size_t>(end - (at - PAGE_LENGTH)));
        st.line.endPosition = at - PAGE_LENGTH;
    }
    ed.formulaEnd = at - PAGE_LENGTH;
}

} // namespace editor
