#include "cells/cell_commands.h"

namespace cells {
namespace {

// No command yet: this turn evaluates nothing.
KeyFlow handQuietly(ProgramState& st) {
    st.control.runState = control::RunState::Performed;
    return KeyFlow::Hand;
}

} // namespace

KeyFlow shiftCellsKey(ProgramState& st) { return handQuietly(st); }
KeyFlow deleteKey(ProgramState& st) { return handQuietly(st); }
bool resumeWaitingShift(ProgramState&) { return false; }

} // namespace cells
