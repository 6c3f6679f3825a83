// Texts of the cell store and the memory screen.
#pragma once

namespace cells::text {

constexpr const char* HEADER_START = "--------------------------------------------- file number - ";
constexpr const char* RULER =
    "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-";
constexpr int CLOSING_RULE_LENGTH = 79;

// reportProtectedCell: "%c" is the cell number in a field of 3.
constexpr const char* PROTECTED_1_BEFORE =
    "it is forbidden to copy to cell or to delete it: identifier ";
constexpr const char* PROTECTED_1_AFTER = " cell ";
constexpr const char* PROTECTED_2 = "has prohibition sign !, press ESC.";
constexpr const char* PROTECTED_3_BEFORE = "after pressing ESC displace cell number ";
constexpr const char* PROTECTED_3_AFTER = " to the top of screen";
constexpr const char* PROTECTED_4 =
    "(F3 or scrolling), and delete prohibition sign ! , using Ctrl+F8. Now press ESC";
constexpr int PROTECTED_CELL_WIDTH = 3;

// reportTooLongForCell: the cell number in a field of 4.
constexpr const char* TOO_LONG_BEFORE = "error: the expression is too long for cell number ";
constexpr const char* TOO_LONG_AFTER = ", press ESC. ";
constexpr int TOO_LONG_CELL_WIDTH = 4;

constexpr const char* TOO_LONG_AFTER_COPY_1 =
    "error: the expression would be too long after copying.";
constexpr const char* TOO_LONG_AFTER_COPY_2 = "for command canceling press ESC.";

} // namespace cells::text
