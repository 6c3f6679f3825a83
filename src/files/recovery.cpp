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
    std::string question = std::string(text::RECOVERY_START) + baseName(recovery) +
                           std::string(text::RECOVERY_MIDDLE) + dataFileName(st.files.activeFile);
    int answer = screen::askQuestion(st, question, text::RECOVERY_CHOICE.text, {"\r\x1b", 2});
    endWait(st);
    if (answer != console::code::ENTER) return false;

    FileRead read = readFileBytes(recovery);
    if (read.status != ReadStatus::Read) {
        bool gone = read.status == ReadStatus::Missing;
        refuseRecovery(st, faultLine(recovery, text::NOT_READ, gone ? text::STEP_OPEN : read.step,
                                     gone ? text::RECOVERY_GONE_REASON : read.reason));
        return false;
    }
    std::variant<LoadedFile, LoadFault> decoded = decodeDataFile(read.bytes);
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
