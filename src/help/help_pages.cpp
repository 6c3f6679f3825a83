/*
 * Draws a help page over the first twenty screen lines and takes it away again. showPage settles
 * the page number, keeps the cursor place if no page was up yet, draws, and only then records the
 * page in the help state. redrawPage repeats the drawing from that record, and leaveHelp clears
 * the flag before it has the memory screen drawn. The text of each line comes from pageLine, which
 * writes the present values into the stored text and, on the options page, adds a mark.
 */
#include "help/help_pages.h"

#include "cells/cell_state.h"
#include "cells/memory_screen.h"
#include "eval/eval_state.h"
#include "help/messages.h"
#include "help/page_texts.h"
#include "line/line_state.h"
#include "options/help_marks.h"
#include "screen/screen.h"
#include "screen/text_fill.h"

#include <string_view>

namespace help {
namespace {

constexpr int SCREEN_WIDTH = 80;

std::string filled(const ProgramState& st, std::string_view text) {
    const result::ResultState& r = st.result;
    const bool afterPoint = r.digitMode == result::DigitMode::AfterPoint;
    return screen::fillText(
        text, {{"file", st.files.activeFile},
               {"highest", st.files.highestFile},
               {"rows", cells::VISIBLE_CELLS},
               {"pages", line::PAGE_COUNT},
               {"width", line::PAGE_LENGTH},
               {"terms", eval::TERM_LIMIT_SHOWN},
               {"cellsplus", cells::AUX_CELL},
               {"cells", cells::CELL_COUNT},
               {"count", r.digitCount},
               {"mode", afterPoint ? text::DIGITS_AFTER_POINT : text::SIGNIFICANT_DIGITS},
               {"spaces", r.digitGroups ? text::WITH_SPACES : text::WITHOUT_SPACES}});
}

const MarkRow* markRowAt(int page, int line) {
    if (page != OPTIONS_PAGE) return nullptr;
    for (const MarkRow& row : markRows())
        if (row.line == line) return &row;
    return nullptr;
}

std::string markRowLine(const ProgramState& st, const MarkRow& row) {
    std::string text = filled(st, row.text);
    // Padding goes in front, so the mark begins in MARK_COLUMN; a text wider than MARK_TEXT_WIDTH
    // is not cut and would push its mark to the right.
    if (text.size() < MARK_TEXT_WIDTH) text.insert(0, MARK_TEXT_WIDTH - text.size(), ' ');
    text += options::optionMark(st, row.line);
    text += ' ';
    return text;
}

void drawPage(ProgramState& st, int page) {
    console::Screen& s = screenOf(st);
    const int column = s.cursorColumn;
    const int lineNow = s.cursorLine;
    screen::normalColour(st);
    for (int n = 1; n <= PAGE_LINES; ++n) {
        console::gotoXY(s, 1, n);
        // Texts may be shorter than the screen is wide, so the line is blanked first; otherwise
        // the end of what stood there would show behind them.
        console::writeText(s, std::string(SCREEN_WIDTH, ' '));
        console::gotoXY(s, 1, n);
        console::writeText(s, pageLine(st, page, n));
    }
    console::gotoXY(s, column, lineNow);
}

} // namespace

std::string pageLine(const ProgramState& st, int page, int line) {
    // Mark rows are tried first, because the page's own table holds nullptr on their lines and
    // they would come out blank.
    if (const MarkRow* row = markRowAt(page, line)) return markRowLine(st, *row);
    const char* text = pageText(page).lines[line - 1];
    return text ? filled(st, text) : std::string();
}

void showPage(ProgramState& st, int page) {
    if (page == 0) page = PAGE_COUNT;
    if (page == PAGE_COUNT + 1) page = FIRST_PAGE;
    if (page < FIRST_PAGE || page > PAGE_COUNT) return;
    HelpState& h = st.help;
    // Kept only when no page is up: paging on would otherwise replace the place with wherever the
    // cursor stands during reading.
    if (!h.shown) {
        const console::Screen& s = screenOf(st);
        h.savedColumn = s.cursorColumn;
        h.savedLine = s.cursorLine;
    }
    drawPage(st, page);
    h.page = page;
    h.shown = true;
}

void redrawPage(ProgramState& st) {
    if (st.help.shown) drawPage(st, st.help.page);
}

void leaveHelp(ProgramState& st) {
    HelpState& h = st.help;
    h.lastPage = h.page;
    h.shown = false;
    console::Screen& s = screenOf(st);
    // Read before the memory screen is drawn, since the choice below needs the place the user
    // left.
    const int column = s.cursorColumn;
    const int lineNow = s.cursorLine;
    cells::drawMemoryScreen(st);
    // On line 25 the cursor keeps the place the user gave it while reading, which is the
    // editor's; elsewhere it goes back to where the first page found it.
    if (lineNow == screen::WORKING_ROW)
        console::gotoXY(s, column, lineNow);
    else
        console::gotoXY(s, h.savedColumn, h.savedLine);
}

} // namespace help
