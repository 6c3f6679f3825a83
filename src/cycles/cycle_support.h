// What the parts of a cycle share: the start values, the cells of the steps, the formula
// put back from the aux cell.
#pragma once

#include "program_state.h"

namespace cycles {

// Every field at its start value: no cycle, no cells, column start 1.
void resetCycleState(ProgramState& st);
// The cell of the current step, or EMPTY_ENTRY.
int currentCell(const ProgramState& st);
// The last cell of the list, or EMPTY_ENTRY when it is empty.
int lastCell(const ProgramState& st);
// Another entry with a cell follows the current one.
bool nextIsCell(const ProgramState& st);
// The working line holds the formula of the aux cell again, from position 1.
void putFormulaBack(ProgramState& st);
// Line 25 drawn again with the cursor after the formula.
void repaintFormula(ProgramState& st);

} // namespace cycles
