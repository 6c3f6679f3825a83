#include "cells/memory_screen.h"

#include "cells/messages.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <cstring>

namespace cells {
namespace {

using console::Screen;

// 80 blanks in the current colour; the cursor stays at column 1 of the line.
void blankLine(ProgramState& st, int line) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, line);
    console::blankLine(s, s.cursorLine);
}

void writeRuler(ProgramState& st, int line) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, line);
    console::writeText(s, text::RULER);
    console::newLine(s);
}

void writeClosingRule(ProgramState& st, int line) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, line);
    for (int i = 0; i < text::CLOSING_RULE_LENGTH; ++i)
        console::writeChar(s, '-');
    console::newLine(s);
}

void writeHeader(ProgramState& st) {
    int f = st.files.activeFile;
    if (f < 1 || f > files::HIGHEST_FILE) return;
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, HEADER_LINE);
    console::writeText(s, text::HEADER_START);
    console::writeNumber(s, f, 0);
    console::writeText(s, " (");
    console::writeText(s, files::dataFileName(f));
    // The closing bracket's padding keeps the header 77 columns wide for every f.
    console::writeText(s, f <= 9 ? ")   " : f <= 99 ? ")  " : ") ");
}

// The ruler, the aux cell and the closing rule below `rows` cell rows.
void writeAuxRows(ProgramState& st, int rows) {
    st.cells.rulerLine = rows + FIRST_ROW_LINE;
    writeRuler(st, st.cells.rulerLine);
    drawCellRow(st, AUX_CELL);
    writeClosingRule(st, st.cells.rulerLine + 2);
}

void waitForEsc(ProgramState& st) {
    do {
        screen::waitCommandKey(st);
    } while (st.screen.lastCode != console::code::ESC);
}

bool isUserCell(int c) { return c >= FIRST_CELL && c <= CELL_COUNT; }

} // namespace

void drawCellLabel(ProgramState& st, int c) {
    Screen& s = screenOf(st);
    if (c <= 9) {
        console::writeText(s, "  m");
        console::writeNumber(s, c, 1);
    } else if (c <= 99) {
        console::writeText(s, " m");
        console::writeNumber(s, c, 2);
    } else {
        console::writeText(s, "m");
        console::writeNumber(s, c, 3);
    }
    console::writeChar(s, st.cells.rows[c][0]);
}

void drawCellRow(ProgramState& st, int c, RowHighlight highlight) {
    if (c < FIRST_CELL || c > AUX_CELL) return;
    Screen& s = screenOf(st);
    const bool partial = highlight.partialFrom > 0;
    const bool lit = highlight.first >= 1 && highlight.first <= highlight.last &&
                     highlight.last <= CELL_TEXT_LENGTH;
    if (!partial) drawCellLabel(st, c);
    int from = partial ? std::min(highlight.partialFrom, CELL_TEXT_LENGTH) : 0;
    int p = from;
    for (; p <= CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cellAt(st, c, p);
        bool inRange = lit && p >= highlight.first && p <= highlight.last;
        if (inRange) screen::highlightColour(st);
        console::writeChar(s, ch); // an end mark shows as a blank
        if (inRange) screen::normalColour(st);
        if (partial && lit && p == highlight.last) break;
        if (ch == END_MARK && p >= 1) break;
    }
    // A partial redraw leaves the rest of the line alone unless it reached its end.
    if (!partial || p >= CELL_TEXT_LENGTH) console::newLine(s);
}

void redrawCell(ProgramState& st, int c) {
    if (help::pageShown(st.help)) return;
    Screen& s = screenOf(st);
    int line = s.cursorLine;
    int column = s.cursorColumn;
    auto redrawOn = [&](int screenLine) {
        screen::normalColour(st);
        blankLine(st, screenLine);
        drawCellRow(st, c);
    };
    const CellState& cs = st.cells;
    if (c == AUX_CELL) {
        // The aux entry stands on the ruler's row; its cell is drawn on the line below.
        redrawOn(cs.auxRowIndex + FIRST_ROW_LINE);
    } else if (isUserCell(c)) {
        for (int k = 1; k < cs.auxRowIndex; ++k)
            if (cs.screenCells[k] == c) redrawOn(k + FIRST_ROW_LINE - 1);
    }
    console::gotoXY(s, column, line);
}

