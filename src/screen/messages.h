// Texts of the screen layout and the message protocol.
#pragma once

namespace screen::text {

constexpr const char* INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
constexpr const char* INPUT_RULE =
    "                          --------------------                           ";
constexpr const char* HINT_NORMAL =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";
constexpr const char* HINT_HELP_KEYS =
    "do not operate keys, marked by * (press Shift+F1, Alt+F1). F1, Ctrl+F1 - return";
constexpr const char* HINT_COMMAND =
    "attention: only keys indicated in command can operate. Canceling command - ESC.";

} // namespace screen::text
