#include "cycles/cycles.h"

#include "screen/screen.h"

namespace cycles {

void endCycle(ProgramState& st) {
    CycleState& cy = st.cycles;
    cy.cycleMode = 'b';
    cy.answer = 'Q';
    cy.cycleStop = 'N';
    clearCycleCells(st);
    cy.stepCount = 0;
    cy.shiftVariant = cy.ctrlVariant = cy.altVariant = 'N';
    int column = screenOf(st).cursorColumn;
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, column);
}

void clearCycleCells(ProgramState& st) { st.cycles.cycleCells.fill(cells::EMPTY_ENTRY); }

KeyFlow startCycleKey(ProgramState& st) {
    st.control.runState = 'c'; // no cycles yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

void startCycle(ProgramState&) {}

KeyFlow stopCycleKey(ProgramState& st) {
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.cursorColumn);
    st.cycles.cycleStop = 'Y';
    return KeyFlow::Return;
}

} // namespace cycles
