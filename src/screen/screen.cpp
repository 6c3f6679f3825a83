/*
 * Draws the message, working and hint lines and brings a fault to the user. recordFault stores the
 * fault and, for a formula kind, sets the error flag and position; showFault draws it, by one path
 * for formula faults and another for command faults. Waits for a key go through waitCommandKey,
 * which leaves the key in st.screen.lastCode and lastScan for the caller to test. The drawing
 * steps share the console cursor, so the order of calls decides where the next text lands.
 */
#include "screen/screen.h"

#include "screen/messages.h"
#include "screen/turn.h"

#include <algorithm>
#include <string>

namespace screen {
namespace {

using console::Screen;

void blankLine(ProgramState& st, int line) { console::blankLine(screenOf(st), line); }

void writeAt(ProgramState& st, int column, int line, std::string_view text) {
    console::gotoXY(screenOf(st), column, line);
    console::writeText(screenOf(st), text);
}

struct Scheme {
    int text;
    int background;
    int highlight;
};
constexpr Scheme SCHEMES[] = {{7, 0, 2}, {0, 7, 4}, {15, 1, 12}};

const Scheme& currentScheme(const ProgramState& st) {
    // Colour options count from 1, so 2 selects SCHEMES[1]; a value outside 1..3 falls back to the
    // first scheme instead of indexing past the table.
    int k = st.options.screenColour;
    return SCHEMES[(k >= 1 && k <= 3 ? k : 1) - 1];
}

} // namespace

void clearWorkingRow(ProgramState& st) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, WORKING_ROW);
    for (int c = 1; c <= line::PAGE_LENGTH; ++c)
        console::writeChar(s, ' ');
    console::writeChar(s, ']');
    console::gotoXY(s, 1, WORKING_ROW);
}

void drawWorkingRow(ProgramState& st, const line::LineText& text, int windowStart,
                    Highlight highlighted) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, WORKING_ROW);
    bool inHighlight = false;
    int c = 1;
    for (; c <= line::PAGE_LENGTH; ++c) {
        // Column c shows position windowStart + c: with windowStart 10, column 1 shows position
        // 11.
        int p = windowStart + c;
        if (p > line::END_SLOT) break;
        std::uint8_t ch = text.text[static_cast<std::size_t>(p)];
        if (ch == line::END_MARK) break;
        bool lit = p >= highlighted.first && p <= highlighted.last;
        // The colour is set only where the highlight begins or ends, not for each character.
        if (lit != inHighlight) {
            lit ? highlightColour(st) : normalColour(st);
            inHighlight = lit;
        }
        console::writeChar(s, ch);
    }
    // A highlight can reach the last character drawn; without this reset the blanks and the
    // bracket would take its colour too.
    if (inHighlight) normalColour(st);
    // c carries on from where the text stopped, so what an earlier, longer text left in the row is
    // overwritten.
    for (; c <= line::PAGE_LENGTH; ++c)
        console::writeChar(s, ' ');
    console::writeChar(s, ']');
}

void clearSecondMessageLine(ProgramState& st) {
    blankLine(st, MESSAGE_LINE_2);
    writeAt(st, MESSAGE_EDGE_COLUMN, MESSAGE_LINE_2, "]");
    console::gotoXY(screenOf(st), 1, MESSAGE_LINE_2);
}

void clearFirstMessageLine(ProgramState& st) {
    blankLine(st, MESSAGE_LINE_1);
    console::gotoXY(screenOf(st), 1, MESSAGE_LINE_1);
}

// Each clearing step leaves the cursor at column 1 of its line, which is where the text after it
// is written.
void showMessage(ProgramState& st, std::string_view first, std::string_view second) {
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), first);
    clearSecondMessageLine(st);
    console::writeText(screenOf(st), second);
}

void clearFormulaLine(ProgramState& st) {
    blankLine(st, FORMULA_LINE);
    console::gotoXY(screenOf(st), 1, FORMULA_LINE);
}

void showInputHint(ProgramState& st) { showMessage(st, text::INPUT_HINT, text::INPUT_RULE); }

void scrollHistory(ProgramState& st, int firstLine) {
    Screen& s = screenOf(st);
    console::deleteLine(s, firstLine);
    // deleteLine pulled lines 23..25 up by one; opening line 22 puts them back in place.
    console::insertLine(s, FORMULA_LINE);
}

