/*
 * Turns what the user types at a command's questions into checked numbers or choices. Bounds are
 * set first, then the answer is settled against them, and an empty result tells the caller that
 * the command was given up.
 */
#include "cells/commands/answers.h"

#include "cells/cell_store.h"
#include "cells/commands/messages.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

namespace cells::commands {

void giveUp(ProgramState& st) { screen::setCommandKeyFlag(st, false); }

std::optional<int> checkedAnswer(ProgramState& st) {
    prompt::CheckOutcome r = prompt::settleCellNumber(st);
    // Done before the verdict is looked at, so a different lower bound set by position does not
    // outlive its question, whether the answer is accepted or refused.
    prompt::setBounds(st, 1, st.prompt.upperBound);
    if (r.verdict == prompt::Verdict::Refused) {
        giveUp(st);
        return std::nullopt;
    }
    return r.value;
}

std::optional<int> firstAnswer(ProgramState& st, CommandId command) {
    setFirstAnswerBounds(st, command);
    return checkedAnswer(st);
}

std::optional<int> countWithinCells(ProgramState& st, CommandId command) {
    setFirstAnswerBounds(st, command);
    for (;;) {
        auto count = checkedAnswer(st);
        if (!count) return std::nullopt;
        // With topCell 498 a count of 3 gives 501 and passes, covering cells 498..500; 4 gives 502
        // and is asked again. The next round checks the newly typed answer.
        if (*count + st.cells.topCell <= AUX_CELL) return count;
        if (prompt::askAfterMessage(st, text::TOO_MANY_CELLS.first) != prompt::AnswerKey::Enter) {
            giveUp(st);
            return std::nullopt;
        }
    }
}

std::optional<int> position(ProgramState& st, const screen::Message& question,
                            std::initializer_list<screen::Value> values, int lower) {
    prompt::setBounds(st, lower, HIGHEST_POSITION, true);
    if (ask(st, question, values) != prompt::AnswerKey::Enter) {
        giveUp(st);
        return std::nullopt;
    }
    return checkedAnswer(st);
}

bool choose(ProgramState& st, const screen::Message& question,
            std::initializer_list<screen::Value> values, bool& space) {
    // Only ENTER, SPACEBAR and ESC are offered as keys. After ESC space keeps its old value, so
    // callers must test the result first.
    int key = screen::askQuestion(st, screen::fillText(question.first, values),
                                  screen::fillText(question.second, values), "\r \x1b");
    if (key == console::code::ESC) {
        screen::showInputHint(st);
        screen::cancelCommand(st);
        return false;
    }
    space = key == console::code::SPACE;
    return true;
}

} // namespace cells::commands
