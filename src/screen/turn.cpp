/*
 * Sets and reads the fields of st.screen.turn, through which the code below the main loop reports
 * how a turn and its command went. startTurn resets the part that belongs to one turn, later calls
 * record what happened, and takeEvaluation and commandErrorWaits hand answers back. runState holds
 * a single value, so the last call among endTurn, requestExit and resumeTurn wins.
 */
#include "screen/turn.h"

namespace screen {

void endTurn(ProgramState& st) { st.screen.turn.runState = RunState::Performed; }

void requestExit(ProgramState& st) { st.screen.turn.runState = RunState::Exit; }

void resumeTurn(ProgramState& st) { st.screen.turn.runState = RunState::Ready; }

// Leaves commandErrorShown, errorFlag, the key name and the command id as they were; their own
// functions drop them. shiftError is cleared here, so commandErrorWaits sees it only if asked
// before this call.
void startTurn(ProgramState& st) {
    TurnState& t = st.screen.turn;
    t.commandKeyFlag = false;
    t.commandWaiting = false;
    t.commandCancelled = false;
    t.runState = RunState::Ready;
    t.evaluationAsked = false;
    t.shiftError = false;
}

void askEvaluation(ProgramState& st) { st.screen.turn.evaluationAsked = true; }

bool takeEvaluation(ProgramState& st) {
    // Read before the reset: a second call returns false until askEvaluation runs again.
    bool asked = st.screen.turn.evaluationAsked;
    st.screen.turn.evaluationAsked = false;
    return asked;
}

void handCommand(ProgramState& st, CommandId command, std::string_view name) {
    st.screen.turn.command = command;
    st.screen.turn.keyName = name;
}

void nameCommandKey(ProgramState& st, std::string_view name) { st.screen.turn.keyName = name; }

// The command id stays, so routing by it still works; forgetCommandKey drops both.
void clearKeyName(ProgramState& st) { st.screen.turn.keyName = "N"; }

void forgetCommandKey(ProgramState& st) { handCommand(st, CommandId::None, "N"); }

void setCommandWaiting(ProgramState& st, bool waiting) { st.screen.turn.commandWaiting = waiting; }

void setCommandKeyFlag(ProgramState& st, bool flag) { st.screen.turn.commandKeyFlag = flag; }

void cancelCommand(ProgramState& st) { st.screen.turn.commandCancelled = true; }

void forgetCancel(ProgramState& st) { st.screen.turn.commandCancelled = false; }
void closeAnswerInKeyLoop(ProgramState& st) {
    TurnState& t = st.screen.turn;
    t.commandKeyFlag = false;
    t.commandCancelled = false;
    // Only Performed is undone: a requested Exit must survive the dialogue.
    if (t.runState == RunState::Performed) t.runState = RunState::Ready;
}

void keepCommandError(ProgramState& st) { st.screen.turn.commandErrorShown = true; }

void forgetCommandError(ProgramState& st) { st.screen.turn.commandErrorShown = false; }

void keepShiftError(ProgramState& st) { st.screen.turn.shiftError = true; }

void forgetShiftError(ProgramState& st) { st.screen.turn.shiftError = false; }

bool commandErrorWaits(const ProgramState& st) {
    return st.screen.turn.commandErrorShown || st.screen.turn.shiftError;
}

void flagError(ProgramState& st) { st.screen.turn.errorFlag = true; }

void clearErrorFlag(ProgramState& st) { st.screen.turn.errorFlag = false; }

void forgetFormulaError(ProgramState& st) {
    st.screen.turn.errorFlag = false;
    st.screen.turn.escClearsFormula = false;
}

void moveErrorTo(ProgramState& st, int position) { st.screen.turn.errorPosition = position; }

void letEscClearFormula(ProgramState& st) { st.screen.turn.escClearsFormula = true; }

void setToneLength(ProgramState& st, Extended seconds) { st.screen.turn.toneLength = seconds; }

} // namespace screen
