// The F8 family: F8 deletes whole cells, Shift+F8 blanks each cell from a position, Ctrl+F8
// removes prohibition signs or one vertical line of pipes, and Alt+F8 deletes the empty
// pages of the working line between the window's page and a page answered.
#include "cells/cell_store.h"
#include "cells/commands/answers.h"
#include "cells/commands/command.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/messages.h"
#include "cells/commands/steps.h"
#include "cells/memory_screen.h"
#include "editor/line_commands.h"
#include "line/line_text.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

#include <algorithm>

namespace cells::commands {
namespace {

void multiCell(ProgramState& st, Mode mode) {
    fillTargetLists(st, st.runner.cellCount);
    perCellLoop(st, mode);
}

// The pipes' position question on lines 22, 23 and 24. The answer v names position v - 1,
// so that k| names the k-th pipe itself and 0| position 0, the zero delimiters.
std::optional<int> pipePosition(ProgramState& st) {
    prompt::setBounds(st, 1, HIGHEST_POSITION, true);
    screen::clearFormulaLine(st);
    console::writeText(screenOf(st), text::CTRL_F8_PIPE_TOP);
    if (ask(st, text::CTRL_F8_PIPE_POSITION) != prompt::AnswerKey::Enter) {
        giveUp(st);
        return std::nullopt;
    }
    auto v = checkedAnswer(st);
    if (!v) return std::nullopt;
    return *v > 0 ? *v - 1 : 0;
}

bool confirmed(ProgramState& st, const screen::Message& question) {
    const int count = st.runner.cellCount;
    const int key =
        screen::askQuestion(st, screen::fillText(question.first, {{"cells", count}}),
                            screen::fillText(question.second, {{"cells", count}}), "\r\x1b");
    const bool yes = key == console::code::ENTER;
    if (!yes) {
        screen::showInputHint(st);
        screen::cancelCommand(st);
    }
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    return yes;
}

// Blanks from p up to a pipe, the end of the text or position 73; nothing when the text
// ends before p.
void blankFrom(ProgramState& st, int c, int p) {
    if (p < 1 || p > CELL_TEXT_LENGTH) return;
    for (int q = 1; q < std::max(p, 2); ++q)
        if (cellAt(st, c, q) == END_MARK) return;
    for (int q = p; q <= CELL_TEXT_LENGTH; ++q) {
        const std::uint8_t ch = cellAt(st, c, q);
        if (ch == END_MARK || ch == PIPE) break;
        setCellByte(st, c, q, BLANK);
    }
}

} // namespace

int lastPageWithText(const ProgramState& st) {
    const int end = st.line.endPosition;
    const int e = line::pageOf(end);
    // A text that ends exactly at a page's end leaves the page after it empty.
    return end % line::PAGE_LENGTH == 1 && e > 2 ? e - 1 : e;
}

void askF8(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::DeleteCells);
    ask(st, text::F8, {{"cells", cellsFromTop(st)}});
}

void askShiftF8(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::BlankCellParts);
    ask(st, text::SHIFT_F8, {{"cells", cellsFromTop(st)}});
}

void askCtrlF8(ProgramState& st) {
    bool pipes = false;
    if (!choose(st, text::CTRL_F8_CHOICE, {}, pipes)) return;
    st.runner.removesPipes = pipes;
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    setFirstAnswerBounds(st, CommandId::RemoveMarks);
    ask(st, pipes ? text::CTRL_F8_PIPES : text::CTRL_F8_SIGNS, {{"cells", cellsFromTop(st)}});
}

void askAltF8(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::DeletePages);
    ask(st, text::ALT_F8, {{"page", currentPage(st)}, {"pages", lastPageWithText(st)}});
}

void runF8(ProgramState& st) {
    auto count = countWithinCells(st, CommandId::DeleteCells);
    if (!count) return;
    st.runner.cellCount = *count;
    multiCell(st, Mode::DeleteCell);
}

void runShiftF8(ProgramState& st) {
    RunnerState& rn = st.runner;
    auto count = countWithinCells(st, CommandId::BlankCellParts);
    if (!count) return;
    rn.cellCount = *count;
    auto from = position(st, text::SHIFT_F8_POSITION, {{"last", HIGHEST_POSITION}}, 1);
    if (!from) return;
    rn.startPosition = *from;
    multiCell(st, Mode::DeletePart);
}

void runCtrlF8(ProgramState& st) {
    RunnerState& rn = st.runner;
    auto count = countWithinCells(st, CommandId::RemoveMarks);
    if (!count) return;
    rn.cellCount = *count;
    if (!rn.removesPipes) return multiCell(st, Mode::RemoveSign);
    auto at = pipePosition(st);
    if (!at) return;
    rn.startPosition = *at;
    multiCell(st, Mode::RemovePipe);
}

bool deletionMayStart(ProgramState& st, Mode mode) {
    const CellState& cs = st.cells;
    if (mode == Mode::RemoveSign) return true;
    // Every target is checked before any cell changes.
    for (int r = 1; r <= st.runner.cellCount && r <= AUX_CELL; ++r) {
        const int c = cs.targetCells[r];
        if (c == EMPTY_ENTRY) break;
        if (cellIsProtected(st, c)) {
            reportProtectedCell(st, c);
            return false;
        }
    }
    st.runner.deleteQuestionAsked = 1;
    if (mode == Mode::DeleteCell) return confirmed(st, text::F8_CONFIRM);
    if (mode == Mode::DeletePart) return confirmed(st, text::SHIFT_F8_CONFIRM);
    return true;
}

void deleteInCell(ProgramState& st, int c, Mode mode) {
    switch (mode) {
    case Mode::DeleteCell:
        setCellText(st, c, CellText{});
        redrawCell(st, c);
        break;
    case Mode::DeletePart:
        blankFrom(st, c, st.runner.startPosition);
        redrawCell(st, c);
        break;
    case Mode::RemoveSign:
        setCellSign(st, c, SIGN_NORMAL);
        redrawCellSign(st, c);
        break;
    case Mode::RemovePipe:
        if (cellAt(st, c, st.runner.startPosition) == PIPE) {
            setCellByte(st, c, st.runner.startPosition, BLANK);
            redrawCellPosition(st, c, st.runner.startPosition);
        }
        break;
    default:
        break;
    }
    screen::endTurn(st);
}

void runAltF8(ProgramState& st) {
    auto answer = firstAnswer(st, CommandId::DeletePages);
    if (!answer) return;
    const int c = currentPage(st);
    int last = *answer;
    int shownStart = st.editor.windowStart;
    // Pages are examined by number, so no window start before the line is ever stored; a
    // page that moves in after a deletion is examined next.
    for (int page = c;;) {
        if (line::usedColumns(st.line, line::PAGE_LENGTH * (page - 1)) == 0) {
            editor::deletePage(st, page);
            if (page == c + 1) shownStart = line::PAGE_LENGTH * (c - 1);
            if (page == last) break;
            --last;
            if (line::PAGE_LENGTH * (page - 1) >= st.line.endPosition) break;
            continue;
        }
        if (line::PAGE_LENGTH * page >= st.line.endPosition || page == last) break;
        ++page;
    }
    int column = st.editor.savedCursorColumn;
    if (shownStart + column > st.line.endPosition) column = 1;
    editor::showWindowAt(st, shownStart, column);
    screen::endTurn(st);
    screen::showInputHint(st);
}

} // namespace cells::commands
