/*
 * Redraws the whole screen after a colour change: the parts the program can draw again are drawn
 * anew, while the text below the memory screen is copied back from a snapshot and recoloured from
 * the previous scheme.
 */
#include "control/screen_redraw.h"

#include "cells/memory_screen.h"
#include "editor/working_line.h"
#include "options/colours.h"
#include "options/status_line.h"
#include "screen/screen.h"

#include <array>

namespace control {
namespace {

// The memory screen ends with its closing rule two lines below the ruler.
constexpr int HISTORY_BELOW_RULER = 3;

} // namespace

void redrawScreen(ProgramState& st, int previousScheme) {
    console::Screen& s = screenOf(st);
    const int line = s.cursorLine;
    const int column = s.cursorColumn;
    const int kept =
        help::pageShown(st.help) ? screen::HINT_LINE : st.cells.rulerLine + HISTORY_BELOW_RULER;
    std::array<std::array<console::ScreenCell, console::SCREEN_COLUMNS>, console::SCREEN_LINES>
        before = s.cells;
    screen::normalColour(st);
    console::clearScreen(s);
    if (!help::pageShown(st.help)) cells::drawMemoryScreen(st);
    for (int l = kept; l <= screen::FORMULA_LINE; ++l)
        s.cells[l - 1] = before[l - 1];
    options::recolourLines(st, kept, screen::FORMULA_LINE, previousScheme);
    screen::drawHintLine(st);
    options::drawStatusLine(st);
    editor::writePageIndicator(st);
    screen::showInputHint(st);
    editor::redrawWindow(st);
    // Comes last, because the drawing before it may move the cursor.
    console::gotoXY(s, column, line);
}

} // namespace control
