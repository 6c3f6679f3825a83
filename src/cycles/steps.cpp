// The steps of a running cycle: the prompt of the step, the data step after ENTER, the
// step after each result, the automatic repetition, and the two ways a cycle ends: after
// its last cell, or stopped by F9, a key during Ctrl+F9 or a question given up.
#include "cells/cell_store.h"
#include "console/screen.h"
#include "cycles/cycle_support.h"
#include "cycles/cycles.h"
#include "cycles/messages.h"
#include "editor/turns.h"
#include "editor/working_line.h"
#include "invariant.h"
#include "result/display.h"
#include "result/format.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace cycles {
namespace {

std::size_t entry(int k) { return static_cast<std::size_t>(k); }

bool reproducesFormula(const CycleState& cy) {
    return cy.ctrlVariant || cy.altVariant || cy.answer == CycleAnswer::Space;
}

// Plain F9 and Shift+F9 with ENTER: the user types each step's text anew.
bool typesEachStep(const CycleState& cy) {
    return !cy.ctrlVariant && !cy.altVariant && cy.answer != CycleAnswer::Space;
}

// Lines 23 and 24 written, the cursor back where it was.
void showLines(ProgramState& st, std::string_view first, std::string_view second) {
    console::Screen& s = screenOf(st);
    const int column = s.cursorColumn;
    const int line = s.cursorLine;
    screen::showMessage(st, first, second);
    console::gotoXY(s, column, line);
}

void showOnFormulaLine(ProgramState& st, std::string_view text) {
    screen::clearFormulaLine(st);
    console::Screen& s = screenOf(st);
    console::gotoXY(s, 1, screen::FORMULA_LINE);
    console::writeText(s, text);
}

// Alt+F9 after a step: the formula waits for ENTER, which writes the next cell.
void showNextOfReproducing(ProgramState& st) {
    const CycleState& cy = st.cycles;
    const int next = cy.cycleCells[entry(cy.stepCount + 1)];
    const std::initializer_list<screen::Value> values{{"cell", next}};
    std::string first = cy.assignmentOnly ? std::string(text::REPRODUCING_NEXT_ASSIGNMENT)
                                          : screen::fillText(text::REPRODUCING_NEXT.first, values);
    screen::showMessage(st, first, screen::fillText(text::REPRODUCING_NEXT.second, values));
    repaintFormula(st);
}

// The last cell is written: the cycle is over. Ctrl+F9 and Alt+F9 show the last result
// in exponential form on line 22 and put the formula back into the line. `quiet` keeps
// lines 23 and 24 (a refusal waits there for ESC).
void finishCycle(ProgramState& st, bool quiet) {
    const CycleState was = st.cycles;
    resetCycleState(st);
    if (was.answer == CycleAnswer::Enter && st.options.afterResult == options::AfterResult::Clear) {
        editor::emptyWorkingLine(st);
        screen::clearWorkingRow(st);
        screen::cursorToWorkingRow(st, 1);
    }
    if (was.ctrlVariant || was.altVariant) {
        if (!quiet) screen::showInputHint(st);
        result::FormatOutcome f = result::formatResult(st.result, st.result.resultValue);
        showOnFormulaLine(st, std::string_view(f.exponential.chars.data(),
                                               static_cast<std::size_t>(f.exponential.length)));
        putFormulaBack(st);
        repaintFormula(st);
    }
}

// The current step is done: the next one, or the end.
void advance(ProgramState& st) {
    CycleState& cy = st.cycles;
    if (!nextIsCell(st)) return finishCycle(st, false);
    if (reproducesFormula(cy)) putFormulaBack(st);
    if (cy.altVariant) showNextOfReproducing(st);
    ++cy.stepCount;
}

} // namespace

bool cycleRunning(const ProgramState& st) { return st.cycles.cycleMode == CycleMode::Running; }

int currentCell(const ProgramState& st) {
    const CycleState& cy = st.cycles;
    if (cy.stepCount < 1 || cy.stepCount > cells::AUX_CELL) return cells::EMPTY_ENTRY;
    return cy.cycleCells[entry(cy.stepCount)];
}