namespace {

// Column `column` of every cell row showing c: `write` draws there, the cursor comes back.
template <typename Write> void onRowsOf(ProgramState& st, int c, int column, Write write) {
    if (help::pageShown(st.help) || !isUserCell(c)) return;
    Screen& s = screenOf(st);
    int line = s.cursorLine;
    int at = s.cursorColumn;
    screen::normalColour(st);
    const CellState& cs = st.cells;
    for (int k = 1; k < cs.auxRowIndex; ++k)
        if (cs.screenCells[k] == c) {
            console::gotoXY(s, column, k + FIRST_ROW_LINE - 1);
            write(s);
        }
    console::gotoXY(s, at, line);
}

} // namespace

void redrawCellSign(ProgramState& st, int c) {
    onRowsOf(st, c, LABEL_WIDTH, [&](Screen& s) { console::writeChar(s, st.cells.rows[c][0]); });
}

void redrawCellPosition(ProgramState& st, int c, int p) {
    if (p < 0 || p > CELL_TEXT_LENGTH) return;
    onRowsOf(st, c, p + LABEL_WIDTH + 1,
             [&](Screen& s) { console::writeChar(s, cellAt(st, c, p)); });
}

int cellOnScreenLine(const ProgramState& st, int line) {
    const CellState& cs = st.cells;
    int k = line - FIRST_ROW_LINE + 1;
    if (help::pageShown(st.help) || k < 1 || k >= cs.auxRowIndex) return 0;
    int c = cs.screenCells[k];
    return isUserCell(c) ? c : 0;
}

void rebuildScreenCells(ProgramState& st) {
    CellState& cs = st.cells;
    if (!isUserCell(cs.screenCells[1]))
        cs.screenCells[1] = std::clamp(cs.topCell, FIRST_CELL, CELL_COUNT);
    int k = 1;
    while (cs.screenCells[k] != AUX_CELL && k < SCREEN_ROWS) {
        cs.screenCells[k + 1] = cs.screenCells[k] + 1;
        ++k;
    }
    if (k == SCREEN_ROWS) cs.screenCells[SCREEN_ROWS] = AUX_CELL;
    cs.auxRowIndex = k;
    // Entries below the aux row would otherwise keep cells of an earlier, longer layout
    // and send single-row redraws onto the ruler or the history.
    for (int j = k + 1; j <= SCREEN_ROWS; ++j)
        cs.screenCells[j] = EMPTY_ENTRY;
}

void drawMemoryScreen(ProgramState& st) {
    screen::normalColour(st);
    for (int line = 1; line <= MEMORY_SCREEN_LAST_LINE; ++line)
        blankLine(st, line);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    writeHeader(st);
    Screen& s = screenOf(st);
    const CellState& cs = st.cells;
    for (int k = 1;; ++k) {
        console::gotoXY(s, 1, k + FIRST_ROW_LINE - 1);
        int entry = cs.screenCells[k];
        if (entry == AUX_CELL || k == SCREEN_ROWS || !isUserCell(entry)) {
            writeAuxRows(st, k - 1);
            break;
        }
        drawCellRow(st, entry);
    }
}

