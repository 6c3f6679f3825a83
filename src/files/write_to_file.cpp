// Shift+F2: a run of cells from the first one shown written into another data file,
// appended after a separator line or rewriting a new or empty file, and either file active
// afterwards. When the new file becomes active the old one is saved first, as Ctrl+F2
// saves it, so no cell typed since the last save is lost with the change.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "editor/turns.h"
#include "files/active_file.h"
#include "files/file_command_support.h"
#include "files/file_commands.h"
#include "files/save.h"
#include "screen/turn.h"

#include <algorithm>
#include <variant>

namespace files {
namespace {

int firstCellShown(const ProgramState& st) {
    return std::clamp(st.cells.topCell, cells::FIRST_CELL, cells::CELL_COUNT);
}

// What the target's format keeps of the cells; nothing when it keeps everything that
// matters and no question is asked.
const text::Message* formatWarning(int option, bool pipesKept, bool anyProtected) {
    if (option == OPTION_MARKS) return pipesKept ? &text::COPY_ALL_KEPT : &text::COPY_PIPES_DELETED;
    if (anyProtected)
        return pipesKept ? &text::COPY_SIGNS_DELETED : &text::COPY_SIGNS_AND_PIPES_DELETED;
    if (option == OPTION_NUMBERS) return pipesKept ? nullptr : &text::COPY_NOTHING_TO_SAY;
    return pipesKept ? &text::COPY_NUMBERS_DELETED : &text::COPY_NUMBERS_AND_PIPES_DELETED;
}

// The questions about the target's room and which file stays active. False when ESC
// cancelled the command.
struct Plan {
    bool oldStaysActive = true;
    int saveOption = OPTION_MARKS;
    bool rewrite = true;
};
bool askAboutTarget(ProgramState& st, const TargetFile& target, int fileNumber, int count,
                    Plan& plan) {
    const FilesState& f = st.files;
    const bool exists = target.status == ReadStatus::Read;
    bool askWhich = true;
    if (exists) {
        const int lines = target.lines.count;
        // The lines that stay ahead of the copied cells: none when the file is rewritten.
        const int kept = plan.rewrite ? 0 : lines + 1;
        const int overflow = count + kept - MAX_FILE_LINES;
        int key = 0;
        if (overflow > 0) {
            key = askFileQuestion(st, text::COPY_OVERFLOW_1, text::COPY_OVERFLOW_2, ENTER_ESC,
                                  {{"target", fileNumber},
                                   {"lines", lines},
                                   {"old", f.activeFile},
                                   {"last", firstCellShown(st) + count - overflow - 1}});
            askWhich = false; // only what fits is copied, and the old file stays active
        } else if (plan.rewrite) {
            key =
                askFileQuestion(st, text::COPY_INTO_EMPTY, text::COPY_ROOM_2, ENTER_ESC,
                                {{"target", fileNumber}, {"old", f.activeFile}, {"count", count}});
        } else {
            key = askFileQuestion(st, text::COPY_ROOM, text::COPY_ROOM_2, ENTER_ESC,
                                  {{"target", fileNumber},
                                   {"lines", lines},
                                   {"old", f.activeFile},
                                   {"count", count}});
        }
        if (key != console::code::ENTER) return false;
    }
    if (askWhich) {
        int key = askFileQuestion(st, text::WHICH_ACTIVE_1, text::WHICH_ACTIVE_2, ENTER_SPACE_ESC);
        if (key == console::code::ESC) return false;
        plan.oldStaysActive = key == console::code::ENTER;
    }
    return true;
}

// The target's save option: its own when the cells are appended, the new files' otherwise.
int targetOption(const ProgramState& st, const TargetFile& target, bool rewrite) {
    if (rewrite) return st.files.newFileSaveOption;
    std::variant<int, LoadFault> option = detectSaveOption(target.bytes);
    return std::holds_alternative<int>(option) ? std::get<int>(option) : OPTION_MARKS;
}

// The new file becomes the active one: loaded, shown from its first cell, and the old one
// remembered as the previous file for Ctrl+F2's 0.
void takeNewFile(ProgramState& st, int fileNumber) {
    FilesState& f = st.files;
    const int old = f.activeFile;
    const int oldTop = st.cells.topCell;
    f.activeFile = fileNumber;
    if (!loadActiveFile(st, Moment::Later)) {
        f.activeFile = old;
        return;
    }
    f.earlierFile = f.previousFile;
    f.previousFile = old;
    rememberRecentFile(st, old, oldTop);
    showActiveFileCells(st, cells::FIRST_CELL);
}

// The command after its answers; the ending is the caller's.
void runWriteToFile(ProgramState& st) {
    FilesState& f = st.files;
    const int fileNumber = f.fileTyped;
    // A link that leads to the active file is the active file too.
    if (fileNumber == f.activeFile ||
        saveTarget(dataFilePath(st, fileNumber)) == saveTarget(activeFilePath(st))) {
        reportSameFile(st);
        return;
    }
    const cells::CellScan scan = cells::scanCells(st);
    // At least the first cell shown goes, as a save writes at least one line.
    const int count = std::clamp(scan.lastFilledCell - firstCellShown(st) + 1, 1, f.copyCount);

    TargetFile target = readTargetFile(st, fileNumber);
    if (target.status == ReadStatus::Failed) return;
    Plan plan;
    plan.rewrite = target.status == ReadStatus::Missing || target.lines.singleEmptyLine;
    if (target.status == ReadStatus::Read) {
        if (target.lines.count > COPY_FULL_LINES) {
            reportTooFull(st, fileNumber, target.lines.count, Moment::Later,
                          {f.activeFile, f.saveOption});
            return;
        }
        if (!isDataFileOrReport(st, fileNumber, target)) return;
    }
    if (!askAboutTarget(st, target, fileNumber, count, plan)) {
        cancelFileCommand(st);
        return;
    }
    plan.saveOption = targetOption(st, target, plan.rewrite);
    const bool pipesKept = f.newFilePipesKept;
    if (const text::Message* warning =
            formatWarning(plan.saveOption, pipesKept, scan.anyProtectedCell)) {
        if (askFileQuestion(st, *warning, text::COPY_AGREE, ENTER_ESC) != console::code::ENTER) {
            cancelFileCommand(st);
            return;
        }
    }
    if (!plan.oldStaysActive && saveActiveFile(st, SaveFor::Key) != SaveOutcome::Saved) {
        cancelFileCommand(st);
        return;
    }

    WriteRequest request;
    request.mode = plan.rewrite ? WriteMode::CopyRewrite : WriteMode::CopyAppend;
    request.saveOption = plan.saveOption;
    request.pipesKept = pipesKept;
    request.topCell = firstCellShown(st);
    request.count = count;
    request.existing = target.bytes;
    EncodedFile encoded = encodeDataFile(st.cells.rows, request);
    if (replaceDataFile(st, saveTarget(dataFilePath(st, fileNumber)), encoded.bytes) !=
        SaveOutcome::Saved) {
        cancelFileCommand(st);
        return;
    }
    f.pipesKept = true;
    if (!plan.oldStaysActive) takeNewFile(st, fileNumber);
    saveSettings(st);
}

} // namespace

KeyFlow writeToFileKey(ProgramState& st) {
    screen::nameCommandKey(st, "Shift+F2");
    editor::keepCursorColumn(st);
    const int top = firstCellShown(st);
    const int most = cells::CELL_COUNT - top + 1;
    std::optional<int> count = askFileNumber(
        st, text::fillFields(text::COPY_CELLS_1, {{"top", top}}),
        text::fillFields(text::COPY_CELLS_2, {{"most", most}}), cells::FIRST_CELL, most);
    std::optional<int> file;
    if (count)
        file = askFileNumber(st, "", text::fillFields(text::COPY_FILE, {{"highest", HIGHEST_FILE}}),
                             1, HIGHEST_FILE);
    if (count && file) {
        st.files.copyCount = *count;
        st.files.fileTyped = *file;
    }
    editor::returnToSavedColumn(st);
    return KeyFlow::Hand;
}

void writeToFile(ProgramState& st) {
    runWriteToFile(st);
    endFileCommand(st);
}

} // namespace files
