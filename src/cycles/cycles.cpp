#include "cycles/cycles.h"

#include "screen/screen.h"

namespace cycles {

void endCycle(ProgramState& st) {
    CycleState& cy = st.cycles;
    cy.cycleMode = cycles::CycleMode::Idle;
    cy.answer = cycles::CycleAnswer::NotAsked;
    cy.cycleStop = false;
    clearCycleCells(st);
    cy.stepCount = 0;
    cy.shiftVariant = cy.ctrlVariant = cy.altVariant = false;
    int column = screenOf(st).cursorColumn;
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, column);
}

void clearCycleCells(ProgramState& st) { st.cycles.cycleCells.fill(cells::EMPTY_ENTRY); }

} // namespace cycles
