// Replacing a file through a temporary one: a failure at each step leaves the old file
// byte for byte and no temporary file; interrupted and short writes still write it all;
// real failures of the system and a process killed in the middle of saves never leave a
// mixture of old and new.
#include "files/atomic_file.h"

#include "file_test_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using files::SaveStep;

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The calls of one save, as the fakes below count them.
enum Call { OPEN_FILE, WRITE, FSYNC_FILE, CLOSE_FILE, RENAME, OPEN_DIR, FSYNC_DIR, CALL_KINDS };

// What the fakes do: call `failing` fails its `nth` time with `error`; each write passes
// at most `writeChunk` bytes on (0: all); the first `interrupts` writes and the first sync
// give EINTR; `writeNothing` makes writes report 0 bytes.
struct Script {
    Call failing = CALL_KINDS;
    int nth = 1;
    int error = 0;
    std::size_t writeChunk = 0;
    int writeInterrupts = 0;
    int syncInterrupts = 0;
    bool writeNothing = false;
    int counts[CALL_KINDS] = {};
    int fsyncs = 0;
};
Script script;

bool failNow(Call c) {
    if (++script.counts[c] == script.nth && script.failing == c) {
        errno = script.error;
        return true;
    }
    return false;
}

const files::SystemCalls FAKE{
    [](const char* path, int flags, mode_t mode) {
        if (failNow(flags & O_DIRECTORY ? OPEN_DIR : OPEN_FILE)) return -1;
        return ::open(path, flags, mode);
    },
    [](int fd, const void* data, std::size_t size) -> ssize_t {
        if (script.writeInterrupts > 0) {
            --script.writeInterrupts;
            errno = EINTR;
            return -1;
        }
        if (failNow(WRITE)) return -1;
        if (script.writeNothing) return 0;
        return ::write(fd, data, script.writeChunk ? std::min(size, script.writeChunk) : size);
    },
    [](int fd) {
        Call c = ++script.fsyncs == 1 ? FSYNC_FILE : FSYNC_DIR;
        if (c == FSYNC_FILE && script.syncInterrupts > 0) {
            --script.syncInterrupts;
            --script.fsyncs;
            errno = EINTR;
            return -1;
        }
        return failNow(c) ? -1 : ::fsync(fd);
    },
    [](int fd) {
        // The descriptor is gone whatever close reports, as on Linux.
        ::close(fd);
        return failNow(CLOSE_FILE) ? -1 : 0;
    },
    [](const char* from, const char* to) { return failNow(RENAME) ? -1 : ::rename(from, to); },
    [](const char* path) { return ::unlink(path); },
};

class ReplaceFile : public file_test::TestDir {
  protected:
    void SetUp() override {
        file_test::TestDir::SetUp();
        script = Script{};
        target = path("qrb001.txt");
        write(target, OLD);
    }
    std::string target;
    const std::string OLD = "  m1: old\0\r\n\x1a"s;
    const std::string NEW = std::string(10000, 'n') + "\r\n\x1a";
};

// The file replaced keeps its mode; one that was not there is made private.
TEST_F(ReplaceFile, WritesTheWholeContentKeepingTheModeAndLeavesNoOtherFile) {
    ASSERT_EQ(chmod(target.c_str(), 0664), 0);
    EXPECT_FALSE(files::replaceFile(target, bytesOf(NEW)));
    EXPECT_EQ(read(target), NEW);
    EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    // A file that was not there, and an empty content.
    std::string fresh = path("qrb002.txt");
    EXPECT_FALSE(files::replaceFile(fresh, {}));
    EXPECT_EQ(read(fresh), "");
    ASSERT_EQ(stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(ReplaceFile, AFailureAtEachStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        const char* what;
        Call failing;
        int nth;
        int error;
        std::size_t chunk;
        SaveStep step;
        bool replaced;
    };
    const Case cases[] = {
        {"create", OPEN_FILE, 1, EACCES, 0, SaveStep::Create, false},
        {"first write", WRITE, 1, ENOSPC, 0, SaveStep::Write, false},
        {"a write after short ones", WRITE, 4, EIO, 1000, SaveStep::Write, false},
        {"sync", FSYNC_FILE, 1, EIO, 0, SaveStep::Sync, false},
        {"close", CLOSE_FILE, 1, EIO, 0, SaveStep::Close, false},
        {"rename", RENAME, 1, EXDEV, 0, SaveStep::Rename, false},
        {"open of the directory", OPEN_DIR, 1, EMFILE, 0, SaveStep::SyncDirectory, true},
        {"sync of the directory", FSYNC_DIR, 1, EIO, 0, SaveStep::SyncDirectory, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(target, OLD);
        script = Script{};
        script.failing = c.failing;
        script.nth = c.nth;
        script.error = c.error;
        script.writeChunk = c.chunk;
        std::optional<files::SaveFailure> f = files::replaceFile(target, bytesOf(NEW), FAKE);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->step, c.step);
        EXPECT_EQ(f->error, c.error);
        EXPECT_EQ(f->reason, std::strerror(c.error));
        EXPECT_EQ(f->replaced, c.replaced);
        EXPECT_EQ(read(target), c.replaced ? NEW : OLD);
        EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
    }
}

TEST_F(ReplaceFile, InterruptedAndShortWritesStillWriteEverything) {
    script.writeChunk = 7;
    script.writeInterrupts = 3;
    script.syncInterrupts = 2;
    EXPECT_FALSE(files::replaceFile(target, bytesOf(NEW), FAKE));
    EXPECT_EQ(read(target), NEW);
    EXPECT_EQ(script.counts[WRITE], static_cast<int>((NEW.size() + 6) / 7));
}

TEST_F(ReplaceFile, AWriteThatWritesNothingFailsInsteadOfLoopingForEver) {
    script.writeNothing = true;
    std::optional<files::SaveFailure> f = files::replaceFile(target, bytesOf(NEW), FAKE);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->step, SaveStep::Write);
    EXPECT_EQ(read(target), OLD);
    EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
}

