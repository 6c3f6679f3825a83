// Shared by the search transcripts: cells and the working line filled straight from text,
// the separation rule chosen beforehand, and the screen texts the searches show, written
// out here rather than taken from the program's tables.
#pragma once

#include "cells/cell_store.h"
#include "options/option_keys.h"
#include "support/harness.h"
#include "support/screen_texts.h"

#include <string>
#include <string_view>

namespace search_testing {

using testing_support::Harness;

inline const std::string SEPARATION_1 =
    "if the specified text must be separated from adjacent letters and digits by";
inline const std::string SEPARATION_2 =
    "spaces or symbols, press SPACEBAR; otherwise, press ENTER; canceling - ESC.";
inline const std::string NOTHING_FOUND = "hereafter nothiing is found, press ESC.";
inline const std::string CONTINUE_CELLS =
    "to continue search press ENTER, to cancel search press ESC.";
inline const std::string COMPLETED = "this search is completed, press ESC.";
inline const std::string NO_SAMPLE =
    "search is not completed: sample must be typed, but there is no sample-press ESC";
inline const std::string CONTINUE_LINE =
    "to continue the search, press ENTER, to stop the search, press ESC";
inline const std::string LINE_FINISHED =
    "the search is finished: there is no more such expression. Press ESC.";
inline const std::string LINE_NOTHING =
    "the end of search: to the right of cursor there is no such expression.Press ESC";

// Cell c holds `text` from position 1 (position 0 blank, end marks after it).
inline void setCell(Harness& h, int c, std::string_view text) {
    cells::CellText t{};
    t[0] = ' ';
    for (std::size_t i = 0; i < text.size() && i < 73; ++i)
        t[i + 1] = static_cast<std::uint8_t>(text[i]);
    cells::setCellText(h.st, c, t);
}

inline std::string cellString(const Harness& h, int c) {
    std::string s;
    for (int p = 1; p <= 73 && cells::cellAt(h.st, c, p) != 0; ++p)
        s.push_back(static_cast<char>(cells::cellAt(h.st, c, p)));
    return s;
}

// A started program whose searches use `rule` without asking.
inline void startWith(Harness& h, options::SearchSeparation rule) {
    h.start();
    options::setSearchSeparation(h.st, rule, false);
}

// Which columns of screen line `line` are drawn in the highlight colour (green in the
// first scheme), as a string of '^' and ' ' for the columns from..to.
inline std::string litColumns(const Harness& h, int line, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c)
        s.push_back(h.cell(c, line).fg == 2 ? '^' : ' ');
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The working line holds `text` from position 1 on.
inline void setLine(Harness& h, std::string_view text) {
    h.st.line.text.fill(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        h.st.line.text[i + 1] = static_cast<std::uint8_t>(text[i]);
    h.st.line.endPosition = static_cast<int>(text.size()) + 1;
}

} // namespace search_testing