void cursorToWorkingRow(ProgramState& st, int column) {
    console::gotoXY(screenOf(st), std::clamp(column, 1, line::PAGE_LENGTH), WORKING_ROW);
}

void highlightColour(ProgramState& st) {
    const Scheme& k = currentScheme(st);
    console::setColours(screenOf(st), static_cast<std::uint8_t>(k.highlight),
                        static_cast<std::uint8_t>(k.background));
}

void normalColour(ProgramState& st) {
    const Scheme& k = currentScheme(st);
    console::setColours(screenOf(st), static_cast<std::uint8_t>(k.text),
                        static_cast<std::uint8_t>(k.background));
}

void drawHintLine(ProgramState& st) {
    Screen& s = screenOf(st);
    // Writing the hint moves the cursor, so its place is kept here and restored at the end, even
    // when no hint is written.
    int line = s.cursorLine;
    int column = s.cursorColumn;
    const char* hint = nullptr;
    int page = help::shownPage(st.help);
    const bool waiting = st.screen.turn.commandWaiting;
    if (!help::pageShown(st.help) && !waiting)
        hint = text::HINT_NORMAL;
    else if (help::pageShown(st.help) && !waiting && (page == 2 || page == 4 || page == 5))
        hint = text::HINT_HELP_KEYS;
    else if (waiting)
        hint = text::HINT_COMMAND;
    if (hint) writeAt(st, 1, HINT_LINE, hint);
    console::gotoXY(s, column, line);
}

void rememberKey(ProgramState& st, const console::Key& key) {
    st.screen.lastCode = key.code;
    // The scan code counts only for extended keys, whose code is 0; storing 0 otherwise keeps an
    // old scan from being taken for this key.
    st.screen.lastScan = key.code == 0 ? key.scan : 0;
}

void waitCommandKey(ProgramState& st) {
    // Keys typed before the question appeared are dropped, so they cannot answer it unseen.
    st.console->discardTypeAhead();
    readNextCommandKey(st);
}

void readNextCommandKey(ProgramState& st) {
    // The flag is still set on return; a caller that is finished with the command clears it and
    // then redraws the hint line.
    setCommandWaiting(st, true);
    drawHintLine(st);
    // A question is answered by keys: the mouse neither answers it nor types into it.
    console::Key key = st.console->readKey();
    while (console::isMouse(key))
        key = st.console->readKey();
    rememberKey(st, key);
}

Extended timeOfDaySeconds(ProgramState& st) {
    console::TimeOfDay t = st.console->timeOfDay();
    // The casts keep the sum and the division fractional: 1:02:03 and 50 hundredths give 3723.5.
    return static_cast<Extended>(t.hours) * 3600 + t.minutes * 60 + t.seconds +
           static_cast<Extended>(t.hundredths) / 100;
}

void beep(ProgramState& st) {
    // The length is in seconds and is read from the turn, so setToneLength has to come before this
    // call; the tone itself is started in milliseconds.
    Extended length = st.screen.turn.toneLength;
    Extended t0 = timeOfDaySeconds(st);
    st.console->startTone(TONE_HERTZ, static_cast<int>(length * 1000));
    for (;;) {
        Extended t = timeOfDaySeconds(st);
        // A start at 86399.9 and a reading of 0.05 become 86400.05, that is 0.15 seconds elapsed.
        if (t < t0) t += 86400; // the tone ran past midnight
        if (t > t0 + length) break;
        // The clock counts hundredths: sleep to the next tick past the end, never spin.
        Extended rest = t0 + length - t;
        st.console->sleepSeconds(static_cast<double>(std::max<Extended>(rest, 0) + 0.005L));
    }
    st.console->stopTone();
}

void shortTone(ProgramState& st) {
    // A click of a few milliseconds: long enough to hear, too short to slow typing.
    st.console->startTone(TONE_HERTZ, 15);
    st.console->sleepSeconds(0.015);
    st.console->stopTone();
}

