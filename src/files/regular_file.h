// Opening a file of the data directory for reading. What lies under a data file's name is
// the user's business: a FIFO or a device there would block a plain open or read for ever,
// and a directory cannot be read. Such names are refused as unreadable without waiting.
// Symbolic links are followed, since users may keep their files elsewhere and link them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace files {

enum class OpenFailure : std::uint8_t {
    None,
    Missing,    // nothing under the name (or a link to nothing)
    NotRegular, // a directory, FIFO, device or socket
    Refused,    // there, but it cannot be opened: permissions, an I/O error
};

// A file open for reading; closed when it goes.
class ReadableFile {
  public:
    ReadableFile() = default;
    ~ReadableFile();
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&& other) noexcept;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Reads until `size` bytes are in or the file ends: the count, or -1 on a read error.
    ssize_t readUpTo(void* buffer, std::size_t size);

  private:
    friend ReadableFile openRegularFile(const std::string& path, OpenFailure& why);
    explicit ReadableFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The file at `path` when it is a regular file that can be read; otherwise a closed one,
// with `why` saying what was found instead.
ReadableFile openRegularFile(const std::string& path, OpenFailure& why);

} // namespace files
