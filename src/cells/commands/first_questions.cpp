#include "cells/commands/first_questions.h"

#include "cells/cell_store.h"
#include "cells/commands/command.h"
#include "cells/commands/messages.h"
#include "cells/commands/runner.h"
#include "line/line_text.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"

#include <algorithm>

namespace cells::commands {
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

prompt::AnswerKey ask(ProgramState& st, const screen::Message& message,
                      std::initializer_list<screen::Value> values) {
    return prompt::ask(st, screen::fillText(message.second, values),
                       screen::fillText(message.first, values));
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
    ask(st, text::F3, {{"cells", CELL_COUNT}});
}

void askF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::F4);
    ask(st, text::F4, {{"cells", AUX_CELL}});
}

void askCtrlF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::CtrlF4);
    ask(st, text::CTRL_F4, {{"cells", cellsFromTop(st)}});
}

void askShiftF4(ProgramState& st) {
    setFirstAnswerBounds(st, Command::ShiftF4);
    ask(st, text::SHIFT_F4, {{"page", currentPage(st)}, {"pages", freePages(st)}});
}

void askF5(ProgramState& st) {
    setFirstAnswerBounds(st, Command::F5);
    ask(st, text::F5, {{"cells", CELL_COUNT}});
}

void askShiftF5(ProgramState& st) {
    const int pages = pagesToCopy(st);
    if (pages <= 0) {
        screen::reportCommandFault(st, screen::makeFault(text::SHIFT_F5_NO_PAGES));
        screen::showInputHint(st);
        st.control.commandCancelled = true;
        screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
        st.control.commandWaiting = false;
        screen::drawHintLine(st);
        return;
    }
    setFirstAnswerBounds(st, Command::ShiftF5);
    ask(st, text::SHIFT_F5, {{"pages", pages}});
}

void askCtrlF5(ProgramState& st) {
    measureWindow(st);
    const RunnerState& rn = st.runner;
    const screen::Message& question = rn.setsProhibitionSigns ? text::CTRL_F5_SIGNS
                                      : rn.setsDelimiters     ? text::CTRL_F5_PIPES
                                                              : text::CTRL_F5_TEXT;
    setFirstAnswerBounds(st, Command::CtrlF5);
    ask(st, question, {{"cells", cellsFromTop(st)}});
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
