// Texts of the help keys, as the user sees them. A text with a value carries "%name" with
// its field width where the value goes (screen::fillText).
#pragma once

namespace help::text {

// Line 24 after F1, the answer typed after it.
constexpr const char* PAGE_QUESTION = "type the number of Help page (2-%2pages) and press ENTER: ";

// The Alt+D row of page 13 in the words of the result format.
constexpr const char* DIGITS_AFTER_POINT = "digits after the point";
constexpr const char* SIGNIFICANT_DIGITS = "significant digits";
constexpr const char* WITH_SPACES = "with spaces";
constexpr const char* WITHOUT_SPACES = "without spaces";

} // namespace help::text
