#include "files/start_values.h"

namespace files {

void settleStartValues(ProgramState& st, Extended now) {
    FilesState& f = st.files;
    f.lastSaveTime = now;
    if (f.activeFile < 1 || f.activeFile > f.highestFile) f.activeFile = 1;
    f.previousFile = f.activeFile;
    f.earlierFile = f.activeFile;
    f.autosaveOn = f.autosaveInterval != 999;
}

} // namespace files
