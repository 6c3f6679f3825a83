#include "search/line_search.h"

#include "editor/turns.h"
#include "editor/working_line.h"
#include "screen/screen.h"
#include "screen/turn.h"
#include "search/match.h"
#include "search/messages.h"

#include <algorithm>

namespace search {
namespace {

namespace code = console::code;

// Waits, the cursor on line 25 in `column`, until one of the two keys is read.
std::uint8_t waitOnRow(ProgramState& st, int column, std::uint8_t a, std::uint8_t b) {
    for (;;) {
        screen::cursorToWorkingRow(st, column);
        screen::waitCommandKey(st);
        const std::uint8_t c = st.screen.lastCode;
        if (c == a || c == b) {
            screen::setCommandWaiting(st, false);
            screen::drawHintLine(st);
            return c;
        }
    }
}

// The occurrence at j is shown as a fault's place is, with no tone to speak of; true when
// the user asks for the next one.
bool showOccurrence(ProgramState& st, int j) {
    SearchState& s = st.search;
    s.state = SearchProgress::Showing;
    ++s.occurrences;
    screen::moveErrorTo(st, j);
    editor::showPosition(st, j);
    const int column = st.editor.cursorColumn;
    bool goOn = true;
    if (s.position <= st.line.endPosition) {
        screen::clearFirstMessageLine(st);
        console::writeText(screenOf(st), text::CONTINUE_LINE);
        editor::writePageIndicator(st);
        goOn = waitOnRow(st, column, code::ENTER, code::ESC) == code::ENTER;
    }
    screen::cursorToWorkingRow(st, column);
    screen::setToneLength(st, 0);
    screen::beep(st);
    return goOn;
}

} // namespace

void searchLine(ProgramState& st) {
    SearchState& s = st.search;
    editor::recomputeEndPosition(st);
    const int startColumn = st.editor.savedCursorColumn;
    const Sample sample{s.sample.data(), s.sampleLength, s.separated};
    const int n = st.line.endPosition - 1;
    const std::uint8_t* text = st.line.text.data();
    s.occurrences = 0;
    s.position = st.editor.windowStart + startColumn;
    for (;;) {
        s.state = SearchProgress::Searching;
        const int j = findFrom(text, n, s.position, sample);
        if (j == 0) break;
        s.position = j + sample.length;
        if (!showOccurrence(st, j)) {
            // Stopped at an occurrence: the window and the cursor stay on it.
            s.state = SearchProgress::Ended;
            screen::showInputHint(st);
            editor::returnToColumn(st, st.editor.cursorColumn);
            screen::cursorToWorkingRow(st, st.editor.cursorColumn);
            screen::endTurn(st);
            return;
        }
    }
    screen::clearFirstMessageLine(st);
    console::writeText(screenOf(st), s.occurrences > 0 ? text::LINE_FINISHED : text::LINE_NOTHING);
    waitOnRow(st, st.editor.cursorColumn, code::ESC, code::ESC);
    screen::showInputHint(st);
    editor::redrawWindow(st);
    editor::returnToColumn(st, startColumn);
    screen::cursorToWorkingRow(st, startColumn);
    s.state = SearchProgress::Finished;
    screen::endTurn(st);
}

void showPage(ProgramState& st) {
    const int p = st.search.page;
    screen::showMessage(st, text::PAGE_SHOWN, {{"page", p}});
    // The key loop draws the window when it next starts.
    editor::turnWindowTo(st, (p - 1) * line::PAGE_LENGTH);
    st.search.state = SearchProgress::Finished;
    screen::endTurn(st);
}

} // namespace search
