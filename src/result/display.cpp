// Placeholder bodies; the result display replaces them.
#include "result/display.h"

namespace result {
void showResult(ProgramState&) {}
void writeResultToCell(ProgramState&, int, int, CellWrite) {}
void repaintWorkingLine(ProgramState&, int) {}
} // namespace result
