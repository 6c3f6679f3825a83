// Ctrl+F2: the active file saved, then another one (or, for 0, the previous one) made
// active and shown from the first cell it showed when it was left. A change that does not
// happen leaves the previous file and the list of recent files as they were.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "editor/turns.h"
#include "files/active_file.h"
#include "files/file_command_support.h"
#include "files/file_commands.h"
#include "files/save.h"
#include "screen/turn.h"

#include <algorithm>

namespace files {
namespace {

// What the change alters, to go back to when it does not happen.
struct Before {
    int activeFile;
    int previousFile;
    int earlierFile;
    int saveOption;
    std::array<std::pair<int, int>, RECENT_FILES> recentFiles;
};

void restore(ProgramState& st, const Before& before) {
    FilesState& f = st.files;
    f.activeFile = before.activeFile;
    f.previousFile = before.previousFile;
    f.earlierFile = before.earlierFile;
    f.saveOption = before.saveOption;
    f.recentFiles = before.recentFiles;
    f.pipesKept = true;
}

// The active file is saved first; no file that is not a data file is written over.
bool saveOldFile(ProgramState& st) {
    TargetFile old = readTargetFile(st, st.files.activeFile);
    if (old.status == ReadStatus::Failed || !isDataFileOrReport(st, st.files.activeFile, old))
        return false;
    st.files.pipesKept = true;
    if (saveActiveFile(st, SaveFor::Key) == SaveOutcome::Saved) return true;
    cancelFileCommand(st);
    return false;
}

void runChangeFile(ProgramState& st) {
    FilesState& f = st.files;
    if (!saveOldFile(st)) return;
    const Before before{f.activeFile, f.previousFile, f.earlierFile, f.saveOption, f.recentFiles};
    const int old = f.activeFile;
    f.earlierFile = f.previousFile;
    f.previousFile = old;
    rememberRecentFile(st, old, st.cells.topCell);
    const int fileNumber = f.fileTyped == 0 ? before.previousFile : f.fileTyped;
    f.activeFile = fileNumber;

    // A link that leads to the active file is the active file too.
    if (fileNumber == old ||
        saveTarget(dataFilePath(st, fileNumber)) == saveTarget(dataFilePath(st, old))) {
        restore(st, before);
        reportSameFile(st);
        return;
    }
    TargetFile target = readTargetFile(st, fileNumber);
    if (target.status == ReadStatus::Failed) {
        restore(st, before);
        return;
    }
    if (target.status == ReadStatus::Read && target.lines.count > MAX_FILE_LINES) {
        restore(st, before);
        reportTooFull(st, fileNumber, target.lines.count, Moment::Later,
                      {before.activeFile, before.saveOption});
        return;
    }
    const bool missing = target.status == ReadStatus::Missing;
    if (missing || target.lines.singleEmptyLine) {
        int key = askFileQuestion(st, missing ? text::NOT_OPEN_YET : text::ONLY_EMPTY_CELLS,
                                  text::OPEN_NEW_2, ENTER_ESC, {{"file", fileNumber}});
        if (key != console::code::ENTER) {
            restore(st, before);
            cancelFileCommand(st);
            return;
        }
    }
    // A load that fails leaves the cells as they were: the old file's, just saved.
    if (!loadActiveFile(st, Moment::Later)) {
        restore(st, before);
        cancelFileCommand(st);
        return;
    }
    int top = recentTopCell(st, fileNumber);
    top = std::min(top > 0 ? top : cells::FIRST_CELL, target.lines.count);
    showActiveFileCells(st, top);
}

} // namespace

KeyFlow changeFileKey(ProgramState& st) {
    screen::nameCommandKey(st, "Ctrl+F2");
    editor::keepCursorColumn(st);
    std::optional<int> file =
        askFileNumber(st, text::fillFields(text::CHANGE_FILE_1, {{"highest", HIGHEST_FILE}}),
                      std::string(text::CHANGE_FILE_2.text), 0, HIGHEST_FILE);
    if (file) st.files.fileTyped = *file;
    editor::returnToSavedColumn(st);
    return KeyFlow::Hand;
}

void changeActiveFile(ProgramState& st) {
    runChangeFile(st);
    endFileCommand(st);
}

} // namespace files
