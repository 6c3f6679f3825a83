/*
 * Runs the dialogues that fill st.search before a search starts. For a text, askTextSample settles
 * the separation rule first, because the wording of the later questions depends on it, then takes
 * the sample either from the selection or from the answer line and shows it in the aux cell.
 * askCellKind and askPage are independent of that path and store only a kind or a page. The Asked
 * result tells the caller whether to search, to cancel, or to go on after the message about a
 * missing sample.
 */
#include "search/questions.h"

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "editor/working_line.h"
#include "options/option_keys.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"
#include "screen/turn.h"
#include "search/messages.h"

#include <algorithm>
#include <string>

namespace search {
namespace {

namespace code = console::code;
namespace scan = console::scan;

constexpr int FIRST_PAGE = 1;

// The number goes into messages, so a topCell outside the table is shown as the nearest cell that
// exists.
int firstCellShown(const ProgramState& st) {
    return std::clamp(st.cells.topCell, cells::FIRST_CELL, cells::CELL_COUNT);
}

// Takes back only the waiting flag and the hint line; restoreAfterQuestion adds the input hint and
// the cursor for the paths that return to the working line.
void answered(ProgramState& st) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

// ENTER: in contact; SPACEBAR: separated; ESC: no search.
bool askSeparation(ProgramState& st) {
    const screen::Message& q = text::SEPARATION_QUESTION;
    // The braces build a three-character string, one character for each accepted key; the key
    // returned is compared with the same codes below.
    std::string answers = {static_cast<char>(code::ENTER), static_cast<char>(code::SPACE),
                           static_cast<char>(code::ESC)};
    int key = screen::askQuestion(st, q.first, q.second, answers);
    answered(st);
    // ESC leaves before the option is written, so the stored separation rule stays as it was.
    if (key == code::ESC) return false;
    // The choice stays the option's value for later searches while every search asks.
    options::setSearchSeparation(st,
                                 key == code::SPACE ? options::SearchSeparation::Separated
                                                    : options::SearchSeparation::InContact,
                                 true);
    return true;
}

// A length above MAX_SAMPLE is cut and a negative one becomes 0, so the copy cannot run past the
// sample array. The caller must provide at least that many readable characters.
void keepSample(ProgramState& st, const std::uint8_t* chars, int length) {
    SearchState& s = st.search;
    s.sampleLength = std::clamp(length, 0, MAX_SAMPLE);
    std::copy_n(chars, s.sampleLength, s.sample.begin());
}

// The aux cell shows the sample's first 73 characters.
void showSampleInAuxCell(ProgramState& st) {
    cells::setAuxText(st, st.search.sample.data(), st.search.sampleLength);
    cells::redrawCell(st, cells::AUX_CELL);
}

// UseIt makes the selection the sample, TypeSample goes on to the answer line, Cancel gives up the
// search.
enum class SelectionAnswer { UseIt, TypeSample, Cancel };

// Reads st.search.separated, so the separation rule must be settled before this is called.
SelectionAnswer askAboutSelection(ProgramState& st, bool inCells) {
    const bool sep = st.search.separated;
    const char* first =
        inCells ? (sep ? text::SELECTION_CELLS_SEPARATED : text::SELECTION_CELLS_IN_CONTACT)
                : (sep ? text::SELECTION_LINE_SEPARATED : text::SELECTION_LINE_IN_CONTACT);
    screen::showMessage(st, screen::fillText(first, {{"cell", firstCellShown(st)}}),
                        text::SELECTION_ANSWERS);
    for (;;) {
        // Done on every pass, so the cursor is back in its saved column for each wait, also after
        // a key that was ignored.
        screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
        screen::waitCommandKey(st);
        const std::uint8_t c = st.screen.lastCode;
        if (c == code::ENTER || c == code::SPACE || c == code::ESC) {
            answered(st);
            return c == code::ENTER   ? SelectionAnswer::UseIt
                   : c == code::SPACE ? SelectionAnswer::TypeSample
                                      : SelectionAnswer::Cancel;
        }
    }
}

// The answer without its leading and trailing blanks; inner blanks stay.
void takeTypedSample(ProgramState& st) {
    std::string typed = prompt::answerText(st);
    const std::size_t first = typed.find_first_not_of(' ');
    const std::size_t last = typed.find_last_not_of(' ');
    // An empty answer and one of blanks alone both end here; askTypedSample reports the length 0
    // as no sample.
    if (first == std::string::npos) {
        st.search.sampleLength = 0;
        return;
    }
    // For "  ab c " first is 2 and last is 5, so the 4 characters "ab c" are kept.
    keepSample(st, reinterpret_cast<const std::uint8_t*>(typed.data() + first),
               static_cast<int>(last - first + 1));
}

Asked askTypedSample(ProgramState& st, bool inCells) {
    const bool sep = st.search.separated;
    const char* first = inCells
                            ? (sep ? text::SAMPLE_CELLS_SEPARATED : text::SAMPLE_CELLS_IN_CONTACT)
                            : (sep ? text::SAMPLE_LINE_SEPARATED : text::SAMPLE_LINE_IN_CONTACT);
    // The sample is typed on line 24 from column 1.
    prompt::AnswerKey key =
        prompt::ask(st, "", screen::fillText(first, {{"cell", firstCellShown(st)}}));
    // The answer's ENTER is no cell command's.
    screen::setCommandKeyFlag(st, false);
    // An answer ended by another key leaves the sample length at the 0 that askTextSample set.
    if (key != prompt::AnswerKey::Enter) return Asked::Cancelled;
    takeTypedSample(st);
    // The answer may be emptied only now, after takeTypedSample has copied its text into the
    // sample.
    prompt::emptyAnswer(st);
    if (st.search.sampleLength == 0) {
        screen::reportCommandFault(st, screen::makeFault(text::NO_SAMPLE));
        restoreAfterQuestion(st);
        return Asked::NoSample;
    }
    showSampleInAuxCell(st);
    return Asked::Search;
}

} // namespace

void restoreAfterQuestion(ProgramState& st) {
    screen::showInputHint(st);
    answered(st);
    screen::cursorToWorkingRow(st, st.editor.savedCursorColumn);
}

Asked askTextSample(ProgramState& st, bool inCells) {
    SearchState& s = st.search;
    // Dropped before the first question, so a cancelled dialogue does not leave an earlier sample
    // behind.
    s.sampleLength = 0;
    if (st.options.searchAsked && !askSeparation(st)) {
        restoreAfterQuestion(st);
        return Asked::Cancelled;
    }
    // Read after askSeparation, which may just have changed the option. With searchAsked off, the
    // stored option decides alone.
    s.separated = st.options.searchSeparation == options::SearchSeparation::Separated;
    const editor::EditorState& ed = st.editor;
    // A start at END_SLOT or beyond means no selection, and the sample is typed at once.
    if (ed.selectionStart < line::END_SLOT) {
        switch (askAboutSelection(st, inCells)) {
        case SelectionAnswer::Cancel:
            restoreAfterQuestion(st);
            return Asked::Cancelled;
        case SelectionAnswer::TypeSample:
            break;
        case SelectionAnswer::UseIt: {
            // Both ends belong to the selection: from 2 to 3 is a length of 2.
            const int length = ed.selectionEnd - ed.selectionStart + 1;
            // No cell could contain a longer text. In the working line such a sample is accepted,
            // up to MAX_SAMPLE.
            if (inCells && length > cells::CELL_TEXT_LENGTH) {
                screen::reportCommandFault(st, screen::makeFault(text::SELECTION_TOO_LONG));
                restoreAfterQuestion(st);
                return Asked::Cancelled;
            }
            keepSample(st, &st.line.text[static_cast<std::size_t>(ed.selectionStart)], length);
            showSampleInAuxCell(st);
            restoreAfterQuestion(st);
            return Asked::Search;
        }
        }
    }
    return askTypedSample(st, inCells);
}

Asked askCellKind(ProgramState& st) {
    const cells::CellScan scanned = cells::scanCells(st);
    // If cell 450 is the last filled one, the message names 451 as the start of the empty run;
    // with the last cell filled there is no such run and the other text is used.
    std::string first =
        scanned.lastFilledCell < cells::CELL_COUNT
            ? screen::fillText(text::KIND_EMPTY_RUN, {{"cell", scanned.lastFilledCell + 1}})
            : std::string(text::KIND_LAST_FILLED);
    const std::string goOn = {static_cast<char>(code::ENTER), static_cast<char>(code::ESC)};
    if (screen::askQuestion(st, first, text::KIND_GO_ON, goOn) == code::ESC) {
        restoreAfterQuestion(st);
        return Asked::Cancelled;
    }
    screen::showMessage(st, text::KIND_CHOICE, {{"cell", firstCellShown(st)}});
    for (;;) {
        screen::waitCommandKey(st);
        const std::uint8_t c = st.screen.lastCode;
        // The scan code counts only when the character code is 0, so a key that yields a character
        // is not taken for Alt+F or Alt+W.
        const std::uint8_t k = c == 0 ? st.screen.lastScan : 0;
        CellKind kind;
        if (c == code::ESC) {
            restoreAfterQuestion(st);
            return Asked::Cancelled;
        } else if (c == code::SPACE) {
            kind = CellKind::Empty;
        } else if (c == code::ENTER) {
            kind = CellKind::Filled;
        } else if (k == scan::ALT_F) {
            kind = CellKind::Protected;
        } else if (k == scan::ALT_W) {
            kind = CellKind::Unprotected;
        } else {
            continue;
        }
        // Stored only after a valid key; ESC at either step keeps the earlier kind.
        st.search.kind = kind;
        answered(st);
        return Asked::Search;
    }
}

Asked askPage(ProgramState& st) {
    const std::string question =
        screen::fillText(text::PAGE_QUESTION, {{"pages", line::PAGE_COUNT}});
    for (;;) {
        prompt::setBounds(st, FIRST_PAGE, line::PAGE_COUNT);
        prompt::ask(st, question);
        screen::setCommandKeyFlag(st, false);
        if (st.prompt.lastKey != prompt::AnswerKey::Enter) return Asked::Cancelled;
        prompt::CheckOutcome page = prompt::settleCellNumber(st);
        // A verdict other than Number cancels the command, while a page beyond the text repeats
        // the question.
        if (page.verdict != prompt::Verdict::Number) {
            screen::setCommandKeyFlag(st, false);
            return Asked::Cancelled;
        }
        // The test below needs a current end position. With pages of 73 positions, page 3 starts
        // at 2 * 73 + 1 = 147 and is refused while the end is at 146 or before.
        editor::recomputeEndPosition(st);
        // A page that starts past the end of the text has nothing to show: asked again.
        if ((page.value - 1) * line::PAGE_LENGTH + 1 > st.line.endPosition) continue;
        st.search.page = page.value;
        prompt::emptyAnswer(st);
        return Asked::Search;
    }
}

} // namespace search
