// Texts of the cell store and the memory screen.
#pragma once

#include "screen/fault.h"

namespace cells::text {

constexpr const char* HEADER_START = "--------------------------------------------- file number - ";
constexpr const char* RULER =
    "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-";
constexpr int CLOSING_RULE_LENGTH = 79;

// reportProtectedCell: the refusal, then what to do about it after ESC.
inline constexpr screen::Message PROTECTED{
    "it is forbidden to copy to cell or to delete it: identifier %3cell cell ",
    "has prohibition sign !, press ESC.", screen::FaultKind::CommandWaitsForEsc};
inline constexpr screen::Message PROTECTED_ADVICE{
    "after pressing ESC displace cell number %3cell to the top of screen",
    "(F3 or scrolling), and delete prohibition sign ! , using Ctrl+F8. Now press ESC"};

inline constexpr screen::Message TOO_LONG{
    "error: the expression is too long for cell number %4cell, press ESC. ", "",
    screen::FaultKind::CommandLater};

inline constexpr screen::Message TOO_LONG_AFTER_COPY{
    "error: the expression would be too long after copying.", "for command canceling press ESC.",
    screen::FaultKind::Command};

} // namespace cells::text
