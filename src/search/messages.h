// Texts of the search commands. "%3cell" is the first cell shown, "%3page" a page number.
#pragma once

#include "screen/fault.h"

namespace search::text {

using screen::FaultKind;
using screen::Message;

// The rule asked about is the one matchesAt applies when Sample::separated is set; there the start
// and the end of the text count as boundaries too, which the question does not mention.
inline constexpr Message SEPARATION_QUESTION{
    "if the specified text must be separated from adjacent letters and digits by",
    "spaces or symbols, press SPACEBAR; otherwise, press ENTER; canceling - ESC."};

// Cell numbers go up to 500, so three columns hold any of them; cell 7 is shown with two spaces
// before it.
inline constexpr const char* SELECTION_CELLS_IN_CONTACT =
    "there is selected text, to search it (may be in contact) from cell number %3cell";
inline constexpr const char* SELECTION_CELLS_SEPARATED =
    "there is selected text, to search it (must be separated) from cell number %3cell";
// No placeholder: searchLine starts from the cursor's place in the line, not from a cell.
inline constexpr const char* SELECTION_LINE_IN_CONTACT =
    "there is selected text, to search it (may be in contact) in line after cursor";
inline constexpr const char* SELECTION_LINE_SEPARATED =
    "there is selected text, to search it (must be separated) in line after cursor";
// The four texts above name no key, so they depend on this one to tell the user what to press.
inline constexpr const char* SELECTION_ANSWERS =
    "press ENTER; to search using sample - key SPACEBAR, canceling the search -  ESC";
// The empty second text keeps the fault kind in third place.
inline constexpr Message SELECTION_TOO_LONG{
    "error: selected text exceeds length of cells, cancel the search by pressing ESC", "",
    FaultKind::CommandWaitsForEsc};

inline constexpr const char* SAMPLE_CELLS_IN_CONTACT =
    "type sample of text (may be in contact) to search from %3cell cell, then -ENTER";
// The literal has 81 characters, but "%3cell" shrinks from six to three when filled, so 78 columns
// are shown and the text fits an 80-column line.
inline constexpr const char* SAMPLE_CELLS_SEPARATED =
    "type sample of text (must be separated) to search from  %3cell cell, then - ENTER";
inline constexpr const char* SAMPLE_LINE_IN_CONTACT =
    "type sample of text (may be in contact) to search in line after cursor, - ENTER";
inline constexpr const char* SAMPLE_LINE_SEPARATED =
    "type sample of text (must be separated) to search in line after cursor, - ENTER";
inline constexpr Message NO_SAMPLE{
    "search is not completed: sample must be typed, but there is no sample-press ESC", "",
    FaultKind::CommandWaitsForEsc};

inline constexpr const char* KIND_EMPTY_RUN =
    "last continuous array of empty cells begins with %3cell cell. To search empty,";
inline constexpr const char* KIND_LAST_FILLED =
    "the last cell is filled - search for empty cells. To search empty cells,";
// Worded to read on from either text above, both of which end in a comma.
inline constexpr const char* KIND_GO_ON =
    "filled cells, prohibit. signs or cells without them-ENTER, canceling search-ESC";
inline constexpr Message KIND_CHOICE{
    "to search empty cells (begin with the cell number %3cell) - SPACEBAR, filled",
    "cells-ENTER, prohibit. signs- Alt+F, cells without them- Alt+W, stop search-ESC"};

// The name is "pages": if the values held only "page", fillText would fill that and leave the "s"
// standing. With 12 pages the range reads "(1- 12)".
inline constexpr const char* PAGE_QUESTION =
    "type the number of \"page\" for search (1-%3pages) and press ENTER: ";
inline constexpr Message PAGE_SHOWN{
    "to calculate formula type it and press ENTER (see Help in the upper line)", " \"page\"%3page"};

inline constexpr const char* NOTHING_FOUND = "hereafter nothiing is found, press ESC.";
inline constexpr const char* CONTINUE_CELLS =
    "to continue search press ENTER, to cancel search press ESC.";
// Shown when the screenful reaches the last cell, where runCellSearch stops without another find.
inline constexpr const char* CELLS_COMPLETED = "this search is completed, press ESC.";

inline constexpr const char* CONTINUE_LINE =
    "to continue the search, press ENTER, to stop the search, press ESC ";
// searchLine picks this when it has counted an occurrence, and LINE_NOTHING when the count is
// still 0.
inline constexpr const char* LINE_FINISHED =
    "the search is finished: there is no more such expression. Press ESC. ";
inline constexpr const char* LINE_NOTHING =
    "the end of search: to the right of cursor there is no such expression.Press ESC";

} // namespace search::text
