#include "cells/commands/first_questions.h"

#include "cells/cell_store.h"
#include "cells/commands/command.h"
#include "cells/commands/messages.h"
#include "cells/commands/runner.h"
#include "line/line_text.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"

#include <algorithm>
#include <cstdio>

namespace cells::commands {
namespace {

constexpr int FIELD = text::NUMBER_FIELD;

} // namespace

int cellsFromTop(const ProgramState& st) {
    return CELL_COUNT - std::clamp(st.cells.topCell, FIRST_CELL, CELL_COUNT) + 1;
}

int currentPage(const ProgramState& st) { return st.editor.windowStart / line::PAGE_LENGTH + 1; }

int freePages(const ProgramState& st) {
    const int end = st.editor.line.endPosition;
    return end <= 1 ? line::PAGE_COUNT : line::PAGE_COUNT - line::pageOf(end);
}

int pagesToCopy(const ProgramState& st) {
    const int end = st.editor.line.endPosition;
    const int pages = line::pageOf(end) - currentPage(st);
    // A text that ends exactly at a page's end leaves the page after it empty.
    return end % line::PAGE_LENGTH == 1 ? pages : pages + 1;
}

int markColumn(const ProgramState& st) {
    int m = st.editor.markColumn;
    return m >= 1 && m <= line::PAGE_LENGTH ? m : 1;
}

std::string withNumber(std::string_view before, int n, int width, std::string_view after) {
    char number[16];
    std::snprintf(number, sizeof number, "%*d", width, n);
    std::string s(before);
    s += number;
    s += after;
    return s;
}

Command commandNamed(std::string_view key) {
    struct Name {
        std::string_view name;
        Command command;
    };
    static constexpr Name NAMES[] = {
        {"F3", Command::F3},
        {"Ar_Up", Command::Up},
        {"Ar_Down", Command::Down},
        {"Shift+F3", Command::ScreenUp},
        {"Alt+F3", Command::ScreenDown},
        {"Ctrl+F3", Command::Back},
        {"Ctrl+C", Command::CtrlC},
        {"F4", Command::F4},
        {"Ctrl+F4", Command::CtrlF4},
        {"Shift+F4", Command::ShiftF4},
        {"F5", Command::F5},
        {"Shift+F5", Command::ShiftF5},
        {"Ctrl+F5", Command::CtrlF5},
    };
    for (const Name& n : NAMES)
        if (n.name == key) return n.command;
    return Command::None;
}

void setFirstAnswerBounds(ProgramState& st, Command command) {
    int upper = CELL_COUNT;
    switch (command) {
    case Command::F4:
        upper = AUX_CELL;
        break;
    case Command::CtrlF4:
        upper = cellsFromTop(st);
        break;
    case Command::ShiftF4:
        upper = freePages(st);
        break;
    case Command::ShiftF5:
        upper = pagesToCopy(st);
        break;
    default:
        // F3 and F5 name a cell. Ctrl+F5's question names K, but its count is checked
        // against the cells there are: one reaching past cell 500 has its own refusal.
        break;
    }
    prompt::setBounds(st, 1, upper);
}

void askF3(ProgramState& st) {
    setFirstAnswerBounds(st, Command::F3);
    prompt::ask(st, withNumber(text::F3_BEFORE, CELL_COUNT, FIELD, text::F3_AFTER));
}

void askF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::F4);
    prompt::ask(st, withNumber(text::F4_2_BEFORE, AUX_CELL, FIELD, text::F4_2_AFTER), text::F4_1);
}

void askCtrlF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::CtrlF4);
    prompt::ask(st, withNumber(text::CTRL_F4_2_BEFORE, cellsFromTop(st), FIELD, text::COUNT_AFTER),
                text::CTRL_F4_1);
}

void askShiftF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::ShiftF4);
    prompt::ask(
        st, withNumber(text::SHIFT_F4_2_BEFORE, freePages(st), FIELD, text::SHIFT_F4_2_AFTER),
        withNumber(text::SHIFT_F4_1_BEFORE, currentPage(st), FIELD, text::SHIFT_F4_1_AFTER));
}

void askF5(ProgramState& st) {
    setFirstAnswerBounds(st, Command::F5);
    prompt::ask(st, withNumber(text::F5_BEFORE, CELL_COUNT, FIELD, text::F5_AFTER));
}

void askShiftF5(ProgramState& st) {
    const int pages = pagesToCopy(st);
    if (pages <= 0) {
        screen::showCommandErrorAndWait(st, "", text::SHIFT_F5_NO_PAGES);
        screen::showInputHint(st);
        st.control.commandCancelled = true;
        screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
        st.control.commandWaiting = false;
        screen::drawHintLine(st);
        return;
    }
    setFirstAnswerBounds(st, Command::ShiftF5);
    prompt::ask(st, withNumber(text::SHIFT_F5_BEFORE, pages, FIELD, text::COUNT_AFTER));
}

void askCtrlF5(ProgramState& st) {
    measureWindow(st);
    const RunnerState& rn = st.runner;
    const char* before = rn.setsProhibitionSigns ? text::CTRL_F5_SIGNS_BEFORE
                         : rn.setsDelimiters     ? text::CTRL_F5_PIPES_BEFORE
                                                 : text::CTRL_F5_TEXT_BEFORE;
    setFirstAnswerBounds(st, Command::CtrlF5);
    prompt::ask(st, withNumber(before, cellsFromTop(st), FIELD, text::COUNT_AFTER));
}

bool askFirstQuestion(ProgramState& st) {
    switch (commandNamed(st.control.keyName)) {
    case Command::F3:
        askF3(st);
        return true;
    case Command::F4:
        askF4(st);
        return true;
    case Command::CtrlF4:
        askCtrlF4(st);
        return true;
    case Command::ShiftF4:
        askShiftF4(st);
        return true;
    case Command::F5:
        askF5(st);
        return true;
    case Command::ShiftF5:
        askShiftF5(st);
        return true;
    case Command::CtrlF5:
        askCtrlF5(st);
        return true;
    default:
        return false;
    }
}

} // namespace cells::commands
