#include "cells/cell_commands.h"

namespace cells {
namespace {

// No command yet: this turn evaluates nothing.
KeyFlow handQuietly(ProgramState& st) {
    st.control.runState = control::RunState::Performed;
    return KeyFlow::Hand;
}

} // namespace

KeyFlow memoryScreenKey(ProgramState& st) {
    st.control.commandKeyFlag = true;
    return handQuietly(st);
}
KeyFlow cellToFormulaKey(ProgramState& st) { return handQuietly(st); }
KeyFlow formulaToCellKey(ProgramState& st) { return handQuietly(st); }
KeyFlow deleteKey(ProgramState& st) { return handQuietly(st); }
bool resumeWaitingShift(ProgramState&) { return false; }

void runCellCommand(ProgramState&) {}

} // namespace cells
