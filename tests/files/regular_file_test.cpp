/*
 * Checks that a path opens for reading only when it leads to a regular file, directly or through a
 * link, and that otherwise the reason comes back. The fixture lays out one entry of each kind, and
 * the tests pass their paths to openRegularFile, which returns the file and sets the reason in its
 * second argument. Since opening a FIFO can block until a writer comes, the table of kinds runs
 * under fifo_guard. The other tests cover a file without permissions and the life of the
 * descriptor.
 */
#include "files/regular_file.h"

#include "fifo_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class RegularFile : public ::testing::Test {
  protected:
    // The process number and the test's name keep tests running side by side apart. Removing the
    // directory first clears what an interrupted run under the same number may have left.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("quorbel-regular-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "plain") << "72 bytes of settings";
        // Nothing here opens the FIFO for writing, so a plain blocking open for reading would
        // wait.
        ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
        fs::create_directory(dir / "directory");
        fs::create_symlink(dir / "plain", dir / "link-to-plain");
        fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
        fs::create_symlink(dir / "gone", dir / "dangling-link");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RegularFile, OnlyARegularFileOpensAndNothingElseMakesItWait) {
    struct Case {
        const char* name;
        files::OpenFailure why;
    };
    const Case cases[] = {
        {"plain", files::OpenFailure::None},
        {"link-to-plain", files::OpenFailure::None},
        {"missing", files::OpenFailure::Missing},
        {"dangling-link", files::OpenFailure::Missing},
        {"fifo", files::OpenFailure::NotRegular},
        {"link-to-fifo", files::OpenFailure::NotRegular},
        {"directory", files::OpenFailure::NotRegular},
        {"/dev/null", files::OpenFailure::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.name[0] == '/' ? std::string(c.name) : (dir / c.name).string();
        // No row expects Refused, so a call that left `why` unset would fail the comparison below.
        files::OpenFailure why = files::OpenFailure::Refused;
        bool open = false;
        std::string text(64, '\0');
        // -2 is neither a count of bytes nor the usual -1 of a failed read, so it shows that no
        // read took place.
        ssize_t got = -2;
        // The body writes to locals of this loop from another thread. The guard returns only after
        // the body has ended, so they may be read afterwards. The link leads to the same FIFO, so
        // one path serves for both rows.
        EXPECT_TRUE(fifo_guard::finishesWithoutWaitingOn((dir / "fifo").string(), [&] {
            files::ReadableFile f = files::openRegularFile(path, why);
            open = f.isOpen();
            if (open) got = f.readUpTo(text.data(), text.size());
        }));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(open, c.why == files::OpenFailure::None);
        if (open) {
            ASSERT_EQ(got, 20);
            EXPECT_EQ(text.substr(0, 20), "72 bytes of settings");
        }
    }
}

TEST_F(RegularFile, AFileThatCannotBeOpenedIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    fs::permissions(dir / "plain", fs::perms::none);
    files::OpenFailure why = files::OpenFailure::None;
    EXPECT_FALSE(files::openRegularFile((dir / "plain").string(), why).isOpen());
    EXPECT_EQ(why, files::OpenFailure::Refused);
}

TEST_F(RegularFile, TheDescriptorIsAnOrdinaryOneClosedWithTheFile) {
    files::OpenFailure why{};
    int fd = -1;
    {
        files::ReadableFile f = files::openRegularFile((dir / "plain").string(), why);
        ASSERT_TRUE(f.isOpen());
        fd = f.fd();
        // O_NONBLOCK is the usual way to open a FIFO without waiting, but the descriptor handed
        // out must not carry it.
        EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "a started program must not inherit it";
        files::ReadableFile moved = std::move(f);
        // Read after the move on purpose: the old object must count as closed, or both would close
        // the same descriptor.
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(moved.fd(), fd);
    }
    // fcntl fails on a closed descriptor. Nothing may be opened between the block and this line,
    // as it could be given the same number.
    EXPECT_EQ(fcntl(fd, F_GETFD), -1) << "closed once, when the last owner went";
}

} // namespace
