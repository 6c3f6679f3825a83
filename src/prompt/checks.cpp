/*
 * Parses the answer buffer into whole numbers, column positions or seconds, and turns down what
 * does not fit. A check skips leading blanks, collects digits while moving a position along the
 * buffer, and wants nothing but blanks after them. A refusal does more than return a value: it
 * writes the message and reads the corrected answer into the same buffer, so a Refused outcome
 * means that a new answer waits to be checked. The settle functions loop on that, steered by
 * lastKey. The asking command must have read an answer first, and set the bounds where a cell
 * number or digit count is asked.
 */
#include "prompt/checks.h"

#include "prompt/answer_line.h"
#include "prompt/messages.h"
#include "screen/screen.h"
#include "screen/text_fill.h"

#include <algorithm>
#include <string>

namespace prompt {
namespace {

constexpr int CELL_NUMBER_DIGITS = 3;
constexpr int OPTION_DIGITS = 2;
constexpr int MINUTES_DIGITS = 3; // the minutes reach 100
// Counted over both sides of the point together: 1.25 uses up all three.
constexpr int SECONDS_DIGITS = 3;
constexpr int LOWEST_HUNDREDTHS = 10;   // 0.1 s
constexpr int HIGHEST_HUNDREDTHS = 300; // 3.0 s
constexpr int SAVE_OPTIONS = 3;
constexpr int HIGHEST_MINUTES = 100;

bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Gives 78 for a blank answer. The end mark stands there, so callers may read the character
// without a bounds check, and the position after a digit is still inside the buffer.
int firstNonBlank(const PromptState& pr) {
    int p = pr.answerColumn;
    while (p < ANSWER_LENGTH && pr.answer[p] == ' ')
        ++p;
    return p;
}

bool isCycleCommand(const std::string& key) {
    return key == "F9" || key == "Ctrl+F9" || key == "Alt+F9";
}

// Returns only when the user has ended the correction, so the buffer and lastKey then describe the
// new answer, not the refused one.
void refuse(ProgramState& st, std::string_view message) {
    screen::clearFormulaLine(st);
    screen::clearFirstMessageLine(st);
    console::writeText(screenOf(st), message);
    st.prompt.retry = true;
    st.prompt.errorColumn = st.prompt.answerColumn;
    showAgainForCorrection(st);
}

CheckOutcome refused(ProgramState& st, std::string_view message) {
    refuse(st, message);
    return {};
}

CheckOutcome inRange(ProgramState& st, int v) {
    const PromptState& pr = st.prompt;
    // Both bounds are accepted. The text for lower bound 1 has the 1 written in it and takes only
    // the maximum.
    if (v >= pr.lowerBound && v <= pr.upperBound) return {Verdict::Number, v};
    return refused(st, screen::fillText(pr.lowerBound == 1 ? text::RANGE_FROM_ONE : text::RANGE,
                                        {{"min", pr.lowerBound}, {"max", pr.upperBound}}));
}

// "n|" from `after`, the position after the pipe: the first position of column n in the
// first cell shown.
CheckOutcome columnForm(ProgramState& st, int n, int after) {
    // "2|x" is no column answer: what follows the pipe must be blank, as after a number.
    if (!restIsEmpty(st, after)) return refused(st, text::WRONG_CHARACTER);
    const cells::CellRow& row = st.cells.rows[std::clamp(st.cells.topCell, 1, cells::CELL_COUNT)];
    auto textAt = [&row](int position) { return row[position + 1]; }; // row[1] is position 0
    // Column 0 is the text before the first pipe, so a pipe in position 1 leaves no such column.
    if (n == 0) {
        if (textAt(1) == cells::PIPE) return refused(st, text::ZERO_COLUMN);
        return {Verdict::Column, 1};
    }
    // Column n begins just after the n-th pipe: with "ab|cd|ef", 1 gives position 4 and 2 gives
    // position 7.
    int pipes = 0;
    for (int t = 1; t <= cells::CELL_TEXT_LENGTH; ++t)
        if (textAt(t) == cells::PIPE && ++pipes == n) return {Verdict::Column, t + 1};
    return refused(st, text::COLUMN_EXCEEDS_PIPES);
}

// Digits from `p` on into `v`; false when there are more than `limit`. `p` ends on the
// first character that is no digit.
bool readDigits(const PromptState& pr, int& p, int limit, int& v, int& count) {
    while (isDigit(pr.answer[p])) {
        // v and count carry on from the caller's values, which lets checkSeconds read the digits
        // after the point into the same number. The end mark stops the loop at the latest.
        if (count == limit) return false;
        v = v * 10 + (pr.answer[p] - '0');
        ++count;
        ++p;
    }
    return true;
}

bool optionInRange(const PromptState& pr, OptionMode mode, int v) {
    switch (mode) {
    case OptionMode::SaveOption:
    case OptionMode::NewFileSaveOption:
        return v >= 1 && v <= SAVE_OPTIONS;
    case OptionMode::Minutes:
        return v >= 1 && v <= HIGHEST_MINUTES;
    case OptionMode::DigitCount:
        return v >= pr.lowerBound && v <= pr.upperBound;
    }
    return false;
}

} // namespace

void setBounds(ProgramState& st, int lower, int upper, bool columnForm, bool emptyAllowed) {
    PromptState& pr = st.prompt;
    pr.lowerBound = lower;
    pr.upperBound = upper;
    pr.columnFormAllowed = columnForm;
    pr.emptyAllowed = emptyAllowed;
}

CheckOutcome checkCellNumber(ProgramState& st) {
    PromptState& pr = st.prompt;
    // Cleared first, so that after the return it tells whether this check refused.
    pr.retry = false;
    int p = firstNonBlank(pr);
    std::uint8_t first = pr.answer[p];
    if (!isDigit(first)) {
        if (pr.emptyAllowed && isCycleCommand(st.screen.turn.keyName) && restIsEmpty(st, p))
            return {Verdict::Empty, 0};
        return refused(st, text::WRONG_CHARACTER);
    }
    // A leading zero is good only as a lone 0 or as "0|"; "05" is a wrong character.
    if (first == '0') {
        if (pr.answer[p + 1] == cells::PIPE && pr.columnFormAllowed)
            return columnForm(st, 0, p + 2);
        if (restIsEmpty(st, p + 1)) return inRange(st, 0);
        return refused(st, text::WRONG_CHARACTER);
    }
    int v = 0;
    int count = 0;
    if (!readDigits(pr, p, CELL_NUMBER_DIGITS, v, count))
        return refused(st, text::MORE_THAN_3_DIGITS);
    // The column number skips inRange, as the bounds apply to plain numbers. Where the form is not
    // allowed, the pipe fails the blank test below.
    if (pr.answer[p] == cells::PIPE && pr.columnFormAllowed) return columnForm(st, v, p + 1);
    if (!restIsEmpty(st, p)) return refused(st, text::WRONG_CHARACTER);
    return inRange(st, v);
}

CheckOutcome checkOption(ProgramState& st, OptionMode mode) {
    PromptState& pr = st.prompt;
    pr.retry = false;
    int p = firstNonBlank(pr);
    std::uint8_t first = pr.answer[p];
    // For a digit count even "x5" is empty; the other modes need a blank answer for that.
    if (mode == OptionMode::DigitCount ? !isDigit(first) : restIsEmpty(st, p))
        return {Verdict::Empty, 0};
    if (!isDigit(first)) return refused(st, text::WRONG_NUMBER);
    if (first == '0') {
        if (restIsEmpty(st, p + 1))
            return {Verdict::Number, 0}; // every mode takes a lone 0, whatever its range
        return refused(st, text::WRONG_NUMBER);
    }
    int v = 0;
    int count = 0;
    int limit = mode == OptionMode::Minutes ? MINUTES_DIGITS : OPTION_DIGITS;
    // The order matters: readDigits moves p past the digits before the rest is tested.
    if (!readDigits(pr, p, limit, v, count) || !restIsEmpty(st, p) || !optionInRange(pr, mode, v))
        return refused(st, text::WRONG_NUMBER);
    return {Verdict::Number, v};
}

SecondsOutcome checkSeconds(ProgramState& st) {
    PromptState& pr = st.prompt;
    pr.retry = false;
    int p = firstNonBlank(pr);
    const char* message = nullptr;
    int n = 0;
    int count = 0;
    int decimals = 0;
    if (restIsEmpty(st, p)) {
        message = text::NO_CHARACTERS;
    } else {
        std::uint8_t first = pr.answer[p];
        // "0.5" passes, while "05" and ".5" do not.
        bool wellFormed = isDigit(first) && (first != '0' || pr.answer[p + 1] == '.');
        wellFormed = wellFormed && readDigits(pr, p, SECONDS_DIGITS, n, count);
        if (wellFormed && pr.answer[p] == '.') {
            ++p;
            int before = count;
            wellFormed = readDigits(pr, p, SECONDS_DIGITS, n, count);
            decimals = count - before;
        }
        wellFormed = wellFormed && restIsEmpty(st, p);
        // Whole hundredths keep the range test exact: "2.5" has n = 25 and one decimal, giving
        // 250. At least one digit precedes the point, so there are at most two decimals.
        int hundredths = decimals == 0 ? n * 100 : decimals == 1 ? n * 10 : n;
        if (!wellFormed || hundredths < LOWEST_HUNDREDTHS || hundredths > HIGHEST_HUNDREDTHS)
            message = text::SECONDS_RANGE;
    }
    if (message) {
        refuse(st, message);
        return {};
    }
    Extended scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    return {Verdict::Number, static_cast<Extended>(n) / scale};
}

// lastKey counts only after a refusal; how the first answer ended is for the caller to look at.
CheckOutcome settleCellNumber(ProgramState& st) {
    for (;;) {
        CheckOutcome r = checkCellNumber(st);
        if (r.verdict != Verdict::Refused || st.prompt.lastKey != AnswerKey::Enter) return r;
    }
}

// ESC empties the buffer, and another check would take that as a valid Empty answer, so the loop
// stops on lastKey.
CheckOutcome settleOption(ProgramState& st, OptionMode mode) {
    for (;;) {
        CheckOutcome r = checkOption(st, mode);
        if (r.verdict != Verdict::Refused || st.prompt.lastKey != AnswerKey::Enter) return r;
    }
}

// Here another check after ESC would refuse the emptied line and ask again.
SecondsOutcome settleSeconds(ProgramState& st) {
    for (;;) {
        SecondsOutcome r = checkSeconds(st);
        if (r.verdict != Verdict::Refused || st.prompt.lastKey != AnswerKey::Enter) return r;
    }
}

} // namespace prompt
