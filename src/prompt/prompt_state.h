// The answer line on which commands read numbers and texts: the buffer that mirrors line
// 24, the bounds the asking command sets, and what the last reading and check left.
#pragma once

#include <array>
#include <cstdint>

namespace prompt {

constexpr int ANSWER_LENGTH = 78;      // buffer positions 1..78, equal to the columns of line 24
constexpr int LAST_ANSWER_COLUMN = 77; // column 78 holds the "]" edge of the line
constexpr std::uint8_t ANSWER_END_MARK = 0;

// How the last reading of an answer ended.
enum class AnswerKey {
    Enter,
    Escape, // the command is cancelled
    AltZ,   // the open tone or guard question was switched off
    Up,     // Alt+F4: the group moves one cell step
    Down,
};

// The tone dialogue's question that Alt+Z answers, if one is open.
enum class ToneQuestion { None, Beep, Repeat };

struct PromptState {
    // Position 0 unused; position 78 always holds the end mark. Positions before the
    // answer column hold blanks, the answer runs from there to the first end mark.
    std::array<std::uint8_t, ANSWER_LENGTH + 1> answer{};
    int answerLine = 24;  // the answer is read on line 24, or after a message on line 23
    int answerColumn = 1; // column of the answer line just after the question
    int errorColumn = 1;  // where the cursor goes when an answer is refused
    int lowerBound = 1;   // whole-number answers: 0 or 1, set by the asking command
    int upperBound = 1;
    bool columnFormAllowed = false; // "n|" names column n of the first cell shown
    bool emptyAllowed = false;      // the F9 family may take an empty position answer
    bool retry = false;             // a check refused the answer and it was read again
    AnswerKey lastKey = AnswerKey::Enter;
    ToneQuestion toneQuestion = ToneQuestion::None;
    // Up/Down in the Alt+F4 answer: +1 or -1 while an arrow step of the shift is waiting,
    // 0 otherwise. The shift command reads and clears it.
    int arrowStep = 0;
};

} // namespace prompt
