// The working line's own refusals: the texts that name its limit of characters.
#pragma once

namespace line::text {

// The number LIMIT_SHOWN follows either text in a field of LIMIT_FIELD.
constexpr int LIMIT_SHOWN = 7301;
constexpr int LIMIT_FIELD = 4;
constexpr const char* LIMIT_TYPING =
    "the cursor may not move to the right - number of characters will exceed ";
constexpr const char* LIMIT_SHIFT =
    "after this shift the number of characters would exceed the upper limit ";

} // namespace line::text
