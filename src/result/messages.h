// Texts of the result display and of writing results into cells.
#pragma once

namespace result::text {

constexpr const char* CONVERSION_FAILED_1 =
    "error: for some reason the program cannot convert number into string, hence";
constexpr const char* CONVERSION_FAILED_2 =
    "this program cannot be used on your computer - press Alt+X.";

// The target cell's number stands between the two pieces, in a field of 4.
constexpr const char* TOO_LONG_FOR_CELL_BEFORE =
    "error: the result of calculation is too long for ";
constexpr const char* TOO_LONG_FOR_CELL_AFTER = " cell, press ESC, then";
constexpr int TOO_LONG_CELL_WIDTH = 4;
constexpr const char* TOO_LONG_FOR_CELL_2 =
    "displace the result to the left or a pipe to the right, or change number format";

} // namespace result::text
