#include "search/cell_search.h"

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "screen/screen.h"
#include "screen/turn.h"
#include "search/messages.h"

#include <algorithm>
#include <string>

namespace search {
namespace {

namespace code = console::code;
using cells::CELL_COUNT;
using cells::CELL_TEXT_LENGTH;

// Text positions 0..73 of cell c, indexed by position.
const std::uint8_t* textOf(const ProgramState& st, int c) {
    return st.cells.rows[static_cast<std::size_t>(c)].data() + 1;
}

// The text that the row shows: positions 1 up to the first end mark.
int shownLength(const std::uint8_t* text) {
    int n = 0;
    while (n < CELL_TEXT_LENGTH && text[n + 1] != cells::END_MARK)
        ++n;
    return n;
}

Sample sampleOf(const ProgramState& st) {
    return {st.search.sample.data(), st.search.sampleLength, st.search.separated};
}

bool hasSample(const std::uint8_t* text, const Sample& sample) {
    return findFrom(text, shownLength(text), 1, sample) != 0;
}

bool isOfKind(const ProgramState& st, int c, CellKind kind) {
    switch (kind) {
    case CellKind::Empty:
        return cells::cellIsEmpty(st, c);
    case CellKind::Filled:
        return !cells::cellIsEmpty(st, c);
    case CellKind::Protected:
        return cells::cellIsProtected(st, c);
    case CellKind::Unprotected:
        return !cells::cellIsProtected(st, c);
    }
    return false;
}

// Only ESC leaves the message.
void waitForEsc(ProgramState& st, const char* message) {
    screen::askQuestion(st, message, "", std::string(1, static_cast<char>(code::ESC)));
}

// True for ENTER (go on), false for ESC.
bool askToContinue(ProgramState& st) {
    const std::string answers = {static_cast<char>(code::ENTER), static_cast<char>(code::ESC)};
    return screen::askQuestion(st, text::CONTINUE_CELLS, "", answers) == code::ENTER;
}

// Lines 3..20 blank, then the memory screen from cell `first`.
void showCellsFrom(ProgramState& st, int first) {
    console::Screen& s = screenOf(st);
    screen::normalColour(st);
    for (int line = cells::FIRST_ROW_LINE; line <= cells::MEMORY_SCREEN_LAST_LINE; ++line) {
        console::gotoXY(s, 1, line);
        for (int c = 0; c < console::SCREEN_COLUMNS; ++c)
            console::writeChar(s, ' ');
    }
    cells::scrollMemoryScreen(st, cells::Scroll::ToCell, first);
}

// Every match in the rows shown is drawn again in the highlight colour.
void markMatches(ProgramState& st, const Sample& sample) {
    console::Screen& s = screenOf(st);
    const cells::CellState& cs = st.cells;
    for (int k = 1; k < cs.auxRowIndex; ++k) {
        const int c = cs.screenCells[static_cast<std::size_t>(k)];
        const std::uint8_t* text = textOf(st, c);
        const int n = shownLength(text);
        for (int j = findFrom(text, n, 1, sample); j != 0;
             j = findFrom(text, n, j + sample.length, sample)) {
            const int last = j + sample.length - 1;
            console::gotoXY(s, j + cells::LABEL_WIDTH + 1, k + cells::FIRST_ROW_LINE - 1);
            cells::drawCellRow(st, c, {j, last, j});
        }
    }
}

// Line 22 blank, the prompt lines back, the cursor in its column: the search is over.
void endCellSearch(ProgramState& st) {
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    screen::clearKeyName(st);
    st.search.state = SearchProgress::Finished;
    screen::endTurn(st);
}

// The screenfuls from the first cell shown on: `find` gives the next cell from a cell on
// (0: none), `show` draws the screen from the cell found.
template <typename Find, typename Show> void runCellSearch(ProgramState& st, Find find, Show show) {
    SearchState& s = st.search;
    int from = std::clamp(st.cells.topCell, cells::FIRST_CELL, CELL_COUNT);
    for (;;) {
        s.state = SearchProgress::Searching;
        const int found = find(from);
        if (found == 0) {
            waitForEsc(st, text::NOTHING_FOUND);
            break;
        }
        s.state = SearchProgress::Showing;
        show(found);
        const int lastShown = std::min(found + cells::VISIBLE_CELLS - 1, CELL_COUNT);
        if (lastShown == CELL_COUNT) {
            waitForEsc(st, text::CELLS_COMPLETED);
            break;
        }
        if (!askToContinue(st)) {
            s.state = SearchProgress::Ended;
            break;
        }
        // On from the cell after the last row shown: a match there has been seen already.
        from = lastShown + 1;
    }
    const bool ended = s.state == SearchProgress::Ended;
    endCellSearch(st);
    if (ended) s.state = SearchProgress::Ended;
}

} // namespace

int firstCellWithSample(const ProgramState& st, int from, const Sample& sample) {
    // A sample longer than a cell's text can never stand in one.
    if (sample.length < 1 || sample.length > CELL_TEXT_LENGTH) return 0;
    for (int c = std::max(from, cells::FIRST_CELL); c <= CELL_COUNT; ++c)
        if (hasSample(textOf(st, c), sample)) return c;
    return 0;
}

int firstCellOfKind(const ProgramState& st, int from, CellKind kind) {
    for (int c = std::max(from, cells::FIRST_CELL); c <= CELL_COUNT; ++c)
        if (isOfKind(st, c, kind)) return c;
    return 0;
}

void searchCellsForText(ProgramState& st) {
    const Sample sample = sampleOf(st);
    runCellSearch(
        st, [&](int from) { return firstCellWithSample(st, from, sample); },
        [&](int found) {
            showCellsFrom(st, found);
            markMatches(st, sample);
        });
}

void searchCellsOfKind(ProgramState& st) {
    const CellKind kind = st.search.kind;
    runCellSearch(
        st, [&](int from) { return firstCellOfKind(st, from, kind); },
        [&](int found) {
            // The whole memory screen, its header too.
            cells::scrollMemoryScreen(st, cells::Scroll::ToCell, found);
            cells::drawMemoryScreen(st);
        });
}

} // namespace search
