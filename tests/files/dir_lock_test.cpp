// One lock per data directory: a second open of the lock, in this process or in another,
// is refused while the first holds it, and the lock is not handed to programs started
// from the holder.
#include "files/dir_lock.h"

#include "file_test_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. The last but one test passes it to posix_spawnp,
// so the started program gets this one's environment.
extern char** environ;

namespace {

using files::DirectoryLock;
using Status = DirectoryLock::Status;

class DirLock : public file_test::TestDir {
  protected:
    // The status a forked child gets for the lock.
    Status statusInChild() {
        // The child hands its Status back as its exit code, so the values must fit in 0 to 255.
        // _exit runs no destructors and no exit handlers: the child neither removes the fixture's
        // directory nor flushes output buffered before the fork a second time.
        pid_t child = fork();
        if (child == 0) _exit(static_cast<int>(DirectoryLock::acquire(dir.string()).status()));
        int status = 0;
        // Once waitpid returns, the child is gone and so is any lock it got, which the caller's
        // next acquire relies on.
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        return static_cast<Status>(WEXITSTATUS(status));
    }
};

TEST_F(DirLock, ASecondLockOnTheSameDirectoryIsHeldUntilTheFirstIsReleased) {
    DirectoryLock first = DirectoryLock::acquire(dir.string());
    ASSERT_EQ(first.status(), Status::Locked);
    // Locks that belong to a process as a whole, such as POSIX record locks, would let this second
    // one through; the class must refuse it within one process too.
    DirectoryLock second = DirectoryLock::acquire(dir.string());
    EXPECT_EQ(second.status(), Status::Held);
    EXPECT_FALSE(second.locked());
    EXPECT_EQ(statusInChild(), Status::Held);

    first.release();
    EXPECT_EQ(first.status(), Status::Released);
    EXPECT_EQ(statusInChild(), Status::Locked);
    DirectoryLock third = DirectoryLock::acquire(dir.string());
    EXPECT_TRUE(third.locked());
}

// The directory removed and made again, or only its lock file: the lock is no longer the
// one of the directory at the path, and a second program could lock that one.
TEST_F(DirLock, ALockKnowsWhenTheDirectoryAtItsPathIsAnotherOne) {
    struct Case {
        const char* what;
        bool wholeDirectory;
    };
    for (const Case c : {Case{"the directory made again", true}, Case{"the lock file", false}}) {
        SCOPED_TRACE(c.what);
        DirectoryLock lock = DirectoryLock::acquire(dir.string());
        ASSERT_TRUE(lock.locked());
        EXPECT_TRUE(lock.heldAt(dir.string()));
        if (c.wholeDirectory) {
            // The lock file goes with the directory, so heldAt has nothing at the path to compare
            // with and must answer false rather than fail.
            std::filesystem::remove_all(dir);
            EXPECT_FALSE(lock.heldAt(dir.string())) << "gone";
            std::filesystem::create_directory(dir);
        } else {
            std::filesystem::remove(path(files::LOCK_FILE_NAME));
        }
        EXPECT_FALSE(lock.heldAt(dir.string()));
        DirectoryLock other = DirectoryLock::acquire(dir.string());
        EXPECT_TRUE(other.locked()) << "the new directory is free";
        EXPECT_TRUE(other.heldAt(dir.string()));
        // The path has a lock file again, made for `other`. That one exists is therefore not
        // enough for heldAt: it must be the very one this object locked.
        EXPECT_FALSE(lock.heldAt(dir.string()));
        lock.release();
        EXPECT_FALSE(lock.heldAt(dir.string()));
    }
}

TEST_F(DirLock, TheLockMovesWithItsObjectAndEndsWithIt) {
    {
        DirectoryLock first = DirectoryLock::acquire(dir.string());
        DirectoryLock moved = std::move(first);
        // A moved-from object is read here on purpose: it must report Released, not the status it
        // had before.
        EXPECT_EQ(first.status(), Status::Released);
        EXPECT_TRUE(moved.locked());
        EXPECT_EQ(DirectoryLock::acquire(dir.string()).status(), Status::Held);
        DirectoryLock other = DirectoryLock::acquire(dir.string());
        // `other` was refused while `moved` held the lock, and the assignment turns it from Held
        // into the holder. At the end of the block three objects are destroyed but one lock ends,
        // which the acquire after it proves.
        other = std::move(moved);
        EXPECT_TRUE(other.locked());
        EXPECT_EQ(DirectoryLock::acquire(dir.string()).status(), Status::Held);
    }
    EXPECT_EQ(DirectoryLock::acquire(dir.string()).status(), Status::Locked);
}

TEST_F(DirLock, LockFileIsPrivateAndStaysAfterTheLock) {
    { DirectoryLock lock = DirectoryLock::acquire(dir.string()); }
    struct stat info {};
    ASSERT_EQ(stat(path(files::LOCK_FILE_NAME).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask keeps the set-id and sticky bits as well, so 0600 means reading and writing for the
    // owner and nothing more.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(DirLock, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    DirectoryLock lock = DirectoryLock::acquire(dir.string());
    ASSERT_TRUE(lock.locked());
    pid_t sleeper = 0;
    // posix_spawnp takes pointers to non-const characters, so the arguments are writable arrays
    // and not literals.
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    // Started while the lock is held, the program sleeps for 30 seconds, so a descriptor it had
    // inherited would still be open at the acquire below.
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
    lock.release();
    // EXPECT and not ASSERT: a failure here must still reach the kill and the waitpid, or the
    // sleeper would outlive the test.
    EXPECT_EQ(DirectoryLock::acquire(dir.string()).status(), Status::Locked);
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

TEST_F(DirLock, AMissingDirectoryOrALinkedLockFileFailsWithTheReason) {
    DirectoryLock missing = DirectoryLock::acquire(path("missing"));
    EXPECT_EQ(missing.status(), Status::Failed);
    EXPECT_EQ(missing.reason(), std::strerror(ENOENT));

    // The link points to a name that does not exist. An open that creates files and follows links
    // would make "elsewhere", which the last check rules out.
    ASSERT_EQ(symlink(path("elsewhere").c_str(), path(files::LOCK_FILE_NAME).c_str()), 0);
    DirectoryLock linked = DirectoryLock::acquire(dir.string());
    EXPECT_EQ(linked.status(), Status::Failed);
    EXPECT_FALSE(std::filesystem::exists(path("elsewhere")));
}

} // namespace
