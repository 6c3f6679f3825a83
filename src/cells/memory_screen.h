// The memory screen: labels, cell rows, the column ruler, the auxiliary cell and the
// header on lines 1..20, and the three refusals of a write into a cell.
#pragma once

#include "cells/cell_store.h"
#include "program_state.h"

namespace cells {

constexpr int HEADER_LINE = 2;
constexpr int FIRST_ROW_LINE = 3; // memory-screen row k stands on line k + 2
constexpr int MEMORY_SCREEN_LAST_LINE = 20;
constexpr int LABEL_WIDTH = 5; // text position p is in screen column p + 6

void drawCellLabel(ProgramState& st, int c);
// Options of the cell search: text positions first..last drawn in the highlight colour;
// a partial redraw starts at partialFrom (the cursor already in its column), leaves out
// the label and stops after `last`.
struct RowHighlight {
    int first = 0; // 0: no highlight
    int last = 0;
    int partialFrom = 0; // >0: redraw from this position without the label
};
void drawCellRow(ProgramState& st, int c, RowHighlight highlight = {});
// Clears, in the normal colour, the screen line of every memory-screen row showing cell
// c and draws the row again; nothing while a help page covers the screen.
void redrawCell(ProgramState& st, int c);
// The sign (screen column 5) or text position p (column p + 6) of every memory-screen row
// showing cell c, written again; the cursor stays. Nothing while a help page is shown.
void redrawCellSign(ProgramState& st, int c);
void redrawCellPosition(ProgramState& st, int c, int p);
void drawMemoryScreen(ProgramState& st);
// Redraws the rows for the current topCell after a scroll.
void redrawCellRows(ProgramState& st);
// The cell 1..500 whose row stands on screen line `line`; 0 for any other line, and while a
// help page covers the memory screen.
int cellOnScreenLine(const ProgramState& st, int line);
// screenCells from entry 1 (= topCell): consecutive cells, then 501; sets auxRowIndex.
void rebuildScreenCells(ProgramState& st);

// The keys that scroll the memory screen (F3 with the cell to put first, the arrows one
// cell, Shift+F3 and Alt+F3 a screenful, Ctrl+F3 back to the screen before the last scroll).
enum class Scroll { ToCell, Up, Down, ScreenUp, ScreenDown, Back };
// The new first cell, the rows redrawn, the cursor back at the saved column of line 25;
// `cell` is the F3 answer (1..500). runState 'c'; keyName "N" except for the arrows, whose
// name stays while the key is held.
void scrollMemoryScreen(ProgramState& st, Scroll key, int cell = 0);
// The memory screen is to start at `cell` (1..500), with no earlier first cell for Ctrl+F3
// to go back to; nothing is drawn.
void startAtCell(ProgramState& st, int cell);

void reportProtectedCell(ProgramState& st, int c);
void reportTooLongForCell(ProgramState& st, int c);
void reportTooLongAfterCopy(ProgramState& st);

} // namespace cells
