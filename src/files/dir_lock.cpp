/*
 * Holds a directory for one program through an exclusive flock on a file inside it. The descriptor
 * stands for the lock: it is open exactly while the status is Locked. Moving hands the descriptor
 * on, and release, also run by the destructor, closes it.
 */
#include "files/dir_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

constexpr mode_t LOCK_FILE_MODE = 0600;

} // namespace

DirectoryLock DirectoryLock::acquire(const std::string& directory) {
    std::string path = directory + "/" + LOCK_FILE_NAME;
    // O_NOFOLLOW makes a symbolic link under the lock's name a failure instead of locking the file
    // it points to.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, LOCK_FILE_MODE);
    if (fd < 0) return DirectoryLock(Status::Failed, -1, std::strerror(errno));
    int rc;
    // A signal can interrupt flock before it has decided anything, so EINTR only means trying
    // again.
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Kept before close, which may change errno.
        int error = errno;
        ::close(fd);
        Status status = error == EWOULDBLOCK ? Status::Held : Status::Failed;
        return DirectoryLock(status, -1, std::strerror(error));
    }
    return DirectoryLock(Status::Locked, fd, {});
}

bool DirectoryLock::heldAt(const std::string& directory) const {
    if (fd_ < 0) return false;
    // The open lock file keeps its inode number from being given to a new file meanwhile.
    struct stat held {};
    struct stat there {};
    std::string path = directory + "/" + LOCK_FILE_NAME;
    // An inode number is unique only within one device, so both must match.
    return fstat(fd_, &held) == 0 && lstat(path.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

// The source's descriptor becomes -1, or its destructor would close the file and drop the lock
// just taken over.
DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : status_(other.status_), fd_(std::exchange(other.fd_, -1)), reason_(std::move(other.reason_)) {
    other.status_ = Status::Released;
}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        release();
        status_ = std::exchange(other.status_, Status::Released);
        fd_ = std::exchange(other.fd_, -1);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

DirectoryLock::~DirectoryLock() { release(); }

void DirectoryLock::release() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor of the open file drops its lock
    fd_ = -1;
    // Held and Failed stay as they are, so the result of a refused attempt can still be read after
    // a release.
    if (status_ == Status::Locked) status_ = Status::Released;
}

} // namespace files
