// Line 25 and the page indicator: the window drawn from the text with the selection
// highlighted, partial rewrites after an edit, and the refusal messages of the line.
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "line/messages.h"
#include "screen/screen.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace editor {
namespace {

constexpr std::string_view BLANKS =
    "                                                                         ";
static_assert(BLANKS.size() == PAGE_LENGTH);

void writeWindowCell(ProgramState& st, int position, bool& highlighted) {
    const EditorState& ed = st.editor;
    bool selected = isSelected(ed, position);
    if (selected != highlighted) {
        selected ? screen::highlightColour(st) : screen::normalColour(st);
        highlighted = selected;
    }
    console::writeChar(screenOf(st), st.line.text[position]);
}

} // namespace

void placeCursor(ProgramState& st) { screen::cursorToWorkingRow(st, st.editor.cursorColumn); }

void redrawWindow(ProgramState& st) {
    const EditorState& ed = st.editor;
    screen::normalColour(st);
    screen::drawWorkingRow(st, st.line, ed.windowStart, {ed.selectionStart, ed.selectionEnd});
    placeCursor(st);
}

void showFault(ProgramState& st) {
    const screen::Fault& fault = st.screen.fault;
    if (!fault.message) return;
    if (!screen::isFormulaKind(fault.kind())) {
        screen::showFault(st, fault);
        return;
    }
    EditorState& ed = st.editor;
    int position = std::clamp(fault.position, 1, LINE_LENGTH);
    ed.windowStart = (position - 1) / PAGE_LENGTH * PAGE_LENGTH;
    QUORBEL_CHECK(windowInLine(ed));
    if (fault.kind() == screen::FaultKind::FormulaWithoutPage) {
        // The key loop draws the page when it next starts.
        screen::showFault(st, fault);
        return;
    }
    ed.selectionStart = NO_SELECTION;
    ed.cursorColumn = position - ed.windowStart;
    screen::showFault(st, fault, {&st.line, ed.windowStart});
}

void rewriteFromColumn(ProgramState& st, int column) {
    const EditorState& ed = st.editor;
    console::Screen& s = screenOf(st);
    screen::normalColour(st);
    console::gotoXY(s, column, screen::WORKING_ROW);
    bool highlighted = false;
    int c = column;
    if (!hasSelection(ed)) {
        // Every key typed comes here: without a selection the rest of the text is one run
        // in one colour.
        int first = ed.windowStart + column;
        int last = std::min(ed.windowStart + PAGE_LENGTH, END_SLOT);
        int p = first;
        while (p <= last && st.line.text[p] != END_MARK)
            ++p;
        if (p > first) {
            const char* run = reinterpret_cast<const char*>(&st.line.text[first]);
            console::writeText(s, std::string_view(run, static_cast<std::size_t>(p - first)));
        }
        c += p - first;
    }
    for (; c <= PAGE_LENGTH; ++c) {
        int p = ed.windowStart + c;
        if (p > END_SLOT || st.line.text[p] == END_MARK) break;
        writeWindowCell(st, p, highlighted);
    }
    screen::normalColour(st);
    if (c <= PAGE_LENGTH)
        console::writeText(s, std::string_view(BLANKS.data(), PAGE_LENGTH + 1 - c));
    placeCursor(st);
}

void drawPosition(ProgramState& st, int position) {
    const EditorState& ed = st.editor;
    int column = position - ed.windowStart;
    if (column < 1 || column > PAGE_LENGTH) return;
    console::gotoXY(screenOf(st), column, screen::WORKING_ROW);
    bool highlighted = false;
    screen::normalColour(st);
    if (st.line.text[position] == END_MARK)
        console::writeChar(screenOf(st), ' ');
    else
        writeWindowCell(st, position, highlighted);
    screen::normalColour(st);
    placeCursor(st);
}

namespace {

// The indicator is written at every key, so it is put together from its pieces here rather
// than filled from a text with fields, which costs a measurable part of a cursor move.
void appendRightAligned(std::string& out, int value, int width) {
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    int n = static_cast<int>(end - digits);
    if (n < width) out.append(static_cast<std::size_t>(width - n), ' ');
    out.append(digits, end);
}

} // namespace

void writePageIndicator(ProgramState& st) {
    const EditorState& ed = st.editor;
    int first = ed.windowStart / PAGE_LENGTH + 1;
    // One blank before the indicator, which the widest one takes.
    std::string indicator(1, ' ');
    indicator += text::PAGE_WORD;
    appendRightAligned(indicator, first, text::PAGE_FIELD);
    if (ed.windowStart % PAGE_LENGTH == 0) {
        indicator += text::PAGE_ALIGNED;
    } else {
        indicator += text::PAGE_SPAN;
        appendRightAligned(indicator, first + 1, text::PAGE_FIELD);
        indicator += text::PAGE_COLUMN;
    }
    appendRightAligned(indicator, ed.cursorColumn, text::PAGE_FIELD);
    if (indicator.size() > static_cast<std::size_t>(WIDE_INDICATOR_WIDTH)) indicator.erase(0, 1);
    // A narrower indicator blanks what a wider one left behind.
    indicator.resize(WIDE_INDICATOR_WIDTH, ' ');

    console::Screen& s = screenOf(st);
    int line = s.cursorLine;
    int column = s.cursorColumn;
    screen::normalColour(st);
    console::gotoXY(s, WIDE_INDICATOR_COLUMN, screen::RESULT_LINE);
    console::writeText(s, indicator);
    console::gotoXY(s, column, line);
}

void restorePromptLines(ProgramState& st) {
    screen::showInputHint(st);
    placeCursor(st);
}

void showLimitMessage(ProgramState& st, const screen::Message& message, bool withShortTone) {
    screen::showFault(st, screen::makeFault(message, 0, {{"limit", line::text::LIMIT_SHOWN}}));
    if (withShortTone) screen::shortTone(st);
    placeCursor(st);
}

} // namespace editor
