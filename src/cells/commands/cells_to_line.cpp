// Cells into the working line: F4 (one cell at the cursor), Ctrl+F4 (several cells, or a
// column of each), the sum(N) expansion, Shift+F4 (cells become pages before the current
// page), and Ctrl+C, which copies the selection to the cursor with the same machinery.
#include "cells/cell_store.h"
#include "cells/commands/command.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/messages.h"
#include "cells/commands/steps.h"
#include "cells/memory_screen.h"
#include "editor/line_commands.h"
#include "eval/evaluator.h"
#include "line/line_text.h"
#include "line/scan.h"
#include "prompt/answer_line.h"
#include "result/display.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <array>

namespace cells::commands {
namespace {

constexpr int FULL_CELL = 72; // a cell text this long goes in without the two blanks after it

bool sumPending(const ProgramState& st) { return st.eval.sumRequested; }

// After a refusal acknowledged with ESC: the input hint, the cursor back in its column.
void stopAfterRefusal(ProgramState& st) {
    screen::endTurn(st);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    st.runner.stopped = true;
}

// The "+" after the previous cell's text gives way to a sign that opens this one.
void addSumSeparator(ProgramState& st, int at, int gap) {
    const line::LineText& t = st.line;
    line::ScanCursor ahead;
    ahead.position = at;
    line::skipBlanksForward(t, ahead);
    line::skipCommentsForward(t, ahead);
    std::uint8_t first = line::charAt(t, ahead.position);
    if (at > 1 && (first == '+' || first == '-')) {
        line::ScanCursor back;
        back.position = at - 1;
        line::skipBlanksBackward(t, back);
        line::skipCommentsBackward(t, back);
        if (line::charAt(t, back.position) == '+') editor::putChar(st, back.position, ' ');
    }
    editor::putChar(st, at + gap - 1, '+');
}

} // namespace

void waitForEsc(ProgramState& st) {
    do {
        screen::waitCommandKey(st);
    } while (st.screen.lastCode != console::code::ESC);
}

void insertCellText(ProgramState& st, int c) {
    RunnerState& rn = st.runner;
    const int s = std::clamp(rn.startPosition, 1, CELL_TEXT_LENGTH);
    int n = 0;
    for (int p = s; p <= CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cellAt(st, c, p);
        if (ch == END_MARK || (rn.boundedByPipe && ch == PIPE)) break;
        ++n;
    }
    const int gap = !rn.boundedByPipe && n >= FULL_CELL && !sumPending(st) ? n : n + 2;
    const int at = rn.insertPosition;
    if (std::max(st.line.endPosition, at) + gap >= editor::lineLimit(st)) {
        reportTooLongAfterCopy(st);
        waitForEsc(st);
        stopAfterRefusal(st);
        return;
    }
    std::array<std::uint8_t, CELL_TEXT_LENGTH> chars{};
    for (int i = 0; i < n; ++i)
        chars[i] = cellAt(st, c, s + i);
    editor::openGap(st, at, gap);
    editor::putText(st, at, chars.data(), n);
    if (sumPending(st)) addSumSeparator(st, at, gap);
    rn.insertPosition = at + gap;
    screen::endTurn(st);
}

void finishSum(ProgramState& st) {
    const line::LineText& t = st.line;
    int p = t.endPosition - 1;
    while (p > 1 && line::isBlank(t.text[p]))
        --p;
    if (p >= 1 && t.text[p] == '+') editor::putChar(st, p, ' ');
    eval::forgetRequests(st);
    screen::endTurn(st);
}

void runF4(ProgramState& st) {
    RunnerState& rn = st.runner;
    screen::clearKeyName(st);
    rn.insertPosition = st.editor.windowStart + st.editor.savedCursorColumn;
    rn.startPosition = 1;
    rn.boundedByPipe = false;
    insertCellText(st, rn.selectedCell);
    result::repaintWorkingLine(st, st.editor.savedCursorColumn);
    prompt::emptyAnswer(st);
}

void copyCellToPage(ProgramState& st, int c, int page) {
    std::array<std::uint8_t, CELL_TEXT_LENGTH> chars{};
    for (int p = 1; p <= CELL_TEXT_LENGTH; ++p)
        chars[p - 1] = cellAt(st, c, p); // an end mark goes in as a blank
    editor::putText(st, line::PAGE_LENGTH * (page - 1) + 1, chars.data(), CELL_TEXT_LENGTH);
}

void runShiftF4(ProgramState& st) {
    RunnerState& rn = st.runner;
    screen::clearKeyName(st);
    rn.currentPage = currentPage(st);
    const int end = st.line.endPosition;
    const int lastPage = line::pageOf(end);
    // The empty line's only page is the first of the new ones.
    const int added = end <= 1 ? rn.cellCount - 1 : rn.cellCount;
    const int copied = std::min(rn.cellCount, cellsFromTop(st));
    const int highestPage = std::max(lastPage + added, rn.currentPage + rn.cellCount - 1);
    if (copied > freePages(st) || highestPage > line::PAGE_COUNT) {
        screen::reportCommandFault(st, screen::makeFault(text::SHIFT_F4_NO_ROOM));
        return;
    }
    fillTargetLists(st, rn.cellCount, rn.currentPage);
    // The pages from the current one move on; the new pages start blank, so those that no
    // cell fills (past cell 500) are empty pages.
    editor::insertPages(st, rn.currentPage, lastPage, added);
    perCellLoop(st, Mode::CellToPage);
}

void copySelectionToLine(ProgramState& st) {
    const editor::EditorState& ed = st.editor;
    const int n = ed.selectionEnd - ed.selectionStart + 1;
    const int gap = n + 2;
    const int at = ed.windowStart + ed.savedCursorColumn;
    if (ed.selectionStart < at && at <= ed.selectionEnd) {
        screen::reportCommandFault(st, screen::makeFault(text::COPY_INTO_ITSELF));
        stopAfterRefusal(st);
        return;
    }
    if (std::max(st.line.endPosition, at) + gap >= editor::lineLimit(st)) {
        reportTooLongAfterCopy(st);
        waitForEsc(st);
        stopAfterRefusal(st);
        return;
    }
    // A selection at or after the cursor moves on with the text; the copy never overlaps it.
    editor::openGap(st, at, gap);
    editor::putText(st, at, &st.line.text[ed.selectionStart], n);
    screen::endTurn(st);
    screen::showInputHint(st);
    result::repaintWorkingLine(st, ed.savedCursorColumn);
}

} // namespace cells::commands
