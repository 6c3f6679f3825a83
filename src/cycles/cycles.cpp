/*
 * Stopping takes two stages: the key handler only raises cycleStop, and endCycle later returns
 * state and screen to idle.
 */
#include "cycles/cycles.h"

#include "screen/screen.h"
#include "screen/turn.h"

namespace cycles {

void endCycle(ProgramState& st) {
    CycleState& cy = st.cycles;
    cy.cycleMode = cycles::CycleMode::Idle;
    cy.answer = cycles::CycleAnswer::NotAsked;
    cy.cycleStop = false;
    clearCycleCells(st);
    cy.stepCount = 0;
    cy.shiftVariant = cy.ctrlVariant = cy.altVariant = false;
    cy.assignmentOnly = false;
    // Taken before the redraws below, which may move the cursor.
    int column = screenOf(st).cursorColumn;
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, column);
}

// Slot 0 is filled too; lastCell searches by halving, so no cell may remain behind an empty entry.
void clearCycleCells(ProgramState& st) { st.cycles.cycleCells.fill(cells::EMPTY_ENTRY); }

KeyFlow startCycleKey(ProgramState& st) {
    screen::endTurn(st); // no cycles yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

void startCycle(ProgramState&) {}

KeyFlow stopCycleKey(ProgramState& st) {
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.cursorColumn);
    // Step and cell list stay until endCycle, but firstStepDue, stepPromptDue and dataStepDue are
    // false from here on.
    st.cycles.cycleStop = true;
    return KeyFlow::Return;
}

} // namespace cycles
