#include "screen/screen.h"

#include "screen/messages.h"

#include <algorithm>

namespace screen {
namespace {

using console::Screen;

void blankLine(ProgramState& st, int line) {
    Screen& s = screenOf(st);
    for (auto& c : s.cells[line - 1])
        c = console::ScreenCell{' ', s.fg, s.bg};
}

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
    int k = st.options.screenColour;
    return SCHEMES[(k >= 1 && k <= 3 ? k : 1) - 1];
}

} // namespace

void clearWorkingRow(ProgramState& st) {
    Screen& s = screenOf(st);
    console::gotoXY(s, 1, editor::WORKING_ROW);
    for (int c = 1; c <= editor::PAGE_LENGTH; ++c)
        console::writeChar(s, ' ');
    console::writeChar(s, ']');
    console::gotoXY(s, 1, editor::WORKING_ROW);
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

void clearFormulaLine(ProgramState& st) {
    blankLine(st, FORMULA_LINE);
    console::gotoXY(screenOf(st), 1, FORMULA_LINE);
}

void showInputHint(ProgramState& st) {
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), text::INPUT_HINT);
    clearSecondMessageLine(st);
    console::writeText(screenOf(st), text::INPUT_RULE);
}

void scrollHistory(ProgramState& st) {
    Screen& s = screenOf(st);
    console::deleteLine(s, st.cells.auxRowIndex + 5);
    // deleteLine pulled lines 23..25 up by one; opening line 22 puts them back in place.
    console::insertLine(s, FORMULA_LINE);
}

void cursorToWorkingRow(ProgramState& st, int column) {
    console::gotoXY(screenOf(st), std::clamp(column, 1, editor::PAGE_LENGTH), editor::WORKING_ROW);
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
    int line = s.cursorLine;
    int column = s.cursorColumn;
    const char* hint = nullptr;
    int page = st.help.page;
    if (st.help.helpShown == 'N' && st.control.commandWaiting == 'N')
        hint = text::HINT_NORMAL;
    else if (st.help.helpShown == 'Y' && st.control.commandWaiting == 'N' &&
             (page == 2 || page == 4 || page == 5))
        hint = text::HINT_HELP_KEYS;
    else if (st.control.commandWaiting == 'Y')
        hint = text::HINT_COMMAND;
    if (hint) writeAt(st, 1, HINT_LINE, hint);
    console::gotoXY(s, column, line);
}

void waitCommandKey(ProgramState& st) {
    st.control.commandWaiting = 'Y';
    drawHintLine(st);
    st.console->discardTypeAhead();
    console::Key k = st.console->readKey();
    st.editor.lastCode = k.code;
    st.editor.lastScan = k.code == 0 ? k.scan : 0;
}

Extended timeOfDaySeconds(ProgramState& st) {
    console::TimeOfDay t = st.console->timeOfDay();
    return static_cast<Extended>(t.hours) * 3600 + t.minutes * 60 + t.seconds +
           static_cast<Extended>(t.hundredths) / 100;
}

void beep(ProgramState& st) {
    Extended length = st.control.toneLength;
    Extended t0 = timeOfDaySeconds(st);
    st.console->startTone(TONE_HERTZ, static_cast<int>(length * 1000));
    for (;;) {
        Extended t = timeOfDaySeconds(st);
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

void showErrorPage(ProgramState& st) {
    editor::EditorState& ed = st.editor;
    bool searchFind = st.control.keyName == "Alt+F7";
    if (!searchFind) ed.selectionStart = editor::NO_SELECTION;
    st.control.toneLength = st.options.beepDuration;
    clearWorkingRow(st);
    int errorPosition = std::clamp(st.control.errorPosition, 1, editor::LINE_LENGTH);
    ed.windowStart = (errorPosition - 1) / editor::PAGE_LENGTH * editor::PAGE_LENGTH;
    Screen& s = screenOf(st);
    for (int c = 1; c <= editor::PAGE_LENGTH && ed.windowStart + c < editor::END_SLOT; ++c) {
        if (ed.line.text[ed.windowStart + c] == editor::END_MARK) break;
        console::gotoXY(s, c, editor::WORKING_ROW);
        console::writeChar(s, ed.line.text[ed.windowStart + c]);
    }
    ed.cursorColumn = errorPosition - ed.windowStart;
    if (searchFind) {
        // The search's own find loop lives with the search commands; its page shows here.
        st.control.toneLength = 0;
    }
    cursorToWorkingRow(st, ed.cursorColumn);
    beep(st);
}

void reportFormulaError(ProgramState& st, std::string_view first, std::string_view second,
                        int position) {
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), first);
    clearSecondMessageLine(st);
    console::writeText(screenOf(st), second);
    st.control.errorFlag = 'Y';
    st.control.errorPosition = position;
    showErrorPage(st);
}

void reportFormulaErrorOnFirstLine(ProgramState& st, std::string_view first, int position) {
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), first);
    st.control.errorFlag = 'Y';
    st.control.errorPosition = position;
    showErrorPage(st);
}

namespace {
void writeCommandError(ProgramState& st, std::string_view first, std::string_view second) {
    st.control.toneLength = st.options.beepDuration;
    beep(st);
    clearSecondMessageLine(st);
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), first);
    if (!second.empty()) {
        console::gotoXY(screenOf(st), 1, MESSAGE_LINE_2);
        console::writeText(screenOf(st), second);
    }
}
} // namespace

void showCommandErrorAndWait(ProgramState& st, std::string_view first, std::string_view second) {
    writeCommandError(st, first, second);
    do {
        waitCommandKey(st);
    } while (st.editor.lastCode != console::code::ESC);
}

void showCommandErrorLater(ProgramState& st, std::string_view first, std::string_view second) {
    writeCommandError(st, first, second);
    st.control.runState = 'c';
    st.control.commandErrorShown = 'Y';
}

void acknowledgeCommandError(ProgramState& st) {
    do {
        waitCommandKey(st);
    } while (st.editor.lastCode != console::code::ESC);
    st.control.commandWaiting = 'N';
    drawHintLine(st);
    showInputHint(st);
    st.control.runState = 'T';
    st.control.commandKeyFlag = 'N';
    if (st.control.commandErrorShown == 'Y') {
        if (st.eval.assignmentPending == 'Y') {
            st.eval.assignmentPending = 'N';
            st.control.commandCancelled = 'Y';
        }
        st.control.commandErrorShown = 'N';
        st.control.commandCancelled = 'Y';
    }
}

int askQuestion(ProgramState& st, std::string_view first, std::string_view second,
                std::string_view answers) {
    clearFirstMessageLine(st);
    console::writeText(screenOf(st), first);
    clearSecondMessageLine(st);
    console::writeText(screenOf(st), second);
    for (;;) {
        waitCommandKey(st);
        std::uint8_t c = st.editor.lastCode;
        if (c != 0 && answers.find(static_cast<char>(c)) != std::string_view::npos) return c;
    }
}

} // namespace screen
