// Placeholder bodies; the working-line operations replace them.
#include "editor/working_line.h"

namespace editor {
int pageOf(int position) { return position >= 1 && position <= LINE_LENGTH ? (position - 1) / PAGE_LENGTH + 1 : PAGE_COUNT; }
void recomputeEndPosition(ProgramState&) {}
void normaliseLine(ProgramState&) {}
void emptyWorkingLine(ProgramState& st) { st.editor.text.fill(0); st.editor.windowStart = 0; st.editor.endPosition = 1; }
void locateFormula(ProgramState&) {}
void redrawWindow(ProgramState&) {}
void writePageIndicator(ProgramState&) {}
int usedLengthOfWindow(const ProgramState&) { return 0; }
void insertCharacter(ProgramState&, std::uint8_t, bool) {}
void cursorLeft(ProgramState&) {}
void cursorRight(ProgramState&) {}
void cursorHome(ProgramState&) {}
void cursorEnd(ProgramState&) {}
void cursorToMark(ProgramState&) {}
void cursorToWindowEnd(ProgramState&) {}
void pageUp(ProgramState&) {}
void pageDown(ProgramState&) {}
void windowToStart(ProgramState&) {}
void windowToEnd(ProgramState&) {}
void alignWindow(ProgramState&) {}
void moveToNextPage(ProgramState&) {}
void deleteAtCursor(ProgramState&) {}
void deleteBeforeCursor(ProgramState&) {}
void deleteWindow(ProgramState&, bool) {}
void setMark(ProgramState&) {}
void selectRight(ProgramState&) {}
void selectLeft(ProgramState&) {}
void cancelSelection(ProgramState&) {}
void clearWorkingLine(ProgramState&) {}
} // namespace editor
