// Saving the active file (F2, Alt+X, the autosave): its format detected from the file as
// it is now, the protection warning, the data file and then the settings file replaced
// safely. A save that fails leaves both files as they were, says which file and why, and
// keeps the cells in memory.
#pragma once

#include "files/atomic_file.h"
#include "program_state.h"

#include <cstdint>
#include <span>
#include <string>

namespace files {

enum class SaveFor { Key, Exit, Autosave };
enum class SaveOutcome {
    Saved,
    Cancelled,    // ESC at a warning: nothing written
    Failed,       // a file could not be read or written; its message was acknowledged
    LeaveUnsaved, // Alt+X: the user pressed Alt+X again at the failure message
};
SaveOutcome saveActiveFile(ProgramState& st, SaveFor why,
                           const SystemCalls& calls = realSystemCalls());

// Alt+F2 with a new save option for the active file: the same save in `saveOption`
// instead of the format the file has now.
SaveOutcome saveActiveFileAs(ProgramState& st, int saveOption,
                             const SystemCalls& calls = realSystemCalls());

// Shift+F2's target file `target` (a link already resolved with saveTarget) replaced as a
// save replaces the active file: the directory's lock checked first, a failure's message
// acknowledged (Failed), a replace whose directory could not be synced told as saved but
// not synced (Saved).
SaveOutcome replaceDataFile(ProgramState& st, const std::string& target,
                            std::span<const std::uint8_t> bytes,
                            const SystemCalls& calls = realSystemCalls());
// The settings file alone, with the same messages as after a save (Shift+F2's end).
SaveOutcome saveSettings(ProgramState& st, const SystemCalls& calls = realSystemCalls());

// F2 in the key loop: the save, then its confirmation on line 23 and the cursor back in
// its column of line 25. A save cancelled or failed cancels nothing else.
void saveAndConfirm(ProgramState& st, const SystemCalls& calls = realSystemCalls());

// Alt+X: the save; whether the program ends. Staying cancels the exit (commandCancelled).
enum class ExitChoice { Leave, Stay, LeaveUnsaved };
ExitChoice exitSave(ProgramState& st, const SystemCalls& calls = realSystemCalls());

} // namespace files
