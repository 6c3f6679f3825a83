/*
 * Measures the text in the editor's window and writes it into one column of a cell, or into the
 * rest of its row. Both refusals come before the first write, so a refused cell is left unchanged.
 */
#include "cells/cell_write.h"

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "line/line_text.h"

namespace cells {

int windowWriteLength(const ProgramState& st) {
    const line::LineText& ln = st.editor.line;
    const int w = st.editor.windowStart;
    if (line::charAt(ln, w + line::PAGE_LENGTH) == '!')
        for (int column = line::PAGE_LENGTH - 1; column >= 1; --column)
            if (!line::isBlank(line::charAt(ln, w + column))) return column;
    return line::usedColumns(ln, w);
}

bool writeWindowUpToPipe(ProgramState& st, int c, int start) {
    const int length = windowWriteLength(st);
    // For start 74, after a pipe in position 73, the room is 0, so a window with text is refused.
    if (roomInCell(st, c, start) < length) {
        reportTooLongForCell(st, c);
        return false;
    }
    if (st.cells.rows[c][0] == SIGN_PROTECTED) {
        reportProtectedCell(st, c);
        return false;
    }
    // An end mark before the new text would hide it from cellHasText and columnRange, which stop
    // at the first one.
    for (int p = 1; p < start; ++p)
        if (cellAt(st, c, p) == END_MARK) setCellByte(st, c, p, BLANK);
    int last = CELL_TEXT_LENGTH;
    bool pipeAhead = false;
    for (int p = start; p <= CELL_TEXT_LENGTH; ++p)
        if (cellAt(st, c, p) == PIPE) {
            last = p - 1;
            pipeAhead = true;
            break;
        }
    // Old text goes first, so a shorter one leaves no remains: writing "hi" at position 4 of
    // "12|abcdef|x" blanks 4..9 and keeps the pipe in 10.
    for (int p = start; p <= last; ++p)
        setCellByte(st, c, p, pipeAhead ? BLANK : END_MARK);
    const line::LineText& ln = st.editor.line;
    for (int i = 1; i <= length; ++i) {
        std::uint8_t ch = line::charAt(ln, st.editor.windowStart + i);
        // An end mark inside the text would cut the cell's text short there.
        setCellByte(st, c, start + i - 1, ch == END_MARK ? BLANK : ch);
    }
    redrawCell(st, c);
    return true;
}

} // namespace cells
