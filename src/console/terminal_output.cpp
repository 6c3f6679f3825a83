#include "console/terminal_output.h"

#include "console/cp866.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace console {
namespace {

constexpr std::string_view CSI = "\x1b[";
constexpr std::uint8_t LATCH_FG = colour::BLACK;
constexpr std::uint8_t LATCH_BG = colour::LIGHT_GREY;
// What may follow the latch; with the longest latch text ("Ctrl+F S C A _") it fills line 1.
constexpr std::string_view LATCH_HINT =
    "S C A modifier, 1-9 0 F-key, letter Alt+letter, arrow, ESC drops";
constexpr std::string_view LATCH_HINT_GAP = "  ";

// The numbers of the sequences written at every key, without a string of their own.
void appendNumber(std::string& out, int n) {
    if (n < 0) {
        out += std::to_string(n);
        return;
    }
    char digits[12];
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    out.append(p, end);
}

std::size_t numberLength(int n) {
    std::size_t length = 1;
    for (; n >= 10; n /= 10)
        ++length;
    return length;
}

std::size_t absoluteMoveLength(int line, int column) {
    std::size_t length = CSI.size() + 1;
    if (line != 1 || column != 1) {
        length += numberLength(line);
        if (column != 1) length += 1 + numberLength(column);
    }
    return length;
}

void appendAbsoluteMove(std::string& out, int line, int column) {
    out += CSI;
    if (line != 1 || column != 1) {
        appendNumber(out, line);
        if (column != 1) {
            out += ';';
            appendNumber(out, column);
        }
    }
    out += 'H';
}

std::string absoluteMove(int line, int column) {
    std::string s;
    appendAbsoluteMove(s, line, column);
    return s;
}

std::size_t forwardMoveLength(int n) { return CSI.size() + (n != 1 ? numberLength(n) : 0) + 1; }

void appendForwardMove(std::string& out, int n) {
    out += CSI;
    if (n != 1) appendNumber(out, n);
    out += 'C';
}

// Lines are compared in blocks of bytes: most lines do not change from one key to the next,
// and cell by cell the comparison of all 2,000 cells was most of what a key cost outside the
// system calls. Equal bytes are equal cells, as a cell is its three bytes and no padding, and
// the lines lie one after the other. A key mostly changes a line or two, so a few lines are
// compared in one go before any line alone.
static_assert(sizeof(ScreenCell) == 3 && std::has_unique_object_representations_v<ScreenCell>);
static_assert(sizeof(ScreenGrid) == SCREEN_LINES * sizeof(ScreenGrid::value_type));
constexpr int LINES_PER_BLOCK = 5;
static_assert(SCREEN_LINES % LINES_PER_BLOCK == 0);

bool sameLines(const ScreenGrid& a, const ScreenGrid& b, int first, int count) {
    std::size_t from = sizeof a[0] * static_cast<std::size_t>(first - 1);
    std::size_t bytes = sizeof a[0] * static_cast<std::size_t>(count);
    return std::memcmp(reinterpret_cast<const unsigned char*>(&a) + from,
                       reinterpret_cast<const unsigned char*>(&b) + from, bytes) == 0;
}

// The first column from `column` on whose cell differs, SCREEN_COLUMNS + 1 for none. A
// changed line mostly differs in a cell or two: the rest is passed over a word at a time.
int nextChangedColumn(const ScreenGrid& a, const ScreenGrid& b, int line, int column) {
    constexpr std::size_t LINE_BYTES = sizeof a[0];
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    const auto* x = reinterpret_cast<const unsigned char*>(a[line - 1].data());
    const auto* y = reinterpret_cast<const unsigned char*>(b[line - 1].data());
    std::size_t i = static_cast<std::size_t>(column - 1) * sizeof(ScreenCell);
    for (; i + WORD <= LINE_BYTES; i += WORD) {
        std::uint64_t u, v;
        std::memcpy(&u, x + i, WORD);
        std::memcpy(&v, y + i, WORD);
        if (u != v) break;
    }
    while (i < LINE_BYTES && x[i] == y[i])
        ++i;
    return static_cast<int>(i / sizeof(ScreenCell)) + 1;
}

void appendGlyph(std::string& out, std::uint8_t ch) { appendUtf8(out, cp866ToUnicode(ch)); }

// The background as the terminal shows it (see sgrBackground).
int shownBackground(const ScreenCell& c) { return c.bg & 7; }

bool sameColours(const ShownScreen& shown, const ScreenCell& c) {
    return shown.fg == c.fg && shown.bg == shownBackground(c);
}

void setColours(ShownScreen& shown, const ScreenCell& c, std::string& out) {
    int bg = shownBackground(c);
    bool fgChanged = shown.fg != c.fg;
    bool bgChanged = shown.bg != bg;
    if (!fgChanged && !bgChanged) return;
    out += CSI;
    if (fgChanged) appendNumber(out, sgrForeground(c.fg));
    if (fgChanged && bgChanged) out += ';';
    if (bgChanged) appendNumber(out, sgrBackground(c.bg));
    out += 'm';
    shown.fg = c.fg;
    shown.bg = bg;
}

// Moves the terminal's cursor to a cell, by rewriting the few unchanged cells in between
// when that is shorter than a cursor sequence.
void moveTo(ShownScreen& shown, const ScreenGrid& want, int line, int column, std::string& out) {
    if (shown.cursorLine == line && shown.cursorColumn == column) return;
    enum class Move { Absolute, Forward, Rewrite } move = Move::Absolute;
    std::size_t length = absoluteMoveLength(line, column);
    int distance = column - shown.cursorColumn;
    if (shown.cursorLine == line && shown.cursorColumn > 0 && distance > 0) {
        if (forwardMoveLength(distance) < length) {
            move = Move::Forward;
            length = forwardMoveLength(distance);
        }
        // The cells go straight into the output, taken back when a sequence is shorter.
        std::size_t start = out.size();
        bool usable = true;
        for (int c = shown.cursorColumn; c < column && usable; ++c) {
            const ScreenCell& cell = want[line - 1][c - 1];
            usable = sameColours(shown, cell) && shown.cells[line - 1][c - 1] == cell;
            if (usable) {
                appendGlyph(out, cell.ch);
                usable = out.size() - start <= length;
            }
        }
        if (usable)
            move = Move::Rewrite;
        else
            out.resize(start);
    }
    if (move == Move::Absolute)
        appendAbsoluteMove(out, line, column);
    else if (move == Move::Forward)
        appendForwardMove(out, distance);
    shown.cursorLine = line;
    shown.cursorColumn = column;
}

void writeCell(ShownScreen& shown, const ScreenGrid& want, int line, int column, std::string& out) {
    const ScreenCell& c = want[line - 1][column - 1];
    moveTo(shown, want, line, column, out);
    setColours(shown, c, out);
    appendGlyph(out, c.ch);
    shown.cells[line - 1][column - 1] = c;
    if (column < SCREEN_COLUMNS) {
        shown.cursorColumn = column + 1;
    } else {
        shown.cursorLine = 0; // where the cursor stands now differs between terminals
        shown.cursorColumn = 0;
    }
}

// The changed cells from `column` on, up to the first unchanged one or the last column,
// written where the cursor already stands (just after the cell written before): a line
// that comes in new is a run of 80. The next column not written is returned.
int writeRun(ShownScreen& shown, const ScreenGrid& want, int line, int column, std::string& out) {
    const auto& from = want[line - 1];
    auto& to = shown.cells[line - 1];
    for (; column < SCREEN_COLUMNS && !(to[column - 1] == from[column - 1]); ++column) {
        const ScreenCell& c = from[column - 1];
        setColours(shown, c, out);
        if (c.ch >= ' ' && c.ch < 0x7F)
            out.push_back(static_cast<char>(c.ch)); // as appendGlyph writes it
        else
            appendGlyph(out, c.ch);
        to[column - 1] = c;
    }
    shown.cursorColumn = column;
    return column;
}

// A cell the terminal shows in colours the program does not know: never equal to a cell
// the program draws (colours are 0..15), so the next render writes it.
constexpr ScreenCell UNKNOWN_CELL{0, 0xFF, 0xFF};
// What a shift is worth is counted in cells written: a changed line costs the span of its
// changed cells and a cursor move; a shift costs its sequences and the lines that come in blank,
// which are written whole.
constexpr int MOVE_CELLS = 6;
constexpr int SHIFT_CELLS = 16;
// Lines move by at most this many places: the memory screen scrolls by one, the history of
// results by two.
constexpr int MAX_SHIFT = 2;

struct LineShift {
    int top = 0; // the terminal's lines top..bottom move
    int bottom = 0;
    int by = 0; // places up (> 0) or down (< 0); 0: no shift
};

bool sameLine(const ScreenGrid& a, int lineA, const ScreenGrid& b, int lineB) {
    return std::memcmp(a[lineA - 1].data(), b[lineB - 1].data(), sizeof a[0]) == 0;
}

// The last column from which a changed line differs, 0 for none: with nextChangedColumn,
// the span that writing the line's changes costs about.
int lastChangedColumn(const ScreenGrid& a, const ScreenGrid& b, int line) {
    constexpr std::size_t WORD = sizeof(std::uint64_t);
    const auto* x = reinterpret_cast<const unsigned char*>(a[line - 1].data());
    const auto* y = reinterpret_cast<const unsigned char*>(b[line - 1].data());
    std::size_t i = sizeof a[0];
    for (; i >= WORD; i -= WORD) {
        std::uint64_t u, v;
        std::memcpy(&u, x + i - WORD, WORD);
        std::memcpy(&v, y + i - WORD, WORD);
        if (u != v) break;
    }
    while (i > 0 && x[i - 1] == y[i - 1])
        --i;
    return static_cast<int>((i + sizeof(ScreenCell) - 1) / sizeof(ScreenCell));
}

int changedSpan(const ScreenGrid& a, const ScreenGrid& b, int line) {
    return lastChangedColumn(a, b, line) - nextChangedColumn(a, b, line, 1) + 1;
}

// The run of changed lines that the terminal already shows a few lines lower or higher up
// (a scroll of the memory screen, the history moving up) that saves the most, if a shift
// saves anything.
LineShift findLineShift(const ShownScreen& shown, const ScreenGrid& want) {
    int cost[SCREEN_LINES + 2] = {}; // what writing the line's changes costs; 0 unchanged
    int total = 0;
    for (int first = 1; first <= SCREEN_LINES; first += LINES_PER_BLOCK) {
        if (sameLines(shown.cells, want, first, LINES_PER_BLOCK)) continue;
        for (int line = first; line < first + LINES_PER_BLOCK; ++line)
            if (!sameLine(shown.cells, line, want, line)) {
                cost[line] = changedSpan(shown.cells, want, line) + MOVE_CELLS;
                total += cost[line];
            }
    }
    LineShift best;
    // Most keys change too little for any shift to pay, and are not searched further.
    if (total <= SHIFT_CELLS + SCREEN_COLUMNS) return best;
    int bestSaving = 0;
    for (int by = -MAX_SHIFT; by <= MAX_SHIFT; ++by) {
        if (by == 0) continue;
        int shiftCost = SHIFT_CELLS + (by > 0 ? by : -by) * SCREEN_COLUMNS;
        int runStart = 0, saved = 0;
        for (int line = 1; line <= SCREEN_LINES + 1; ++line) {
            int from = line + by;
            // A run starts at a changed line; an unchanged one may only carry it on.
            bool fits = line <= SCREEN_LINES && from >= 1 && from <= SCREEN_LINES &&
                        (runStart != 0 || cost[line] > 0) &&
                        sameLine(want, line, shown.cells, from);
            if (fits) {
                if (runStart == 0) runStart = line;
                saved += cost[line];
                continue;
            }
            if (runStart != 0 && saved - shiftCost > bestSaving) {
                bestSaving = saved - shiftCost;
                // Up: the terminal's lines runStart..line-1+by; down: runStart+by..line-1.
                best = by > 0 ? LineShift{runStart, line - 1 + by, by}
                              : LineShift{runStart + by, line - 1, by};
            }
            runStart = 0;
            saved = 0;
        }
    }
    return best;
}

void appendLineOperation(std::string& out, int line, int count, char operation) {
    appendAbsoluteMove(out, line, 1);
    out += CSI;
    if (count != 1) appendNumber(out, count);
    out += operation;
}

// Moves the terminal's lines top..bottom with delete-line and insert-line, which every
// terminal has, rather than a scroll region: lines outside top..bottom stay where they
// are. The lines that come in blank are taken as unknown, as the colours a terminal gives
// them differ.
void shiftLines(ShownScreen& shown, const LineShift& m, std::string& out) {
    constexpr char DELETE_LINES = 'M', INSERT_LINES = 'L';
    ScreenGrid& cells = shown.cells;
    if (m.by > 0) {
        int n = m.by;
        appendLineOperation(out, m.top, n, DELETE_LINES);
        if (m.bottom < SCREEN_LINES) appendLineOperation(out, m.bottom - n + 1, n, INSERT_LINES);
        for (int line = m.top; line <= m.bottom - n; ++line)
            cells[line - 1] = cells[line - 1 + n];
        for (int line = m.bottom - n + 1; line <= m.bottom; ++line)
            cells[line - 1].fill(UNKNOWN_CELL);
    } else {
        int n = -m.by;
        if (m.bottom < SCREEN_LINES) appendLineOperation(out, m.bottom - n + 1, n, DELETE_LINES);
        appendLineOperation(out, m.top, n, INSERT_LINES);
        for (int line = m.bottom; line >= m.top + n; --line)
            cells[line - 1] = cells[line - 1 - n];
        for (int line = m.top; line < m.top + n; ++line)
            cells[line - 1].fill(UNKNOWN_CELL);
    }
    // Terminals differ in where these operations leave the cursor's column.
    shown.cursorLine = 0;
    shown.cursorColumn = 0;
}

} // namespace

