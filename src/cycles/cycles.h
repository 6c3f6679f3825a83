// The F9 family of repeated calculations: N cells from the first one shown on the memory
// screen receive, one step after another, the results of calculations (F9, Ctrl+F9,
// Alt+F9), the typed data (Shift+F9 with ENTER) or formulas with their results (Shift+F9
// with SPACEBAR). The key asks its questions; the main loop then starts the cycle, shows
// the step prompt, runs the data step after ENTER or the step after each result, repeats
// the automatic cycle at once, and ends or stops the cycle at the top of a turn.
#pragma once

#include "command_keys.h"
#include "program_state.h"

namespace cycles {

// The key-time actions of the four keys with no cycle running: the first question (for
// Shift+F9 its choice first), then the command is handed to the main loop.
KeyFlow resultsCycleKey(ProgramState& st);     // F9
KeyFlow typedCycleKey(ProgramState& st);       // Shift+F9
KeyFlow automaticCycleKey(ProgramState& st);   // Ctrl+F9
KeyFlow reproducingCycleKey(ProgramState& st); // Alt+F9
// The turn action: the count checked, the position asked, the cells listed and checked.
// A refusal or ESC sets cycleStop, so the next turn ends the cycle.
void startCycle(ProgramState& st);
// F9 while a cycle runs: the cycle ends at the top of the next turn.
KeyFlow stopCycleKey(ProgramState& st);

bool cycleRunning(const ProgramState& st);
// The cycle has started and waits for its first step: it is made the current one and its
// prompt shown.
bool firstStepDue(const ProgramState& st);
void beginFirstStep(ProgramState& st);
// The step prompt at the top of a turn (not for Alt+F9, nor over a formula error).
bool stepPromptDue(const ProgramState& st);
void showStepPrompt(ProgramState& st);
// A result of the current step is followed by the next step's prompt at the top of the
// next turn: the step has a cell after it and its prompt is due.
bool promptFollowsResult(const ProgramState& st);
// Shift+F9 with ENTER: the typed text goes into the current cell without a calculation.
bool dataStepDue(const ProgramState& st);
void dataStep(ProgramState& st);
// After a result: it goes into the current cell (unless the formula's own assignment wrote
// it), and the cycle moves on or ends. A write refused as too long keeps the step.
void resultStep(ProgramState& st);
// Ctrl+F9 after a step: true when the same formula is to be calculated again at once (the
// line holds it). A key waiting stops the cycle instead; the key is used up by the stop.
bool calculatesAgain(ProgramState& st);
// A calculation of a Ctrl+F9 or Alt+F9 cycle failed: the next ENTER leaves the aux cell's
// formula as it is.
void calculationFailed(ProgramState& st);

// The stop asked for: no cycle runs and its list of cells is empty; the formula line and
// the prompt lines show the input state again, the cursor staying in its column of line 25.
void endCycle(ProgramState& st);
// The cycle's list of cells is empty.
void clearCycleCells(ProgramState& st);

} // namespace cycles