TEST_F(ReplaceFile, TakenTemporaryNamesAreSkippedAndGivenUpAfterAWhile) {
    script.failing = OPEN_FILE;
    script.nth = 1;
    script.error = EEXIST;
    EXPECT_FALSE(files::replaceFile(target, bytesOf(NEW), FAKE));
    EXPECT_EQ(read(target), NEW);
    EXPECT_EQ(script.counts[OPEN_FILE], 2);

    // Every name taken: the save ends with the reason.
    const files::SystemCalls taken{[](const char*, int, mode_t) {
                                       errno = EEXIST;
                                       return -1;
                                   },
                                   FAKE.write,
                                   FAKE.fsync,
                                   FAKE.close,
                                   FAKE.rename,
                                   FAKE.unlink};
    std::optional<files::SaveFailure> f = files::replaceFile(target, bytesOf(OLD), taken);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->step, SaveStep::Create);
    EXPECT_EQ(f->error, EEXIST);
    EXPECT_EQ(read(target), NEW);
}

// Failures the system itself gives, without fakes.
TEST_F(ReplaceFile, RealFailuresKeepTheOldState) {
    std::optional<files::SaveFailure> f =
        files::replaceFile(path("missing/qrb001.txt"), bytesOf(NEW));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->step, SaveStep::Create);
    EXPECT_EQ(f->error, ENOENT);

    // A directory in the way of the rename.
    std::filesystem::create_directory(path("qrb003.txt"));
    write(path("qrb003.txt/inside"), "x");
    f = files::replaceFile(path("qrb003.txt"), bytesOf(NEW));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->step, SaveStep::Rename);
    EXPECT_EQ(read(path("qrb003.txt/inside")), "x");
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "qrb003.txt"}));
}

// A file-size limit makes the kernel refuse the writes as a full disk would, without a
// file system of its own; it is set in a child so that the tests keep no limit.
TEST_F(ReplaceFile, AWriteRefusedByTheKernelKeepsTheOldFile) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::optional<files::SaveFailure> f = files::replaceFile(target, bytesOf(NEW));
        bool ok = f && f->step == SaveStep::Write && f->error == EFBIG && read(target) == OLD &&
                  names() == std::vector<std::string>{"qrb001.txt"};
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(target), OLD);
}

// The content of save i: its number, then a length and a filling that depend on i, so a
// file cut short or mixed from two saves is seen.
std::string saveContent(unsigned i) {
    std::string head = "save " + std::to_string(i) + "\n";
    return head + std::string(100000 + (i % 7) * 3000, static_cast<char>('a' + i % 26));
}

bool isWholeSave(const std::string& file) {
    unsigned i = 0;
    if (std::sscanf(file.c_str(), "save %u\n", &i) != 1) return false;
    return file == saveContent(i);
}

