// Just enough of a VT terminal to read back what the terminal back end writes: cursor
// moves (also CR, BS, save and restore), SGR colours, erase, insert and delete of lines and
// characters, cursor visibility, modes and UTF-8 text on an 80x25 grid. Anything else is
// recorded as unknown, so a test can insist there is none; so is a sequence whose effect
// differs between terminals (a move or an edit while the wrap after the last column is
// pending, a restore with nothing saved).
#pragma once

#include "console/cp866.h"
#include "console/screen.h"
#include "console/terminal_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct Cell {
    char32_t ch = U' ';
    int fg = 39; // SGR code in effect when written; 39 / 49 are the terminal's defaults
    int bg = 49;
    bool operator==(const Cell&) const = default;
};

struct Terminal {
    std::array<std::array<Cell, console::SCREEN_COLUMNS>, console::SCREEN_LINES> cells{};
    int line = 1;
    int column = 1;
    bool wrapPending = false;
    int fg = 39;
    int bg = 49;
    bool cursorVisible = true;
    bool scrolled = false;
    // Blanks made by erasing, inserting or deleting take the colours in effect (terminfo
    // bce); without it they take colours the renderer cannot know (-1), which differ between
    // terminals, so it must write those cells.
    bool bce = false;
    struct Saved {
        int line, column, fg, bg;
    };
    std::vector<Saved> saved; // the cursor and colours of ESC 7, the last one only

    // Private modes set, reset, saved and restored, and the keypad modes, in order ("?1049h",
    // "?1036s", "ESC =").
    std::vector<std::string> modes;
    std::vector<std::string> unknown; // sequences this emulator does not know
    // UTF-8 being read
    char32_t code = 0;
    int remaining = 0;
};

inline void put(Terminal& t, char32_t ch) {
    if (t.wrapPending) {
        t.wrapPending = false;
        t.column = 1;
        if (t.line == console::SCREEN_LINES)
            t.scrolled = true;
        else
            ++t.line;
    }
    t.cells[t.line - 1][t.column - 1] = Cell{ch, t.fg, t.bg};
    if (t.column == console::SCREEN_COLUMNS)
        t.wrapPending = true;
    else
        ++t.column;
}

inline Cell madeBlank(const Terminal& t) {
    return t.bce ? Cell{U' ', t.fg, t.bg} : Cell{U' ', -1, -1};
}

inline int param(const std::vector<int>& p, std::size_t i, int fallback) {
    return i < p.size() && p[i] > 0 ? p[i] : fallback;
}

inline void csi(Terminal& t, std::string_view body, char final) {
    bool priv = !body.empty() && body[0] == '?';
    std::string_view digits = priv ? body.substr(1) : body;
    std::vector<int> p;
    int cur = -1;
    for (char c : digits) {
        if (c == ';') {
            p.push_back(cur);
            cur = -1;
        } else if (c >= '0' && c <= '9') {
            cur = (cur < 0 ? 0 : cur * 10) + (c - '0');
        } else {
            t.unknown.push_back(std::string(body) + final);
            return;
        }
    }
    p.push_back(cur);
    if (priv && (final == 'h' || final == 'l' || final == 's' || final == 'r')) {
        if (p[0] == 25) t.cursorVisible = final == 'h';
        t.modes.push_back("?" + std::to_string(p[0]) + final);
        return;
    }
    if (priv) {
        t.unknown.push_back(std::string(body) + final);
        return;
    }
    if (t.wrapPending && std::string_view("@PXKLMCD").find(final) != std::string_view::npos) {
        t.unknown.push_back("wrap pending at " + std::string(body) + final);
        return;
    }
    switch (final) {
    case 'H':
        t.line = std::min(param(p, 0, 1), console::SCREEN_LINES);
        t.column = std::min(param(p, 1, 1), console::SCREEN_COLUMNS);
        t.wrapPending = false;
        return;
    case 'C':
        t.column = std::min(t.column + param(p, 0, 1), console::SCREEN_COLUMNS);
        t.wrapPending = false;
        return;
    case 'J':
        if (p[0] == 2) {
            for (auto& row : t.cells)
                row.fill(Cell{U' ', t.fg, t.bg});
            return;
        }
        break;
    case 'L':
    case 'M': {
        // Insert or delete lines at the cursor's line; what comes in blank has colours the
        // renderer cannot know (they differ between terminals), so it must write those cells.
        int n = std::min(param(p, 0, 1), console::SCREEN_LINES - t.line + 1);
        auto first = t.cells.begin() + (t.line - 1);
        if (final == 'L')
            std::rotate(first, t.cells.end() - n, t.cells.end());
        else
            std::rotate(first, first + n, t.cells.end());
        auto blank = final == 'L' ? first : t.cells.end() - n;
        for (auto row = blank; row != blank + n; ++row)
            row->fill(madeBlank(t));
        t.column = 1;
        t.wrapPending = false;
        return;
    }
    case '@':
    case 'P':
    case 'X': {
        // Insert, delete or erase characters at the cursor, which does not move.
        auto& row = t.cells[t.line - 1];
        int n = std::min(param(p, 0, 1), console::SCREEN_COLUMNS - t.column + 1);
        auto at = row.begin() + (t.column - 1);
        if (final == '@') {
            std::move_backward(at, row.end() - n, row.end());
            std::fill(at, at + n, madeBlank(t));
        } else if (final == 'P') {
            std::move(at + n, row.end(), at);
            std::fill(row.end() - n, row.end(), madeBlank(t));
        } else {
            std::fill(at, at + n, madeBlank(t));
        }
        return;
    }
    case 'K': {
        auto& row = t.cells[t.line - 1];
        int mode = p[0] < 0 ? 0 : p[0];
        if (mode > 2) break;
        auto from = mode == 0 ? row.begin() + (t.column - 1) : row.begin();
        auto to = mode == 1 ? row.begin() + t.column : row.end();
        std::fill(from, to, madeBlank(t));
        return;
    }
    case 'r':
        if (p.size() == 1 && p[0] < 0) {
            t.line = 1;
            t.column = 1;
            t.wrapPending = false;
            return;
        }
        break;
    case 'm':
        for (int v : p) {
            if (v <= 0) {
                t.fg = 39;
                t.bg = 49;
            } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
                t.fg = v;
            } else if (v >= 40 && v <= 47) {
                t.bg = v;
            } else {
                t.unknown.push_back("SGR " + std::to_string(v));
            }
        }
        return;
    default:
        break;
    }
    t.unknown.push_back(std::string(body) + final);
}

