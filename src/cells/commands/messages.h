// Texts of the cell commands: their questions, refusals and the line they leave. A text
// with a number comes in pieces, the number between them in the field width given.
#pragma once

namespace cells::commands::text {

// F3: the first cell of the memory screen (the number of cells in a field of 3).
constexpr const char* F3_BEFORE = "type cell number, that must be 1-st on screen (1-";
constexpr const char* F3_AFTER = ") and press ENTER: ";

// F4: one cell into the working line (501, the aux cell, in a field of 3).
constexpr const char* F4_1 = "copying one cell to working line beginning with cursor position -  ";
constexpr const char* F4_2_BEFORE = "type cell number to copy it to working line (1-";
constexpr const char* F4_2_AFTER = ") and press ENTER: ";

// Ctrl+F4: several cells, or a column of each, into the working line (K in a field of 3).
constexpr const char* CTRL_F4_1 =
    "copying cells to working line beginning with cursor position -  ";
constexpr const char* CTRL_F4_2_BEFORE = "to copy cells to working line type their number (1-";

// Shift+F4: cells become pages (the current page and the free pages in fields of 3).
constexpr const char* SHIFT_F4_1_BEFORE = "cells will be copied before \"page\" number ";
constexpr const char* SHIFT_F4_1_AFTER = ", canceling - ESC, or   ";
constexpr const char* SHIFT_F4_2_BEFORE = "for copying cells to \"pages\" type their number (1-";
constexpr const char* SHIFT_F4_2_AFTER = "), and- ENTER: ";
constexpr const char* SHIFT_F4_NO_ROOM =
    "error: number of cells exceeds number of \"pages\" for copying. Press ESC. ";

// F5: the window into one cell (the number of cells in a field of 3).
constexpr const char* F5_BEFORE = "to save working line in cell, type cell number (1-";
constexpr const char* F5_AFTER = ") and-ENTER: ";

// Shift+F5: pages into cells.
constexpr const char* SHIFT_F5_BEFORE = "to copy \"pages\" to cells type their number (1-";
constexpr const char* SHIFT_F5_NO_PAGES =
    "error: command Shift+F5 is typed, but all \"pages\" are empty, so press ESC.";
// The mark column in a field of 2.
constexpr const char* SHIFT_F5_FROM_1 =
    "if you want to begin copies of \"pages\" with their 1-st position, press ENTER,";
constexpr const char* SHIFT_F5_FROM_2_BEFORE = "but if from selected by marker ";
constexpr const char* SHIFT_F5_FROM_2_AFTER = " position, then press SPACEBAR.";
constexpr int MARK_FIELD_SHORT = 2;
// 73 and the mark column in fields of 3.
constexpr const char* SHIFT_F5_START_1_BEFORE = "type number from 1 to";
constexpr const char* SHIFT_F5_START_1_AFTER =
    " - beginning of pages copies (their end- character |";
constexpr const char* SHIFT_F5_START_2_BEFORE = "or end of cells, and \"pages\" are copied from ";
constexpr const char* SHIFT_F5_START_2_AFTER = " position), then-ENTER: ";
constexpr const char* SHIFT_F5_TOO_MANY =
    "one cannot copy: number of \"pages\" exceeds possible number of cells. Press ESC.";
// The page after the text, then the cell, in fields of 3.
constexpr const char* SHIFT_F5_FINISHED_1 = "copying is finished: \"page\" number ";
constexpr const char* SHIFT_F5_FINISHED_2 = " for cell ";
constexpr const char* SHIFT_F5_FINISHED_3 = " did not type, press ESC";
// The cell, then the page, in fields of 3.
constexpr const char* SHIFT_F5_NO_ROOM_1 = "error: cell number ";
constexpr const char* SHIFT_F5_NO_ROOM_2 = " has not enough room for \"page\" number ";
constexpr const char* SHIFT_F5_NO_ROOM_3 =
    "one needs to displace the initial position in cells or in \"pages\". Press ESC.";

// Ctrl+F5: the window into many cells, or prohibition signs, or pipes (K in a field of 3).
constexpr const char* CTRL_F5_SIGNS_BEFORE =
    "to set prohibition signs (!) type number of cells (1-";
constexpr const char* CTRL_F5_PIPES_BEFORE =
    "to put delimeter (|) into cells type their number (1-";
constexpr const char* CTRL_F5_TEXT_BEFORE = "to copy line to many cells type their number (1-";
constexpr const char* ZERO_DELIMITERS_1 =
    "to enter in succession delimeters into zero position of cells- press ENTER, but";
constexpr const char* ZERO_DELIMITERS_2 =
    "if, doing this, you must not insert such delimeters into empty cells - SPACEBAR";

// The end of the count questions of Ctrl+F4 and Ctrl+F5.
constexpr const char* COUNT_AFTER = ") and- ENTER: ";
constexpr int NUMBER_FIELD = 3;

// A count whose last cell would lie past cell 500; the new count is typed after it.
constexpr const char* TOO_MANY_CELLS =
    "error: there are too many cells (see in brack.), correct and- ENTER: ";

// The position questions (73 in a field of 3).
constexpr const char* POSITION_1_BEFORE = "type number from 1 up to";
constexpr const char* POSITION_1_AFTER = " -1-st position of copy (its end - delimiter | ";
constexpr const char* POSITION_2 =
    "or end of cell), or type column number (0|,1|,2|..), then - ENTER: ";
constexpr const char* PIPE_POSITION_1_BEFORE = "type number from 0 up to";
constexpr const char* PIPE_POSITION_1_AFTER = " - position of vertical line, contained";
constexpr const char* PIPE_POSITION_2 =
    "delimiters | (they do not write instead of characters), then - ENTER: ";

// Ctrl+C into its own selection.
constexpr const char* COPY_INTO_ITSELF_1 =
    "error: text may not be copied to itself, this must be performed by two steps,";
constexpr const char* COPY_INTO_ITSELF_2 =
    "selecting and copying text at the left and to the right of this point.Press ESC";

// Line 23 after a command carried out; line 24 gets the input hint's rule.
constexpr const char* DONE =
    "to calculate formula type it and press ENTER (see also Help in the upper line).";

} // namespace cells::commands::text
