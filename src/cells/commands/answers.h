// Shared by the files of the cell commands, not for other folders: the answers the runner
// reads after the first question (checked, corrected in place while refused), the position
// questions, and the choices of two that ENTER and SPACEBAR answer.
#pragma once

#include "cells/commands/command.h"
#include "program_state.h"
#include "screen/fault.h"

#include <initializer_list>
#include <optional>

namespace cells::commands {

constexpr int NO_LOWER_BOUND = 0;

// ESC at one of the runner's questions: the prompt has restored the lines; nothing of the
// command was done.
void giveUp(ProgramState& st);
// The first answer within the bounds its question named; nothing after ESC.
std::optional<int> firstAnswer(ProgramState& st, CommandId command);
// The same for a count of cells from the first one shown: one that would reach past cell
// 500 is typed again after its refusal on line 23.
std::optional<int> countWithinCells(ProgramState& st, CommandId command);
// The answer already typed after a question whose bounds are set, checked.
std::optional<int> checkedAnswer(ProgramState& st);
// A position question (a number lower..73, or n| for the column of the first cell shown).
std::optional<int> position(ProgramState& st, const screen::Message& question,
                            std::initializer_list<screen::Value> values, int lower);
// ENTER, SPACEBAR or ESC for a choice of two; false after ESC (the command is cancelled).
bool choose(ProgramState& st, const screen::Message& question,
            std::initializer_list<screen::Value> values, bool& space);

} // namespace cells::commands
