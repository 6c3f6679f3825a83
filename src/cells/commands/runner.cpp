/*
 * Runs one command in three stages: runCellCommand resets the shared st.runner, carryOut collects
 * the answers into it and starts the work, and finish restores the lines and the cursor. Commands
 * on several cells fill st.runner and then call multiCell, which lists the targets and has
 * perCellLoop apply one Mode to each entry. Failure travels as an empty optional or as flags in
 * the state (stopped, commandCancelled, commandErrorShown). A command therefore just returns, and
 * finish reads the flags afterwards.
 */
#include "cells/commands/runner.h"

#include "cells/cell_store.h"
#include "cells/commands/answers.h"
#include "cells/commands/command.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/messages.h"
#include "cells/commands/steps.h"
#include "cells/memory_screen.h"
#include "editor/turns.h"
#include "line/line_state.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "result/display.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

#include <optional>

namespace cells::commands {
namespace {

// Covers cancellation only; stopped and commandErrorShown are separate flags that callers test
// themselves.
bool cancelled(const ProgramState& st) { return st.screen.turn.commandCancelled; }

// The final 1 keeps position 0 out of the copy questions; the pipe question in runCtrlF5 passes
// NO_LOWER_BOUND instead.
std::optional<int> copyPosition(ProgramState& st) {
    return position(st, text::POSITION, {{"last", HIGHEST_POSITION}}, 1);
}

// cellCount must be set before the call, and the lists must be filled first because perCellLoop
// takes its cells from them.
void multiCell(ProgramState& st, Mode mode) {
    fillTargetLists(st, st.runner.cellCount);
    perCellLoop(st, mode);
}

// Both answers are taken before the working line is touched, so leaving at either question inserts
// nothing.
void runCtrlF4(ProgramState& st) {
    RunnerState& rn = st.runner;
    auto count = firstAnswer(st, CommandId::CellsToFormula);
    if (!count) return;
    rn.cellCount = *count;
    auto from = copyPosition(st);
    if (!from) return;
    rn.startPosition = *from;
    rn.boundedByPipe = true;
    multiCell(st, Mode::Insert);
}

void runCtrlF5(ProgramState& st) {
    RunnerState& rn = st.runner;
    // Must precede the count question: the reset cleared setsProhibitionSigns and setsDelimiters,
    // and the choice of questions below depends on them.
    measureWindow(st);
    auto count = rn.setsProhibitionSigns ? firstAnswer(st, CommandId::FormulaToCells)
                                         : countWithinCells(st, CommandId::FormulaToCells);
    if (!count) return;
    rn.cellCount = *count;
    // A lone "!" has no text position to ask for, so startPosition keeps 1 from the reset and the
    // zero question below is skipped too.
    if (!rn.setsProhibitionSigns) {
        auto at = rn.setsDelimiters ? position(st, text::PIPE_POSITION,
                                               {{"last", HIGHEST_POSITION}}, NO_LOWER_BOUND)
                                    : copyPosition(st);
        if (!at) return;
        rn.startPosition = *at;
    }
    rn.boundedByPipe = true;
    // Only position 0 needs this second choice. An answer of 5 skips it and leaves zeroDelimiters
    // at EveryCell.
    if (rn.setsDelimiters && rn.startPosition == 0) {
        bool onlyWithText = false;
        if (!choose(st, text::ZERO_DELIMITERS, {}, onlyWithText)) return;
        rn.zeroDelimiters =
            onlyWithText ? ZeroDelimiters::CellsWithText : ZeroDelimiters::EveryCell;
        screen::setCommandWaiting(st, false);
        screen::drawHintLine(st);
    }
    multiCell(st, Mode::Write);
}

void runShiftF5Questions(ProgramState& st) {
    RunnerState& rn = st.runner;
    // The choice comes before the count is checked.
    if (!choose(st, text::SHIFT_F5_FROM, {{"mark", markColumn(st)}}, rn.copyFromMark)) return;
    auto count = firstAnswer(st, CommandId::PagesToCells);
    if (!count) return;
    rn.cellCount = *count;
    // Without the mark no start is asked for, and startPosition stays 1 from the reset.
    if (rn.copyFromMark) {
        auto from = position(st, text::SHIFT_F5_START,
                             {{"last", HIGHEST_POSITION}, {"mark", markColumn(st)}}, 1);
        if (!from) return;
        rn.startPosition = *from;
    }
    runShiftF5(st);
}

// Asks nothing: the count and the start column come from the evaluator's request, so a sumCount of
// 3 works on three listed cells.
void runSum(ProgramState& st) {
    RunnerState& rn = st.runner;
    rn.cellCount = st.eval.sumCount;
    rn.startPosition = st.eval.sumColumnStart;
    rn.boundedByPipe = false;
    multiCell(st, Mode::Sum);
    // The joined texts are the formula now: the same ENTER calculates them.
    const screen::TurnState& turn = st.screen.turn;
    // The loop breaks off on these same flags, and a sum that was cut short must not be calculated
    // as if it were whole.
    if (!rn.stopped && !turn.commandCancelled && !turn.commandErrorShown &&
        turn.runState != screen::RunState::Exit)
        screen::askEvaluation(st);
}

// The ids this runner carries out; any other leaves the turn alone.
bool runsHere(CommandId command) {
    // Keep this list in step with carryOut. An id missing here is never dispatched; one listed
    // only here would reach carryOut's default, do nothing and still be reported as done by
    // finish.
    switch (command) {
    case CommandId::GoToCell:
    case CommandId::ScrollUp:
    case CommandId::ScrollDown:
    case CommandId::ScrollPageUp:
    case CommandId::ScrollBack:
    case CommandId::ScrollPageDown:
    case CommandId::CopySelection:
    case CommandId::CellToFormula:
    case CommandId::CellsAsPages:
    case CommandId::CellsToFormula:
    case CommandId::ShiftCells:
    case CommandId::FormulaToCell:
    case CommandId::PagesToCells:
    case CommandId::FormulaToCells:
    case CommandId::DeleteCells:
    case CommandId::BlankCellParts:
    case CommandId::RemoveMarks:
    case CommandId::DeletePages:
    case CommandId::Sum:
        return true;
    default:
        return false;
    }
}

void carryOut(ProgramState& st, CommandId command) {
    RunnerState& rn = st.runner;
    switch (command) {
    case CommandId::CopySelection:
        if (st.editor.selectionStart < line::END_SLOT) copySelectionToLine(st);
        return;
    case CommandId::ScrollUp:
        return scrollMemoryScreen(st, Scroll::Up);
    case CommandId::ScrollDown:
        return scrollMemoryScreen(st, Scroll::Down);
    case CommandId::ScrollPageUp:
        return scrollMemoryScreen(st, Scroll::ScreenUp);
    case CommandId::ScrollPageDown:
        return scrollMemoryScreen(st, Scroll::ScreenDown);
    case CommandId::ScrollBack:
        return scrollMemoryScreen(st, Scroll::Back);
    case CommandId::GoToCell:
        // The condition tests whether there is an answer, not its number; without one the screen
        // stays where it is.
        if (auto cell = firstAnswer(st, command)) scrollMemoryScreen(st, Scroll::ToCell, *cell);
        return;
    case CommandId::CellToFormula:
        if (auto cell = firstAnswer(st, command)) {
            rn.selectedCell = *cell;
            runF4(st);
        }
        return;
    case CommandId::CellsToFormula:
        return runCtrlF4(st);
    case CommandId::CellsAsPages:
        if (auto count = firstAnswer(st, command)) {
            rn.cellCount = *count;
            runShiftF4(st);
        }
        return;
    case CommandId::FormulaToCell:
        measureWindow(st);
        if (auto cell = firstAnswer(st, command)) {
            rn.selectedCell = *cell;
            runF5(st);
        }
        return;
    case CommandId::PagesToCells:
        return runShiftF5Questions(st);
    case CommandId::FormulaToCells:
        return runCtrlF5(st);
    // No first answer is fetched here because runAltF4 looks for an arrow step first, and that
    // step comes without a typed count.
    case CommandId::ShiftCells:
        return runAltF4(st);
    case CommandId::DeleteCells:
        return runF8(st);
    case CommandId::BlankCellParts:
        return runShiftF8(st);
    case CommandId::RemoveMarks:
        return runCtrlF8(st);
    case CommandId::DeletePages:
        return runAltF8(st);
    case CommandId::Sum:
        return runSum(st);
    default:
        return; // not a cell command (runsHere)
    }
}

// What every command leaves on lines 23 and 24 and where the cursor goes.
void finish(ProgramState& st, CommandId command) {
    const screen::TurnState& turn = st.screen.turn;
    // commandErrorShown is not part of this test: after such a refusal the message is held back
    // below, but the cursor still goes to the working row.
    bool quiet = cancelled(st) || turn.runState == screen::RunState::Exit || st.runner.stopped ||
                 command == CommandId::CopySelection || command == CommandId::DeletePages;
    if (!quiet) {
        // A refusal waiting for the next turn keeps its lines.
        if (!screen::commandErrorWaits(st)) screen::showMessage(st, text::DONE);
        screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    }
    // The sum's line is evaluated next: the cursor follows its result.
    if (command != CommandId::Sum) editor::returnToSavedColumn(st);
    // Ends the waiting state that runCellCommand switched on, also after a cancelled or refused
    // command.
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

} // namespace

void runCellCommand(ProgramState& st) {
    // A command runs once its first question is answered with ENTER (or at once when it
    // has none); the sum(N) expansion is asked for by the evaluator.
    const CommandId command = st.eval.sumRequested ? CommandId::Sum : st.screen.turn.command;
    // A requested sum takes precedence over turn.command and needs no key flag. Returning here
    // leaves st.runner and the waiting state untouched.
    if (!runsHere(command) || (command != CommandId::Sum && !st.screen.turn.commandKeyFlag)) return;
    // Carried over the reset, which would make it false and turn a Ctrl+F8 for pipes into one for
    // prohibition signs.
    const bool removesPipes = st.runner.removesPipes;
    st.runner = RunnerState{};
    st.runner.removesPipes = removesPipes;
    screen::setCommandWaiting(st, true);
    screen::drawHintLine(st);
    carryOut(st, command);
    finish(st, command);
}

namespace {

// These modes need deletionMayStart before the loop and endTurn after it. A deleting mode left out
// here would run without that check.
bool deletes(Mode mode) {
    return mode == Mode::DeleteCell || mode == Mode::DeletePart || mode == Mode::RemoveSign ||
           mode == Mode::RemovePipe;
}

} // namespace

void perCellLoop(ProgramState& st, Mode mode) {
    // Comes before any work because the loop breaks on commandErrorShown: a refusal still standing
    // would end it after the first cell.
    screen::forgetCommandError(st);
    screen::forgetShiftError(st);
    st.runner.deleteQuestionAsked = 0;
    if (deletes(mode) && !deletionMayStart(st, mode)) return prompt::emptyAnswer(st);
    const CellState& cs = st.cells;
    const bool paged = mode == Mode::CellToPage || mode == Mode::PageToCell;
    if (mode == Mode::Write) {
        // Every cell is checked before any is written.
        const RunnerState& rn = st.runner;
        // With targets 4, 5 and 6 and cell 5 protected, 4 passes, 5 is refused and the return
        // leaves 4 unwritten as well.
        for (int r = 1; r <= rn.cellCount && r <= AUX_CELL; ++r) {
            int c = cs.targetCells[r];
            if (c == EMPTY_ENTRY) break;
            if (!rn.setsProhibitionSigns && cellIsProtected(st, c))
                return reportProtectedCell(st, c);
            // Only window text needs room, so a lone "!" or "|" skips this. With writeLength 12, a
            // room of 12 passes and 11 refuses the command.
            if (!rn.setsProhibitionSigns && !rn.setsDelimiters &&
                roomInCell(st, c, rn.startPosition) < rn.writeLength)
                return reportTooLongForCell(st, c);
        }
    }
    for (int r = 1; r <= AUX_CELL; ++r) {
        const int c = cs.targetCells[r];
        if (c == EMPTY_ENTRY) break;
        switch (mode) {
        case Mode::Insert:
        case Mode::Sum:
            // Set for the first cell only, since later texts must follow the earlier ones instead
            // of starting again at the cursor.
            if (r == 1)
                st.runner.insertPosition = st.editor.windowStart + st.editor.savedCursorColumn;
            // A cell without text adds nothing to a sum: it would leave two signs in a row.
            if (mode == Mode::Insert || cellHasText(st, c)) insertCellText(st, c);
            break;
        case Mode::Write:
            writeCellOfCtrlF5(st, c);
            break;
        case Mode::CellToPage:
            copyCellToPage(st, c, cs.targetPages[r]);
            break;
        case Mode::PageToCell:
            copyPageToCell(st, cs.targetPages[r], c);
            break;
        case Mode::Move:
            // Relies on the list's order, because the step overwrites the target row and clears
            // the source. Moving cells 3 and 4 up by 1 needs the list 4, 3: 4 goes to 5, then 3 to
            // the freed 4.
            moveCellRow(st, c, st.runner.shiftDistance);
            screen::endTurn(st);
            break;
        case Mode::DeleteCell:
        case Mode::DeletePart:
        case Mode::RemoveSign:
        case Mode::RemovePipe:
            deleteInCell(st, c, mode);
            break;
        }
        // Tested after the step, so cells handled before a refusal keep their changes.
        if (st.runner.stopped || cancelled(st) || st.screen.turn.commandErrorShown) break;
        // Testing r first keeps r + 1 inside the list. For page copies the shorter of the two
        // lists ends the work.
        if (r == AUX_CELL || cs.targetCells[r + 1] == EMPTY_ENTRY ||
            (paged && cs.targetPages[r + 1] == EMPTY_ENTRY))
            break;
    }
    // Move is absent because it ends the turn after each row.
    if (mode == Mode::Write || deletes(mode)) screen::endTurn(st);
    if (mode == Mode::RemoveSign || mode == Mode::RemovePipe) {
        screen::clearFormulaLine(st);
        screen::showInputHint(st);
    }
    // Runs even when the loop broke off; runSum then decides whether the line is calculated.
    if (mode == Mode::Sum) finishSum(st);
    result::repaintWorkingLine(st, st.editor.savedCursorColumn);
    prompt::emptyAnswer(st);
}

} // namespace cells::commands
