// Where the data lives and which file is active.
#pragma once

#include "extended.h"
#include "files/dir_lock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace files {

constexpr int HIGHEST_FILE = 999;
constexpr int RECENT_FILES = 15;
constexpr const char* SETTINGS_FILE_NAME = "s_mem01.wrk";

// What the start-up found under the settings file's name.
enum class SettingsFound : std::uint8_t {
    Missing, // nothing: the file is written at once
    Read,    // 18 records or more, read
    Faulty,  // too short, unreadable or no regular file: fallbacks, rewritten at the next save
};

struct FilesState {
    std::string dataDirectory; // absolute path of the data directory
    int activeFile = 1;        // file whose cells are in memory
    int previousFile = 1;      // active before the last change
    int earlierFile = 1;       // active before previousFile, to undo a failed change
    int highestFile = HIGHEST_FILE;
    int saveOption = 1; // line format of the active file: 1, 2 or 3
    bool pipesKept = true;
    int newFileSaveOption = 1;
    bool newFilePipesKept = true;
    // (file, topCell), most recent first; file 1 at cell 1 until the settings say otherwise.
    std::array<std::pair<int, int>, RECENT_FILES> recentFiles{{{1, 1}}};
    int autosaveInterval = 15; // minutes, 999 off
    bool autosaveOn = true;
    // Seconds on the console's monotonic clock that the autosave interval counts from.
    Extended lastSaveTime = 0;
    SettingsFound settingsFound = SettingsFound::Missing; // at start-up
    bool fromRecovery = false;     // the cells came from the recovery file, not the data file
    std::string exitMessage;       // why the start-up ended the program, for after the screen
    DirectoryLock* lock = nullptr; // the data directory's lock, owned by main; none in -e
    int copyCount = 0;             // Shift+F2: the cells to copy, its first answer
    int fileTyped = 0;             // Shift+F2, Ctrl+F2: the file number answered
};

// "qrb007.txt" for file 7.
inline std::string dataFileName(int fileNumber) {
    char name[24]; // room for any int, though a file number has three digits
    std::snprintf(name, sizeof name, "qrb%03d.txt", fileNumber);
    return name;
}

} // namespace files
