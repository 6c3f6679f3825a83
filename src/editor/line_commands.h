// The working line as the cell commands change it: room opened for a cell's text at a
// position, characters put in, whole pages moved to make room for cells, and the limit
// that a copy into the line must stay below.
#pragma once

#include "program_state.h"

#include <cstdint>

namespace editor {

// The position the text may not reach with its end: 7301, or less while a formula is
// evaluated apart from the others in the line and must fit back into its place.
int lineLimit(const ProgramState& st);
// Positions at..at+count-1 become blanks: the text from `at` moves `count` positions on,
// the selection with it where it lies there. A position past the end of the text is
// reached over blanks. The caller has checked that the end stays below lineLimit.
void openGap(ProgramState& st, int at, int count);
// Positions at..at+count-1 take `chars`; an end mark among them is put in as a blank, so
// the text keeps no hole.
void putText(ProgramState& st, int at, const std::uint8_t* chars, int count);
void putChar(ProgramState& st, int p, std::uint8_t ch);
// Pages first..last move `count` pages on, and pages first..first+count-1 become blank
// pages. The caller has checked that page last+count is at most 100.
void insertPages(ProgramState& st, int first, int last, int count);
// Page `page` (1..100) goes: the text after it moves up 73 positions, the selection with
// it; the window stays where it is and nothing is drawn.
void deletePage(ProgramState& st, int page);
// The window starts after `windowStart` (0..7228) with the cursor in `column` (1..73),
// which the command's end comes back to; line 25 is drawn again.
void showWindowAt(ProgramState& st, int windowStart, int column);

} // namespace editor