inline void feed(Terminal& t, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (t.remaining > 0) {
            t.code = (t.code << 6) | (b & 0x3F);
            if (--t.remaining == 0) put(t, t.code);
            continue;
        }
        if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            std::size_t j = i + 2;
            while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E))
                ++j;
            if (j >= bytes.size()) {
                t.unknown.push_back("cut short");
                return;
            }
            csi(t, bytes.substr(i + 2, j - i - 2), bytes[j]);
            i = j;
        } else if (b == 0x1B && i + 1 < bytes.size() &&
                   (bytes[i + 1] == '=' || bytes[i + 1] == '>')) {
            t.modes.push_back(std::string("ESC ") + bytes[++i]);
        } else if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '7') {
            ++i;
            if (t.wrapPending) t.unknown.push_back("wrap pending at ESC 7");
            t.saved = {{t.line, t.column, t.fg, t.bg}};
        } else if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '8') {
            ++i;
            if (t.saved.empty()) {
                t.unknown.push_back("ESC 8 with nothing saved");
                continue;
            }
            const Terminal::Saved& s = t.saved.back();
            t.line = s.line;
            t.column = s.column;
            t.fg = s.fg;
            t.bg = s.bg;
            t.wrapPending = false;
        } else if (b == '\r' || b == '\b') {
            if (t.wrapPending && b == '\b') t.unknown.push_back("wrap pending at BS");
            t.column = b == '\r' ? 1 : std::max(1, t.column - 1);
            t.wrapPending = false;
        } else if (b == 0x1B) {
            t.unknown.push_back("ESC " + std::string(1, i + 1 < bytes.size() ? bytes[i + 1] : '?'));
        } else if (b == '\a') {
            t.modes.push_back("BEL");
        } else if (b < 0x20) {
            t.unknown.push_back("control " + std::to_string(b));
        } else if (b >= 0xF0) {
            t.code = b & 0x07;
            t.remaining = 3;
        } else if (b >= 0xE0) {
            t.code = b & 0x0F;
            t.remaining = 2;
        } else if (b >= 0xC0) {
            t.code = b & 0x1F;
            t.remaining = 1;
        } else {
            put(t, b);
        }
    }
}

// The cell as the terminal should show a cell of the program's screen.
inline Cell expected(const console::ScreenCell& c) {
    return Cell{console::cp866ToUnicode(c.ch), console::sgrForeground(c.fg),
                console::sgrBackground(c.bg)};
}

// Number of cells where the terminal differs from the grid.
inline int differences(const Terminal& t, const console::ScreenGrid& grid) {
    int n = 0;
    for (int l = 0; l < console::SCREEN_LINES; ++l)
        for (int c = 0; c < console::SCREEN_COLUMNS; ++c)
            n += !(t.cells[l][c] == expected(grid[l][c]));
    return n;
}

inline std::string lineText(const Terminal& t, int line) {
    std::string s;
    for (const Cell& c : t.cells[line - 1])
        console::appendUtf8(s, c.ch);
    return s;
}

} // namespace vt
