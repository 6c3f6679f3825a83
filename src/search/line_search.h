// The searches in the working line: Alt+F7 shows each occurrence of the sample to the right
// of the cursor in turn; Ctrl+F7 shows a page.
#pragma once

#include "program_state.h"

namespace search {

void searchLine(ProgramState& st); // Alt+F7
void showPage(ProgramState& st);   // Ctrl+F7

} // namespace search
