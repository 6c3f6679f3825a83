// Texts of the result display and of writing results into cells.
#pragma once

#include "screen/fault.h"

namespace result::text {

using screen::FaultKind;
using screen::Message;

inline constexpr Message CONVERSION_FAILED{
    "error: for some reason the program cannot convert number into string, hence",
    "this program cannot be used on your computer - press Alt+X.", FaultKind::FormulaUntilExit};

inline constexpr Message TOO_LONG_FOR_CELL{
    "error: the result of calculation is too long for %4cell cell, press ESC, then",
    "displace the result to the left or a pipe to the right, or change number format",
    FaultKind::CommandLater};

} // namespace result::text
