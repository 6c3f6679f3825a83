// The searches in the cells (F7 and Shift+F7), from the first cell shown on: each find
// brings a screenful of cells, the first of them the cell found, and asks whether to go on.
#pragma once

#include "program_state.h"
#include "search/match.h"

namespace search {

// The first cell from `from` (1..500) on whose text holds the sample, 0 when none does.
int firstCellWithSample(const ProgramState& st, int from, const Sample& sample);
// The first cell from `from` on that is of the kind, 0 when none is.
int firstCellOfKind(const ProgramState& st, int from, CellKind kind);

void searchCellsForText(ProgramState& st); // F7
void searchCellsOfKind(ProgramState& st);  // Shift+F7

} // namespace search
