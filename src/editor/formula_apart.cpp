// Several formulas in the working line: ENTER evaluates the one around the cursor as if it
// stood alone. The evaluator and the result display work on positions from 1 on, so the
// formula is moved to position 1 for its evaluation while the whole line waits aside; then
// what the evaluation left (the result, nothing, or the formula as rewritten up to an
// error) takes the place of the formula's pages, and the other formulas stay where they
// were. They move by whole pages only when a rewritten formula outgrew its pages.
#include "editor/line_ops.h"
#include "editor/working_line.h"
#include "line/line_text.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace editor {
namespace {

using Line = std::array<std::uint8_t, END_SLOT + 1>;

bool anyText(const Line& text, int from, int to) {
    for (int p = std::max(from, 1); p <= std::min(to, LINE_LENGTH); ++p)
        if (!isBlank(text[p])) return true;
    return false;
}

// First position after the last character. Every ENTER asks, and the line is mostly end
// marks: they are passed over a block at a time, compared with a block of end marks.
int textEndOf(const Line& text) {
    constexpr int BLOCK = 64;
    static constexpr std::array<std::uint8_t, BLOCK> NOTHING{};
    static_assert(END_MARK == 0);
    int last = LINE_LENGTH;
    while (last >= BLOCK && std::memcmp(&text[last - BLOCK + 1], NOTHING.data(), BLOCK) == 0)
        last -= BLOCK;
    while (last >= 1 && text[last] == END_MARK)
        --last;
    return last + 1;
}

// The line's non-empty pages form one run: it holds one formula.
bool oneFormulaInLine(const ProgramState& st, int lineEnd) {
    int first = 0;
    int last = 0;
    for (int page = 1; lineEnd > 1 && page <= pageOf(lineEnd - 1); ++page)
        if (!line::pageIsEmpty(st.line, page)) {
            if (first == 0) first = page;
            last = page;
        }
    for (int page = first + 1; page < last; ++page)
        if (line::pageIsEmpty(st.line, page)) return false;
    return true;
}

} // namespace

void takeFormulaApart(ProgramState& st) {
    EditorState& ed = st.editor;
    ed.formulaApart = false;
    st.line.room = LINE_LENGTH;
    locateFormula(st);
    const int start = ed.formulaStart;
    const int end = ed.formulaEnd;
    // Measured from the last character, not from endPosition: nothing after a stray end
    // mark may be taken for empty and lost.
    const int lineEnd = textEndOf(st.line.text);
    const bool othersAfter = anyText(st.line.text, end, lineEnd - 1);
    if (!anyText(st.line.text, 1, start) && !othersAfter)
        return; // a formula alone is evaluated as the line stands
    // The blanks after its last character only pad its pages; alone it would end there.
    const int length = std::max(ed.formulaTextEnd - 1 - start, 0);
    // A cursor on empty pages away from the line's only formula still means that one.
    if (length == 0 && oneFormulaInLine(st, lineEnd)) return;
    ed.lineAside = st.line.text;
    ed.apartStart = start;
    ed.apartEnd = end;
    if (othersAfter) {
        // Whatever the formula grows to must fit in whole pages before the formulas after it.
        int after = lineEnd - end;
        st.line.room = PAGE_LENGTH * ((LINE_LENGTH - start - after) / PAGE_LENGTH);
    } else {
        st.line.room = LINE_LENGTH - start;
    }
    std::memmove(&st.line.text[1], &st.line.text[start + 1], static_cast<std::size_t>(length));
    std::memset(&st.line.text[length + 1], END_MARK, static_cast<std::size_t>(END_SLOT - length));
    st.line.endPosition = length + 1;
    ed.windowStart = std::max(ed.windowStart - start, 0);
    QUORBEL_CHECK(windowInLine(ed));
    ed.selectionStart = NO_SELECTION; // its positions belong to the whole line
    ed.formulaApart = true;
}

void rejoinFormula(ProgramState& st, bool result) {
    EditorState& ed = st.editor;
    if (!ed.formulaApart) return;
    ed.formulaApart = false;
    st.line.room = LINE_LENGTH;
    const Line left = st.line.text;
    int length = textEndOf(left) - 1;
    const int start = ed.apartStart;
    const int end = ed.apartEnd;
    const int asideEnd = textEndOf(ed.lineAside);
    st.line.text = ed.lineAside;
    // The room the evaluation had (line.room) keeps all this inside the line; the limits
    // below only make sure of it.
    if (anyText(ed.lineAside, end, asideEnd - 1)) {
        int pages = (end - 1 - start) / PAGE_LENGTH;
        int needed = (length + PAGE_LENGTH - 1) / PAGE_LENGTH;
        int moved = std::min(end + std::max(needed - pages, 0) * PAGE_LENGTH, END_SLOT);
        int after = std::clamp(asideEnd - end, 0, END_SLOT - moved);
        std::memmove(&st.line.text[moved], &ed.lineAside[end], static_cast<std::size_t>(after));
        std::memset(&st.line.text[moved + after], END_MARK,
                    static_cast<std::size_t>(END_SLOT + 1 - moved - after));
        std::memset(&st.line.text[start + 1], ' ', static_cast<std::size_t>(moved - start - 1));
        length = std::min(length, moved - start - 1);
    } else {
        std::memset(&st.line.text[start + 1], END_MARK, static_cast<std::size_t>(END_SLOT - start));
        length = std::min(length, LINE_LENGTH - start);
    }
    std::memcpy(&st.line.text[start + 1], &left[1], static_cast<std::size_t>(length));
    normaliseLine(st);

    const screen::TurnState& turn = st.screen.turn;
    if (turn.errorFlag) {
        screen::moveErrorTo(st, std::clamp(turn.errorPosition + start, 1, LINE_LENGTH));
        ed.windowStart = (turn.errorPosition - 1) / PAGE_LENGTH * PAGE_LENGTH;
        QUORBEL_CHECK(windowInLine(ed));
        ed.cursorColumn = turn.errorPosition - ed.windowStart;
    } else {
        // The window stays on the formula's place; after a result the cursor follows it.
        ed.windowStart = start;
        QUORBEL_CHECK(windowInLine(ed));
        ed.entryColumn = 1;
        if (result) {
            const std::uint8_t* mark = std::find(&left[1], &left[PAGE_LENGTH + 1], END_MARK);
            ed.entryColumn = std::min(static_cast<int>(mark - &left[0]), PAGE_LENGTH);
            ed.resultPage = start;
        }
        ed.cursorColumn = ed.entryColumn;
    }
    ed.selectionStart = NO_SELECTION;
    redrawWindow(st);
}

bool clearResultAmongFormulas(ProgramState& st) {
    EditorState& ed = st.editor;
    if (ed.resultPage == RESULT_ALONE) return false;
    if (ed.resultPage == RESULT_CLEARED) return true;
    const int start = ed.resultPage;
    const int last = start + PAGE_LENGTH;
    ed.resultPage = RESULT_CLEARED;
    if (anyText(st.line.text, last + 1, textEndOf(st.line.text) - 1))
        std::memset(&st.line.text[start + 1], ' ', PAGE_LENGTH);
    else
        std::memset(&st.line.text[start + 1], END_MARK, static_cast<std::size_t>(END_SLOT - start));
    normaliseLine(st);
    ed.selectionStart = NO_SELECTION;
    ed.windowStart = start;
    QUORBEL_CHECK(windowInLine(ed));
    ed.cursorColumn = 1;
    ed.entryColumn = 1;
    markTextChanged(st);
    redrawWindow(st);
    screen::showInputHint(st);
    placeCursor(st);
    return true;
}

} // namespace editor
