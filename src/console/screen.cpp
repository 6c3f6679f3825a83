/*
 * Edits a grid of cells in memory, with a cursor and current colours that the writing functions
 * share. Positions count from 1, so each index into the grid is one less. gotoXY and the writers
 * keep the cursor on the screen, and writeText relies on that to index without a check. The
 * functions that blank or shift lines ignore a line outside the screen and leave the cursor where
 * it was.
 */
#include "console/screen.h"

#include "console/cp866.h"

#include <algorithm>
#include <cstring>

namespace console {

void clearScreen(Screen& s) {
    for (auto& row : s.cells)
        row.fill(ScreenCell{' ', s.fg, s.bg});
    s.cursorLine = 1;
    s.cursorColumn = 1;
}

void gotoXY(Screen& s, int column, int line) {
    s.cursorColumn = std::clamp(column, 1, SCREEN_COLUMNS);
    s.cursorLine = std::clamp(line, 1, SCREEN_LINES);
}

void blankLine(Screen& s, int line) {
    if (line < 1 || line > SCREEN_LINES) return;
    // Doubling copies: a fill cell by cell of three-byte cells was most of a memory-screen
    // scroll, which blanks eighteen lines.
    auto& row = s.cells[line - 1];
    row[0] = ScreenCell{' ', s.fg, s.bg};
    for (std::size_t done = 1; done < row.size();) {
        // Copies of 1, 2, 4, 8, 16 and 32 cells bring done to 64, and min cuts the last to 16. As
        // n never exceeds done, source and target do not overlap, which memcpy requires.
        std::size_t n = std::min(done, row.size() - done);
        std::memcpy(&row[done], &row[0], n * sizeof row[0]);
        done += n;
    }
}

void setColours(Screen& s, std::uint8_t fg, std::uint8_t bg) {
    s.fg = fg & 15;
    s.bg = bg & 15;
}

void writeText(Screen& s, std::string_view cp866) {
    // Messages are written on every key and result: fill each line's run at once rather
    // than character by character; the cursor ends where writeChar would leave it.
    std::size_t i = 0;
    while (i < cp866.size()) {
        // At least 1 while the cursor is in range, so every pass makes progress. Five bytes from
        // column 78 fill three cells, then two on the next line.
        int room = SCREEN_COLUMNS - s.cursorColumn + 1;
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(room), cp866.size() - i);
        ScreenCell* cell = &s.cells[s.cursorLine - 1][s.cursorColumn - 1];
        for (std::size_t k = 0; k < n; ++k)
            cell[k] = ScreenCell{static_cast<std::uint8_t>(cp866[i + k]), s.fg, s.bg};
        i += n;
        // A run that exactly fills the line goes to the branches below, so the cursor wraps at
        // once.
        if (static_cast<int>(n) < room) {
            s.cursorColumn += static_cast<int>(n);
        } else if (s.cursorLine < SCREEN_LINES) {
            s.cursorColumn = 1;
            ++s.cursorLine;
        } else {
            s.cursorColumn = SCREEN_COLUMNS; // the last cell takes what is left, one by one
        }
    }
}

void writeRight(Screen& s, std::string_view cp866, int width) {
    // "42" in width 5 gets three blanks first; a text as wide as the field gets none.
    for (int i = static_cast<int>(cp866.size()); i < width; ++i)
        writeChar(s, ' ');
    writeText(s, cp866);
}

void writeNumber(Screen& s, long long value, int width) {
    writeRight(s, std::to_string(value), width);
}

void newLine(Screen& s) {
    s.cursorColumn = 1;
    if (s.cursorLine < SCREEN_LINES) ++s.cursorLine;
}

void deleteLine(Screen& s, int line) {
    if (line < 1 || line > SCREEN_LINES) return;
    // Goes downwards so that each row is copied before it is overwritten; insertLine goes upwards
    // for the same reason.
    for (int l = line; l < SCREEN_LINES; ++l)
        s.cells[l - 1] = s.cells[l];
    s.cells[SCREEN_LINES - 1].fill(ScreenCell{' ', s.fg, s.bg});
}

void insertLine(Screen& s, int line) {
    if (line < 1 || line > SCREEN_LINES) return;
    for (int l = SCREEN_LINES; l > line; --l)
        s.cells[l - 1] = s.cells[l - 2];
    s.cells[line - 1].fill(ScreenCell{' ', s.fg, s.bg});
}

void moveLinesByOne(Screen& s, int top, int bottom, bool up) {
    // A range of one line is left as it is, not blanked.
    if (top < 1 || bottom > SCREEN_LINES || top >= bottom) return;
    auto* first = &s.cells[static_cast<std::size_t>(top - 1)];
    std::size_t moved = sizeof s.cells[0] * static_cast<std::size_t>(bottom - top);
    if (up)
        std::memmove(first, first + 1, moved);
    else
        std::memmove(first + 1, first, moved);
    blankLine(s, up ? bottom : top);
}

std::string lineBytes(const Screen& s, int line) {
    std::string out;
    // The line is not checked here: callers must pass 1..25.
    for (const ScreenCell& c : s.cells[line - 1])
        out.push_back(c.ch == 0 ? ' ' : static_cast<char>(c.ch));
    return out;
}

std::string lineText(const Screen& s, int line) { return cp866ToUtf8(lineBytes(s, line)); }

const ScreenCell& cellAt(const Screen& s, int column, int line) {
    return s.cells[line - 1][column - 1];
}

} // namespace console
