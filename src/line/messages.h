// The working line's own refusals: the texts that name its limit of characters.
#pragma once

namespace line::text {

// The limit either text names in its "%4limit".
constexpr int LIMIT_SHOWN = 7301;
inline constexpr const char* LIMIT_TYPING =
    "the cursor may not move to the right - number of characters will exceed %4limit";
inline constexpr const char* LIMIT_SHIFT =
    "after this shift the number of characters would exceed the upper limit %4limit";

} // namespace line::text
