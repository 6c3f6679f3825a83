// The 80x25 text screen as the program draws it: every drawing operation of the program
// writes here, and only a console back end turns it into terminal output. Lines and
// columns are numbered from 1, as on the PC text screen the program was laid out for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_LINES = 25;

// The 16 colours of the PC text palette.
namespace colour {
constexpr std::uint8_t BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
                       LIGHT_GREY = 7, DARK_GREY = 8, LIGHT_BLUE = 9, LIGHT_GREEN = 10,
                       LIGHT_CYAN = 11, LIGHT_RED = 12, LIGHT_MAGENTA = 13, YELLOW = 14, WHITE = 15;
}

struct ScreenCell {
    std::uint8_t ch = ' ';                // CP866 byte; 0 shows as a blank
    std::uint8_t fg = colour::LIGHT_GREY; // foreground, 0..15
    std::uint8_t bg = colour::BLACK;      // background, 0..15
    bool operator==(const ScreenCell&) const = default;
};

struct Screen {
    std::array<std::array<ScreenCell, SCREEN_COLUMNS>, SCREEN_LINES> cells{};
    int cursorLine = 1;                   // 1..25
    int cursorColumn = 1;                 // 1..80
    std::uint8_t fg = colour::LIGHT_GREY; // colour of the next character written
    std::uint8_t bg = colour::BLACK;
    bool cursorVisible = true;
};

// Every cell blank in the current colours; cursor to line 1, column 1.
void clearScreen(Screen& s);
void gotoXY(Screen& s, int column, int line);
// Every cell of `line` blank in the current colours; the cursor does not move.
void blankLine(Screen& s, int line);
void setColours(Screen& s, std::uint8_t fg, std::uint8_t bg);
// One CP866 byte at the cursor; the cursor moves right and past column 80 to the next line.
// On the last line the cursor stops in column 80: the screen never scrolls by itself.
// Inline: every row of text the program draws goes through here.
inline void writeChar(Screen& s, std::uint8_t ch) {
    s.cells[s.cursorLine - 1][s.cursorColumn - 1] = ScreenCell{ch, s.fg, s.bg};
    if (s.cursorColumn < SCREEN_COLUMNS) {
        ++s.cursorColumn;
    } else if (s.cursorLine < SCREEN_LINES) {
        s.cursorColumn = 1;
        ++s.cursorLine;
    }
}
void writeText(Screen& s, std::string_view cp866);
// The text right-aligned in a field of `width` (wider texts are written whole).
void writeRight(Screen& s, std::string_view cp866, int width);
void writeNumber(Screen& s, long long value, int width);
// End the line: the cursor goes to column 1 of the next line (it stays on line 25).
void newLine(Screen& s);
// Remove `line`; the lines below move up and a blank line appears at line 25.
void deleteLine(Screen& s, int line);
// Insert a blank line at `line`; the lines from there move down and line 25 is lost.
void insertLine(Screen& s, int line);
// Lines top..bottom move up by one (`up`) or down by one; the line left behind at bottom
// or top is blank in the current colours, and the lines outside stay.
void moveLinesByOne(Screen& s, int top, int bottom, bool up);

// Readable forms for tests and the non-interactive mode.
std::string lineText(const Screen& s, int line);  // the 80 characters as UTF-8
std::string lineBytes(const Screen& s, int line); // the 80 CP866 bytes, 0 shown as blank
const ScreenCell& cellAt(const Screen& s, int column, int line);

} // namespace console
