#include "files/atomic_file.h"

#include "files/files_state.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr mode_t NEW_FILE_MODE = 0600;
constexpr mode_t FILE_MODE_BITS = 07777; // permissions with the set-id and sticky bits
constexpr int NAME_ATTEMPTS = 100;       // temporary names tried before giving up

SaveFailure failure(SaveStep step, int error, bool replaced = false) {
    return SaveFailure{step, error, std::strerror(error), replaced};
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return dir + "." + base + "." + std::to_string(getpid()) + "." +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

std::optional<SaveFailure> writeAll(int fd, std::span<const std::uint8_t> bytes,
                                    const SystemCalls& calls) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure(SaveStep::Write, errno);
        }
        // Nothing written for a non-empty request would repeat for ever.
        if (n == 0 || static_cast<std::size_t>(n) > bytes.size() - done)
            return failure(SaveStep::Write, EIO);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

int syncRetrying(int fd, const SystemCalls& calls) {
    int rc;
    do
        rc = calls.fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// The file that the temporary one replaces keeps its mode, and its owner and group as far
// as this program may give them: a user's 0644 file stays readable by others, a shared
// one stays the group's. Only a regular file is looked at; a new file stays 0600. A mode or
// owner that cannot be set leaves the temporary file as it was made, which is no reason
// not to save.
void keepModeAndOwner(const std::string& path, int fd) {
    struct stat old {};
    if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
    struct stat made {};
    if (fstat(fd, &made) != 0) return;
    bool sameOwner = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && fchown(fd, old.st_uid, old.st_gid) != 0 && made.st_gid != old.st_gid) {
        // Not allowed to give the file away: the group may still be one of the saver's.
        if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        }
    }
    // After the owner, whose change may clear the set-id bits.
    if (fchmod(fd, old.st_mode & FILE_MODE_BITS) != 0) {
    }
}

// Takes ".<digits>" off the end of `name`; false when it does not end so.
bool dropNumber(std::string_view& name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
    for (char c : name.substr(dot + 1))
        if (c < '0' || c > '9') return false;
    name = name.substr(0, dot);
    return true;
}

// What temporaryName makes of the files a data directory holds, and nothing else: a file
// the user keeps there under a name of that shape but another base is left alone.
bool isOwnTemporary(std::string_view name) {
    constexpr std::string_view SUFFIX = ".tmp";
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(SUFFIX)) return false;
    name = name.substr(1, name.size() - 1 - SUFFIX.size());
    if (!dropNumber(name) || !dropNumber(name)) return false; // the counter, then the pid
    if (name == SETTINGS_FILE_NAME) return true;
    if (name.ends_with(RECOVERY_SUFFIX))
        name.remove_suffix(std::string_view(RECOVERY_SUFFIX).size());
    // A data file's name is the one dataFileName gives its number ("qrb007.txt").
    constexpr std::size_t NUMBER_AT = 3, NUMBER_DIGITS = 3;
    if (name.size() < NUMBER_AT + NUMBER_DIGITS) return false;
    int number = 0;
    for (char c : name.substr(NUMBER_AT, NUMBER_DIGITS)) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return name == dataFileName(number);
}

} // namespace

int removeStrayTemporaries(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        if (!isOwnTemporary(entry->d_name)) continue;
        struct stat info {};
        // Only plain files: a link of that name is the user's, and so is what it points to.
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (unlinkat(dirfd(dir), entry->d_name, 0) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}

const SystemCalls& realSystemCalls() {
    static const SystemCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
    return calls;
}

const char* saveStepName(SaveStep step) {
    switch (step) {
    case SaveStep::Create:
        return "create";
    case SaveStep::Write:
        return "write";
    case SaveStep::Sync:
        return "sync";
    case SaveStep::Close:
        return "close";
    case SaveStep::Rename:
        return "rename";
    case SaveStep::SyncDirectory:
        return "sync directory";
    }
    return "save";
}

std::optional<SaveFailure> replaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                       const SystemCalls& calls) {
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < NAME_ATTEMPTS; ++attempt) {
        temporary = temporaryName(path);
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) return failure(SaveStep::Create, errno);
    keepModeAndOwner(path, fd);

    std::optional<SaveFailure> failed = writeAll(fd, bytes, calls);
    if (!failed && syncRetrying(fd, calls) != 0) failed = failure(SaveStep::Sync, errno);
    if (failed) {
        calls.close(fd);
        calls.unlink(temporary.c_str());
        return failed;
    }
    // The descriptor is gone after close whatever it returns; a failure may still mean
    // that data was lost, so the temporary file is not trusted then.
    if (calls.close(fd) != 0) {
        failed = failure(SaveStep::Close, errno);
        calls.unlink(temporary.c_str());
        return failed;
    }
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        failed = failure(SaveStep::Rename, errno);
        calls.unlink(temporary.c_str());
        return failed;
    }
    // The rename lasts through a crash only once the directory itself is synced.
    int dir = calls.open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) return failure(SaveStep::SyncDirectory, errno, true);
    if (syncRetrying(dir, calls) != 0) {
        failed = failure(SaveStep::SyncDirectory, errno, true);
        calls.close(dir);
        return failed;
    }
    calls.close(dir);
    return std::nullopt;
}

std::string recoveryFileName(const std::string& dataFile) { return dataFile + RECOVERY_SUFFIX; }

bool recoveryIsNewer(const std::string& dataPath, const std::string& recoveryPath) {
    struct stat recovery {};
    if (stat(recoveryPath.c_str(), &recovery) != 0) return false;
    struct stat data {};
    if (stat(dataPath.c_str(), &data) != 0) return true;
    if (recovery.st_mtim.tv_sec != data.st_mtim.tv_sec)
        return recovery.st_mtim.tv_sec > data.st_mtim.tv_sec;
    return recovery.st_mtim.tv_nsec > data.st_mtim.tv_nsec;
}

} // namespace files
