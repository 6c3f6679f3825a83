// Drawing the help pages over the memory screen (lines 1..20) and leaving them. The
// working line, the message lines and the status line stay as they are.
#pragma once

#include "program_state.h"

#include <string>

namespace help {

// Page n in the ring: 0 is page 14 and 15 is page 1; a number beyond shows nothing. The
// cursor comes back to where it was; the cursor place of the memory screen is kept when
// the first page covers it.
void showPage(ProgramState& st, int page);
// The page shown, drawn again (after the colours or the result format changed); nothing
// when no page is shown.
void redrawPage(ProgramState& st);
// The page becomes the page seen last, the memory screen is drawn again and the cursor
// goes back to its place there (on line 25 it stays where it is).
void leaveHelp(ProgramState& st);
// Line n (1..20) of page p (1..14) with its values written in, as it is drawn.
std::string pageLine(const ProgramState& st, int page, int line);

} // namespace help
