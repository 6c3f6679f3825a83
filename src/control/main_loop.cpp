#include "control/main_loop.h"

#include "cells/commands/runner.h"
#include "cells/memory_screen.h"
#include "control/commands.h"
#include "control/screen_redraw.h"
#include "cycles/cycles.h"
#include "editor/key_loop.h"
#include "editor/turns.h"
#include "editor/working_line.h"
#include "eval/evaluator.h"
#include "files/active_file.h"
#include "files/autosave.h"
#include "files/data_directory.h"
#include "files/save.h"
#include "files/settings.h"
#include "files/start_values.h"
#include "help/help_keys.h"
#include "line/line_text.h"
#include "options/colours.h"
#include "options/status_line.h"
#include "prompt/answer_line.h"
#include "result/display.h"
#include "screen/screen.h"
#include "screen/turn.h"
#include "search/search_commands.h"

#include <optional>

namespace control {
namespace {

enum class Turn { Next, Exit };
constexpr int EXIT_UNSAVED = 1; // left without the cells after a save that failed

bool cycleRunning(const ProgramState& st) {
    return st.cycles.cycleMode == cycles::CycleMode::Running;
}

void clearAfterResult(ProgramState& st) {
    if (st.editor.skipClearing || st.options.afterResult != options::AfterResult::Clear) return;
    const cycles::CycleState& cy = st.cycles;
    bool inCycle = cycleRunning(st) && cy.answer == cycles::CycleAnswer::Enter &&
                   cy.stepCount > 1 && st.eval.reductionPending == 1 && !cy.cycleStop;
    // Only the result itself is cleared: once the line has been edited since (a corrected
    // formula after an error, say) it is no longer the result's. A refusal of its write
    // (too long for its cell) stays on lines 23 and 24 until its ESC.
    const screen::TurnState& turn = st.screen.turn;
    bool afterResult = st.eval.reductionPending == 0 && !turn.errorFlag &&
                       !st.editor.freshFormula && !turn.commandKeyFlag && !turn.commandCancelled &&
                       !cy.cycleStop && !cy.altVariant && !turn.commandErrorShown;
    if (inCycle || afterResult)
        editor::clearAfterResult(st, cycles::stepPromptDue(st) ? screen::InputHint::Covered
                                                               : screen::InputHint::Shown);
}

void resetTurnFlags(ProgramState& st) {
    screen::startTurn(st);
    search::resetForTurn(st);
    editor::resetTurn(st);
    st.control.optionDialogueResult = 0;
    eval::forgetRequests(st);
    // The next entry of the key loop still asks for these two: where the cursor goes after
    // a copy, and the redraw after a search in the working line.
    const CommandId command = st.screen.turn.command;
    if (command != CommandId::CopySelection && command != CommandId::SearchLine)
        screen::forgetCommandKey(st);
}

// Alt+X saves first; a warning answered with ESC, or a save that failed, goes back to work
// with the cells still in memory, unless the user chose to leave without them.
Turn exitPath(ProgramState& st) {
    switch (files::exitSave(st)) {
    case files::ExitChoice::Leave:
        return Turn::Exit;
    case files::ExitChoice::LeaveUnsaved:
        st.control.exitStatus = EXIT_UNSAVED;
        return Turn::Exit;
    case files::ExitChoice::Stay:
        break;
    }
    return Turn::Next;
}

Turn evaluationStep(ProgramState& st, bool afterExpansion);

// From the test after the command on: the turn ends after a command, unless the command
// asked for the line it left to be evaluated.
Turn afterCommand(ProgramState& st, bool afterExpansion) {
    const screen::TurnState& turn = st.screen.turn;
    if (turn.runState == screen::RunState::Exit) return exitPath(st);
    const bool asked = screen::takeEvaluation(st);
    if (turn.commandCancelled || screen::commandErrorWaits(st)) return Turn::Next;
    if (!asked) {
        // A cycle just set up shows the prompt of its first step and waits for it.
        if (cycles::firstStepDue(st)) {
            cycles::beginFirstStep(st);
            return Turn::Next;
        }
        if (turn.runState == screen::RunState::Performed) return Turn::Next;
        // A command that asks nothing of the evaluation ends its turn with its turn action.
        if (turn.commandKeyFlag || turn.command != CommandId::None) return Turn::Next;
        // Shift+F9 with ENTER: the typed text is the step; nothing is calculated.
        if (!afterExpansion && cycles::dataStepDue(st)) {
            cycles::dataStep(st);
            return Turn::Next;
        }
    }
    // The command is done; the turn goes on with its line.
    screen::resumeTurn(st);
    return evaluationStep(st, afterExpansion);
}

// Ctrl+F9: the line holds the cycle's formula again, to be calculated from its first pass.
void calculateAgain(ProgramState& st) {
    eval::startFormula(st);
    result::copyFormula(st, editor::usedLengthOfWindow(st));
    screen::resumeTurn(st);
}

// During a cycle the result goes into the cycle's cell (unless its write as an assignment
// was refused); true when an automatic cycle calculates the formula again at once.
bool cycleAfter(ProgramState& st, Evaluation outcome) {
    if (!cycles::cycleRunning(st)) return false;
    if (outcome == Evaluation::Error) cycles::calculationFailed(st);
    const screen::TurnState& turn = st.screen.turn;
    if (outcome != Evaluation::Complete || turn.commandErrorShown || turn.commandCancelled)
        return false;
    cycles::resultStep(st);
    return !turn.commandErrorShown && cycles::calculatesAgain(st);
}

// The evaluation: the formula in the working line reduced pass by pass, its result shown.
Turn evaluationStep(ProgramState& st, bool afterExpansion) {
    Evaluation outcome = evaluateFormula(st);
    while (cycleAfter(st, outcome)) {
        calculateAgain(st);
        outcome = evaluateFormula(st);
    }
    if (outcome == Evaluation::Handed) {
        // sum(N): the cells' texts, joined by "+", take the line and are evaluated in this
        // turn. A sum among those texts is expanded too, but waits for ENTER: cells that
        // name a sum of themselves would expand for ever.
        cells::commands::runCellCommand(st);
        if (afterExpansion) screen::takeEvaluation(st);
        return afterCommand(st, true);
    }
    // A formula evaluated apart from the others in the line goes back among them.
    editor::rejoinFormula(st, outcome == Evaluation::Complete);
    if (outcome == Evaluation::Exit) return exitPath(st);
    return Turn::Next;
}

// After the key loop: the turn action of the command it returned with, or the formula.
Turn afterKeyLoop(ProgramState& st) {
    const screen::TurnState& turn = st.screen.turn;
    if (turn.runState == screen::RunState::Exit) return exitPath(st);
    if ((cycleRunning(st) && st.cycles.cycleStop) || st.editor.cursorToColumnOne ||
        turn.commandCancelled || st.control.optionDialogueResult != 0)
        return Turn::Next;
    runTurnAction(st);
    return afterCommand(st, false);
}

Turn oneTurn(ProgramState& st) {
    if (st.eval.reductionPending == 1) screen::clearFormulaLine(st);
    clearAfterResult(st);
    files::autosaveStep(st);
    if (screen::commandErrorWaits(st)) {
        const bool shiftRefused = st.screen.turn.shiftError;
        screen::acknowledgeCommandError(st);
        if (!shiftRefused) eval::dropPendingAssignment(st);
    }
    if (cycleRunning(st) && st.cycles.cycleStop) cycles::endCycle(st);
    if (cycles::stepPromptDue(st)) cycles::showStepPrompt(st);
    resetTurnFlags(st);
    options::drawStatusLine(st);

    editor::keyLoop(st);
    Turn next = afterKeyLoop(st);
    // Whatever way the turn went, a line taken apart at ENTER is whole again.
    editor::rejoinFormula(st, false);
    return next;
}

// m12:=... : the result text, which now stands at the start of the working line, goes into
// its cell from the first position of the named column. The column is found again: the
// cell may have changed since the target was read, when an error came between.
void writeAssignment(ProgramState& st) {
    eval::AssignmentTarget target = eval::takeAssignment(st);
    int start = 1;
    if (target.column != 0) {
        std::optional<eval::CellSpan> span = eval::columnSpan(st, target.cell, target.column, 1);
        if (!span) return;
        start = span->first;
    }
    cells::commands::writeAssignedResult(st, target.cell, start);
}

} // namespace

void initialiseState(ProgramState& st) {
    console::Console* con = st.console;
    std::string dir = st.files.dataDirectory;
    st = ProgramState{};
    st.console = con;
    files::useDataDirectory(st, dir);
    editor::setCommandKeys(st, commandKey);
    options::setScreenRedraw(st, redrawScreen);
}

bool startUp(ProgramState& st) {
    Extended now = screen::timeOfDaySeconds(st);
    files::readSettings(st);
    // Nothing is drawn before the settings are known, so one clearing in the scheme they
    // choose serves for the start-up's first step.
    screen::normalColour(st);
    console::clearScreen(screenOf(st));
    files::settleStartValues(st);
    cells::initialiseCells(st);
    if (!files::startActiveFile(st)) return false;
    prompt::emptyAnswer(st);
    cells::clearTargetLists(st);
    cycles::clearCycleCells(st);
    help::resetForStart(st);
    screen::resumeTurn(st);
    screen::moveErrorTo(st, 1);
    eval::resetForStart(st);
    cells::drawMemoryScreen(st);
    screen::cursorToWorkingRow(st, 1);
    result::resetForStart(st);
    editor::resetForStart(st, now);
    screen::showInputHint(st);
    screen::clearWorkingRow(st);
    screen::clearErrorFlag(st);
    options::drawStatusLine(st);
    return true;
}

int mainLoop(ProgramState& st) {
    st.control.exitStatus = 0;
    while (oneTurn(st) == Turn::Next) {
    }
    return st.control.exitStatus;
}

KeyFlow exitKey(ProgramState& st) {
    screen::requestExit(st);
    return KeyFlow::Return;
}

Evaluation evaluateFormula(ProgramState& st) {
    Evaluation outcome = computeFormula(st);
    if (outcome == Evaluation::Error) {
        // Shown before a formula taken apart goes back among the others, on its own page.
        editor::showFault(st);
        if (st.screen.turn.runState == screen::RunState::Exit) return Evaluation::Exit;
    } else if (outcome == Evaluation::Message) {
        screen::waitCommandKey(st);
        screen::setCommandWaiting(st, false);
        screen::drawHintLine(st);
        editor::emptyWorkingLine(st);
        // The line is empty: a target of its formula waits for no later result.
        eval::dropPendingAssignment(st);
        screen::showInputHint(st);
        screen::clearWorkingRow(st);
    }
    return outcome;
}

Evaluation computeFormula(ProgramState& st) {
    const screen::TurnState& turn = st.screen.turn;
    eval::Reduction reduction = eval::reduceFormula(st);
    if (reduction == eval::Reduction::Exit) return Evaluation::Exit;
    switch (reduction) {
    case eval::Reduction::PassFailed:
    case eval::Reduction::ReplaceFailed:
        return Evaluation::Error;
    case eval::Reduction::About:
        return Evaluation::Message;
    case eval::Reduction::SumRequested:
        // The cells' texts are copied into the line by the copy commands.
        editor::handLineToCommand(st);
        return Evaluation::Handed;
    case eval::Reduction::Complete:
    case eval::Reduction::Exit:
        break;
    }

    bool reproducing = cycleRunning(st) && st.cycles.altVariant;
    if (!reproducing) editor::dropSelection(st);
    result::keepResult(st, st.eval.seriesValue);
    // The display's first step: the comments before the result are checked with the
    // evaluator's own report.
    if (!eval::leadingCommentsClosed(st)) return Evaluation::Error;
    result::showResult(st, cycles::promptFollowsResult(st) ? screen::InputHint::Covered
                                                           : screen::InputHint::Shown);
    if (turn.runState == screen::RunState::Exit) return Evaluation::Exit;
    if (turn.errorFlag) return Evaluation::Error;
    if (!reproducing) editor::dropSelection(st);
    editor::takeResultLine(st);
    if (st.eval.assignmentPending && st.control.writesCells) {
        writeAssignment(st);
        if (turn.errorFlag) return Evaluation::Error;
    }
    st.control.resultShown = true;
    return Evaluation::Complete;
}

void loadFormula(ProgramState& st, std::string_view cp866) {
    loadFormula(st, cp866, line::END_SLOT + 1);
}

void loadFormula(ProgramState& st, std::string_view cp866, int clearFrom) {
    line::loadFormulaOver(st.line, cp866, clearFrom);
    editor::showFromStart(st);
    editor::resetTurn(st);
    result::copyFormula(st);
    screen::clearErrorFlag(st);
    screen::resumeTurn(st);
    eval::startFormula(st);
    eval::dropPendingAssignment(st);
}

} // namespace control
