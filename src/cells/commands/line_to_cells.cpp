// The working line into cells: F5 (the window or its selection into one cell), Ctrl+F5
// (into the same place of several cells, or prohibition signs, or pipes), Shift+F5 (pages
// into cells) and the assignment's write of a result.
#include "cells/cell_store.h"
#include "cells/commands/command.h"
#include "cells/commands/messages.h"
#include "cells/commands/runner.h"
#include "cells/commands/steps.h"
#include "cells/memory_screen.h"
#include "editor/working_line.h"
#include "line/line_text.h"
#include "prompt/answer_line.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>

namespace cells::commands {
namespace {

constexpr std::uint8_t PAGE_END_SIGN = '!'; // in a page's last column: the page's text ends

bool hasSelection(const editor::EditorState& ed) { return ed.selectionStart < line::END_SLOT; }

// The selection starts in, ends in or covers the window.
bool selectionInWindow(const editor::EditorState& ed) {
    return hasSelection(ed) && ed.selectionStart <= ed.windowStart + line::PAGE_LENGTH &&
           ed.selectionEnd >= ed.windowStart + 1;
}

std::uint8_t lineAt(const ProgramState& st, int p) { return line::charAt(st.line, p); }

// Positions s..73 of `text` from the window or its selection. The cell's part ends before
// a pipe when the write is bounded by one (z is then the position before it).
void copyWindow(const ProgramState& st, CellText& text, int s, bool pipeAhead, int z) {
    const editor::EditorState& ed = st.editor;
    const RunnerState& rn = st.runner;
    const int w = ed.windowStart;
    const int length = rn.writeLength;
    const bool selected = selectionInWindow(ed);
    // A pipe right at the start leaves no room: the copy would write over it and on.
    if (pipeAhead && z < s) return;
    // What follows the copied part: blanks up to the pipe, or the end of the text.
    auto after = [&](int i) {
        if (!pipeAhead)
            text[i] = END_MARK;
        else if (i < z)
            text[i] = BLANK;
    };
    for (int i = s; i <= CELL_TEXT_LENGTH; ++i) {
        if (!selected) {
            std::uint8_t t = lineAt(st, w + (i - s + 1));
            if (i - s + 1 <= length) {
                // An end mark inside the text would cut the cell's text short there.
                text[i] = t == END_MARK ? BLANK : t;
            } else if (t != END_MARK || !pipeAhead) {
                if (length == 0) text[i] = t;
            } else if (i < z) {
                text[i] = BLANK;
            }
        } else if (s > 1) {
            // From a start position the selected text itself goes in, wherever it begins.
            if (i <= s + ed.selectionEnd - ed.selectionStart)
                text[i] = lineAt(st, ed.selectionStart + (i - s));
            else
                after(i);
        } else {
            // From position 1 the selection keeps its columns.
            const int p = w + i;
            if (p < ed.selectionStart)
                text[i] = BLANK;
            else if (p <= ed.selectionEnd)
                text[i] = lineAt(st, p);
            else
                after(i);
        }
        if (rn.boundedByPipe && i < CELL_TEXT_LENGTH && text[i + 1] == PIPE) break;
    }
}

} // namespace

void measureWindow(ProgramState& st) {
    const editor::EditorState& ed = st.editor;
    RunnerState& rn = st.runner;
    const int w = ed.windowStart;
    const int used = editor::usedLengthOfWindow(st);
    rn.setsProhibitionSigns = lineAt(st, 1) == SIGN_PROTECTED && used == 1;
    rn.setsDelimiters = lineAt(st, 1) == PIPE && used == 1;
    int selectionEnd = 0;
    if (hasSelection(ed)) {
        const int column = ed.selectionEnd - w;
        if (column >= 1 && column <= line::PAGE_LENGTH)
            selectionEnd = column;
        else if (column > line::PAGE_LENGTH && ed.selectionStart <= w + line::PAGE_LENGTH)
            selectionEnd = line::PAGE_LENGTH;
    }
    int pageEnd = 0;
    if (!hasSelection(ed) && lineAt(st, w + line::PAGE_LENGTH) == PAGE_END_SIGN)
        for (int c = line::PAGE_LENGTH - 1; c >= 1 && pageEnd == 0; --c)
            if (!line::isBlank(lineAt(st, w + c))) pageEnd = c;
    rn.writeLength = selectionEnd >= 1 ? selectionEnd : pageEnd > 0 ? pageEnd : used;
}

void writeWindowToCell(ProgramState& st, int c, bool single) {
    RunnerState& rn = st.runner;
    const editor::EditorState& ed = st.editor;
    if (!single && rn.setsProhibitionSigns) {
        setCellSign(st, c, SIGN_PROTECTED);
        return;
    }
    if (cellIsProtected(st, c)) {
        reportProtectedCell(st, c);
        return;
    }
    CellText text = cellText(st, c);
    int s = rn.startPosition;
    if (single) {
        std::fill(text.begin() + 1, text.end(), END_MARK);
        s = 1;
        screen::clearKeyName(st);
    } else {
        if (rn.setsDelimiters && s == 0) {
            const bool put = rn.zeroDelimiters == ZeroDelimiters::EveryCell || cellHasText(st, c);
            text[0] = put ? PIPE : BLANK;
            setCellText(st, c, text);
            return;
        }
        s = std::clamp(s, 1, CELL_TEXT_LENGTH);
        for (int p = 1; p < s; ++p)
            if (text[p] == END_MARK) text[p] = BLANK;
        if (rn.setsDelimiters && !hasSelection(ed)) {
            // A pipe goes only where there is no character.
            if (text[s] == BLANK || text[s] == END_MARK) text[s] = PIPE;
            setCellText(st, c, text);
            redrawCellPosition(st, c, s);
            screen::endTurn(st);
            return;
        }
    }
    bool pipeAhead = false;
    int z = CELL_TEXT_LENGTH;
    if (rn.boundedByPipe) {
        for (int q = s; q <= CELL_TEXT_LENGTH && !pipeAhead; ++q)
            if (text[q] == PIPE) {
                z = q - 1;
                pipeAhead = true;
            }
        std::fill(text.begin() + s, text.begin() + z + 1, pipeAhead ? BLANK : END_MARK);
    }
    copyWindow(st, text, s, pipeAhead, z);
    setCellText(st, c, text);
    redrawCell(st, c);
    screen::endTurn(st);
}

void writeCellOfCtrlF5(ProgramState& st, int c) {
    const RunnerState& rn = st.runner;
    writeWindowToCell(st, c, false);
    // Only the sign or position 0 changed: only that column is drawn again.
    if (rn.setsProhibitionSigns)
        redrawCellSign(st, c);
    else if (rn.setsDelimiters && rn.startPosition == 0)
        redrawCellPosition(st, c, 0);
}

void runF5(ProgramState& st) {
    RunnerState& rn = st.runner;
    rn.startPosition = 1;
    rn.boundedByPipe = false;
    writeWindowToCell(st, rn.selectedCell, true);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    prompt::emptyAnswer(st);
}

void copyPageToCell(ProgramState& st, int page, int c) {
    const RunnerState& rn = st.runner;
    const int lastPage = line::pageOf(st.line.endPosition);
    if (page > lastPage) {
        screen::reportCommandFault(st, screen::makeFault(text::SHIFT_F5_FINISHED, 0,
                                                         {{"page", lastPage + 1}, {"cell", c}}));
        return;
    }
    CellText text = cellText(st, c);
    const int pageStart = line::PAGE_LENGTH * (page - 1);
    const int m = rn.copyFromMark ? markColumn(st) : 1;
    const int s = rn.copyFromMark ? rn.startPosition : 1;
    const int last = s + CELL_TEXT_LENGTH - m;
    if (rn.copyFromMark) {
        bool pipe = s > m;
        for (int p = s; p <= last && !pipe; ++p)
            pipe = text[p] == PIPE;
        if (pipe) {
            screen::reportCommandFault(
                st, screen::makeFault(text::SHIFT_F5_NO_ROOM, 0, {{"cell", c}, {"page", page}}));
            return;
        }
        for (int p = 1; p < s; ++p)
            if (text[p] == END_MARK) text[p] = BLANK;
    }
    for (int column = m; column <= line::PAGE_LENGTH; ++column)
        text[s + column - m] = lineAt(st, pageStart + column);
    if (text[last] == PAGE_END_SIGN) text[last] = BLANK;
    setCellText(st, c, text);
    redrawCell(st, c);
}

void runShiftF5(ProgramState& st) {
    RunnerState& rn = st.runner;
    screen::clearKeyName(st);
    rn.currentPage = currentPage(st);
    const int lastPage = line::pageOf(st.line.endPosition);
    const int n = std::min(rn.cellCount, lastPage - rn.currentPage + 1);
    if (n < 1) return;
    if (n + st.cells.topCell - 1 > CELL_COUNT) {
        screen::reportCommandFault(st, screen::makeFault(text::SHIFT_F5_TOO_MANY));
        return;
    }
    fillTargetLists(st, n, rn.currentPage);
    for (int r = 1; r <= n; ++r)
        if (cellIsProtected(st, st.cells.targetCells[r]))
            return reportProtectedCell(st, st.cells.targetCells[r]);
    perCellLoop(st, Mode::PageToCell);
}

bool writeAssignedResult(ProgramState& st, int cell, int startPosition) {
    RunnerState& rn = st.runner;
    rn = RunnerState{};
    rn.startPosition = std::clamp(startPosition, 1, CELL_TEXT_LENGTH);
    rn.boundedByPipe = true;
    measureWindow(st);
    // A result is a number: never a lone sign or pipe.
    rn.setsProhibitionSigns = false;
    rn.setsDelimiters = false;
    if (roomInCell(st, cell, rn.startPosition) < rn.writeLength) {
        reportTooLongForCell(st, cell);
        return false;
    }
    writeWindowToCell(st, cell, false);
    return !st.screen.turn.commandCancelled;
}

} // namespace cells::commands
