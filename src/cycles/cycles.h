// The F9 family of repeated calculations: its keys, and what the main loop does when a
// cycle ends.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace cycles {

// No cycle runs and its list of cells is empty; the formula line and the prompt lines show
// the input state again, the cursor staying in its column of line 25.
void endCycle(ProgramState& st);
// The cycle's list of cells is empty.
void clearCycleCells(ProgramState& st);

// F9 family with no cycle running: the first question inside the key loop, then the turn
// that sets the cycle up. Until they are built the key hands itself to the main loop, whose
// turn then ends quietly.
KeyFlow startCycleKey(ProgramState& st);
void startCycle(ProgramState& st);
// F9 while a cycle runs: the cycle ends at the top of the next turn.
KeyFlow stopCycleKey(ProgramState& st);

} // namespace cycles
