// Shared by the answer-line tests: a question asked on a started program, the screen
// while the answer line still waits, and the texts the tests expect, written out here
// rather than taken from the program's tables.
#pragma once

#include "prompt/answer_line.h"
#include "support/harness.h"
#include "support/screen_texts.h"

#include <string>
#include <string_view>

namespace prompt_testing {

using testing_support::Harness;

using testing_support::answerLine;
using testing_support::HINT_COMMAND;
using testing_support::HINT_NORMAL;
using testing_support::INPUT_HINT;
using testing_support::INPUT_RULE;

// 41 characters: the answer starts in column 42.
inline const std::string QUESTION = "type number of cells (1-500) and- ENTER: ";
constexpr int ANSWER_COLUMN = 42;

// Asks `question` with the keys typed so far; false when the keys ran out while the
// answer line was still reading.
inline bool asked(Harness& h, std::string_view question = QUESTION) {
    try {
        prompt::ask(h.st, question);
        return true;
    } catch (const console::ScriptEnded&) {
        return false;
    }
}

} // namespace prompt_testing
