// Showing a finished calculation: the exponential text on line 21, the formula on line
// 22, the history above them, and the result text in the working line.
#pragma once

#include "program_state.h"

namespace result {

// Shows result.resultValue; leaves control.errorFlag 'Y' when it has no text form.
void showResult(ProgramState& st);
enum class CellWrite { ResultOnly, TypedText, FormulaAndResult };
void writeResultToCell(ProgramState& st, int cell, int columnStart, CellWrite what);
void repaintWorkingLine(ProgramState& st, int cursorColumn);

} // namespace result
