// One program at a time on a data directory: an advisory lock (flock) on a lock file in
// it, held for as long as the DirectoryLock lives. The lock belongs to the open file, so
// a second open of the same directory, in this process or another, is refused; it is not
// handed to programs started from this one. The lock file stays when the lock is released:
// removing it could let two programs lock two different files of the same name.
#pragma once

#include <string>
#include <utility>

namespace files {

constexpr const char* LOCK_FILE_NAME = ".quorbel.lock";

class DirectoryLock {
  public:
    enum class Status { Locked, Held, Failed, Released }; // Released: given up or moved from

    // Never blocks: Held when another open holds the lock, Failed (with the system's
    // reason) when the lock file cannot be opened or locked.
    static DirectoryLock acquire(const std::string& directory);

    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // Whether the lock file under `directory` is still the one locked: false once the
    // directory (or the lock file in it) was removed and made again, when another program
    // may lock the new one.
    bool heldAt(const std::string& directory) const;

    Status status() const { return status_; }
    bool locked() const { return status_ == Status::Locked; }
    const std::string& reason() const { return reason_; }
    void release();

  private:
    DirectoryLock(Status status, int fd, std::string reason)
        : status_(status), fd_(fd), reason_(std::move(reason)) {}

    Status status_;
    int fd_;
    std::string reason_;
};

} // namespace files
