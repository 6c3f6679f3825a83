// Showing a finished calculation: the exponential text on line 21, the formula on line
// 22, the history above them, and the result text in the working line; and writing the
// working line's first page into a column of a cell for the calculation cycles.
#pragma once

#include "program_state.h"
#include "screen/screen.h"

namespace result {

// ENTER: positions 1..73 of the working line become the formula copy.
void copyFormula(ProgramState& st);
// The same, noting how many columns of the window the formula used (a result cell written
// with its formula takes that many).
void copyFormula(ProgramState& st, int usedColumns);
// A complete calculation handed over by the main loop: its value, and the formula copy
// kept for writeResultToCell.
void keepResult(ProgramState& st, Extended value);
// Start-up: no formula copy.
void resetForStart(ProgramState& st);

// Shows result.resultValue and leaves its result text in positions 1..73 of the working
// line. A value without a text form is a formula fault (recorded, turn.errorFlag set)
// whose message waits for Alt+X when it is shown. The input hint is drawn unless covered.
void showResult(ProgramState& st, screen::InputHint hint);

enum class CellWrite { ResultOnly, TypedText, FormulaAndResult };
// Writes the window's text (with "{formula=}" before it for FormulaAndResult) into cell
// `cell` from text position `columnStart` (1..73) up to the column's end. A text that
// does not fit leaves the cell alone and turn.commandErrorShown set.
void writeResultToCell(ProgramState& st, int cell, int columnStart, CellWrite what);

// Line 25 from the window, the selection highlighted; the cursor to `cursorColumn`.
void repaintWorkingLine(ProgramState& st, int cursorColumn);

} // namespace result
