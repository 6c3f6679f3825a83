/*
 * Checks activeFile before copying it: with highestFile 20, a stored 25 becomes 1 in all three
 * file fields.
 */
#include "files/start_values.h"

#include "files/autosave.h"

namespace files {

void settleStartValues(ProgramState& st) {
    FilesState& f = st.files;
    if (f.activeFile < 1 || f.activeFile > f.highestFile) f.activeFile = 1;
    f.previousFile = f.activeFile;
    f.earlierFile = f.activeFile;
    setAutosaveInterval(st, f.autosaveInterval);
}

} // namespace files
