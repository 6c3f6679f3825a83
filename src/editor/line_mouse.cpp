// The mouse on the screen: the wheel scrolls the memory screen as the Up and Down keys do,
// a click on a cell's row types the cell's label at the cursor, a click on the working line
// puts the cursor there. A click anywhere else does nothing.
#include "cells/memory_screen.h"
#include "editor/editing_keys.h"
#include "editor/line_ops.h"
#include "editor/working_line.h"
#include "screen/screen.h"

#include <string>

namespace editor {
namespace {

constexpr char LABEL_LETTER = 'm';

KeyFlow wheelStep(ProgramState& st, const console::Key& report) {
    const console::Key arrow = console::extKey(
        report.mouse == console::MouseAction::WheelUp ? console::scan::UP : console::scan::DOWN);
    if (!st.editor.commandKeys) return KeyFlow::Continue;
    // Wherever the arrow has no use (a help page over the memory screen) the wheel is still.
    screen::rememberKey(st, arrow);
    return st.editor.commandKeys(st, arrow).value_or(KeyFlow::Continue);
}

// The label as typed keys, without the repeat guard: "m11" has the same character twice.
void typeLabel(ProgramState& st, int cell) {
    std::string label = LABEL_LETTER + std::to_string(cell);
    restorePromptLines(st);
    for (char ch : label)
        if (!insertCharacter(st, static_cast<std::uint8_t>(ch), Typed::Key)) return;
}

} // namespace

KeyFlow mouseReport(ProgramState& st, const console::Key& report) {
    if (report.mouse != console::MouseAction::Click) return wheelStep(st, report);
    // A click only acts where typing would: at the cursor of the working line.
    if (screenOf(st).cursorLine != screen::WORKING_ROW) return KeyFlow::Continue;
    if (report.line == screen::WORKING_ROW) {
        if (report.column >= 1 && report.column <= PAGE_LENGTH) {
            st.editor.cursorColumn = report.column;
            placeCursor(st);
        }
    } else if (int cell = cells::cellOnScreenLine(st, report.line)) {
        typeLabel(st, cell);
    }
    return KeyFlow::Continue;
}

} // namespace editor
