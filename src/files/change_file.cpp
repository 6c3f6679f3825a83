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
    const int old = f.activeFile;
    const int fileNumber = f.fileTyped == 0 ? f.previousFile : f.fileTyped;
    // The previous file, the list of recent files and the active file change only once the
    // new file is loaded: a change that does not happen leaves them as they were.
    // A link that leads to the active file is the active file too.
    if (fileNumber == old ||
        saveTarget(dataFilePath(st, fileNumber)) == saveTarget(dataFilePath(st, old))) {
        reportSameFile(st);
        return;
    }
    TargetFile target = readTargetFile(st, fileNumber);
    if (target.status == ReadStatus::Failed) return;
    if (target.status == ReadStatus::Read && target.lines.count > MAX_FILE_LINES) {
        reportTooFull(st, fileNumber, target.lines.count, Moment::Later, {old, f.saveOption});
        return;
    }
    // A file in a wrong format is refused before anything changes.
    if (!isDataFileOrReport(st, fileNumber, target)) return;
    const bool missing = target.status == ReadStatus::Missing;
    if (missing || target.lines.singleEmptyLine) {
        int key = askFileQuestion(st, missing ? text::NOT_OPEN_YET : text::ONLY_EMPTY_CELLS,
                                  text::OPEN_NEW_2, ENTER_ESC, {{"file", fileNumber}});
        if (key != console::code::ENTER) {
            cancelFileCommand(st);
            return;
        }
    }
    const int oldOption = f.saveOption;
    f.activeFile = fileNumber;
    // A load that fails leaves the cells as they were: the old file's, just saved.
    if (!loadActiveFile(st, Moment::Later)) {
        f.activeFile = old;
        f.saveOption = oldOption;
        cancelFileCommand(st);
        return;
    }
    f.earlierFile = f.previousFile;
    f.previousFile = old;
    const int oldTop = st.cells.topCell;
    rememberRecentFile(st, old, oldTop);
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
