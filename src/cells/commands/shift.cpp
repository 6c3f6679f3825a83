// Alt+F4: a group of cells from the first one shown moves to other cell numbers, by a
// typed new beginning or one cell at a time with Up and Down. The cells it moves onto must
// be free; the rows move in an order that never overwrites a cell before it has moved.
#include "cells/cell_store.h"
#include "cells/commands/answers.h"
#include "cells/commands/command.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/messages.h"
#include "cells/commands/steps.h"
#include "cells/memory_screen.h"
#include "editor/turns.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/turn.h"

namespace cells::commands {
namespace {

// The group the question offers: from the first cell shown to the last one that is not
// empty, or K when none below it is.
int defaultGroup(const ProgramState& st) {
    const int last = scanCells(st).lastFilledCell;
    return last >= st.cells.topCell ? last - st.cells.topCell + 1 : cellsFromTop(st);
}

// The refusal stands on line 23 until ESC at the next turn; nothing has moved.
void refuseShift(ProgramState& st, const screen::Message& message,
                 std::initializer_list<screen::Value> values) {
    screen::clearFormulaLine(st);
    screen::reportCommandFault(st, screen::makeFault(message, 0, values));
    screen::keepShiftError(st);
    // The selection goes with the acknowledgement; the line is not drawn before it.
    editor::dropSelection(st);
}

bool isFree(const ProgramState& st, int c) {
    return !cellIsProtected(st, c) && !cellHasText(st, c);
}

// The first cell shown below the first row that has text, for the Down step; 0 when no
// shown cell has text.
int firstShownWithText(const ProgramState& st) {
    const CellState& cs = st.cells;
    for (int k = 1; k <= SCREEN_ROWS && cs.screenCells[k] != AUX_CELL; ++k) {
        const int c = cs.screenCells[k];
        if (c >= FIRST_CELL && c <= CELL_COUNT && cellHasText(st, c)) return c;
    }
    return 0;
}

void nothingMoves(ProgramState& st) { screen::endTurn(st); }

void executeShift(ProgramState& st) {
    RunnerState& rn = st.runner;
    const int t = st.cells.topCell;
    const int d = rn.shiftDistance;
    int first = t; // the group: first..t + n - 1
    int n = rn.cellCount;
    screen::clearKeyName(st);
    screen::forgetShiftError(st);
    if (d >= 0 && t + n - 1 + d > CELL_COUNT)
        return refuseShift(st, text::SHIFT_PAST_LAST, {{"cells", CELL_COUNT}});
    // Each cell would be copied onto itself and then cleared: a shift of 0 changes nothing.
    if (d == 0) return nothingMoves(st);
    int checkFrom = 0;
    int checkTo = -1;
    if (rn.arrowShift && d < 0) {
        // Down: the cells with text close up to the empty cell above the first of them.
        const int f = firstShownWithText(st);
        if (f == 0 || f == t) return nothingMoves(st);
        checkFrom = checkTo = f - 1;
        n -= f - t;
        first = f;
    } else if (d > 0) {
        checkFrom = d < n ? t + n : t + d;
        checkTo = checkFrom + (d < n ? d : n) - 1;
    } else {
        checkFrom = t + d;
        checkTo = -d < n ? t - 1 : t + d + n - 1;
    }
    for (int c = checkFrom; c <= checkTo; ++c)
        if (!isFree(st, c)) return refuseShift(st, text::SHIFT_NOT_FREE, {{"cell", c}});
    // Towards higher numbers the last cell moves first, towards lower ones the first.
    listTargetCells(st, first, first + n - 1, d > 0);
    perCellLoop(st, Mode::Move);
}

} // namespace

void askAltF4(ProgramState& st) {
    prompt::clearArrowStep(st);
    const int group = defaultGroup(st);
    screen::clearFormulaLine(st);
    console::writeText(screenOf(st), text::ALT_F4_TOP);
    setFirstAnswerBounds(st, CommandId::ShiftCells);
    ask(st, text::ALT_F4, {{"top", st.cells.topCell}, {"group", group}});
}

void runAltF4(ProgramState& st) {
    RunnerState& rn = st.runner;
    if (st.prompt.arrowStep != 0) {
        // Up or Down in the answer: the offered group moves one cell at once, and the key
        // loop asks again for the next step.
        rn.shiftDistance = st.prompt.arrowStep;
        rn.cellCount = defaultGroup(st);
        rn.arrowShift = true;
        return executeShift(st);
    }
    auto count = firstAnswer(st, CommandId::ShiftCells);
    if (!count) return;
    rn.cellCount = *count;
    screen::clearFormulaLine(st);
    prompt::setBounds(st, 1, CELL_COUNT);
    if (ask(st, text::ALT_F4_BEGINNING, {{"cells", rn.cellCount}}) != prompt::AnswerKey::Enter)
        return giveUp(st);
    auto beginning = checkedAnswer(st);
    if (!beginning) return;
    rn.shiftDistance = *beginning - st.cells.topCell;
    executeShift(st);
    if (!st.screen.turn.shiftError) screen::clearFormulaLine(st);
}

void moveCellRow(ProgramState& st, int c, int d) {
    const int to = c + d;
    setCellSign(st, to, st.cells.rows[c][0]);
    setCellText(st, to, cellText(st, c));
    setCellSign(st, c, SIGN_NORMAL);
    setCellText(st, c, CellText{});
    redrawCell(st, to);
    redrawCell(st, c);
}

} // namespace cells::commands
