// What the two option dialogues (Alt+C, Alt+T) share: they run inside the key loop, write
// their questions on lines 23 and 24 and the waiting hint on line 1, and when they end put
// back what the key found.
#pragma once

#include "console/screen.h"
#include "program_state.h"

#include <array>

namespace options {

struct DialogueStart {
    int line = 1; // the cursor when the key was pressed
    int column = 1;
    std::array<console::ScreenCell, console::SCREEN_COLUMNS> firstLine{}; // line 1 as it stood
};

DialogueStart beginDialogue(ProgramState& st);
// No command waits any more: line 1 shows its hint again, or, while a help page is shown,
// the page's own first line, which the waiting hint covered.
void releaseFirstLine(ProgramState& st, const DialogueStart& start);
// The standard prompt lines, and the cursor back where the key found it.
void endDialogue(ProgramState& st, const DialogueStart& start);

} // namespace options
