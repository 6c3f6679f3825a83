#include "cells/cell_commands.h"

#include "screen/turn.h"

namespace cells {
namespace {

// No command yet: this turn evaluates nothing.
KeyFlow handQuietly(ProgramState& st) {
    screen::endTurn(st);
    return KeyFlow::Hand;
}

} // namespace

KeyFlow shiftCellsKey(ProgramState& st) { return handQuietly(st); }
KeyFlow deleteKey(ProgramState& st) { return handQuietly(st); }
bool resumeWaitingShift(ProgramState&) { return false; }

} // namespace cells
