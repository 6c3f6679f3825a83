// The working line: up to 7300 characters shown through a 73-column window on line 25,
// thought of as 100 pages of 73 positions, with formulas kept at least one empty page
// apart. These operations change the text and the screen for one key each; the key loop
// (key_loop.h) decides which one a key calls.
#pragma once

#include "program_state.h"
#include "screen/screen.h"

#include <cstdint>

namespace editor {

// endPosition := first end mark from position 1, or 7301.
void recomputeEndPosition(ProgramState& st);
// The last non-zero position decides endPosition; zeros before it become blanks.
void normaliseLine(ProgramState& st);
// Every position 0..7301 to the end mark, window 0, endPosition 1.
void emptyWorkingLine(ProgramState& st);
// formulaStart, formulaEnd and formulaTextEnd of the formula around the cursor.
void locateFormula(ProgramState& st);
// Line 25 from the text, selected positions highlighted; the cursor goes back to
// cursorColumn.
void redrawWindow(ProgramState& st);
// Shows the fault last recorded (screen.fault). For a formula fault the window turns to the
// page that holds it, the selection is cancelled and the cursor stands on the fault.
void showFault(ProgramState& st);
// "page12-13:40" at line 21, column 68.
void writePageIndicator(ProgramState& st);
// Column of the window's last non-blank character, 0 when none.
int usedLengthOfWindow(const ProgramState& st);

// Where a typed character comes from: a key (repeat guard passed), Alt+minus (always "-",
// leaves no limit message to restore), a paste (refused quietly, with one tone), or a key
// whose character code page 866 has no byte for (always refused, with the short tone).
enum class Typed { Key, AltMinus, Paste, NoCp866 };
// False when the line refused the character at its limit.
bool insertCharacter(ProgramState& st, std::uint8_t ch, Typed from);
void cursorLeft(ProgramState& st);
void cursorRight(ProgramState& st);
void cursorHome(ProgramState& st);
void cursorEnd(ProgramState& st);
void cursorToMark(ProgramState& st);
void cursorToWindowEnd(ProgramState& st);
void pageUp(ProgramState& st);
void pageDown(ProgramState& st);
void windowToStart(ProgramState& st);
void windowToEnd(ProgramState& st);
void alignWindow(ProgramState& st);
void moveToNextPage(ProgramState& st);
void deleteAtCursor(ProgramState& st);
void deleteBeforeCursor(ProgramState& st);
// Ctrl+Y; without `redraw` only the text and selection change (deleting empty pages).
void deleteWindow(ProgramState& st, bool redraw);
void setMark(ProgramState& st);
void selectRight(ProgramState& st);
void selectLeft(ProgramState& st);
void cancelSelection(ProgramState& st);
// ESC: empties the line, asking first when the text is longer than one page, and shows
// the input hint unless it is covered.
void clearWorkingLine(ProgramState& st, screen::InputHint hint = screen::InputHint::Shown);

// ENTER with other formulas in the line: the formula around the cursor becomes the whole
// line, from position 1, until rejoinFormula; a formula alone leaves the line as it is.
void takeFormulaApart(ProgramState& st);
// After the evaluation: what the line holds (`result` says it is a result) takes the
// formula's pages, the other formulas keep their places; an error position is moved to
// where the fault now stands. Nothing happens unless the formula was taken apart.
void rejoinFormula(ProgramState& st, bool result);
// The clearing option after a result: false when the result stood alone (the whole line
// is cleared); otherwise only the result's page is emptied, once.
bool clearResultAmongFormulas(ProgramState& st);

} // namespace editor