namespace {

void waitForKey(ProgramState& st, bool (*wanted)(const ProgramState&)) {
    do {
        waitCommandKey(st);
    } while (!wanted(st));
}

bool escRead(const ProgramState& st) { return st.screen.lastCode == console::code::ESC; }
bool altXRead(const ProgramState& st) {
    return st.screen.lastCode == 0 && st.screen.lastScan == console::scan::ALT_X;
}

void showFormulaFault(ProgramState& st, const Fault& fault, FaultPage page) {
    FaultKind kind = fault.kind();
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), firstText(fault));
    if (kind != FaultKind::FormulaFirstLine) {
        clearSecondMessageLine(st);
        console::writeText(screenOf(st), secondText(fault));
    }
    if (kind == FaultKind::FormulaWithoutPage) return;
    setToneLength(st, st.options.beepDuration);
    if (page.text) {
        drawWorkingRow(st, *page.text, page.windowStart);
        // Position minus windowStart gives the column: 80 with windowStart 70 is column 10. A
        // fault outside the window is clamped to its nearest edge.
        cursorToWorkingRow(st, fault.position - page.windowStart);
    }
    beep(st);
    if (kind == FaultKind::FormulaWithClick) shortTone(st);
    if (kind == FaultKind::FormulaUntilExit) {
        // Nothing can be shown without a text form of the number: the message names the
        // only way on.
        waitForKey(st, altXRead);
        // The flag is dropped before the hint line is drawn, since a waiting command would bring
        // back the command hint.
        setCommandWaiting(st, false);
        drawHintLine(st);
        requestExit(st);
    }
}

void showCommandFault(ProgramState& st, const Fault& fault) {
    setToneLength(st, st.options.beepDuration);
    beep(st);
    clearSecondMessageLine(st);
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), firstText(fault));
    std::string second = secondText(fault);
    if (!second.empty()) {
        console::gotoXY(screenOf(st), 1, MESSAGE_LINE_2);
        console::writeText(screenOf(st), second);
    }
    if (fault.kind() == FaultKind::CommandWaitsForEsc) {
        waitForKey(st, escRead);
    } else if (fault.kind() == FaultKind::CommandLater) {
        // There is no wait here: the turn ends, and acknowledgeCommandError reads the ESC at the
        // top of the next one.
        endTurn(st);
        keepCommandError(st);
    }
}

} // namespace

void recordFault(ProgramState& st, const Fault& fault) {
    st.screen.fault = fault;
    if (isFormulaKind(fault.kind())) {
        flagError(st);
        moveErrorTo(st, fault.position);
    }
}

void reportCommandFault(ProgramState& st, const Fault& fault) {
    recordFault(st, fault);
    showFault(st, fault);
}

void showFault(ProgramState& st, const Fault& fault, FaultPage page) {
    if (!fault.message) return;
    if (isFormulaKind(fault.kind()))
        showFormulaFault(st, fault, page);
    else
        showCommandFault(st, fault);
}

void showCommandErrorAndWait(ProgramState& st, std::string_view first, std::string_view second) {
    // The fault points at this local message, so it is shown before the function returns and must
    // not be recorded: st.screen.fault would keep a dangling pointer.
    const Message m{first, second, FaultKind::CommandWaitsForEsc};
    showFault(st, makeFault(m));
}

void showCommandErrorLater(ProgramState& st, std::string_view first, std::string_view second) {
    const Message m{first, second, FaultKind::CommandLater};
    showFault(st, makeFault(m));
}

void showMessage(ProgramState& st, const Message& message, std::initializer_list<Value> values) {
    showMessage(st, fillText(message.first, values), fillText(message.second, values));
}

void acknowledgeCommandError(ProgramState& st) {
    waitForKey(st, escRead);
    setCommandWaiting(st, false);
    drawHintLine(st);
    showInputHint(st);
    resumeTurn(st);
    setCommandKeyFlag(st, false);
    // This is false after a shift's refusal, which therefore clears its own error below without
    // cancelling the command.
    if (st.screen.turn.commandErrorShown) {
        forgetCommandError(st);
        cancelCommand(st);
    }
    forgetShiftError(st);
}

int askQuestion(ProgramState& st, std::string_view first, std::string_view second,
                std::string_view answers) {
    showMessage(st, first, second);
    for (;;) {
        waitCommandKey(st);
        std::uint8_t c = st.screen.lastCode;
        // Other keys leave the question standing and are read past. The match is exact, so 'y'
        // does not answer for "Y", and empty `answers` would wait forever.
        if (c != 0 && answers.find(static_cast<char>(c)) != std::string_view::npos) return c;
    }
}

} // namespace screen
