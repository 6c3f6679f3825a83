#include "cells/cell_commands.h"

namespace cells {
namespace {

// No command yet: this turn evaluates nothing.
KeyFlow handQuietly(ProgramState& st) {
    st.control.runState = 'c';
    return KeyFlow::Hand;
}

} // namespace

KeyFlow memoryScreenKey(ProgramState& st) {
    st.control.commandKeyFlag = 'Y';
    return handQuietly(st);
}
KeyFlow cellToFormulaKey(ProgramState& st) { return handQuietly(st); }
KeyFlow formulaToCellKey(ProgramState& st) { return handQuietly(st); }
KeyFlow deleteKey(ProgramState& st) { return handQuietly(st); }
bool resumeWaitingShift(ProgramState&) { return false; }

void runCellCommand(ProgramState&) {}

} // namespace cells
