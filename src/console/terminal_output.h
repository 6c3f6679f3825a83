// The bytes that bring a terminal from what it shows to what the program drew: only the
// cells that differ, CP866 as UTF-8, colours as SGR, and the cursor. No I/O here; the
// terminal back end writes the result in one go.
#pragma once

#include "console/screen.h"

#include <string>
#include <string_view>

namespace console {

using ScreenGrid = decltype(Screen::cells);

// The terminal as far as the program knows it.
struct ShownScreen {
    ScreenGrid cells{};
    bool known = false; // false: everything is drawn anew (start, resume, resize)
    int fg = -1;        // colours in effect; -1 when unknown
    int bg = -1;
    int cursorLine = 0; // 0 when unknown (after the last column, the terminal's wrap is pending)
    int cursorColumn = 0;
    int cursorVisible = -1;
    // The terminal erases in the colours in effect (terminfo bce), so the blanks it makes
    // are known: lines that come in blank, the end of a line and text moved sideways are
    // left to it, and the cursor goes back by the shorter ways. Other terminals get the
    // output as it has always been.
    bool backgroundErase = false;
};

struct CursorWanted {
    int line = 1;
    int column = 1;
    bool visible = true;
};

// Appends what makes the terminal show `want` and the cursor, and records it as shown.
void renderScreen(ShownScreen& shown, const ScreenGrid& want, CursorWanted cursor,
                  std::string& out);
// The terminal's content can no longer be trusted: the next render draws every cell. What
// kind of terminal it is stays known.
void forgetShown(ShownScreen& shown);

// Line 1 while the Ctrl+F latch waits, in place of the program's: the latch as latchText
// gives it ("Ctrl+F A _") and what may follow, in reverse video. The program's own line 1
// is untouched and comes back as soon as the latch ends.
void overlayLatch(ScreenGrid& grid, std::string_view latch);

// What to show in place of the screen when the terminal is smaller than 80x25.
std::string tooSmallScreen(int columns, int lines);

// SGR parameter of a PC palette colour.
int sgrForeground(int colour);
int sgrBackground(int colour);

} // namespace console
