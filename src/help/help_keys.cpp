/*
 * Handles the help keys by showing a page and telling the key loop how to go on. Paging records
 * its page in st.help.lastPage, which lastPageKey returns to. A typed page number takes two steps:
 * firstPageKey asks, showAskedPage settles the answer.
 */
#include "help/help_keys.h"

#include "help/help_pages.h"
#include "help/messages.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"

namespace help {
namespace {

// Paging keeps the page it turns to as the page seen last.
KeyFlow turnTo(ProgramState& st, int page) {
    showPage(st, page);
    // Read from the state after showPage, since the argument can lie outside the pages:
    // pageBeforeKey on page 1 passes 0.
    st.help.lastPage = st.help.page;
    return KeyFlow::Continue;
}

} // namespace

KeyFlow firstPageKey(ProgramState& st) {
    showPage(st, FIRST_PAGE);
    prompt::setBounds(st, FIRST_PAGE, PAGE_COUNT);
    prompt::ask(st, screen::fillText(text::PAGE_QUESTION, {{"pages", PAGE_COUNT}}));
    return KeyFlow::Hand;
}

KeyFlow leaveKey(ProgramState& st) {
    leaveHelp(st);
    return KeyFlow::Continue;
}

KeyFlow pageBeforeKey(ProgramState& st) { return turnTo(st, st.help.page - 1); }
KeyFlow pageAfterKey(ProgramState& st) { return turnTo(st, st.help.page + 1); }

KeyFlow lastPageKey(ProgramState& st) {
    showPage(st, st.help.lastPage);
    return KeyFlow::Continue;
}

void showAskedPage(ProgramState& st) {
    // ESC at the question left page 1 shown; the prompt has restored the lines.
    if (!st.screen.turn.commandKeyFlag) return;
    const prompt::CheckOutcome answer = prompt::settleCellNumber(st);
    // Any other verdict keeps the page shown; the answer is emptied and the turn ended either way.
    if (answer.verdict == prompt::Verdict::Number) showPage(st, answer.value);
    prompt::emptyAnswer(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    screen::endTurn(st);
}

void resetForStart(ProgramState& st) { st.help = HelpState{}; }

} // namespace help
