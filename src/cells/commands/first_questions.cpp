/*
 * Asks the first question of a cell command when its key is pressed and bounds the answer by the
 * first cell shown, the window's page or the end of the text. The key actions at the end go
 * through askAtKey, or through handAtOnce when nothing is asked, and both hand the command to the
 * main loop. An asker sets the bounds in the program state before it asks. The counts that set the
 * bounds also fill the question's text, so a change to one must keep the other in step.
 */
#include "cells/commands/first_questions.h"

#include "cells/cell_store.h"
#include "cells/commands/command.h"
#include "cells/commands/messages.h"
#include "cells/commands/runner.h"
#include "editor/turns.h"
#include "line/line_text.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

#include <algorithm>

namespace cells::commands {
int cellsFromTop(const ProgramState& st) {
    // The + 1 counts the top cell itself: with cell 498 on top, 498, 499 and 500 give 3. The clamp
    // keeps a top cell outside the range from giving a count outside it.
    return CELL_COUNT - std::clamp(st.cells.topCell, FIRST_CELL, CELL_COUNT) + 1;
}

// windowStart is the position before the window's first column, so 0 gives page 1 and a start
// inside a page gives that page.
int currentPage(const ProgramState& st) { return st.editor.windowStart / line::PAGE_LENGTH + 1; }

int freePages(const ProgramState& st) {
    const int end = st.line.endPosition;
    // The page holding the end position counts as used: an end on page 2 leaves 98 of 100.
    return end <= 1 ? line::PAGE_COUNT : line::PAGE_COUNT - line::pageOf(end);
}

int pagesToCopy(const ProgramState& st) {
    const int end = st.line.endPosition;
    // Zero or negative when the window stands past the text; askShiftF5 relies on this to refuse.
    // With the window on page 1, an end at position 80 gives 1 here and 2 pages in all, while an
    // end at 74 gives just 1.
    const int pages = line::pageOf(end) - currentPage(st);
    // A text that ends exactly at a page's end leaves the page after it empty.
    return end % line::PAGE_LENGTH == 1 ? pages : pages + 1;
}

int markColumn(const ProgramState& st) {
    int m = st.editor.markColumn;
    // A mark outside the page falls back to column 1, so a copy from the mark then takes the whole
    // page.
    return m >= 1 && m <= line::PAGE_LENGTH ? m : 1;
}

prompt::AnswerKey ask(ProgramState& st, const screen::Message& message,
                      std::initializer_list<screen::Value> values) {
    // The halves go in swapped order: the second is the line the answer follows. Both are filled,
    // since either may hold a value, as in SHIFT_F4.
    return prompt::ask(st, screen::fillText(message.second, values),
                       screen::fillText(message.first, values));
}

void setFirstAnswerBounds(ProgramState& st, CommandId command) {
    int lower = 1;
    int upper = CELL_COUNT;
    switch (command) {
    case CommandId::CellToFormula:
        // One cell more than the default, so that the aux cell can be named too.
        upper = AUX_CELL;
        break;
    case CommandId::CellsToFormula:
    case CommandId::ShiftCells:
        upper = cellsFromTop(st);
        break;
    case CommandId::DeletePages:
        // The answer is a page number, not a count: with the window on page 3 and text up to page
        // 7, it runs from 3 to 7.
        lower = currentPage(st);
        upper = lastPageWithText(st);
        break;
    case CommandId::CellsAsPages:
        upper = freePages(st);
        break;
    case CommandId::PagesToCells:
        upper = pagesToCopy(st);
        break;
    default:
        // F3 and F5 name a cell. The questions of Ctrl+F5 and the F8 family name K, but
        // their counts are checked against the cells there are: one reaching past cell 500
        // has its own refusal.
        break;
    }
    prompt::setBounds(st, lower, upper);
}

void askF3(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::GoToCell);
    ask(st, text::F3, {{"cells", CELL_COUNT}});
}

void askF4(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::CellToFormula);
    ask(st, text::F4, {{"cells", AUX_CELL}});
}

void askCtrlF4(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::CellsToFormula);
    ask(st, text::CTRL_F4, {{"cells", cellsFromTop(st)}});
}

void askShiftF4(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::CellsAsPages);
    ask(st, text::SHIFT_F4, {{"page", currentPage(st)}, {"pages", freePages(st)}});
}

