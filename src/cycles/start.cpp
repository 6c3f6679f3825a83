// Starting a cycle: the key's questions (Shift+F9's choice, the count), then in the main
// loop's turn the count checked, the position question, the list of target cells and the
// check of their prohibition signs.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "cycles/cycle_support.h"
#include "cycles/cycles.h"
#include "cycles/messages.h"
#include "editor/turns.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

#include <algorithm>

namespace cycles {
namespace {

enum class Variant { Results, Typed, Automatic, Reproducing };

// M: the cells from the first one shown to cell 500.
int cellsFromTop(const ProgramState& st) {
    return cells::CELL_COUNT - std::clamp(st.cells.topCell, cells::FIRST_CELL, cells::CELL_COUNT) +
           1;
}

const screen::Message& countQuestion(const CycleState& cy) {
    if (cy.shiftVariant)
        return cy.answer == CycleAnswer::Space ? text::COUNT_WITH_RESULTS : text::COUNT_DATA;
    return cy.ctrlVariant ? text::COUNT_AUTOMATIC : text::COUNT_RESULTS;
}

prompt::AnswerKey ask(ProgramState& st, const screen::Message& message,
                      std::initializer_list<screen::Value> values) {
    return prompt::ask(st, screen::fillText(message.second, values),
                       screen::fillText(message.first, values));
}

// Shift+F9's first question; false after ESC, which cancels the command.
bool chooseWhatIsTyped(ProgramState& st) {
    int key =
        screen::askQuestion(st, text::TYPED_CHOICE.first, text::TYPED_CHOICE.second, "\r \x1b");
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    if (key == console::code::ESC) {
        screen::showInputHint(st);
        screen::cancelCommand(st);
        return false;
    }
    st.cycles.answer = key == console::code::SPACE ? CycleAnswer::Space : CycleAnswer::Enter;
    return true;
}

KeyFlow cycleKey(ProgramState& st, Variant variant, const char* name) {
    CycleState& cy = st.cycles;
    screen::nameCommandKey(st, name);
    editor::keepCursorColumn(st);
    resetCycleState(st);
    cy.cycleMode = CycleMode::Running;
    cy.shiftVariant = variant == Variant::Typed;
    cy.ctrlVariant = variant == Variant::Automatic;
    cy.altVariant = variant == Variant::Reproducing;
    bool going = !cy.shiftVariant || chooseWhatIsTyped(st);
    if (going) {
        const int m = cellsFromTop(st);
        prompt::setBounds(st, 1, m);
        going = ask(st, countQuestion(cy), {{"cells", m}}) == prompt::AnswerKey::Enter;
    }
    // Given up: no cycle runs.
    if (!going) resetCycleState(st);
    editor::returnToSavedColumn(st);
    return KeyFlow::Hand;
}

// The answer corrected in place while it is refused; false when the correction was given
// up with ESC.
bool settled(ProgramState& st, prompt::CheckOutcome& outcome) {
    outcome = prompt::settleCellNumber(st);
    prompt::setBounds(st, 1, st.prompt.upperBound);
    return outcome.verdict != prompt::Verdict::Refused;
}

// The position question: a position, "n|" for a column of the first cell shown, or (not
// for Shift+F9) nothing, for a cycle whose formula's assignment writes the results.
bool askPosition(ProgramState& st) {
    CycleState& cy = st.cycles;
    const bool typed = cy.shiftVariant;
    prompt::setBounds(st, 1, cells::CELL_TEXT_LENGTH, true, !typed);
    const screen::Message& question = typed ? text::POSITION : text::POSITION_OR_ASSIGNMENT;
    if (ask(st, question, {{"last", cells::CELL_TEXT_LENGTH}}) != prompt::AnswerKey::Enter)
        return false;
    prompt::CheckOutcome r;
    if (!settled(st, r)) return false;
    cy.assignmentOnly = r.verdict == prompt::Verdict::Empty;
    cy.columnStart = cy.assignmentOnly ? FIRST_COLUMN_START : r.value;
    return true;
}

void listCells(ProgramState& st, int count) {
    CycleState& cy = st.cycles;
    cy.cycleCells.fill(cells::EMPTY_ENTRY);
    for (int k = 1; k <= count && k <= cells::AUX_CELL; ++k) {
        const int c = st.cells.topCell + k - 1;
        cy.cycleCells[static_cast<std::size_t>(k)] =
            c <= cells::CELL_COUNT ? c : cells::EMPTY_ENTRY;
    }
    cy.cellCount = count;
}

// A protected target refuses the whole cycle before anything is written; with only the
// assignment writing, the cycle's own cells are not written at all.
bool targetsWritable(ProgramState& st) {
    if (st.cycles.assignmentOnly) return true;
    for (int k = 1; k <= cells::AUX_CELL; ++k) {
        const int c = st.cycles.cycleCells[static_cast<std::size_t>(k)];
        if (c == cells::EMPTY_ENTRY) break;
        if (cells::cellIsProtected(st, c)) {
            cells::reportProtectedCell(st, c);
            return false;
        }
    }
    return true;
}

bool setUp(ProgramState& st) {
    prompt::setBounds(st, 1, cellsFromTop(st));
    prompt::CheckOutcome count;
    if (!settled(st, count)) return false;
    if (!askPosition(st)) return false;
    listCells(st, count.value);
    return targetsWritable(st);
}

} // namespace

void resetCycleState(ProgramState& st) { st.cycles = CycleState{}; }

KeyFlow resultsCycleKey(ProgramState& st) { return cycleKey(st, Variant::Results, "F9"); }
KeyFlow typedCycleKey(ProgramState& st) { return cycleKey(st, Variant::Typed, "Shift+F9"); }
KeyFlow automaticCycleKey(ProgramState& st) { return cycleKey(st, Variant::Automatic, "Ctrl+F9"); }
KeyFlow reproducingCycleKey(ProgramState& st) {
    return cycleKey(st, Variant::Reproducing, "Alt+F9");
}

void startCycle(ProgramState& st) {
    if (!cycleRunning(st) || !st.screen.turn.commandKeyFlag) return;
    screen::setCommandWaiting(st, true);
    screen::drawHintLine(st);
    // Refused or given up: the next turn ends the cycle.
    if (!setUp(st)) st.cycles.cycleStop = true;
    prompt::emptyAnswer(st);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
}

} // namespace cycles
