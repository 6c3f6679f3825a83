// The marks of the options help page: "[*]" after the choice in force, "[ ]" after the
// others, in columns 76..78 of fixed rows, so that Alt+R, Alt+N and Alt+S rewrite them in
// place. The help page draws its rows with the marks these give.
#pragma once

#include "program_state.h"

#include <string_view>

namespace options {

constexpr int OPTIONS_HELP_PAGE = 13;
constexpr int MARK_COLUMN = 76;
// The rows of the marks on that page.
constexpr int RADIANS_ROW = 5;
constexpr int DEGREES_ROW = 6;
constexpr int KEEP_ROW = 8;
constexpr int CLEAR_ROW = 9;
constexpr int DECIMAL_ROW = 14; // the result form, which Alt+D sets
constexpr int EXPONENTIAL_ROW = 15;
constexpr int SEPARATED_ROW = 17;
constexpr int IN_CONTACT_ROW = 18;
constexpr int ASKED_ROW = 19;

// The mark of `row` as the options stand: "[*]", "[ ]", or empty for a row without one.
std::string_view optionMark(const ProgramState& st, int row);
// While the options page is shown, its marks are written again; the cursor stays.
void redrawOptionMarks(ProgramState& st);

} // namespace options
