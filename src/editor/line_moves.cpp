// Cursor and window moves: single columns with scrolling at the window's edges, Home and
// End, the mark, whole pages, and the mark itself (Alt+M).
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "screen/screen.h"

#include <algorithm>

namespace editor {
namespace {

// Right may extend the text by blanks only while it stays clear of the limit.
constexpr int RIGHT_EXTENDS_BELOW = 7299;

// Stepping right off the end mark turns it into a blank, so the text grows with the cursor: with
// end and cursor at 11, position 11 becomes blank and the end 12. Inside the text nothing changes.
void appendBlankUnderCursor(ProgramState& st, int cursor) {
    if (st.line.text[cursor] == END_MARK && st.line.endPosition < RIGHT_EXTENDS_BELOW)
        fillSpaces(st, st.line.endPosition, cursor);
}

} // namespace

void cursorLeft(ProgramState& st) {
    EditorState& ed = st.editor;
    int cursor = cursorPosition(st);
    // Leaving the end mark leftwards takes back one trailing blank, the reverse of what Right
    // appends. With the end and cursor at 4 and a blank at 3, the end becomes 3. In column 1
    // nothing is trimmed.
    if (ed.cursorColumn > 1 && st.line.text[cursor] == END_MARK &&
        st.line.text[cursor - 1] == ' ') {
        st.line.text[cursor - 1] = END_MARK;
        st.line.endPosition = std::min(st.line.endPosition, cursor - 1);
    }
    if (ed.cursorColumn > 1) {
        --ed.cursorColumn;
        placeCursor(st);
    } else if (ed.windowStart > 0) {
        --ed.windowStart;
        redrawWindow(st);
    }
}

void cursorRight(ProgramState& st) {
    EditorState& ed = st.editor;
    if (st.line.endPosition == RIGHT_EXTENDS_BELOW) {
        showLimitMessage(st, text::LIMIT_TYPING, false);
        return;
    }
    int cursor = cursorPosition(st);
    if (ed.cursorColumn < PAGE_LENGTH) {
        appendBlankUnderCursor(st, cursor);
        ++ed.cursorColumn;
        placeCursor(st);
        return;
    }
    if (ed.windowStart + PAGE_LENGTH >= LINE_LENGTH) return;
    // At the right edge the column stays 73 and the window moves instead, so the cursor still
    // advances one position. The blank goes in first, while `cursor` is the position being left,
    // and the redraw then shows it.
    appendBlankUnderCursor(st, cursor);
    ++ed.windowStart;
    QUORBEL_CHECK(windowInLine(ed));
    redrawWindow(st);
}

void cursorHome(ProgramState& st) {
    st.editor.cursorColumn = 1;
    placeCursor(st);
}

// End stays within the shown window: text ending before it gives column 1, text running past it
// column 73. With the window at 73 and the end at 100, the column is 27.
void cursorEnd(ProgramState& st) {
    EditorState& ed = st.editor;
    ed.cursorColumn = std::clamp(st.line.endPosition - ed.windowStart, 1, PAGE_LENGTH);
    placeCursor(st);
}

// The mark is a column of the window, not a position in the text, so after a scroll it points at a
// different character.
void cursorToMark(ProgramState& st) {
    st.editor.cursorColumn = effectiveMark(st.editor);
    placeCursor(st);
}

void cursorToWindowEnd(ProgramState& st) {
    EditorState& ed = st.editor;
    // Short text is padded through column 72, which puts the end mark under the cursor in column
    // 73.
    if (st.line.endPosition <= ed.windowStart + PAGE_LENGTH)
        fillSpaces(st, st.line.endPosition, ed.windowStart + PAGE_LENGTH - 1);
    ed.cursorColumn = PAGE_LENGTH;
    placeCursor(st);
}

void pageUp(ProgramState& st) {
    EditorState& ed = st.editor;
    // A full page back keeps the column, so a window at 100 goes to 27. With less than a page
    // before it, the window goes to the start and the cursor to column 1.
    if (ed.windowStart > PAGE_LENGTH - 1) {
        ed.windowStart -= PAGE_LENGTH;
        QUORBEL_CHECK(windowInLine(ed));
    } else {
        ed.windowStart = 0;
        ed.cursorColumn = 1;
    }
    redrawWindow(st);
}

void pageDown(ProgramState& st) {
    EditorState& ed = st.editor;
    // The second test keeps the window inside the line: from a window past 7155 a page
    // forward would show positions beyond the end slot.
    if (cursorPosition(st) + PAGE_LENGTH > END_SLOT ||
        ed.windowStart + PAGE_LENGTH > LAST_WINDOW_START) {
        showLimitMessage(st, text::LIMIT_SHIFT, false);
        return;
    }
    if (st.line.endPosition <= ed.windowStart + PAGE_LENGTH)
        fillSpaces(st, st.line.endPosition, ed.windowStart + PAGE_LENGTH);
    ed.windowStart += PAGE_LENGTH;
    QUORBEL_CHECK(windowInLine(ed));
    // The cursor keeps its column, so the text must reach it without a gap. From window 0, end 11
    // and column 5, the first padding moves the end to 74, and this one fills 74..77 so that the
    // end mark lies under the cursor at 78.
    if (st.line.endPosition < cursorPosition(st))
        fillSpaces(st, st.line.endPosition, cursorPosition(st) - 1);
    redrawWindow(st);
}

void windowToStart(ProgramState& st) {
    st.editor.windowStart = 0;
    st.editor.cursorColumn = 1;
    redrawWindow(st);
}

void windowToEnd(ProgramState& st) {
    EditorState& ed = st.editor;
    if (st.line.endPosition < PAGE_LENGTH + 1) {
        ed.windowStart = 0;
        ed.cursorColumn = st.line.endPosition;
    } else {
        // The page of the last character; pageOf(endPosition) would miss it on a full line.
        ed.windowStart = PAGE_LENGTH * (pageOf(st.line.endPosition - 1) - 1);
        // When the last character fills column 73, the end mark lies outside the window and the
        // cursor rests on that character: an end of 74 gives window 0, column 73.
        ed.cursorColumn = std::min(st.line.endPosition - ed.windowStart, PAGE_LENGTH);
        QUORBEL_CHECK(windowInLine(ed));
    }
    redrawWindow(st);
}

void alignWindow(ProgramState& st) {
    EditorState& ed = st.editor;
    // Rounds back to the page holding the first shown position: a window at 100 shows 101 first,
    // which is on page 2, so it starts at 73.
    ed.windowStart = PAGE_LENGTH * (pageOf(ed.windowStart + 1) - 1);
    QUORBEL_CHECK(windowInLine(ed));
    ed.cursorColumn = 1;
    redrawWindow(st);
}

void setMark(ProgramState& st) {
    st.editor.markColumn = st.editor.cursorColumn;
    screen::shortTone(st);
    placeCursor(st);
}

} // namespace editor
