// The active file: its cells loaded into the store, the start-up checks of a file that may
// have been edited by hand, and the messages that the file commands share.
#pragma once

#include "files/data_file.h"
#include "program_state.h"

#include <string>

namespace files {

// Where a load error or the too-full message comes: at start-up the program ends after
// ESC; later the command that asked is cancelled.
enum class Moment { AtStart, Later };

// Reads the active file into the cells; a missing file is made empty, with option 1 and
// empty cells. False when the file cannot be read or is not in the format: its message
// has been shown and acknowledged with ESC, and neither the cells nor the file changed.
bool loadActiveFile(ProgramState& st, Moment moment);

// Start-up, once the settings are read and the active file settled: the recovery file's
// offer, the too-full check and the load, then the settings file when there was none.
// False when the program must end (its message has been acknowledged, nothing written;
// st.files.exitMessage says why for the terminal left behind). Nothing at all without a
// data directory.
bool startActiveFile(ProgramState& st);

// The file typed is the active one: the command is cancelled after ESC.
void reportSameFile(ProgramState& st);
// A file of `lines` lines (more than 498) may not be used. At start-up the program ends
// after ESC; later the command is cancelled and `activeFile` and `saveOption` go back to
// the values given.
struct FileBefore {
    int activeFile = 1;
    int saveOption = OPTION_MARKS;
};
void reportTooFull(ProgramState& st, int fileNumber, int lines, Moment moment,
                   FileBefore before = {});

// The non-interactive mode: the cells of file `fileNumber`, read and never written; a
// missing file gives empty cells. False with `error` (the path and its fault) otherwise.
bool readCellsOnly(ProgramState& st, int fileNumber, std::string& error);

// Line 23 of the load error for file `fileNumber`, also for a file that a command would
// write into and could not read as a data file.
std::string loadFaultLine(int fileNumber, const LoadFault& fault);

// Shared with the save and the recovery: "qrb001.txt" and the step and reason of a fault
// on line 23, shortened to fit.
std::string faultLine(std::string_view name, std::string_view what, std::string_view step,
                      std::string_view reason);

} // namespace files
