#include "options/dialogue.h"

#include "screen/screen.h"
#include "screen/turn.h"

namespace options {

DialogueStart beginDialogue(ProgramState& st) {
    const console::Screen& s = screenOf(st);
    DialogueStart start;
    start.line = s.cursorLine;
    start.column = s.cursorColumn;
    start.firstLine = s.cells[screen::HINT_LINE - 1];
    return start;
}

void releaseFirstLine(ProgramState& st, const DialogueStart& start) {
    screen::setCommandWaiting(st, false);
    if (help::pageShown(st.help)) screenOf(st).cells[screen::HINT_LINE - 1] = start.firstLine;
    screen::drawHintLine(st);
}

void endDialogue(ProgramState& st, const DialogueStart& start) {
    // The hint is drawn first, so the cursor ends at its saved place.
    screen::showInputHint(st);
    console::gotoXY(screenOf(st), start.column, start.line);
}

} // namespace options
