// Keys whose commands belong to other subsystems. Each hook is the one place where its
// subsystem plugs into the key loop; until then a command key hands its name to the main
// loop (runState Performed, so the turn does nothing) and the in-place keys do nothing.
#pragma once

#include "editor/key_table.h"

namespace editor {

// Help pages.
KeyFlow showFirstHelpPage(ProgramState& st, const CommandKey& key); // F1, help not shown
KeyFlow leaveHelp(ProgramState& st, const CommandKey& key);         // F1, Ctrl+F1, help shown
KeyFlow previousHelpPage(ProgramState& st, const CommandKey& key);  // Shift+F1
KeyFlow nextHelpPage(ProgramState& st, const CommandKey& key);      // Alt+F1
KeyFlow showLastHelpPage(ProgramState& st, const CommandKey& key);  // Ctrl+F1, help not shown

// Files.
KeyFlow saveActiveFileKey(ProgramState& st, const CommandKey& key); // F2
KeyFlow startFileCommand(ProgramState& st, const CommandKey& key);  // Shift+F2, Ctrl+F2
KeyFlow autosaveDialogue(ProgramState& st, const CommandKey& key);  // Alt+F2

// Memory screen and cells.
KeyFlow startMemoryScreenCommand(ProgramState& st,
                                 const CommandKey& key); // F3 family, Up, Down, Ctrl+C
KeyFlow startCellToFormulaCommand(ProgramState& st, const CommandKey& key); // F4 family
KeyFlow startFormulaToCellCommand(ProgramState& st, const CommandKey& key); // F5 family
KeyFlow startShiftCommand(ProgramState& st, const CommandKey& key);         // F8 family
// An Alt+F4 shift waiting to go on: true when it was started again.
bool resumeWaitingShift(ProgramState& st);

// Searches and cycles.
KeyFlow startSearchCommand(ProgramState& st, const CommandKey& key); // F7 family
KeyFlow startCycleCommand(ProgramState& st, const CommandKey& key);  // F9 family, no cycle
KeyFlow stopCycle(ProgramState& st, const CommandKey& key);          // F9 while a cycle runs

// Options.
KeyFlow angleUnitOption(ProgramState& st, const CommandKey& key);        // Alt+R
KeyFlow resultKeepingOption(ProgramState& st, const CommandKey& key);    // Alt+N
KeyFlow resultFormatDialogue(ProgramState& st, const CommandKey& key);   // Alt+D
KeyFlow searchSeparationOption(ProgramState& st, const CommandKey& key); // Alt+S, help shown
KeyFlow screenColourOption(ProgramState& st, const CommandKey& key);     // Alt+C
KeyFlow toneAndGuardOption(ProgramState& st, const CommandKey& key);     // Alt+T

} // namespace editor