void askF5(ProgramState& st) {
    setFirstAnswerBounds(st, CommandId::FormulaToCell);
    ask(st, text::F5, {{"cells", CELL_COUNT}});
}

void askShiftF5(ProgramState& st) {
    const int pages = pagesToCopy(st);
    // Tested before the bounds are set, because an upper bound below 1 would leave no valid
    // answer.
    if (pages <= 0) {
        screen::reportCommandFault(st, screen::makeFault(text::SHIFT_F5_NO_PAGES));
        screen::showInputHint(st);
        screen::cancelCommand(st);
        screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
        screen::setCommandWaiting(st, false);
        screen::drawHintLine(st);
        return;
    }
    setFirstAnswerBounds(st, CommandId::PagesToCells);
    ask(st, text::SHIFT_F5, {{"pages", pages}});
}

void askCtrlF5(ProgramState& st) {
    // Must come before the question is chosen: it sets the two flags read below, from a line
    // holding a lone sign or pipe. Both test the same character, so at most one is true.
    measureWindow(st);
    const RunnerState& rn = st.runner;
    const screen::Message& question = rn.setsProhibitionSigns ? text::CTRL_F5_SIGNS
                                      : rn.setsDelimiters     ? text::CTRL_F5_PIPES
                                                              : text::CTRL_F5_TEXT;
    setFirstAnswerBounds(st, CommandId::FormulaToCells);
    ask(st, question, {{"cells", cellsFromTop(st)}});
}

namespace {

// A key whose command asks its first question at once.
template <void (*Ask)(ProgramState&)> KeyFlow askAtKey(ProgramState& st, const char* name) {
    screen::nameCommandKey(st, name);
    // Saved before Ask, which may move the cursor to the answer line; the refusal in askShiftF5
    // also reads the saved column.
    editor::keepCursorColumn(st);
    Ask(st);
    // Answered or given up, the cursor comes back to where the key found it.
    editor::returnToSavedColumn(st);
    // The same result follows an answer, ESC or a refusal, so a cancelled command shows only in
    // the program state.
    return KeyFlow::Hand;
}

// A key whose command needs no answer: the main loop runs it at once.
KeyFlow handAtOnce(ProgramState& st) {
    // Without a question there is no answer to wait for, so the flag is set here directly.
    screen::setCommandKeyFlag(st, true);
    return KeyFlow::Hand;
}

} // namespace

KeyFlow goToCellKey(ProgramState& st) { return askAtKey<askF3>(st, "F3"); }
KeyFlow scrollKey(ProgramState& st) { return handAtOnce(st); }
KeyFlow copySelectionKey(ProgramState& st) { return handAtOnce(st); }
KeyFlow cellToFormulaKey(ProgramState& st) { return askAtKey<askF4>(st, "F4"); }
KeyFlow cellsToFormulaKey(ProgramState& st) { return askAtKey<askCtrlF4>(st, "Ctrl+F4"); }
KeyFlow cellsAsPagesKey(ProgramState& st) { return askAtKey<askShiftF4>(st, "Shift+F4"); }
KeyFlow formulaToCellKey(ProgramState& st) { return askAtKey<askF5>(st, "F5"); }
KeyFlow pagesToCellsKey(ProgramState& st) { return askAtKey<askShiftF5>(st, "Shift+F5"); }
KeyFlow formulaToCellsKey(ProgramState& st) { return askAtKey<askCtrlF5>(st, "Ctrl+F5"); }
KeyFlow shiftCellsKey(ProgramState& st) { return askAtKey<askAltF4>(st, "Alt+F4"); }
KeyFlow deleteCellsKey(ProgramState& st) { return askAtKey<askF8>(st, "F8"); }
KeyFlow blankCellPartsKey(ProgramState& st) { return askAtKey<askShiftF8>(st, "Shift+F8"); }
// Giving up the choice of signs or pipes skips the count question, but the cursor still returns
// through askAtKey.
KeyFlow removeMarksKey(ProgramState& st) { return askAtKey<askCtrlF8>(st, "Ctrl+F8"); }
KeyFlow deletePagesKey(ProgramState& st) { return askAtKey<askAltF8>(st, "Alt+F8"); }

} // namespace cells::commands