namespace {

static_assert(sizeof(Screen::cells[0]) * DRAWN_LINES == DRAWN_BYTES &&
              FIRST_ROW_LINE + DRAWN_LINES - 1 == MEMORY_SCREEN_LAST_LINE);

// Keeps lines 3..20 and the cells they show for the next scroll, when they are a full
// screenful; anything else leaves nothing to move.
void rememberDrawnRows(ProgramState& st, int rows, std::uint8_t fg, std::uint8_t bg) {
    CellState& cs = st.cells;
    DrawnRows& d = cs.drawn;
    d.valid = rows == VISIBLE_CELLS;
    if (!d.valid) return;
    d.topCell = cs.topCell;
    d.fg = fg;
    d.bg = bg;
    const Screen& s = screenOf(st);
    std::memcpy(d.lines.data(), &s.cells[FIRST_ROW_LINE - 1], sizeof d.lines);
    std::memcpy(d.rows.data(), &cs.rows[cs.topCell], VISIBLE_CELLS * sizeof(CellRow));
    d.rows[VISIBLE_CELLS] = cs.rows[AUX_CELL];
}

// Scrolls by one cell by moving the rows that stay, when lines 3..20, the colours and the
// cells are still those of the last drawing; false (nothing done) otherwise.
bool moveDrawnRows(ProgramState& st, int rows) {
    CellState& cs = st.cells;
    const DrawnRows& d = cs.drawn;
    int by = cs.topCell - d.topCell;
    if (!d.valid || rows != VISIBLE_CELLS || (by != 1 && by != -1)) return false;
    Screen& s = screenOf(st);
    if (s.fg != d.fg || s.bg != d.bg) return false;
    if (std::memcmp(&s.cells[FIRST_ROW_LINE - 1], d.lines.data(), sizeof d.lines) != 0 ||
        std::memcmp(&cs.rows[d.topCell], d.rows.data(), VISIBLE_CELLS * sizeof(CellRow)) != 0 ||
        cs.rows[AUX_CELL] != d.rows[VISIBLE_CELLS])
        return false;
    const int last = FIRST_ROW_LINE + VISIBLE_CELLS - 1;
    console::moveLinesByOne(s, FIRST_ROW_LINE, last, by > 0);
    console::gotoXY(s, 1, by > 0 ? last : FIRST_ROW_LINE);
    drawCellRow(st, by > 0 ? cs.topCell + VISIBLE_CELLS - 1 : cs.topCell);
    // What writing the ruler, the aux cell and the rule again would set.
    cs.rulerLine = VISIBLE_CELLS + FIRST_ROW_LINE;
    console::gotoXY(s, 1, cs.rulerLine + 3);
    return true;
}

void drawAllRows(ProgramState& st, int n) {
    CellState& cs = st.cells;
    cs.rulerLine = std::max(cs.rulerLine, n + FIRST_ROW_LINE);
    // Blanking down to the old closing rule removes the old layout and the new one's area.
    for (int line = FIRST_ROW_LINE; line <= std::min(cs.rulerLine + 2, MEMORY_SCREEN_LAST_LINE);
         ++line)
        blankLine(st, line);
    Screen& s = screenOf(st);
    for (int k = 1; k <= n; ++k) {
        console::gotoXY(s, 1, k + FIRST_ROW_LINE - 1);
        drawCellRow(st, cs.topCell + k - 1);
    }
    writeAuxRows(st, n);
}

} // namespace

void redrawCellRows(ProgramState& st) {
    CellState& cs = st.cells;
    cs.topCell = std::clamp(cs.topCell, FIRST_CELL, CELL_COUNT);
    int n = std::min(VISIBLE_CELLS, CELL_COUNT - cs.topCell + 1);
    screen::normalColour(st);
    const Screen& s = screenOf(st);
    const std::uint8_t fg = s.fg, bg = s.bg;
    if (!moveDrawnRows(st, n)) drawAllRows(st, n);
    for (int k = 1; k <= n; ++k)
        cs.screenCells[k] = cs.topCell + k - 1;
    cs.screenCells[n + 1] = AUX_CELL;
    rebuildScreenCells(st);
    rememberDrawnRows(st, n, fg, bg);
    screen::endTurn(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
}

void reportProtectedCell(ProgramState& st, int c) {
    screen::clearFormulaLine(st);
    screen::reportCommandFault(st, screen::makeFault(text::PROTECTED, 0, {{"cell", c}}));
    screen::showMessage(st, text::PROTECTED_ADVICE, {{"cell", c}});
    waitForEsc(st);
    screen::cancelCommand(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

void reportTooLongForCell(ProgramState& st, int c) {
    screen::reportCommandFault(st, screen::makeFault(text::TOO_LONG, 0, {{"cell", c}}));
    screen::cursorToWorkingRow(st, 1);
    screen::setCommandKeyFlag(st, false);
}

void reportTooLongAfterCopy(ProgramState& st) {
    screen::reportCommandFault(st, screen::makeFault(text::TOO_LONG_AFTER_COPY));
}

} // namespace cells
