/*
 * Changes the working line by position rather than by keystroke, for commands that work with cells
 * and whole pages. A caller compares the new end with lineLimit, opens a gap or blank pages, and
 * puts its characters in. Opening room moves the selection along with the text, and each change
 * sets the mark that makes ENTER take the line as a fresh formula. Finally showWindowAt chooses
 * what the user sees and where the cursor returns.
 */
#include "editor/line_commands.h"

#include "editor/line_ops.h"
#include "editor/working_line.h"
#include "line/line_text.h"

#include <algorithm>
#include <cstring>

namespace editor {

int lineLimit(const ProgramState& st) { return std::clamp(st.line.room + 1, 1, END_SLOT); }

void openGap(ProgramState& st, int at, int count) {
    EditorState& ed = st.editor;
    line::LineText& t = st.line;
    at = std::clamp(at, 1, LINE_LENGTH);
    if (at > t.endPosition) fillSpaces(st, t.endPosition, at - 1);
    count = std::clamp(count, 0, END_SLOT - t.endPosition);
    if (count == 0) return;
    // Only the characters move; the end mark is written anew below. With the end at 11, a gap of 3
    // at 5 takes 5..10 to 8..13 and the end to 14.
    std::memmove(&t.text[at + count], &t.text[at], static_cast<std::size_t>(t.endPosition - at));
    std::memset(&t.text[at], ' ', static_cast<std::size_t>(count));
    t.endPosition += count;
    t.text[t.endPosition] = END_MARK;
    shiftSelection(ed, at, END_SLOT, count);
    markTextChanged(st);
}

void putText(ProgramState& st, int at, const std::uint8_t* chars, int count) {
    count = std::min(count, END_SLOT - at);
    if (at < 1 || count <= 0) return;
    if (at > st.line.endPosition) fillSpaces(st, st.line.endPosition, at - 1);
    for (int i = 0; i < count; ++i)
        st.line.text[at + i] = chars[i] == END_MARK ? ' ' : chars[i];
    // Overwriting inside the text leaves its end alone: 4 characters at 9 move an end of 11 to 13,
    // but an end of 40 stays.
    st.line.endPosition = std::max(st.line.endPosition, at + count);
    markTextChanged(st);
}

void putChar(ProgramState& st, int p, std::uint8_t ch) { putText(st, p, &ch, 1); }

void insertPages(ProgramState& st, int first, int last, int count) {
    EditorState& ed = st.editor;
    if (count <= 0 || first < 1 || last + count > PAGE_COUNT) return;
    std::uint8_t* text = st.line.text.data();
    const int from = PAGE_LENGTH * (first - 1) + 1;
    const int shift = PAGE_LENGTH * count;
    if (last >= first)
        std::memmove(text + from + shift, text + from,
                     static_cast<std::size_t>(PAGE_LENGTH * (last - first + 1)));
    std::memset(text + from, ' ', static_cast<std::size_t>(shift));
    shiftSelection(ed, from, END_SLOT, shift);
    // The moved pages' end marks (after the text) now stand inside it as holes.
    line::closeHoles(st.line);
    markTextChanged(st);
}

void deletePage(ProgramState& st, int page) {
    EditorState& ed = st.editor;
    if (page < 1 || page > PAGE_COUNT) return;
    // Ctrl+Y's deletion, on the page asked for: each start is that of a page of the line.
    const int shown = ed.windowStart;
    // deleteWindow works on the window's start, so the page is lent to it as the window: page 3
    // gives 146.
    ed.windowStart = PAGE_LENGTH * (page - 1);
    deleteWindow(st, false);
    ed.windowStart = shown;
}

void showWindowAt(ProgramState& st, int windowStart, int column) {
    EditorState& ed = st.editor;
    ed.windowStart = windowStart;
    QUORBEL_CHECK(windowInLine(ed));
    ed.cursorColumn = std::clamp(column, 1, PAGE_LENGTH);
    ed.savedCursorColumn = ed.cursorColumn;
    redrawWindow(st);
}

} // namespace editor
