// The recovery file: when the terminal goes away or the program is told to end while its
// cells hold work that no save has written, they are kept beside the data file
// ("qrb001.txt.save"), never over it, and offered at the next start.
#pragma once

#include "files/atomic_file.h"
#include "program_state.h"

namespace files {

// Writes the cells, when they changed since they were loaded or saved, to the recovery
// file of the active file, safely. Uses no console: the terminal may be gone. True when
// nothing needed keeping or the file was written.
bool keepForRecovery(ProgramState& st, const SystemCalls& calls = realSystemCalls());

// Start-up, while the active file has a recovery file: one whose cells the data file holds
// already is removed without a word; any other is offered, newer or older than the data
// file. ENTER loads the cells from it (the next save writes them into the data file and
// removes it); ESC, or a recovery file that cannot be used (its message acknowledged),
// leaves it for the next start; Del removes it. True when the cells came from it.
bool takeRecoveryAtStart(ProgramState& st);

// After a save of the data file: a recovery file whose cells were taken is done with.
void recoverySaved(ProgramState& st);

} // namespace files
