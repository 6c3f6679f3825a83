// Shared by the answer-line tests: a question asked on a started program, the screen
// while the answer line still waits, and the texts the tests expect, written out here
// rather than taken from the program's tables.
#pragma once

#include "prompt/answer_line.h"
#include "support/harness.h"

#include <string>
#include <string_view>

namespace prompt_testing {

using testing_support::Harness;

inline const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
inline const std::string INPUT_RULE =
    "                          --------------------                           ";
inline const std::string HINT_NORMAL =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";
inline const std::string HINT_COMMAND =
    "attention: only keys indicated in command can operate. Canceling command - ESC.";

// 41 characters: the answer starts in column 42.
inline const std::string QUESTION = "type number of cells (1-500) and- ENTER: ";
constexpr int ANSWER_COLUMN = 42;

// Line 24 as Harness::line reads it: 77 columns, then the "]" edge in column 78.
inline std::string answerLine(std::string_view shown) {
    std::string r(shown);
    r.resize(77, ' ');
    return r + "]";
}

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
