// How a callee tells the main loop the way its turn or its command ended (st.screen.turn).
// The subsystems below the main loop cannot call it, so they report here, in the message
// protocol that all of them use; the main loop reads the fields and resets them with the
// same functions.
#pragma once

#include "command_keys.h"
#include "extended.h"
#include "program_state.h"

#include <string_view>

namespace screen {

// The turn.
void endTurn(ProgramState& st);     // a command was performed: the turn has nothing left to do
void requestExit(ProgramState& st); // the main loop takes the exit path
void resumeTurn(ProgramState& st);  // the turn goes on
// The top of a turn: no command waits, runs or was cancelled, and the turn goes on.
void startTurn(ProgramState& st);
// A command that leaves a formula in the line asks for it to be evaluated in the same turn
// (the sum(N) expansion, a step of a cycle); the main loop takes the request once.
void askEvaluation(ProgramState& st);
bool takeEvaluation(ProgramState& st);

// The command key that ended the key loop: its id, by which the main loop routes, and its
// name, which the questions and messages show.
void handCommand(ProgramState& st, CommandId command, std::string_view name);
// The name alone, for a key's first question, asked before the key is handed on.
void nameCommandKey(ProgramState& st, std::string_view name);
// The name only: the command is done with the key it came by.
void clearKeyName(ProgramState& st);
// Neither id nor name: no command key ended the key loop.
void forgetCommandKey(ProgramState& st);

// The command.
void setCommandWaiting(ProgramState& st, bool waiting); // for one of its own keys
void setCommandKeyFlag(ProgramState& st, bool flag);    // the main loop runs the cell command
void cancelCommand(ProgramState& st);
// A dialogue that runs inside the key loop was cancelled and the loop reads on: the cancel
// is its own, and the next ENTER must still start a calculation.
void forgetCancel(ProgramState& st);
// An answer read inside the key loop (the Alt+T dialogue) is no command's: what the answer
// line set for one (ENTER's command-key flag, ESC's cancel and end of turn) is dropped.
void closeAnswerInKeyLoop(ProgramState& st);
// A command error stays on lines 23 and 24 until ESC at the next turn; or no longer.
void keepCommandError(ProgramState& st);
void forgetCommandError(ProgramState& st);
// The same for the refusal of a shift of cells, which leaves the command not cancelled.
void keepShiftError(ProgramState& st);
void forgetShiftError(ProgramState& st);
// Either of the two waits for ESC.
bool commandErrorWaits(const ProgramState& st);

// Formula errors. recordFault sets the flag with the fault's position.
void flagError(ProgramState& st); // the key loop treats ESC as after a formula error
void clearErrorFlag(ProgramState& st);
// The flag and the ESC offer both go: the key loop has returned.
void forgetFormulaError(ProgramState& st);
void moveErrorTo(ProgramState& st, int position);
// The error shown offers ESC for cancelling the whole formula.
void letEscClearFormula(ProgramState& st);

// The length of the next error tone (beep).
void setToneLength(ProgramState& st, Extended seconds);

} // namespace screen
