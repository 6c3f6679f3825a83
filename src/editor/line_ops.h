// Helpers shared by the working-line operations: positions, blanks, moving whole pages,
// padding with blanks, partial redraws and the refusal messages. Not for other subsystems;
// they use working_line.h.
#pragma once

#include "line/line_text.h"
#include "program_state.h"
#include "screen/fault.h"

#include <cstdint>

namespace editor {

constexpr int INDICATOR_COLUMN = 68; // page indicator on line 21
constexpr int INDICATOR_WIDTH = 13;  // up to "page100   :73" and "page99-100:73"
// The window at 7228 spans pages 100 and 101: "page100-101:73" starts one column earlier,
// so that it ends in column 80. The column before the indicator is blank otherwise.
constexpr int WIDE_INDICATOR_COLUMN = INDICATOR_COLUMN - 1;
constexpr int WIDE_INDICATOR_WIDTH = INDICATOR_WIDTH + 1;
constexpr int SECONDS_PER_DAY = 86400;

inline int cursorPosition(const ProgramState& st) {
    return st.editor.windowStart + st.editor.cursorColumn;
}
// The character at p; positions outside 0..7301 read as the end mark.
inline std::uint8_t charAt(const ProgramState& st, int p) { return line::charAt(st.line, p); }
using line::isBlank;
using line::pageOf;
// The window inside the line, checked where it moves (a start of 0 needs no check).
inline bool windowInLine(const EditorState& ed) {
    return ed.windowStart >= 0 && ed.windowStart <= LAST_WINDOW_START;
}
inline bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool isLetter(std::uint8_t c);
inline bool hasSelection(const EditorState& ed) { return ed.selectionStart < END_SLOT; }
inline bool isSelected(const EditorState& ed, int p) {
    return hasSelection(ed) && p >= ed.selectionStart && p <= ed.selectionEnd;
}
// markColumn as used: 1 when it lies outside 1..73.
int effectiveMark(const EditorState& ed);

// Blanks into from..to; a gap between the end mark and `from` is filled too, so the text
// never holds an end mark inside it. endPosition follows.
void fillSpaces(ProgramState& st, int from, int to);
// Selection ends lying in [from, to) move by delta (they follow the text they mark).
void shiftSelection(EditorState& ed, int from, int to, int delta);
// One empty page at formulaEnd: the text from there moves up by 73. The caller has
// checked the room. formulaEnd grows by 73.
void insertEmptyPage(ProgramState& st);
// Removes the empty page before formulaEnd: the text from formulaEnd moves down by 73.
void removePageBeforeFormulaEnd(ProgramState& st);

// Screen: columns `column`..73 of line 25 from the text, blanks after the end mark.
void rewriteFromColumn(ProgramState& st, int column);
// One window position in its colour (selected or not).
void drawPosition(ProgramState& st, int position);
// The screen cursor to cursorColumn on line 25.
void placeCursor(ProgramState& st);
// Input hint on lines 23 and 24, cursor back on line 25.
void restorePromptLines(ProgramState& st);
// A limit message on line 23 (line 24 blank) after the error tone; `withShortTone` adds
// the fixed short tone (typing and Tab).
void showLimitMessage(ProgramState& st, const screen::Message& message, bool withShortTone);
// The text changed through an edit key: ENTER will copy it as a fresh formula.
inline void markTextChanged(ProgramState& st) { st.editor.freshFormula = true; }

} // namespace editor