int lastCell(const ProgramState& st) {
    // The list is filled from its first entry on (listCells), so its end is found by
    // halving: every step's prompt names the last cell.
    const auto& list = st.cycles.cycleCells;
    int filled = 0;                // entries 1..filled hold cells
    int unknown = cells::AUX_CELL; // entries filled+1..unknown are not yet known
    while (unknown > filled) {
        int mid = filled + (unknown - filled + 1) / 2;
        if (list[entry(mid)] != cells::EMPTY_ENTRY)
            filled = mid;
        else
            unknown = mid - 1;
    }
    return filled == 0 ? cells::EMPTY_ENTRY : list[entry(filled)];
}

bool nextIsCell(const ProgramState& st) {
    const CycleState& cy = st.cycles;
    return cy.stepCount >= 1 && cy.stepCount < cells::AUX_CELL &&
           cy.cycleCells[entry(cy.stepCount + 1)] != cells::EMPTY_ENTRY;
}

void putFormulaBack(ProgramState& st) {
    std::array<std::uint8_t, cells::CELL_TEXT_LENGTH> formula{};
    int length = 0;
    while (length < cells::CELL_TEXT_LENGTH) {
        const std::uint8_t c = cells::cellAt(st, cells::AUX_CELL, length + 1);
        if (c == cells::END_MARK) break;
        formula[entry(length++)] = c;
    }
    editor::putFormulaBack(st, formula.data(), length);
}

void repaintFormula(ProgramState& st) {
    const int column = std::clamp(editor::usedLengthOfWindow(st) + 1, 1, cells::CELL_TEXT_LENGTH);
    result::repaintWorkingLine(st, column);
}

bool firstStepDue(const ProgramState& st) {
    return cycleRunning(st) && st.cycles.stepCount == 0 && !st.cycles.cycleStop;
}

