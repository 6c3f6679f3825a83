#include "console/terminal_output.h"

#include "console/character_shift.h"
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

// A NUL shows as a blank (see cp866ToUnicode).
bool showsBlank(const ScreenCell& c) { return c.ch == ' ' || c.ch == 0; }

// A cell the terminal shows in colours the program does not know: never equal to a cell
// the program draws (colours are 0..15), so the next render writes it.
constexpr ScreenCell UNKNOWN_CELL{0, 0xFF, 0xFF};
constexpr std::string_view ERASE_TO_END = "\x1b[K";
constexpr std::string_view SAVE_CURSOR = "\x1b"
                                         "7"; // the colours are saved with it
constexpr std::string_view RESTORE_CURSOR = "\x1b"
                                            "8";

// A blank the terminal makes (erase, insert, delete, a line shifted in): in the colours in
// effect where it erases in them, unknown elsewhere.
ScreenCell erasedCell(const ShownScreen& shown) {
    if (!shown.backgroundErase || shown.fg < 0 || shown.bg < 0) return UNKNOWN_CELL;
    return ScreenCell{' ', static_cast<std::uint8_t>(shown.fg),
                      static_cast<std::uint8_t>(shown.bg)};
}

// What the terminal shows where it made `erased` and `wanted` is to be: the wanted cell when
// that looks the same (a blank or a NUL, in the colours as shown), so that it is not written.
ScreenCell madeCell(const ScreenCell& erased, const ScreenCell& wanted) {
    bool same = !(erased == UNKNOWN_CELL) && showsBlank(wanted) && wanted.fg == erased.fg &&
                (wanted.bg & 7) == erased.bg;
    return same ? wanted : erased;
}