// The PC palette counts blue, green, cyan, red; ANSI counts red, green, yellow, blue.
constexpr int ANSI_OF_PC[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int sgrForeground(int c) { return (c & 8 ? 90 : 30) + ANSI_OF_PC[c & 7]; }
// Bright backgrounds do not work on the Linux console; the PC showed them as blinking
// dark ones, and the dark one is what is left without the blink.
int sgrBackground(int c) { return 40 + ANSI_OF_PC[c & 7]; }

void forgetShown(ShownScreen& shown) { shown = ShownScreen{}; }

void renderScreen(ShownScreen& shown, const ScreenGrid& want, CursorWanted cursor,
                  std::string& out) {
    bool all = !shown.known;
    if (all) {
        // No scroll region either, as the line shifts below work on the whole screen.
        out += "\x1b[0m\x1b[r\x1b[2J";
        shown.fg = shown.bg = -1;
        shown.cursorLine = shown.cursorColumn = 0;
        shown.known = true;
    } else if (LineShift shift = findLineShift(shown, want); shift.by != 0) {
        shiftLines(shown, shift, out);
    }
    for (int first = 1; first <= SCREEN_LINES; first += LINES_PER_BLOCK) {
        if (!all && sameLines(shown.cells, want, first, LINES_PER_BLOCK)) continue;
        for (int line = first; line < first + LINES_PER_BLOCK; ++line) {
            if (all) {
                for (int column = 1; column <= SCREEN_COLUMNS; ++column)
                    writeCell(shown, want, line, column, out);
                continue;
            }
            for (int column = nextChangedColumn(shown.cells, want, line, 1);
                 column <= SCREEN_COLUMNS;) {
                writeCell(shown, want, line, column, out);
                if (column < SCREEN_COLUMNS)
                    column = writeRun(shown, want, line, column + 1, out);
                else
                    ++column;
                column = nextChangedColumn(shown.cells, want, line, column);
            }
        }
    }
    int line = std::clamp(cursor.line, 1, SCREEN_LINES);
    int column = std::clamp(cursor.column, 1, SCREEN_COLUMNS);
    if (cursor.visible) moveTo(shown, want, line, column, out);
    if (shown.cursorVisible != static_cast<int>(cursor.visible)) {
        out += cursor.visible ? "\x1b[?25h" : "\x1b[?25l";
        shown.cursorVisible = cursor.visible;
    }
}

void overlayLatch(ScreenGrid& grid, std::string_view latch) {
    std::string text = std::string(latch) + std::string(LATCH_HINT_GAP) + std::string(LATCH_HINT);
    text.resize(SCREEN_COLUMNS, ' ');
    for (int i = 0; i < SCREEN_COLUMNS; ++i)
        grid[0][i] = ScreenCell{static_cast<std::uint8_t>(text[i]), LATCH_FG, LATCH_BG};
}

std::string tooSmallScreen(int columns, int lines) {
    std::string message = "quorbel needs a terminal of at least " + std::to_string(SCREEN_COLUMNS) +
                          "x" + std::to_string(SCREEN_LINES) + "; this one is " +
                          std::to_string(columns) + "x" + std::to_string(lines);
    // Broken into words so that it fits a narrow terminal too.
    std::vector<std::string> rows;
    std::string row;
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find(' ', start);
        std::string word = message.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? message.size() : end + 1;
        if (!row.empty() && static_cast<int>(row.size() + 1 + word.size()) > columns) {
            rows.push_back(row);
            row.clear();
        }
        row += (row.empty() ? "" : " ") + word;
    }
    rows.push_back(row);
    std::string out = "\x1b[0m\x1b[2J";
    int top = std::max(1, (lines - static_cast<int>(rows.size())) / 2 + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int width = static_cast<int>(rows[i].size());
        int column = std::max(1, (columns - width) / 2 + 1);
        out += absoluteMove(top + static_cast<int>(i), column);
        out += rows[i].substr(0, static_cast<std::size_t>(std::max(columns, 1)));
    }
    return out;
}

} // namespace console
