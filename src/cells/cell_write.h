// Writing the working line's window into a cell up to the next pipe, as the result of an
// assignment m12:=... is written. The window is measured as the copy commands measure it
// when no selection is shown.
#pragma once

#include "program_state.h"

namespace cells {

// Columns of the window up to its last one that is not a blank; a "!" in column 73 only
// marks the end of the page's text and is left out.
int windowWriteLength(const ProgramState& st);
// The window's text (windowWriteLength characters) into cell c from text position `start`
// up to the first pipe at or after it: the rest of a column a pipe closes becomes blanks,
// a text that runs to the row's end is followed by end marks. A text longer than that
// room, or a protected cell, is refused with its message and the cell stays as it was;
// false then. The cell's row is redrawn.
bool writeWindowUpToPipe(ProgramState& st, int c, int start);

} // namespace cells