void beginFirstStep(ProgramState& st) {
    st.cycles.stepCount = 1;
    showStepPrompt(st);
    screen::clearKeyName(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
}

bool promptFollowsResult(const ProgramState& st) { return stepPromptDue(st) && nextIsCell(st); }

bool stepPromptDue(const ProgramState& st) {
    const CycleState& cy = st.cycles;
    return cycleRunning(st) && cy.stepCount >= 1 && !cy.altVariant && !cy.cycleStop &&
           !st.screen.turn.errorFlag;
}

namespace {

using PromptLine = std::array<console::ScreenCell, console::SCREEN_COLUMNS>;

bool linesEqual(const PromptLine& a, const PromptLine& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

void rememberPrompt(ProgramState& st, std::string_view first, std::string_view second) {
    const console::Screen& s = screenOf(st);
    st.cycles.promptShown = StepPromptShown{st.cycles.stepCount,
                                            s.fg,
                                            s.bg,
                                            first,
                                            second,
                                            s.cells[screen::MESSAGE_LINE_1 - 1],
                                            s.cells[screen::MESSAGE_LINE_2 - 1]};
}

// The prompt drawn last, from these texts, still stands as it was drawn: every turn of a
// cycle shows its step's prompt, mostly over itself or over the step before, from which
// it differs only in its numbers.
bool textsStillShown(const ProgramState& st, std::string_view first, std::string_view second) {
    const StepPromptShown& p = st.cycles.promptShown;
    const console::Screen& s = st.console->screen();
    return p.stepCount != 0 && p.first.data() == first.data() && p.first.size() == first.size() &&
           p.second.data() == second.data() && p.second.size() == second.size() && p.fg == s.fg &&
           p.bg == s.bg && linesEqual(p.line23, s.cells[screen::MESSAGE_LINE_1 - 1]) &&
           linesEqual(p.line24, s.cells[screen::MESSAGE_LINE_2 - 1]);
}

} // namespace

void showStepPrompt(ProgramState& st) {
    const CycleState& cy = st.cycles;
    const int cell = currentCell(st);
    const int last = lastCell(st);
    // The first automatic step writes line 22 as well.
    const bool alsoFormulaLine = cy.ctrlVariant && cy.stepCount == 1;
    const screen::Value values[] = {{"cell", cell}, {"last", last}};
    std::string_view first;
    std::string_view second;
    if (cy.ctrlVariant) {
        if (cy.stepCount == 1) showOnFormulaLine(st, text::AUTOMATIC_STOP_HINT);
        first = cy.assignmentOnly ? std::string_view(text::AUTOMATIC_ASSIGNMENT_FIRST)
                                  : text::AUTOMATIC_FIRST.first;
        second = text::AUTOMATIC_FIRST.second;
    } else if (cy.answer == CycleAnswer::Enter) {
        first = text::DATA.first;
        second = text::DATA.second;
    } else {
        first = cy.assignmentOnly ? std::string_view(text::REPRODUCING_ASSIGNMENT)
                                  : text::REPRODUCING.first;
        second = cy.altVariant ? text::REPRODUCING.second : text::OTHER_SECOND;
    }
    // Over the prompt drawn before: nothing to do for the same step (a cycle's list of
    // cells does not change), only the numbers to write again for the next one.
    console::Screen& s = screenOf(st);
    if (!alsoFormulaLine && textsStillShown(st, first, second)) {
        if (cy.promptShown.stepCount == cy.stepCount) return;
        if (screen::refillFields(s, screen::MESSAGE_LINE_1, first, values) &&
            screen::refillFields(s, screen::MESSAGE_LINE_2, second, values)) {
            rememberPrompt(st, first, second);
            return;
        }
    }
    // Filled in buffers of their own, as every step draws its prompt: the texts are short.
    const screen::FilledLine firstLine = screen::fillLine(first, values);
    const screen::FilledLine secondLine = screen::fillLine(second, values);
    QUORBEL_CHECK(firstLine.whole() && secondLine.whole());
    showLines(st, firstLine, secondLine);
    rememberPrompt(st, first, second);
}

bool dataStepDue(const ProgramState& st) {
    const CycleState& cy = st.cycles;
    return cycleRunning(st) && cy.answer == CycleAnswer::Enter && cy.stepCount >= 1 &&
           !cy.cycleStop;
}

void dataStep(ProgramState& st) {
    result::writeResultToCell(st, currentCell(st), st.cycles.columnStart,
                              result::CellWrite::TypedText);
    // Refused as too long: the same cell waits for a shorter text.
    if (st.screen.turn.commandErrorShown) return;
    screen::showInputHint(st);
    advance(st);
}

void resultStep(ProgramState& st) {
    CycleState& cy = st.cycles;
    if (!cycleRunning(st) || currentCell(st) == cells::EMPTY_ENTRY) return;
    editor::setCycleCopiesAtEnter(st, true);
    if (!cy.assignmentOnly) {
        result::writeResultToCell(st, currentCell(st), cy.columnStart,
                                  cy.answer == CycleAnswer::Space
                                      ? result::CellWrite::FormulaAndResult
                                      : result::CellWrite::ResultOnly);
        if (st.screen.turn.commandErrorShown) {
            // The step stays the current one. A formula that the cycle reproduces is put
            // back for it; after the last cell there is no step left to repeat.
            if (typesEachStep(cy)) return;
            if (!nextIsCell(st)) return finishCycle(st, true);
            putFormulaBack(st);
            repaintFormula(st);
            return;
        }
    }
    advance(st);
}

bool calculatesAgain(ProgramState& st) {
    CycleState& cy = st.cycles;
    if (!cycleRunning(st) || !cy.ctrlVariant || cy.cycleStop || cy.stepCount < 1) return false;
    if (st.console->keyWaiting()) {
        // The key only stops the cycle: read here, it does nothing else. The mouse is no
        // key: it leaves the cycle running.
        if (console::isMouse(st.console->readKey())) return true;
        cy.cycleStop = true;
        return false;
    }
    return true;
}

void calculationFailed(ProgramState& st) {
    const CycleState& cy = st.cycles;
    if (cycleRunning(st) && (cy.ctrlVariant || cy.altVariant))
        editor::setCycleCopiesAtEnter(st, false);
}

void endCycle(ProgramState& st) {
    resetCycleState(st);
    int column = screenOf(st).cursorColumn;
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, column);
}

void clearCycleCells(ProgramState& st) { st.cycles.cycleCells.fill(cells::EMPTY_ENTRY); }

KeyFlow stopCycleKey(ProgramState& st) {
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.cursorColumn);
    st.cycles.cycleStop = true;
    return KeyFlow::Return;
}

} // namespace cycles
