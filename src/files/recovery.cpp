#include "files/recovery.h"

#include "cells/cell_store.h"
#include "console/keys.h"
#include "files/active_file.h"
#include "files/data_file.h"
#include "files/data_io.h"
#include "files/messages.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <unistd.h>
#include <variant>

namespace files {
namespace {

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void endWait(ProgramState& st) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

// A recovery file that cannot be used: its fault, then the data file is loaded instead.
void refuseRecovery(ProgramState& st, const std::string& first) {
    screen::showCommandErrorAndWait(st, first, text::RECOVERY_UNUSED.text);
    endWait(st);
}

// The recovery file's cells are those the data file holds, read the same way.
bool sameCells(const std::vector<std::uint8_t>& kept, const std::string& dataPath) {
    FileRead data = readFileBytes(dataPath);
    if (data.status != ReadStatus::Read) return false;
    std::variant<LoadedFile, LoadFault> ours = decodeDataFile(kept);
    std::variant<LoadedFile, LoadFault> theirs = decodeDataFile(data.bytes);
    const LoadedFile* a = std::get_if<LoadedFile>(&ours);
    const LoadedFile* b = std::get_if<LoadedFile>(&theirs);
    if (!a || !b) return false;
    for (int c = 1; c <= cells::CELL_COUNT; ++c)
        if (a->rows[c] != b->rows[c]) return false;
    return true;
}

// ENTER takes the cells, ESC leaves the file for the next start, Del drops it.
enum class Offer { Take, Later, Drop };
Offer askAboutRecovery(ProgramState& st, const std::string& question) {
    screen::showMessage(st, question, text::RECOVERY_CHOICE.text);
    for (;;) {
        screen::waitCommandKey(st);
        std::uint8_t c = st.screen.lastCode;
        if (c == console::code::ENTER) return Offer::Take;
        if (c == console::code::ESC) return Offer::Later;
        if (c == 0 && st.screen.lastScan == console::scan::DELETE) return Offer::Drop;
    }
}

} // namespace

bool keepForRecovery(ProgramState& st, const SystemCalls& calls) {
    if (!st.cells.dirty || st.files.dataDirectory.empty()) return true;
    // Option 1 keeps every prohibition sign; the next save of the data file detects the
    // data file's own option again.
    WriteRequest request;
    request.saveOption = OPTION_MARKS;
    request.pipesKept = true;
    request.lastFilledCell = cells::scanCells(st).lastFilledCell;
    EncodedFile encoded = encodeDataFile(st.cells.rows, request);
    // A directory that could not be synced after the rename still has the file.
    std::optional<SaveFailure> failed = replaceFile(activeRecoveryPath(st), encoded.bytes, calls);
    return !failed || failed->replaced;
}

bool takeRecoveryAtStart(ProgramState& st) {
    const std::string recovery = activeRecoveryPath(st);
    const std::string data = activeFilePath(st);
    FileRead kept = readFileBytes(recovery);
    if (kept.status == ReadStatus::Missing) return false;
    // Left by a kill between a save and the removal: nothing in it that the data file lacks.
    if (kept.status == ReadStatus::Read && sameCells(kept.bytes, data)) {
        unlink(recovery.c_str());
        return false;
    }
    std::string question =
        std::string(text::RECOVERY_START) + baseName(recovery) +
        std::string(recoveryIsNewer(data, recovery) ? text::RECOVERY_MIDDLE
                                                    : text::RECOVERY_MIDDLE_OLDER) +
        dataFileName(st.files.activeFile);
    Offer answer = askAboutRecovery(st, question);
    endWait(st);
    if (answer == Offer::Drop) unlink(recovery.c_str());
    if (answer != Offer::Take) return false;

    if (kept.status != ReadStatus::Read) {
        refuseRecovery(st, faultLine(recovery, text::NOT_READ, kept.step, kept.reason));
        return false;
    }
    std::variant<LoadedFile, LoadFault> decoded = decodeDataFile(kept.bytes);
    if (const LoadFault* fault = std::get_if<LoadFault>(&decoded)) {
        std::string first =
            std::string(text::FILE_FAULT_START) + baseName(recovery) +
            (fault->kind == LoadFault::Kind::TooManyLines
                 ? std::string(text::TOO_MANY_LINES_FAULT.text)
                 : text::fillFields(text::BAD_FORMAT_FAULT, {{"line", fault->line}}));
        refuseRecovery(st, first);
        return false;
    }
    cells::replaceCells(st, std::get<LoadedFile>(decoded).rows);
    // They are not in the data file yet: a closed terminal now must keep them again.
    cells::markCellsChanged(st);
    st.files.saveOption = OPTION_MARKS;
    st.files.pipesKept = true;
    st.files.fromRecovery = true;
    return true;
}

void recoverySaved(ProgramState& st) {
    if (!st.files.fromRecovery) return;
    st.files.fromRecovery = false;
    unlink(activeRecoveryPath(st).c_str());
}

} // namespace files
