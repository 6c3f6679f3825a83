// The cell-command runner: after the key loop has asked a command's first question, the
// main loop's turn runs the command here. It checks the answer, asks the further
// questions, lists the cells (and pages) to work on from the first cell shown, checks
// them where the command needs it, carries out each cell's step and leaves lines 23 and
// 24 ready for the next formula. The memory-screen scrolls, the copies between the
// working line and the cells, Ctrl+C and the expansion of sum(N) go through it.
#pragma once

#include "program_state.h"

namespace cells::commands {

// Runs the cell command of turn.command, or the sum(N) expansion that the evaluator
// asked for (eval.sumRequested). Leaves turn.commandCancelled after ESC or a refusal
// acknowledged at once, turn.commandErrorShown for a refusal acknowledged at the next
// turn, and turn.runState Performed when a command was carried out.
void runCellCommand(ProgramState& st);

// The window's text that F5, Ctrl+F5 and an assignment write: runner.writeLength, and
// whether the line is a lone "!" or "|" (runner.setsProhibitionSigns, setsDelimiters).
void measureWindow(ProgramState& st);

// An assignment's result (the working line's first page, the window at its start) into
// `cell` from text position `startPosition` (1, or the first position of the named
// column) up to the next pipe or the end of the row. False when it was refused: too long
// for the room (turn.commandErrorShown, acknowledged at the next turn) or the cell is
// protected (turn.commandCancelled).
bool writeAssignedResult(ProgramState& st, int cell, int startPosition);

} // namespace cells::commands
