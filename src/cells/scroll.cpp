// Scrolling the memory screen: which cell comes first after each of the scrolling keys.
#include "cells/memory_screen.h"

#include "screen/turn.h"

#include <algorithm>

namespace cells {

void scrollMemoryScreen(ProgramState& st, Scroll key, int cell) {
    CellState& cs = st.cells;
    const int t = cs.topCell;
    if (key != Scroll::Back) cs.previousTopCell = t;
    switch (key) {
    case Scroll::ToCell:
        cs.topCell = cell;
        break;
    case Scroll::Up:
        cs.topCell = t >= 2 ? t - 1 : 1;
        break;
    case Scroll::Down:
        cs.topCell = t <= CELL_COUNT - 1 ? t + 1 : CELL_COUNT;
        break;
    case Scroll::ScreenUp:
        cs.topCell = t >= VISIBLE_CELLS + 1 ? t - VISIBLE_CELLS : 1;
        break;
    case Scroll::ScreenDown:
        // From near the end the screen shows the last full screenful, not the last cell.
        cs.topCell =
            t <= CELL_COUNT - VISIBLE_CELLS ? t + VISIBLE_CELLS : CELL_COUNT - VISIBLE_CELLS + 1;
        break;
    case Scroll::Back:
        cs.topCell = cs.previousTopCell;
        cs.previousTopCell = t;
        break;
    }
    // The F3 answer is checked before; this only keeps a first cell from elsewhere in range.
    cs.topCell = std::clamp(cs.topCell, FIRST_CELL, CELL_COUNT);
    cs.screenCells[1] = cs.topCell;
    redrawCellRows(st);
    if (key != Scroll::Up && key != Scroll::Down) screen::clearKeyName(st);
}

void startAtCell(ProgramState& st, int cell) {
    st.cells.topCell = cell;
    st.cells.previousTopCell = cell;
}

} // namespace cells
