// Texts of the result display, of writing results into cells and of the result-format
// dialogue (Alt+D). In the dialogue's texts %2count is the digit count and %2max its limit.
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

// The dialogue's summary of the options in force (line 23), and its question (line 24).
inline constexpr Message SUMMARY_SIGNIFICANT_GROUPED{
    "The result is written in decimal form (with spaces) with %2count significant digits",
    "If you are agree, press ESC, and to change options press ENTER."};
inline constexpr Message SUMMARY_SIGNIFICANT_PLAIN{
    "Result is written in decimal form (with no spaces) with %2count significant digits.",
    "If you are agree, press ESC, and to change options press ENTER."};
inline constexpr Message SUMMARY_AFTER_POINT_GROUPED{
    "The result is written in decimal form (with spaces) with %2count digits after comma",
    "If you are agree, press ESC, and to change options press ENTER."};
inline constexpr Message SUMMARY_AFTER_POINT_PLAIN{
    "Result is written in decimal form (with no spaces) with %2count digits after comma.",
    "If you are agree, press ESC, and to change options press ENTER."};
inline constexpr Message SUMMARY_EXPONENTIAL{
    "The result is written in conventional exponential form.",
    "If you are agree, press ESC, and to change options press ENTER."};

// What of the decimal form is to change.
inline constexpr Message DECIMAL_QUESTION{
    "to insert into result or to remove spaces, press SPACEBAR; to change number",
    "of digits- ENTER; using of exponential form- Alt+Z; canceling - ESC."};

// The digit groups, by whether they are on now.
inline constexpr Message GROUPS_ON_QUESTION{
    "result is written with spaces between digits. To confirm this, press SPACEBAR,",
    "but if no spaces must be inside result, press ENTER, canceling - ESC."};
inline constexpr Message GROUPS_OFF_QUESTION{
    "result is written with no spaces between digits. To confirm this, press ENTER,",
    "if you want to enter spaces into result, then press SPACEBAR, canceling - ESC."};

// The number of digits, by the mode in force; the answer follows line 24.
inline constexpr Message AFTER_POINT_COUNT_QUESTION{
    "number of digits after comma is set <= %2count; to confirm this number - ESC; going",
    "to significant digits- ENTER; or type new number (0-%2max) and- ENTER: "};
inline constexpr Message SIGNIFICANT_COUNT_QUESTION{
    "number of significant digits is set <= %2count; to confirm this number- ESC; going ",
    "to digits after comma - ENTER; or type new number (1-%2max) and- ENTER: "};
// After an empty answer has switched the mode: line 24 alone.
inline constexpr Message SIGNIFICANT_COUNT_AFTER_SWITCH{
    "", "type number of significant digits (1-%2max) and- ENTER: "};
inline constexpr Message AFTER_POINT_COUNT_AFTER_SWITCH{
    "", "type number of digits after comma (0-%2max) and - ENTER: "};

} // namespace result::text
