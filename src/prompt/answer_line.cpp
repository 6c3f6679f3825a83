#include "prompt/answer_line.h"

#include "prompt/messages.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>

namespace prompt {
namespace {

namespace code = console::code;
namespace scan = console::scan;

using Buffer = std::array<std::uint8_t, ANSWER_LENGTH + 1>;

void placeCursor(ProgramState& st, int column) {
    console::gotoXY(screenOf(st), column, st.prompt.answerLine);
}

// Columns from..77 of the answer line from the buffer; end marks show as blanks.
void drawFrom(ProgramState& st, int from) {
    console::Screen& s = screenOf(st);
    console::gotoXY(s, from, st.prompt.answerLine);
    for (int p = from; p <= LAST_ANSWER_COLUMN; ++p) {
        std::uint8_t c = st.prompt.answer[p];
        console::writeChar(s, c == ANSWER_END_MARK ? ' ' : c);
    }
}

// Blanks before `column`, end marks from it on.
void prepareFrom(PromptState& pr, int column) {
    pr.answer.fill(ANSWER_END_MARK);
    for (int p = 1; p < column; ++p)
        pr.answer[p] = ' ';
}

void cancelQuestion(ProgramState& st) {
    emptyAnswer(st);
    // The typed answer goes with the question: line 24 gets back the rule of the prompt lines.
    screen::showInputHint(st);
    if (st.screen.turn.keyName == "Alt+F4") {
        // The shift's question has a third line, and its arrow steps end here.
        screen::clearFormulaLine(st);
        st.prompt.arrowStep = 0;
    }
    if (help::pageShown(st.help)) {
        console::gotoXY(screenOf(st), 1, screen::HINT_LINE);
        console::writeText(screenOf(st), text::HELP_NAVIGATION);
    }
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    screen::cancelCommand(st);
    if (st.screen.turn.commandKeyFlag) screen::endTurn(st);
}

void switchOffOpenQuestion(ProgramState& st) {
    if (st.prompt.toneQuestion == ToneQuestion::Beep)
        options::setTone(st.options, 0);
    else
        options::setRepeatGuard(st.options, 0);
    st.prompt.toneQuestion = ToneQuestion::None;
}

void insertAt(ProgramState& st, int& cursor, int end, std::uint8_t ch) {
    Buffer& a = st.prompt.answer;
    // Column 78 keeps its end mark, so a character pushed that far is lost.
    for (int p = std::min(end + 1, LAST_ANSWER_COLUMN); p > cursor; --p)
        a[p] = a[p - 1];
    a[cursor] = ch;
    a[ANSWER_LENGTH] = ANSWER_END_MARK;
    drawFrom(st, cursor);
    cursor = std::min(cursor + 1, LAST_ANSWER_COLUMN);
}

// The characters after `at` move one position left over it.
void removeAt(ProgramState& st, int at, int end) {
    Buffer& a = st.prompt.answer;
    for (int p = at; p < end; ++p)
        a[p] = a[p + 1];
    drawFrom(st, at);
}

// Left: a blank that the cursor leaves behind at the end of the answer is dropped again.
void moveLeft(PromptState& pr, int& cursor, int end) {
    Buffer& a = pr.answer;
    if (cursor == end && a[cursor - 1] == ' ')
        a[cursor - 1] = ANSWER_END_MARK;
    else if (cursor == LAST_ANSWER_COLUMN && a[cursor] == ' ')
        a[cursor] = ANSWER_END_MARK;
    --cursor;
}

// Right past the end of the answer lengthens it by a blank.
void moveRight(PromptState& pr, int& cursor, int end) {
    if (cursor == end) pr.answer[cursor] = ' ';
    ++cursor;
}

struct Ending {
    bool ends = false;
    AnswerKey key = AnswerKey::Enter;
};

Ending extendedKey(ProgramState& st, std::uint8_t key, int& cursor, int end) {
    PromptState& pr = st.prompt;
    bool shift = st.screen.turn.keyName == "Alt+F4";
    switch (key) {
    case scan::UP:
    case scan::DOWN:
        if (!shift) break;
        screen::setCommandKeyFlag(st, true);
        pr.arrowStep = key == scan::UP ? 1 : -1;
        return {true, key == scan::UP ? AnswerKey::Up : AnswerKey::Down};
    case scan::ALT_Z:
        if (pr.toneQuestion == ToneQuestion::None) break;
        switchOffOpenQuestion(st);
        return {true, AnswerKey::AltZ};
    case scan::LEFT:
        if (cursor > pr.answerColumn) moveLeft(pr, cursor, end);
        break;
    case scan::RIGHT:
        if (cursor < LAST_ANSWER_COLUMN) moveRight(pr, cursor, end);
        break;
    case scan::DELETE:
        if (cursor < end) removeAt(st, cursor, end);
        break;
    case scan::HOME:
        cursor = pr.answerColumn;
        break;
    case scan::END:
        cursor = std::min(end, LAST_ANSWER_COLUMN);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

void clearArrowStep(ProgramState& st) { st.prompt.arrowStep = 0; }
void openToneQuestion(ProgramState& st, ToneQuestion question) {
    st.prompt.toneQuestion = question;
}

void emptyAnswer(ProgramState& st) { st.prompt.answer.fill(ANSWER_END_MARK); }

int answerEnd(ProgramState& st) {
    Buffer& a = st.prompt.answer;
    a[ANSWER_LENGTH] = ANSWER_END_MARK;
    int p = 1;
    while (a[p] != ANSWER_END_MARK)
        ++p;
    return p;
}

bool restIsEmpty(const ProgramState& st, int from) {
    if (from > ANSWER_LENGTH) return true;
    const Buffer& a = st.prompt.answer;
    int p = std::max(from, 1);
    while (p < LAST_ANSWER_COLUMN && a[p] == ' ')
        ++p;
    return a[p] == ANSWER_END_MARK || (p == LAST_ANSWER_COLUMN && a[p] == ' ');
}

std::string answerText(const ProgramState& st) {
    std::string s;
    const Buffer& a = st.prompt.answer;
    for (int p = st.prompt.answerColumn; p < ANSWER_LENGTH && a[p] != ANSWER_END_MARK; ++p)
        s.push_back(static_cast<char>(a[p]));
    return s;
}

void startAnswer(ProgramState& st) { startAnswerOn(st, screen::MESSAGE_LINE_2); }

void startAnswerOn(ProgramState& st, int line) {
    const console::Screen& s = screenOf(st);
    st.prompt.answerLine = line;
    int column = s.cursorLine == line ? std::min(s.cursorColumn, ANSWER_LENGTH) : ANSWER_LENGTH;
    st.prompt.answerColumn = column;
    st.prompt.errorColumn = column;
    prepareFrom(st.prompt, column);
}

AnswerKey ask(ProgramState& st, std::string_view question, std::string_view firstLine) {
    screen::showMessage(st, firstLine, question);
    startAnswer(st);
    return readAnswer(st);
}

AnswerKey askAfterMessage(ProgramState& st, std::string_view message) {
    screen::clearFirstMessageLine(st);
    console::writeText(screenOf(st), message);
    startAnswerOn(st, screen::MESSAGE_LINE_1);
    return readAnswer(st);
}

AnswerKey readAnswer(ProgramState& st) {
    PromptState& pr = st.prompt;
    pr.answerColumn = std::clamp(pr.answerColumn, 1, ANSWER_LENGTH);
    if (answerEnd(st) < pr.answerColumn)
        prepareFrom(pr, pr.answerColumn); // emptied since the question: start afresh
    screen::setCommandWaiting(st, true);
    screen::drawHintLine(st);
    int cursor = pr.answerColumn;
    Ending ending;
    // Keys typed before the question was shown are dropped, so that none of them answers
    // it; the keys of the answer itself are all taken, however fast they come.
    st.console->discardTypeAhead();
    while (!ending.ends) {
        int end = answerEnd(st);
        placeCursor(st, cursor);
        screen::readNextCommandKey(st);
        std::uint8_t c = st.screen.lastCode;
        if (c == code::ESC) {
            cancelQuestion(st);
            ending = {true, AnswerKey::Escape};
        } else if (c == 0) {
            ending = extendedKey(st, st.screen.lastScan, cursor, end);
        } else if (c == code::ENTER) {
            screen::setCommandKeyFlag(st, true);
            ending = {true, AnswerKey::Enter};
        } else if (c == code::BACKSPACE) {
            if (cursor > pr.answerColumn) {
                removeAt(st, cursor - 1, end);
                --cursor;
            }
        } else if (c >= code::SPACE && cursor < ANSWER_LENGTH) {
            // Control characters type nothing, as on the working line.
            insertAt(st, cursor, end, c);
        }
    }
    pr.lastKey = ending.key;
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    return ending.key;
}

AnswerKey showAgainForCorrection(ProgramState& st) {
    PromptState& pr = st.prompt;
    bool search = st.screen.turn.keyName == "Alt+F7";
    // An answer read after a message on line 23 is corrected on line 24, under the refusal.
    pr.answerLine = screen::MESSAGE_LINE_2;
    if (search) {
        drawFrom(st, pr.answerColumn);
    } else {
        screen::clearSecondMessageLine(st);
        drawFrom(st, 1);
    }
    placeCursor(st, pr.errorColumn);
    screen::setToneLength(st, search ? 0 : st.options.beepDuration);
    screen::beep(st);
    return readAnswer(st);
}

} // namespace prompt
