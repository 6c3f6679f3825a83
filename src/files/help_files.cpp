/*
 * Finds the folder of shipped help texts and copies into the data directory those it lacks.
 * helpFilesSource picks the folder, and its result is meant to be passed to installHelpFiles,
 * which reads each file whole before creating its target. A file that fails is skipped and the
 * loop goes on, so a later call tries it again.
 */
#include "files/help_files.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef QUORBEL_HELP_SOURCE
#define QUORBEL_HELP_SOURCE ""
#endif

namespace files {
namespace {

constexpr const char* INSTALLED_FOLDER = "/../share/quorbel";
constexpr mode_t HELP_FILE_MODE = 0600; // like the data files the program makes

bool isDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so the length comes from n. A path of /opt/bin/tool
    // yields /opt/bin.
    std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool readWhole(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// O_EXCL: a file that appeared meanwhile is not replaced either.
bool writeNew(const std::string& path, const std::vector<char>& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, HELP_FILE_MODE);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before any byte was written is retried; a short write advances done and the
        // loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool whole = done == bytes.size() && fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even after a failed write.
    if (close(fd) != 0 || !whole) {
        // A partial file left here would count as present at the next call and never be completed.
        unlink(path.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string helpFilesSource() {
    const std::string installed = executableFolder() + INSTALLED_FOLDER;
    if (isDirectory(installed)) return installed;
    return QUORBEL_HELP_SOURCE;
}

int installHelpFiles(ProgramState& st, const std::string& source) {
    const std::string& dir = st.files.dataDirectory;
    if (dir.empty() || source.empty()) return 0;
    int copied = 0;
    std::vector<char> bytes;
    for (int n = FIRST_HELP_FILE; n <= LAST_HELP_FILE; ++n) {
        const std::string target = dir + "/" + dataFileName(n);
        struct stat info {};
        // lstat does not follow links, so even a dangling link counts as present. Errors other
        // than ENOENT also skip the number.
        if (lstat(target.c_str(), &info) == 0 || errno != ENOENT) continue;
        if (!readWhole(source + "/" + dataFileName(n), bytes)) continue;
        if (writeNew(target, bytes)) ++copied;
    }
    return copied;
}

} // namespace files
