// Texts of the cell commands: their questions (line 23, then line 24, where the answer
// follows), their refusals and the lines a command leaves. A "%name" with its field width
// is where a value goes (screen::fillText).
#pragma once

#include "screen/fault.h"

namespace cells::commands::text {

using screen::FaultKind;
using screen::Message;

// The first questions. %cells: the cells there are, or K, the cells from the first one
// shown to cell 500; %page: the window's page; %pages: free pages or pages to copy.
inline constexpr Message F3{"", "type cell number, that must be 1-st on screen (1-%3cells) and "
                                "press ENTER: "};
inline constexpr Message F4{"copying one cell to working line beginning with cursor position -  ",
                            "type cell number to copy it to working line (1-%3cells) and press "
                            "ENTER: "};
inline constexpr Message CTRL_F4{
    "copying cells to working line beginning with cursor position -  ",
    "to copy cells to working line type their number (1-%3cells) and- ENTER: "};
inline constexpr Message SHIFT_F4{
    "cells will be copied before \"page\" number %3page, canceling - ESC, or   ",
    "for copying cells to \"pages\" type their number (1-%3pages), and- ENTER: "};
inline constexpr Message F5{
    "", "to save working line in cell, type cell number (1-%3cells) and-ENTER: "};
inline constexpr Message SHIFT_F5{"",
                                  "to copy \"pages\" to cells type their number (1-%3pages) and- "
                                  "ENTER: "};
inline constexpr Message CTRL_F5_SIGNS{
    "", "to set prohibition signs (!) type number of cells (1-%3cells) and- ENTER: "};
inline constexpr Message CTRL_F5_PIPES{
    "", "to put delimeter (|) into cells type their number (1-%3cells) and- ENTER: "};
inline constexpr Message CTRL_F5_TEXT{
    "", "to copy line to many cells type their number (1-%3cells) and- ENTER: "};

// The further questions. %last: the last text position; %mark: the mark column.
inline constexpr Message POSITION{
    "type number from 1 up to%3last -1-st position of copy (its end - delimiter | ",
    "or end of cell), or type column number (0|,1|,2|..), then - ENTER: "};
inline constexpr Message PIPE_POSITION{
    "type number from 0 up to%3last - position of vertical line, contained",
    "delimiters | (they do not write instead of characters), then - ENTER: "};
inline constexpr Message ZERO_DELIMITERS{
    "to enter in succession delimeters into zero position of cells- press ENTER, but",
    "if, doing this, you must not insert such delimeters into empty cells - SPACEBAR"};
inline constexpr Message SHIFT_F5_FROM{
    "if you want to begin copies of \"pages\" with their 1-st position, press ENTER,",
    "but if from selected by marker %2mark position, then press SPACEBAR."};
inline constexpr Message SHIFT_F5_START{
    "type number from 1 to%3last - beginning of pages copies (their end- character |",
    "or end of cells, and \"pages\" are copied from %3mark position), then-ENTER: "};
// A count whose last cell would lie past cell 500: line 23, the new count typed after it.
inline constexpr Message TOO_MANY_CELLS{
    "error: there are too many cells (see in brack.), correct and- ENTER: "};

// Refusals. %cell: a cell; %page: a page of the working line.
inline constexpr Message SHIFT_F4_NO_ROOM{
    "error: number of cells exceeds number of \"pages\" for copying. Press ESC. ", "",
    FaultKind::CommandLater};
inline constexpr Message SHIFT_F5_NO_PAGES{
    "", "error: command Shift+F5 is typed, but all \"pages\" are empty, so press ESC.",
    FaultKind::CommandWaitsForEsc};
inline constexpr Message SHIFT_F5_TOO_MANY{
    "one cannot copy: number of \"pages\" exceeds possible number of cells. Press ESC.", "",
    FaultKind::CommandLater};
inline constexpr Message SHIFT_F5_FINISHED{
    "copying is finished: \"page\" number %3page for cell %3cell did not type, press ESC", "",
    FaultKind::CommandLater};
inline constexpr Message SHIFT_F5_NO_ROOM{
    "error: cell number %3cell has not enough room for \"page\" number %3page",
    "one needs to displace the initial position in cells or in \"pages\". Press ESC.",
    FaultKind::CommandLater};
inline constexpr Message COPY_INTO_ITSELF{
    "error: text may not be copied to itself, this must be performed by two steps,",
    "selecting and copying text at the left and to the right of this point.Press ESC",
    FaultKind::CommandWaitsForEsc};

// Shifting cells (Alt+F4). The first question stands on lines 22, 23 and 24; %top: the
// first cell shown; %group: the cells from it to the last that is not empty, or K.
inline constexpr const char* ALT_F4_TOP =
    "to cancel shift -ESC; to shift down from the upper cell, - \"arrow up\"; to shift";
inline constexpr Message ALT_F4{
    "low-placed cells to empty upper cell - \"arrow down\"; to transfer up or down",
    "group of cells (1-st is %3top) type their number (1-%3group) and ENTER: "};
inline constexpr Message ALT_F4_BEGINNING{
    "", "type number for new beginning of group of %3cells cells and - ENTER: "};
// The shift's refusals stand on line 23 until ESC at the next turn.
inline constexpr Message SHIFT_PAST_LAST{
    "error: after such shift the number of last cell would exceed %4cells. Press ESC", "",
    FaultKind::Command};
inline constexpr Message SHIFT_NOT_FREE{
    "one cannot shift: cell number%4cell is not empty or there is sign (!). Press ESC", "",
    FaultKind::Command};

// Deleting (the F8 family). %cells: K in the first questions, the count in the
// confirmations.
inline constexpr Message F8{"", "to delete cells completely type their number (1-%3cells) and- "
                                "ENTER: "};
inline constexpr Message F8_CONFIRM{
    "Do you really want to delete %3cells memory cells? Then press ENTER,",
    "but if the F8 command was typed by mistake, then press ESC."};
inline constexpr Message SHIFT_F8{"",
                                  "to delete cells partially type their number (1-%3cells) and- "
                                  "ENTER: "};
inline constexpr Message SHIFT_F8_POSITION{
    "type number from 1 to%3last -position, begin with cell is deleted up to |",
    "or up to end of cell, or type column number (0|,1|,2|,..) and- ENTER: "};
inline constexpr Message SHIFT_F8_CONFIRM{
    "Do you really want to delete partially %3cells cells? Then press ENTER,",
    "but if the Shift+F8 command was typed by mistake, then press ESC."};
inline constexpr Message CTRL_F8_CHOICE{
    "to delete prohibition signs, press ENTER, to delete vertical line, contained",
    "delimiters |, which is placed in arbitrary position, press the key SPACEBAR."};
inline constexpr Message CTRL_F8_SIGNS{
    "", "to delete signs ! type number of cells (1-%3cells) and - ENTER: "};
inline constexpr Message CTRL_F8_PIPES{
    "", "to delete delimiters |, type number of cells (1-%3cells) and - ENTER: "};
// The pipes' position question stands on lines 22, 23 and 24.
inline constexpr const char* CTRL_F8_PIPE_TOP =
    "type number (in turn) for vertical line of delimiters, and close to number - |,";
inline constexpr Message CTRL_F8_PIPE_POSITION{
    "(1|,2|,3|,.., in so doing delimiters in zero position do not take into account;",
    "such \"zero\" delimiters are deleted by typing 0|). Then press ENTER: "};
// Alt+F8. %page: the window's page; %pages: the last page it may reach.
inline constexpr Message ALT_F8{
    "type, for which \"page\" inclusive (%3page-%3pages) it is necessary to delete",
    "empty \"pages\" and then press ENTER: "};

// Line 23 after a command carried out; line 24 gets the input hint's rule.
inline constexpr Message DONE{
    "to calculate formula type it and press ENTER (see also Help in the upper line).",
    "                          --------------------                           "};

} // namespace cells::commands::text
