// Replacing a file so that it is never lost: the new bytes go into a temporary file of the
// same directory, which is synced and then renamed over the target. Until the rename the
// target is untouched; after it the target holds the whole new content. A crash at any
// moment leaves the old or the new file, never a mixture (at worst a stray temporary
// file named ".<target>.<pid>.<n>.tmp").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

namespace files {

// The system calls a save makes, replaceable so that tests can fail each one in turn.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};
const SystemCalls& realSystemCalls();

enum class SaveStep { Create, Write, Sync, Close, Rename, SyncDirectory };
const char* saveStepName(SaveStep step); // "create", "write", ... for messages

struct SaveFailure {
    SaveStep step;
    int error = 0;         // errno of the failed call
    std::string reason;    // the system's text for it
    bool replaced = false; // only SyncDirectory: the target already holds the new bytes
};

// Writes `bytes` as the whole content of `path`. Nothing when it worked; otherwise the
// step that failed, with the temporary file removed and (except after the rename) the
// target as it was. A file replaced keeps its mode, and its owner where that may be set;
// a new one has mode 0600.
std::optional<SaveFailure> replaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                       const SystemCalls& calls = realSystemCalls());

// Removes the temporary files that saves of `directory`'s own files (the data files, their
// recovery files, the settings file) left behind when the program was killed in the middle
// of one. Only for the program that holds the directory's lock: then no save of another is
// under way. Gives the number removed.
int removeStrayTemporaries(const std::string& directory);

// "qrb001.txt.save" beside "qrb001.txt" (a path gives a path).
constexpr const char* RECOVERY_SUFFIX = ".save";
std::string recoveryFileName(const std::string& dataFile);
// The recovery file exists and the data file is missing (or cannot be looked at) or was
// last modified before it, modification times compared to the nanosecond.
bool recoveryIsNewer(const std::string& dataPath, const std::string& recoveryPath);

} // namespace files
