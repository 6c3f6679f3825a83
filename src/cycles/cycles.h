// The F9 family of repeated calculations: what the main loop does when a cycle ends.
#pragma once

#include "program_state.h"

namespace cycles {

// No cycle runs and its list of cells is empty; the formula line and the prompt lines show
// the input state again, the cursor staying in its column of line 25.
void endCycle(ProgramState& st);
// The cycle's list of cells is empty.
void clearCycleCells(ProgramState& st);

} // namespace cycles