void makeCells(ShownScreen& shown, const ScreenGrid& want, int line, int from, int to) {
    ScreenCell erased = erasedCell(shown);
    for (int c = from; c <= to; ++c)
        shown.cells[line - 1][c - 1] = madeCell(erased, want[line - 1][c - 1]);
}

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
// when that is shorter than a cursor sequence. On a terminal that erases in the colours in
// effect, also back by one with a backspace and to the line's start with a carriage return,
// which need only the line to be known.
void moveTo(ShownScreen& shown, const ScreenGrid& want, int line, int column, std::string& out) {
    if (shown.cursorLine == line && shown.cursorColumn == column) return;
    enum class Move { Absolute, Forward, Rewrite, Back, Return } move = Move::Absolute;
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
    if (shown.backgroundErase && shown.cursorLine == line && move != Move::Rewrite) {
        if (shown.cursorColumn > 0 && distance == -1)
            move = Move::Back;
        else if (1 + (column > 1 ? forwardMoveLength(column - 1) : 0) < length)
            move = Move::Return;
    }
    if (move == Move::Absolute) {
        appendAbsoluteMove(out, line, column);
    } else if (move == Move::Forward) {
        appendForwardMove(out, distance);
    } else if (move == Move::Back) {
        out += '\b';
    } else if (move == Move::Return) {
        out += '\r';
        shown.cursorColumn = 1;
        if (column > 1) moveTo(shown, want, line, column, out);
    }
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

// The changed cells from `column` on, up to the first unchanged one, the last column or
// `stop`, written where the cursor already stands (just after the cell written before): a
// line that comes in new is a run of 80. The next column not written is returned.
int writeRun(ShownScreen& shown, const ScreenGrid& want, int line, int column, std::string& out,
             int stop = SCREEN_COLUMNS) {
    const auto& from = want[line - 1];
    auto& to = shown.cells[line - 1];
    stop = std::min(stop, SCREEN_COLUMNS);
    for (; column < stop && !(to[column - 1] == from[column - 1]); ++column) {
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
// them differ, unless it erases in the colours in effect: those are then set first to the
// ones the first line coming in ends in, when it ends in blanks.
void shiftLines(ShownScreen& shown, const ScreenGrid& want, const LineShift& m, std::string& out) {
    constexpr char DELETE_LINES = 'M', INSERT_LINES = 'L';
    ScreenGrid& cells = shown.cells;
    int n = m.by > 0 ? m.by : -m.by;
    int incoming = m.by > 0 ? m.bottom - n + 1 : m.top;
    const ScreenCell& last = want[incoming - 1][SCREEN_COLUMNS - 1];
    if (shown.backgroundErase && showsBlank(last)) setColours(shown, last, out);
    ScreenCell blank = erasedCell(shown);
    int lastOperation = 0;
    if (m.by > 0) {
        appendLineOperation(out, m.top, n, DELETE_LINES);
        lastOperation = m.top;
        if (m.bottom < SCREEN_LINES) {
            appendLineOperation(out, incoming, n, INSERT_LINES);
            lastOperation = incoming;
        }
        for (int line = m.top; line <= m.bottom - n; ++line)
            cells[line - 1] = cells[line - 1 + n];
    } else {
        if (m.bottom < SCREEN_LINES) appendLineOperation(out, m.bottom - n + 1, n, DELETE_LINES);
        appendLineOperation(out, m.top, n, INSERT_LINES);
        lastOperation = m.top;
        for (int line = m.bottom; line >= m.top + n; --line)
            cells[line - 1] = cells[line - 1 - n];
    }
    for (int line = incoming; line < incoming + n; ++line)
        for (int c = 1; c <= SCREEN_COLUMNS; ++c)
            cells[line - 1][c - 1] = madeCell(blank, want[line - 1][c - 1]);
    // Terminals differ in where these operations leave the cursor's column; the line is the
    // one the cursor was put on.
    shown.cursorLine = shown.backgroundErase ? lastOperation : 0;
    shown.cursorColumn = 0;
}

// The blanks in one colour that end the wanted line: the column they start from, past the
// last column when the line does not end in a blank.
int trailingBlankStart(const ScreenGrid& want, int line) {
    const auto& row = want[line - 1];
    const ScreenCell& last = row[SCREEN_COLUMNS - 1];
    if (!showsBlank(last)) return SCREEN_COLUMNS + 1;
    int column = SCREEN_COLUMNS;
    for (; column > 1; --column) {
        const ScreenCell& c = row[column - 2];
        if (!showsBlank(c) || c.fg != last.fg || (c.bg & 7) != (last.bg & 7)) break;
    }
    return column;
}

// Erasing the rest of the line from `column` writes fewer bytes than its changed cells, or
// keeps the cursor from the last column, after which it has to be put back.
bool erasePays(const ShownScreen& shown, const ScreenGrid& want, int line, int column) {
    const auto& from = want[line - 1];
    const auto& to = shown.cells[line - 1];
    if (!(to[SCREEN_COLUMNS - 1] == from[SCREEN_COLUMNS - 1])) return true;
    int changed = 0;
    for (int c = column; c < SCREEN_COLUMNS; ++c)
        changed += !(to[c - 1] == from[c - 1]);
    return changed >= static_cast<int>(ERASE_TO_END.size());
}

// The last column of the blanks in one colour that start at `column`.
int blanksEnd(const ScreenGrid& want, int line, int column) {
    const auto& row = want[line - 1];
    const ScreenCell& first = row[column - 1];
    int end = column;
    for (; end < SCREEN_COLUMNS; ++end) {
        const ScreenCell& c = row[end];
        if (!showsBlank(c) || c.fg != first.fg || (c.bg & 7) != (first.bg & 7)) break;
    }
    return end;
}

// Erases the changed blanks from `column` on with erase character when that is shorter than
// writing them and moving on past them; the next column to look at from, or 0.
int eraseBlanks(ShownScreen& shown, const ScreenGrid& want, int line, int column,
                std::string& out) {
    if (!showsBlank(want[line - 1][column - 1])) return 0;
    int end = blanksEnd(want, line, column);
    int changed = 0;
    for (int c = column; c <= end; ++c)
        changed += !(shown.cells[line - 1][c - 1] == want[line - 1][c - 1]);
    int next = nextChangedColumn(shown.cells, want, line, end + 1);
    int count = end - column + 1;
    std::size_t cost = CSI.size() + (count != 1 ? numberLength(count) : 0) + 1 +
                       (next <= SCREEN_COLUMNS ? forwardMoveLength(next - column) : 0);
    if (static_cast<std::size_t>(changed) <= cost) return 0;
    moveTo(shown, want, line, column, out);
    setColours(shown, want[line - 1][column - 1], out);
    out += CSI;
    if (count != 1) appendNumber(out, count);
    out += 'X'; // the cursor stays
    makeCells(shown, want, line, column, end);
    return next;
}

// The line's changes on a terminal that erases in the colours in effect: changed cells that
// reach the blanks which end the line end with an erase to the end of the line, and other
// changed blanks may be erased too.
void writeLineErasing(ShownScreen& shown, const ScreenGrid& want, int line, std::string& out) {
    int tail = trailingBlankStart(want, line);
    for (int column = nextChangedColumn(shown.cells, want, line, 1); column <= SCREEN_COLUMNS;) {
        if (column < tail) {
            if (int next = eraseBlanks(shown, want, line, column, out); next != 0) {
                column = next;
                continue;
            }
        }
        if (column >= tail && erasePays(shown, want, line, column)) {
            moveTo(shown, want, line, column, out);
            setColours(shown, want[line - 1][column - 1], out);
            out += ERASE_TO_END;
            makeCells(shown, want, line, column, SCREEN_COLUMNS);
            return; // the cursor stays where the erase began
        }
        writeCell(shown, want, line, column, out);
        if (column < SCREEN_COLUMNS)
            column =
                writeRun(shown, want, line, column + 1, out, column < tail ? tail : SCREEN_COLUMNS);
        else
            ++column;
        column = nextChangedColumn(shown.cells, want, line, column);
    }
}

// Cells a character shift must bring into place before it is tried: fewer are not worth
// the sequence and the trial.
constexpr int MIN_CHARACTER_SHIFT_GAIN = 8;

// The line's changes, after moving its shown text sideways with insert or delete character
// when that writes fewer bytes in all. Both ways are written, and the longer taken back.
void writeLineShifting(ShownScreen& shown, const ScreenGrid& want, int line, std::string& out) {
    auto& row = shown.cells[line - 1];
    const ScreenCell& last = want[line - 1][SCREEN_COLUMNS - 1];
    int firstChanged = nextChangedColumn(shown.cells, want, line, 1);
    int lastChanged = lastChangedColumn(shown.cells, want, line);
    if (lastChanged - firstChanged + 1 < 2 * MIN_CHARACTER_SHIFT_GAIN)
        return writeLineErasing(shown, want, line, out);
    // Blanks shown where the changes are (a line shifted in) have no text to move.
    bool text = false;
    for (int c = firstChanged; c <= lastChanged && !text; ++c)
        text = !showsBlank(row[c - 1]);
    if (!text) return writeLineErasing(shown, want, line, out);
    // The colours the shift is made in: those of the blanks that end the line.
    ScreenCell made = showsBlank(last)
                          ? ScreenCell{last.ch, last.fg, static_cast<std::uint8_t>(last.bg & 7)}
                          : erasedCell(shown);
    CharacterShift shift = findCharacterShift(row, want[line - 1], made);
    if (shift.gain < MIN_CHARACTER_SHIFT_GAIN) return writeLineErasing(shown, want, line, out);

    // Writing a line changes only its cells, the colours and the cursor.
    struct State {
        ScreenRow row;
        int fg, bg, cursorLine, cursorColumn;
    };
    const State before{row, shown.fg, shown.bg, shown.cursorLine, shown.cursorColumn};
    auto restore = [&] {
        row = before.row;
        shown.fg = before.fg;
        shown.bg = before.bg;
        shown.cursorLine = before.cursorLine;
        shown.cursorColumn = before.cursorColumn;
    };
    std::size_t start = out.size();
    writeLineErasing(shown, want, line, out);
    std::size_t plain = out.size() - start;
    restore();
    out.resize(start);
    if (showsBlank(last)) setColours(shown, last, out);
    moveTo(shown, want, line, shift.column, out);
    out += CSI;
    if (shift.by != 1 && shift.by != -1) appendNumber(out, shift.by > 0 ? shift.by : -shift.by);
    out += shift.by > 0 ? '@' : 'P'; // the cursor stays
    applyCharacterShift(row, shift, erasedCell(shown));
    if (shift.by > 0)
        makeCells(shown, want, line, shift.column, shift.column + shift.by - 1);
    else
        makeCells(shown, want, line, SCREEN_COLUMNS + shift.by + 1, SCREEN_COLUMNS);
    writeLineErasing(shown, want, line, out);
    if (out.size() - start < plain) return;
    restore();
    out.resize(start);
    writeLineErasing(shown, want, line, out);
}

// What changed, on a terminal that erases in the colours in effect. The cursor's line goes
// first, as the cursor is there; and once the cursor stands where it is wanted at the end,
// it is saved there and restored after the rest, which is shorter than moving it back.
void renderErasing(ShownScreen& shown, const ScreenGrid& want, int line, int column, bool visible,
                   std::string& out) {
    bool saved = false;
    int savedFg = 0, savedBg = 0;
    auto atCursor = [&] { return shown.cursorLine == line && shown.cursorColumn == column; };
    auto allShown = [&] { return sameLines(shown.cells, want, 1, SCREEN_LINES); };
    auto save = [&] {
        if (!visible || saved || !atCursor() ||
            absoluteMoveLength(line, column) <= SAVE_CURSOR.size() + RESTORE_CURSOR.size() ||
            allShown())
            return;
        out += SAVE_CURSOR;
        saved = true;
        savedFg = shown.fg;
        savedBg = shown.bg;
    };
    save();
    if (LineShift shift = findLineShift(shown, want); shift.by != 0)
        shiftLines(shown, want, shift, out);
    int first = shown.cursorLine;
    if (first >= 1 && !sameLine(shown.cells, first, want, first))
        writeLineShifting(shown, want, first, out);
    if (visible && !saved && shown.cursorLine == line && !atCursor() && !allShown()) {
        // The cursor to where it ends now, if that and the save cost less than a move later.
        std::size_t start = out.size();
        int from = shown.cursorColumn;
        moveTo(shown, want, line, column, out);
        if (out.size() - start + SAVE_CURSOR.size() + RESTORE_CURSOR.size() >=
            absoluteMoveLength(line, column)) {
            out.resize(start);
            shown.cursorColumn = from;
        }
    }
    save();
    for (int block = 1; block <= SCREEN_LINES; block += LINES_PER_BLOCK) {
        if (sameLines(shown.cells, want, block, LINES_PER_BLOCK)) continue;
        for (int l = block; l < block + LINES_PER_BLOCK; ++l)
            if (!sameLine(shown.cells, l, want, l)) writeLineShifting(shown, want, l, out);
    }
    if (saved && !atCursor()) {
        out += RESTORE_CURSOR;
        shown.cursorLine = line;
        shown.cursorColumn = column;
        shown.fg = savedFg;
        shown.bg = savedBg;
    }
}

} // namespace

// The PC palette counts blue, green, cyan, red; ANSI counts red, green, yellow, blue.
constexpr int ANSI_OF_PC[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int sgrForeground(int c) { return (c & 8 ? 90 : 30) + ANSI_OF_PC[c & 7]; }
// Bright backgrounds do not work on the Linux console; the PC showed them as blinking
// dark ones, and the dark one is what is left without the blink.
int sgrBackground(int c) { return 40 + ANSI_OF_PC[c & 7]; }

void forgetShown(ShownScreen& shown) {
    bool backgroundErase = shown.backgroundErase;
    shown = ShownScreen{};
    shown.backgroundErase = backgroundErase;
}

void renderScreen(ShownScreen& shown, const ScreenGrid& want, CursorWanted cursor,
                  std::string& out) {
    bool all = !shown.known;
    if (all) {
        // No scroll region either, as the line shifts below work on the whole screen.
        out += "\x1b[0m\x1b[r\x1b[2J";
        shown.fg = shown.bg = -1;
        shown.cursorLine = shown.cursorColumn = 0;
        shown.known = true;
    } else if (shown.backgroundErase) {
        renderErasing(shown, want, std::clamp(cursor.line, 1, SCREEN_LINES),
                      std::clamp(cursor.column, 1, SCREEN_COLUMNS), cursor.visible, out);
    } else if (LineShift shift = findLineShift(shown, want); shift.by != 0) {
        shiftLines(shown, want, shift, out);
    }
    for (int first = 1; first <= SCREEN_LINES; first += LINES_PER_BLOCK) {
        if (!all && shown.backgroundErase) break;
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
