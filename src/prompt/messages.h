// Texts of the answer line and its checks, as the user sees them. A text with a value
// carries "%name" with its field width where the value goes (screen::fillText).
#pragma once

namespace prompt::text {

// Line 1 after a question cancelled while a help page is shown.
constexpr const char* HELP_NAVIGATION =
    "F1, Ctrl+F1 - return to memory screen,  Shift+F1 - Page Up,  Alt+F1 - Page Down";

// Whole numbers.
constexpr const char* MORE_THAN_3_DIGITS =
    "error: more than 3 digits were typed in command line, correct and press ENTER ";
constexpr const char* WRONG_CHARACTER =
    "error: negative number or wrong character is given, correct it and press ENTER.";
constexpr const char* COLUMN_EXCEEDS_PIPES =
    "error: the column number exceeds the pipes (|) number - correct and press ENTER";
constexpr const char* ZERO_COLUMN =
    "error: zero column may not exist: pipe (|) is in 1-st posit., correct and-ENTER";
constexpr const char* RANGE_FROM_ONE =
    "error: the number must lie in the range 1 - %3max, correct and press ENTER";
constexpr const char* RANGE =
    "error: the number must lie in the range%3min - %3max, correct and press ENTER";

// Small numbers and seconds.
constexpr const char* WRONG_NUMBER =
    "error: the wrong number is typed, correct and press ENTER (cancelling - ESC)";
constexpr const char* NO_CHARACTERS =
    "error: there are no characters in the line, correct and -ENTER (cancelling-ESC)";
constexpr const char* SECONDS_RANGE =
    "error: the permissible range is 0.1-3.0 sec, correct and-ENTER (cancelling-ESC)";

} // namespace prompt::text