TEST_F(ReplaceFile, AProcessKilledDuringSavesLeavesAWholeOldOrNewFile) {
    std::mt19937 random(12345);
    const int ROUNDS = 40;
    const unsigned FIRST = 1000000; // save numbers of round r start at FIRST * (r + 1)
    write(target, saveContent(0));
    for (int round = 0; round < ROUNDS; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (unsigned i = FIRST * (round + 1);; ++i) {
                if (files::replaceFile(target, bytesOf(saveContent(i)))) _exit(2);
                if (i == FIRST * (round + 1)) {
                    char c = 1;
                    if (::write(ready[1], &c, 1) != 1) _exit(3);
                }
            }
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the child saved once";
        close(ready[0]);
        usleep(static_cast<useconds_t>(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child's saves did not fail";
        std::string now = read(target);
        ASSERT_TRUE(isWholeSave(now)) << "round " << round << ": " << now.size() << " bytes";
        unsigned i = 0;
        std::sscanf(now.c_str(), "save %u\n", &i);
        EXPECT_GE(i, FIRST * (round + 1)) << "a save of this round is in the file";
    }
    // A kill can leave the temporary file it was writing, never more than one a round.
    EXPECT_LE(names().size(), static_cast<std::size_t>(ROUNDS + 1));
    // The next start clears what the kills left.
    files::removeStrayTemporaries(dir.string());
    EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
}

TEST_F(ReplaceFile, LeftoverTemporariesOfOwnFilesAreRemovedAndNothingElse) {
    const std::vector<std::string> own = {".qrb001.txt.4242.0.tmp", ".qrb999.txt.1.17.tmp",
                                          ".qrb007.txt.save.99.3.tmp", ".s_mem01.wrk.123.0.tmp"};
    const std::vector<std::string> others = {
        "qrb001.txt",            // the data file itself
        "qrb001.txt.4242.0.tmp", // no leading dot
        ".qrb01.txt.1.2.tmp",    // not a file number of three digits
        ".qrb001.txt.x.2.tmp",   // no pid
        ".qrb001.txt.1.tmp",     // one number only
        ".qrb001.txt.1.2.tmp~",  // not the suffix
        ".notes.txt.1.2.tmp",    // another base
        ".qrb001.txt.save.save.1.2.tmp",
    };
    for (const std::string& name : own)
        write(path(name), "partial");
    for (const std::string& name : others)
        write(path(name), "kept");
    // Links and directories of an own name belong to the user.
    ASSERT_EQ(symlink(path("qrb001.txt").c_str(), path(".qrb002.txt.1.1.tmp").c_str()), 0);
    ASSERT_EQ(mkdir(path(".qrb003.txt.1.1.tmp").c_str(), 0700), 0);

    EXPECT_EQ(files::removeStrayTemporaries(dir.string()), static_cast<int>(own.size()));
    std::vector<std::string> kept = others;
    kept.push_back(".qrb002.txt.1.1.tmp");
    kept.push_back(".qrb003.txt.1.1.tmp");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(files::removeStrayTemporaries(path("missing")), 0);
}

TEST(RecoveryFile, IsNamedAfterTheDataFile) {
    EXPECT_EQ(files::recoveryFileName("qrb001.txt"), "qrb001.txt.save");
    EXPECT_EQ(files::recoveryFileName("/home/u/QUORBEL/qrb999.txt"),
              "/home/u/QUORBEL/qrb999.txt.save");
}

class RecoveryNewer : public file_test::TestDir {
  protected:
    void stamp(const std::string& file, time_t sec, long nsec) {
        write(file, "x");
        timespec times[2] = {{sec, nsec}, {sec, nsec}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
};

TEST_F(RecoveryNewer, ComparesModificationTimesToTheNanosecond) {
    const std::string data = path("qrb001.txt");
    const std::string recovery = files::recoveryFileName(data);
    struct Case {
        const char* what;
        time_t dataSec;
        long dataNsec;
        time_t recoverySec;
        long recoveryNsec;
        bool newer;
    };
    const Case cases[] = {
        {"one nanosecond later", 1700000000, 500, 1700000000, 501, true},
        {"the same time", 1700000000, 500, 1700000000, 500, false},
        {"one nanosecond earlier", 1700000000, 500, 1700000000, 499, false},
        {"a second later, fewer nanoseconds", 1700000000, 999999999, 1700000001, 0, true},
        {"a second earlier, more nanoseconds", 1700000001, 0, 1700000000, 999999999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stamp(data, c.dataSec, c.dataNsec);
        stamp(recovery, c.recoverySec, c.recoveryNsec);
        EXPECT_EQ(files::recoveryIsNewer(data, recovery), c.newer);
    }
    std::filesystem::remove(data);
    EXPECT_TRUE(files::recoveryIsNewer(data, recovery)) << "no data file";
    std::filesystem::remove(recovery);
    EXPECT_FALSE(files::recoveryIsNewer(data, recovery)) << "neither file";
    write(data, "x");
    EXPECT_FALSE(files::recoveryIsNewer(data, recovery)) << "no recovery file";
}

} // namespace
