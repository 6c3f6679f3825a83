/*
 * Chooses the directory for the program's files, checks it and stores the choice in the program
 * state. `resolveDataDirectory` only works out a path; `prepareDataDirectory` looks at the disk
 * and can create the directory. Both report failure through `error`, which they leave untouched on
 * success.
 */
#include "files/data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

std::string resolveDataDirectory(const std::string& fromOption, std::string& error) {
    std::string path = fromOption;
    const char* source = "--dir";
    if (path.empty()) {
        // A variable set to an empty string counts as not set, so the search goes on to HOME.
        if (const char* env = std::getenv("QUORBEL_DIR"); env && *env) {
            path = env;
            source = "QUORBEL_DIR";
        }
    }
    if (path.empty()) {
        const char* home = std::getenv("HOME");
        if (!home || *home != '/') {
            error = "no data directory: HOME is not set to an absolute path; use --dir DIR";
            return {};
        }
        path = std::string(home) + "/QUORBEL";
        source = "HOME";
    }
    if (path[0] != '/') {
        error = std::string("the data directory must be an absolute path (from ") + source +
                "): " + path;
        return {};
    }
    // "/data//" becomes "/data", while "/" stays. `parentOf` needs this: with a slash at the end
    // it would return the directory itself.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

namespace {

// The directory a missing one would be made in.
std::string parentOf(const std::string& path) {
    // For "/data" the slash is at 0 and the parent is the root, where `substr` would give an empty
    // string.
    std::size_t slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What mkdir would answer for a missing directory, without making it: 0 when it would
// succeed, else its errno.
int creationRefusal(const std::string& path) {
    struct stat parent {};
    if (stat(parentOf(path).c_str(), &parent) != 0) return errno;
    if (!S_ISDIR(parent.st_mode)) return ENOTDIR;
    if (access(parentOf(path).c_str(), W_OK | X_OK) != 0) return errno;
    return 0;
}

} // namespace

bool prepareDataDirectory(const std::string& path, bool create, std::string& error) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        // Only ENOENT means missing; other errors, such as a parent that may not be searched, are
        // reported as they are.
        if (errno != ENOENT) {
            error = "cannot use the data directory " + path + ": " + std::strerror(errno);
            return false;
        }
        // `stat` follows links, so a dangling one looks missing too; `lstat` tells them apart.
        // Without this, `mkdir` would fail with a puzzling "File exists".
        struct stat link {};
        if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            error = "the data directory " + path + " is a symbolic link to a missing target";
            return false;
        }
        // `mkdir` makes just the last directory of the path, so a missing parent is a refusal with
        // or without `create`.
        int refusal = create ? (mkdir(path.c_str(), 0700) == 0 ? 0 : errno) : creationRefusal(path);
        if (refusal != 0) {
            error = "cannot create the data directory " + path + ": " + std::strerror(refusal);
            return false;
        }
        return true;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = "the data directory " + path + " exists but is not a directory";
        return false;
    }
    if (access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "cannot read and write the data directory " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void useDataDirectory(ProgramState& st, std::string path) {
    st.files.dataDirectory = std::move(path);
}

void useDirectoryLock(ProgramState& st, DirectoryLock* lock) { st.files.lock = lock; }

} // namespace files
