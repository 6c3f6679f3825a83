// The texts of the fourteen help pages, apart from the code that draws them. A line may
// carry values that are written in when the page is drawn (screen::fillText): %3file the
// active file number, %3highest the highest file number, %3rows the cell rows of the memory
// screen, %3pages and %3width the working line's pages and their length, %4terms the terms
// a series may have, %3cells and %3cellsplus the user cells and those with the auxiliary
// cell, and on page 13 %2count, %mode and %spaces the result format.
#pragma once

#include "help/help_state.h"
#include "options/help_marks.h"

#include <array>
#include <span>

namespace help {

constexpr int PAGE_LINES = 20; // a page covers screen lines 1..20
constexpr int OPTIONS_PAGE = options::OPTIONS_HELP_PAGE;
constexpr int MARK_COLUMN = options::MARK_COLUMN; // "[" of a mark on page 13
constexpr int MARK_TEXT_WIDTH = MARK_COLUMN - 1;

// Line n of a page is lines[n - 1]; nullptr is a blank line, and on page 13 a mark row.
struct PageText {
    std::array<const char*, PAGE_LINES> lines;
};

// Which choice a mark row of page 13 shows.
// A mark row: its text right-aligned before the mark, which options::optionMark gives for
// its line.
struct MarkRow {
    int line;
    const char* text;
};

const PageText& pageText(int page); // page 1..14
std::span<const MarkRow> markRows();

} // namespace help
