#include "control/main_loop.h"

#include "cells/memory_screen.h"
#include "control/screen.h"
#include "editor/key_loop.h"
#include "editor/working_line.h"
#include "eval/evaluator.h"
#include "files/settings.h"
#include "options/status_line.h"
#include "result/display.h"

namespace control {
namespace {

enum class Turn { Next, Exit };

bool cycleRunning(const ProgramState& st) { return st.cycles.cycleMode == 'c'; }

void clearAfterResult(ProgramState& st) {
    if (st.editor.skipClearing != 'N' || st.options.afterResult != 'Y')
        return;
    const cycles::CycleState& cy = st.cycles;
    bool inCycle = cycleRunning(st) && cy.answer == 'Y' && cy.stepCount > 1 &&
                   st.eval.reductionPending == 1 && cy.cycleStop == 'N';
    // Only the result itself is cleared: once the line has been edited since (a corrected
    // formula after an error, say) it is no longer the result's.
    bool afterResult = st.eval.reductionPending == 0 && st.control.errorFlag == 'N' &&
                       st.editor.freshFormula == 'N' && st.control.commandKeyFlag != 'Y' &&
                       st.control.commandCancelled != 'Y' && cy.cycleStop != 'Y' &&
                       cy.altVariant != 'Y';
    if (inCycle || afterResult) {
        if (editor::clearResultAmongFormulas(st))
            return;
        // 72 makes the clearing treat the text as one page: no multi-page warning.
        st.editor.endPosition = 72;
        editor::clearWorkingLine(st);
    }
}

void endCycle(ProgramState& st) {
    cycles::CycleState& cy = st.cycles;
    cy.cycleMode = 'b';
    cy.answer = 'Q';
    cy.cycleStop = 'N';
    cy.cycleCells.fill(cells::EMPTY_ENTRY);
    cy.stepCount = 0;
    cy.shiftVariant = cy.ctrlVariant = cy.altVariant = 'N';
    int column = screenOf(st).cursorColumn;
    clearFormulaLine(st);
    showInputHint(st);
    cursorToWorkingRow(st, column);
}

void resetTurnFlags(ProgramState& st) {
    ControlState& c = st.control;
    c.commandKeyFlag = 'N';
    st.search.state = 'b';
    c.commandWaiting = 'N';
    c.commandCancelled = 'N';
    c.runState = 'T';
    st.editor.commandMode.clear();
    c.optionDialogueResult = 0;
    st.editor.cursorToColumnOne = 'N';
    st.eval.sumRequested = 'N';
    st.eval.authShown = 'N';
    if (c.keyName != "Ctrl+C" && c.keyName != "Alt+F7")
        c.keyName = "N";
}

// The exit save of the active file comes with the data files; until then leaving saves
// nothing because nothing in the cells can have changed.
Turn exitPath(ProgramState& st) {
    if (st.control.commandCancelled == 'Y')
        return Turn::Next;
    return Turn::Exit;
}

bool isCommandKeyWithoutRoute(const std::string& name) {
    // Keys whose commands are not carried out by this program yet end their turn quietly.
    return name != "N";
}

// After the key loop: route what it returned with, or evaluate the formula.
Turn afterKeyLoop(ProgramState& st) {
    ControlState& c = st.control;
    if (c.runState == 'e')
        return exitPath(st);
    if ((cycleRunning(st) && st.cycles.cycleStop == 'Y') || st.editor.cursorToColumnOne == 'Y' ||
        c.commandCancelled == 'Y' || c.optionDialogueResult != 0)
        return Turn::Next;
    // Searches, cell commands, file commands and cycles are routed here as they arrive.
    if (c.runState == 'c' || c.commandCancelled == 'Y' || c.commandErrorShown == 'Y')
        return Turn::Next;
    if (c.commandKeyFlag == 'Y' || isCommandKeyWithoutRoute(c.keyName))
        return Turn::Next;

    Evaluation outcome = evaluateFormula(st);
    // A formula evaluated apart from the others in the line goes back among them.
    editor::rejoinFormula(st, outcome == Evaluation::Complete);
    if (outcome == Evaluation::Exit)
        return exitPath(st);
    return Turn::Next;
}

Turn oneTurn(ProgramState& st) {
    ControlState& c = st.control;
    if (st.eval.reductionPending == 1)
        clearFormulaLine(st);
    clearAfterResult(st);
    // Autosave poll: with the settings file and autosave.
    if (c.commandErrorShown == 'Y')
        acknowledgeCommandError(st);
    if (cycleRunning(st) && st.cycles.cycleStop == 'Y')
        endCycle(st);
    resetTurnFlags(st);
    options::drawStatusLine(st);
    st.prompt.promptState = 1;

    editor::keyLoop(st);
    Turn next = afterKeyLoop(st);
    // Whatever way the turn went, a line taken apart at ENTER is whole again.
    editor::rejoinFormula(st, false);
    return next;
}

} // namespace

void initialiseState(ProgramState& st) {
    console::Console* con = st.console;
    std::string dir = st.files.dataDirectory;
    st = ProgramState{};
    st.console = con;
    st.files.dataDirectory = dir;
    st.cells.targetCells.fill(cells::EMPTY_ENTRY);
    st.cells.targetPages.fill(cells::EMPTY_ENTRY);
    st.cycles.cycleCells.fill(cells::EMPTY_ENTRY);
    st.files.recentFiles[0] = {1, 1};
}

void startUp(ProgramState& st) {
    Extended now = timeOfDaySeconds(st);
    st.files.lastSaveTime = now;
    st.editor.lastTypedTime = now;
    files::readSettings(st);
    // Nothing is drawn before the settings are known, so one clearing in the scheme they
    // choose serves for the start-up's first step.
    normalColour(st);
    console::clearScreen(screenOf(st));
    if (st.files.activeFile < 1 || st.files.activeFile > st.files.highestFile)
        st.files.activeFile = 1;
    st.files.previousFile = st.files.activeFile;
    st.files.earlierFile = st.files.activeFile;
    cells::initialiseCells(st);
    st.prompt.answer.fill(prompt::ANSWER_END_MARK);
    st.cells.targetCells.fill(cells::EMPTY_ENTRY);
    st.cells.targetPages.fill(cells::EMPTY_ENTRY);
    st.cycles.cycleCells.fill(cells::EMPTY_ENTRY);
    st.help.helpShown = 'N';
    st.control.runState = 'T';
    st.editor.windowStart = 0;
    st.editor.commandMode.clear();
    st.control.errorPosition = 1;
    st.eval.regionEnd = 1;
    cells::drawMemoryScreen(st);
    cursorToWorkingRow(st, 1);
    st.eval.reductionPending = 1;
    st.result.formulaCopy.fill(0);
    editor::emptyWorkingLine(st);
    showInputHint(st);
    clearWorkingRow(st);
    st.control.errorFlag = 'N';
    st.editor.markColumn = 1;
    st.editor.selectionStart = editor::NO_SELECTION;
    st.files.autosaveOn = st.files.autosaveInterval == 999 ? 'N' : 'Y';
    options::drawStatusLine(st);
}

void mainLoop(ProgramState& st) {
    while (oneTurn(st) == Turn::Next) {
    }
}

Evaluation evaluateFormula(ProgramState& st) {
    ControlState& c = st.control;
    eval::EvalState& ev = st.eval;
    ev.passCount = 0;
    do {
        ev.authShown = 'N';
        eval::reducePass(st);
        if (c.runState == 'e')
            return Evaluation::Exit;
        if (c.errorFlag == 'Y') {
            c.errorState = 2;
            return Evaluation::Error;
        }
        c.errorState = 1;
        if (ev.authShown == 'Y') {
            waitCommandKey(st);
            c.commandWaiting = 'N';
            drawHintLine(st);
            editor::emptyWorkingLine(st);
            showInputHint(st);
            clearWorkingRow(st);
            return Evaluation::Message;
        }
        if (ev.sumRequested == 'Y') {
            // The cells' texts are copied into the line by the copy commands.
            editor::emptyWorkingLine(st);
            st.editor.savedCursorColumn = 1;
            return Evaluation::Handed;
        }
        if (ev.reductionPending == 1) {
            eval::replaceRegion(st);
            if (c.errorFlag == 'Y')
                return Evaluation::Error;
        }
    } while (ev.reductionPending != 0);

    bool reproducing = cycleRunning(st) && st.cycles.altVariant == 'Y';
    if (!reproducing)
        st.editor.selectionStart = editor::NO_SELECTION;
    st.result.resultCellCopy = st.result.formulaCopy;
    st.result.resultValue = ev.seriesValue;
    result::showResult(st);
    if (c.runState == 'e')
        return Evaluation::Exit;
    if (c.errorFlag == 'Y')
        return Evaluation::Error;
    if (!reproducing)
        st.editor.selectionStart = editor::NO_SELECTION;
    st.editor.endPosition = editor::PAGE_LENGTH;
    for (int p = 1; p <= editor::PAGE_LENGTH; ++p)
        if (st.editor.text[p] == editor::END_MARK) {
            st.editor.endPosition = p;
            break;
        }
    // Assignments (m12:=...) are written into their cells with the cell references.
    st.editor.windowStart = 0;
    c.resultShown = 'Y';
    st.editor.freshFormula = 'N';
    return Evaluation::Complete;
}

} // namespace control
