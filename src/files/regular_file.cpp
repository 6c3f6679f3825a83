#include "files/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) close(fd_);
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

ssize_t ReadableFile::readUpTo(void* buffer, std::size_t size) {
    auto* at = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd_, at + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

ReadableFile openRegularFile(const std::string& path, OpenFailure& why) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. O_NOCTTY:
    // a terminal device under the name must not become the program's terminal.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT ? OpenFailure::Missing : OpenFailure::Refused;
        return {};
    }
    ReadableFile file(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        why = OpenFailure::Refused;
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        why = OpenFailure::NotRegular;
        return {};
    }
    // A regular file never waits; whatever reads it later gets an ordinary descriptor.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    why = OpenFailure::None;
    return file;
}

} // namespace files
