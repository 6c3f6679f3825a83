// Tab: the text from the cursor to the end of the formula moves to the mark column of the
// next page, and the window follows it. In column 73 the characters just past the window's
// edge decide how a number or a word is split, asking first where the split looks wrong.
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <cstring>

namespace editor {
namespace {

// First non-blank position from p on, or the end slot.
int firstTextFrom(const ProgramState& st, int p) {
    while (p < st.line.endPosition && st.line.text[p] == ' ')
        ++p;
    return p < st.line.endPosition ? p : END_SLOT;
}

bool isPunctuation(std::uint8_t c) { return c > ' ' && c != 0x7F && !isLetter(c) && !isDigit(c); }

// The warning is answered by ENTER (go on) or ESC (cancel) only.
bool confirmSplit(ProgramState& st, const char* first, const char* second) {
    screen::setToneLength(st, st.options.beepDuration);
    screen::beep(st);
    int answer = screen::askQuestion(st, first, second, "\r\x1b");
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    restorePromptLines(st);
    return answer == console::code::ENTER;
}

struct Split {
    int keep = 0;           // leading characters that stay on the current page
    bool dropSpace = false; // the blank just past the window does not move along
    int shiftLess = 0;      // taken off the shift
    bool cancelled = false;
};

Split splitAtWindowEdge(ProgramState& st) {
    const EditorState& ed = st.editor;
    int cursor = cursorPosition(st);
    std::uint8_t c0 = charAt(st, cursor);
    std::uint8_t c1 = charAt(st, cursor + 1);
    std::uint8_t c2 = charAt(st, cursor + 2);
    std::uint8_t before = charAt(st, ed.windowStart + PAGE_LENGTH - 1);
    Split split;
    if (isDigit(c1) || ((c1 == '.' || c1 == ' ') && isDigit(c2))) {
        if (!confirmSplit(st, text::NUMBER_WARNING_1, text::NUMBER_WARNING_2)) {
            split.cancelled = true;
        } else if (!isDigit(c0)) {
            split.keep = 1;
            split.dropSpace = c1 == ' ';
            split.shiftLess = split.dropSpace ? 2 : 1;
        }
    } else if (c1 == ' ') {
        split = Split{1, true, 2, false};
    } else if (before == '-' || before == ' ') {
        split = Split{};
    } else if (isPunctuation(c1)) {
        if (!confirmSplit(st, text::PUNCTUATION_WARNING_1, text::PUNCTUATION_WARNING_2))
            split.cancelled = true;
        else
            split = Split{1, false, 1, false};
    } else {
        split = Split{1, false, 1, false};
    }
    return split;
}

} // namespace

void moveToNextPage(ProgramState& st) {
    EditorState& ed = st.editor;
    int mark = effectiveMark(ed);
    int column = ed.cursorColumn;
    int cursor = cursorPosition(st);
    int shift = mark + PAGE_LENGTH - column;
    Split split;
    if (column == PAGE_LENGTH) {
        split = splitAtWindowEdge(st);
        if (split.cancelled) return;
        shift -= split.shiftLess;
    }
    int textEnd = ed.formulaTextEnd;
    // The first character that moves (a dropped blank is skipped, never moved: with the
    // mark in column 1 it would land on the character that stays in column 73), and the
    // last position that becomes blank.
    int from = cursor + split.keep + (split.dropSpace ? 1 : 0);
    int fillTo = ed.windowStart + PAGE_LENGTH - 1 + mark;
    // New pages at formulaEnd make room for the moved text (a long shift can need two), and
    // for the blanks too: from a cursor on the separator page they would otherwise run
    // into the next formula.
    int nextFormula = firstTextFrom(st, ed.formulaEnd);
    int pages = 0;
    while (textEnd + shift > ed.formulaEnd + PAGE_LENGTH * pages ||
           fillTo >= nextFormula + PAGE_LENGTH * pages)
        ++pages;
    if (pages > 0 && st.line.endPosition + PAGE_LENGTH * pages >= END_SLOT) {
        showLimitMessage(st, text::LIMIT_SHIFT, true);
        return;
    }
    if (textEnd + shift >= END_SLOT || ed.windowStart + 2 * PAGE_LENGTH >= END_SLOT) {
        screen::flagError(st);
        showLimitMessage(st, text::LIMIT_SHIFT, true);
        return;
    }
    for (int i = 0; i < pages; ++i)
        insertEmptyPage(st);

    if (from < textEnd && shift != 0) {
        std::memmove(&st.line.text[from + shift], &st.line.text[from],
                     static_cast<std::size_t>(textEnd - from));
        if (shift < 0)
            std::memset(&st.line.text[textEnd + shift], st.line.text[textEnd],
                        static_cast<std::size_t>(-shift));
    }
    for (int p = cursor + split.keep; p <= fillTo; ++p)
        st.line.text[p] = ' ';
    recomputeEndPosition(st);
    if (cursor + split.keep > st.line.endPosition) fillSpaces(st, st.line.endPosition, fillTo);
    ed.formulaTextEnd = textEnd + shift;
    markTextChanged(st);

    ed.windowStart += PAGE_LENGTH;
    QUORBEL_CHECK(windowInLine(ed));
    if (st.line.endPosition < cursorPosition(st))
        fillSpaces(st, st.line.endPosition, cursorPosition(st) - 1);
    redrawWindow(st);
}

} // namespace editor
