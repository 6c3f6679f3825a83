/*
 * Builds data file paths from the directory held in the state, reads a file's bytes into memory up
 * to a fixed cap, and prepares names for writing. A read ends as bytes, as a missing file or as a
 * failure with its step and reason, so a caller looks at the status before the bytes. Nothing here
 * judges the contents.
 */
#include "files/data_io.h"

#include "files/atomic_file.h"
#include "files/files_state.h"
#include "files/messages.h"
#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr std::size_t READ_CHUNK = 64 * 1024;
constexpr mode_t NEW_FILE_MODE = 0600;

} // namespace

std::string dataFilePath(const ProgramState& st, int fileNumber) {
    return st.files.dataDirectory + "/" + dataFileName(fileNumber);
}

std::string activeFilePath(const ProgramState& st) { return dataFilePath(st, st.files.activeFile); }

std::string activeRecoveryPath(const ProgramState& st) {
    return recoveryFileName(activeFilePath(st));
}

FileRead readFileBytes(const std::string& path) {
    FileRead result;
    OpenFailure why = OpenFailure::None;
    ReadableFile file = openRegularFile(path, why);
    if (!file.isOpen()) {
        if (why == OpenFailure::Missing) {
            result.status = ReadStatus::Missing;
            return result;
        }
        result.status = ReadStatus::Failed;
        result.step = std::string(text::STEP_OPEN);
        result.reason = why == OpenFailure::NotRegular ? std::string(text::NOT_REGULAR_REASON)
                                                       : std::strerror(errno);
        return result;
    }
    // Each round grows the buffer, reads into the new part and trims it to what arrived. A file of
    // 100000 bytes takes a full round of 65536 and a short one of 34464, which ends the loop; one
    // of exactly 65536 needs a second round that reads 0.
    while (result.bytes.size() < MAX_READ_BYTES) {
        std::size_t at = result.bytes.size();
        std::size_t want = std::min(READ_CHUNK, MAX_READ_BYTES - at);
        result.bytes.resize(at + want);
        ssize_t n = file.readUpTo(result.bytes.data() + at, want);
        if (n < 0) {
            result.status = ReadStatus::Failed;
            result.step = std::string(text::STEP_READ);
            result.reason = std::strerror(errno);
            // Bytes of earlier rounds are dropped, so a failed read cannot pass for a shorter
            // file.
            result.bytes.clear();
            return result;
        }
        result.bytes.resize(at + static_cast<std::size_t>(n));
        if (static_cast<std::size_t>(n) < want) break;
    }
    result.status = ReadStatus::Read;
    return result;
}

std::string saveTarget(const std::string& path) {
    struct stat link {};
    // lstat looks at the link itself; stat would follow it and never report a link.
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    // A link to nothing is replaced like a missing file.
    if (!realpath(path.c_str(), resolved)) return path;
    return resolved;
}

std::string createEmptyFile(const std::string& path) {
    // With O_EXCL an existing file is never opened or changed: it gives EEXIST, which counts as
    // success.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) return errno == EEXIST ? std::string() : std::strerror(errno);
    close(fd);
    return {};
}

} // namespace files
