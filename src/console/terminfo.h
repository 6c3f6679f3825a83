// What the compiled terminfo entry of a terminal says, read without a curses library: only
// the one capability the output needs, whether the terminal erases in the colours in effect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace console {

// The boolean bce (background colour erase) of a compiled entry's bytes, in the legacy
// format or the one with 32-bit numbers. False for anything short or malformed.
bool entryHasBackgroundErase(std::string_view entry);

// The directories searched for entries, in order: $TERMINFO, ~/.terminfo, each of
// $TERMINFO_DIRS (an empty one is the system's), then the system's own.
std::vector<std::string> terminfoDirectories();

// Whether the entry of `term`, the first found in `directories`, has bce. A name that is
// empty, holds a '/' or starts with '.' is not looked up: outside input does not choose
// a path.
bool terminalHasBackgroundErase(std::string_view term, const std::vector<std::string>& directories);

} // namespace console
