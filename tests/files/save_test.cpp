// Saving the active file with F2 and Alt+X: the bytes written in the file's own format,
// the protection warning, and every failure of the safe replace (injected, a vanished
// directory, a really full file system) leaving the old file byte for byte, the message
// that names the file and the reason, and the cells in memory.
#include "files/save.h"

#include "active_file_support.h"
#include "cells/cell_store.h"
#include "files/dir_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

using namespace std::string_literals;
using active_file_test::ActiveFile;
using data_file_test::fileOf;
using files::SaveStep;

const std::string SAVED = "data are saved in active file. Now you can type formula and - ENTER.";
const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
const std::string GO_ON =
    "The cells stay in memory: make room or mend the cause, then F2. Press ESC.";
const std::string AT_EXIT =
    "ESC - back to work, cells kept; Alt+X again - leave without saving them.";
const std::string AUTOSAVE_WARNING =
    "Attention: data of cells are saved automatically after certain time interval,";
const std::string PROTECTION_1 =
    "in cells - prohibition signs, in order not to erase them in file, press ESC";
const std::string PROTECTION_2 =
    "then - 1-st option (Alt+F2). If you agree to delete them during copying- ENTER.";

void setText(ProgramState& st, int c, const std::string& text) {
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        cells::setCellByte(
            st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

// Fails the nth call of one kind of system call with an error; the rest are real.
enum Call { OPEN_FILE, WRITE, FSYNC, CLOSE, RENAME, CALL_KINDS };
struct Failing {
    Call call = CALL_KINDS;
    int nth = 1;
    int error = 0;
    int counts[CALL_KINDS] = {};
};
Failing failing;
bool failNow(Call c) {
    if (++failing.counts[c] == failing.nth && failing.call == c) {
        errno = failing.error;
        return true;
    }
    return false;
}
const files::SystemCalls FAILING{
    [](const char* path, int flags, mode_t mode) {
        if (!(flags & O_DIRECTORY) && failNow(OPEN_FILE)) return -1;
        return ::open(path, flags, mode);
    },
    [](int fd, const void* data, std::size_t size) -> ssize_t {
        return failNow(WRITE) ? -1 : ::write(fd, data, size);
    },
    [](int fd) { return failNow(FSYNC) ? -1 : ::fsync(fd); },
    [](int fd) {
        ::close(fd);
        return failNow(CLOSE) ? -1 : 0;
    },
    [](const char* from, const char* to) { return failNow(RENAME) ? -1 : ::rename(from, to); },
    [](const char* path) { return ::unlink(path); },
};

class Save : public ActiveFile {
  protected:
    // A file in option 2 holding two cells; the program started on it and a third cell
    // filled since.
    void SetUp() override {
        ActiveFile::SetUp();
        write(dataFile(), OLD);
        ASSERT_TRUE(start());
        setText(h.st, 3, "new");
    }
    const std::string OLD = fileOf({"1     3*7\0"s, "2    |a|b\0"s});
    const std::string NEW = fileOf({"1     3*7\0"s, "2    |a|b\0"s, "3     new\0"s});
};

TEST_F(Save, F2WritesTheCellsInTheFilesOwnFormatThenTheSettings) {
    std::remove(settingsFile().c_str());
    run("12<F2>");
    EXPECT_EQ(read(dataFile()), NEW);
    EXPECT_EQ(read(settingsFile()).size(), 72u);
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 3);
    EXPECT_EQ(h.workingText(), "12");
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
}

TEST_F(Save, TheFormatIsTheOneTheFileHasWhenSaved) {
    // Edited by hand meanwhile into option 3: the save follows it.
    write(dataFile(), fileOf({"      x"}));
    run("<F2>");
    EXPECT_EQ(read(dataFile()), fileOf({"      3*7\0"s, "     |a|b\0"s, "      new\0"s}));
    // Gone, or one empty line: option 1.
    for (const std::string& before : {""s, "     \r\n\x1a"s}) {
        write(dataFile(), before);
        run("<F2>");
        EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));
    }
    std::remove(dataFile().c_str());
    run("<F2>");
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));
}

TEST_F(Save, ProtectedCellsInAFormatWithoutSignsAskFirst) {
    struct Case {
        const char* what;
        int autosaveInterval;
        const char* answer;
        bool written;
    };
    const Case cases[] = {
        {"autosave on, ESC", 15, "<Esc>", false},
        {"autosave on, ENTER", 15, "<Enter>", true},
        {"autosave off, ESC", 999, "<Esc>", false},
        {"autosave off, ENTER", 999, "<Enter>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(), OLD);
        cells::setCellSign(h.st, 2, '!');
        h.st.files.autosaveInterval = c.autosaveInterval;
        h.st.files.autosaveOn = c.autosaveInterval != 999;
        h.con.clearTones();
        // The warning as it waits (the run ends there, leaving it), then answered.
        run("<F2>");
        EXPECT_EQ(h.line(22), c.autosaveInterval == 999 ? "" : AUTOSAVE_WARNING);
        EXPECT_EQ(h.line(23), PROTECTION_1);
        EXPECT_EQ(h.line(24), PROTECTION_2);
        EXPECT_EQ(h.con.tones().size(), 1u);
        EXPECT_EQ(read(dataFile()), OLD);
        run("<F2>x<Space>"s + c.answer); // only ENTER and ESC answer
        EXPECT_EQ(read(dataFile()), c.written ? NEW : OLD);
        EXPECT_EQ(h.line(22), "");
        EXPECT_EQ(h.line(23), c.written ? SAVED : INPUT_HINT);
        EXPECT_EQ(h.st.cells.dirty, !c.written);
        EXPECT_EQ(h.workingText(), "") << "keys that do not answer are not typed";
        cells::markCellsChanged(h.st);
    }
}

// Every step of the replace failing in turn, for the data file and for the settings file:
// the old file stays byte for byte, the message names the file and the reason, and the
// cells stay in memory, so the next F2 saves them.
TEST_F(Save, AFailedSaveKeepsTheOldFileSaysWhyAndKeepsTheCells) {
    struct Case {
        const char* what;
        Call call;
        int nth;
        int error;
        const char* step;
        bool settings; // the data file was written, the settings file was not
    };
    const Case cases[] = {
        {"create", OPEN_FILE, 1, EACCES, "create", false},
        {"a full disk", WRITE, 1, ENOSPC, "write", false},
        {"an I/O error at sync", FSYNC, 1, EIO, "sync", false},
        {"close", CLOSE, 1, EIO, "close", false},
        {"rename", RENAME, 1, EROFS, "rename", false},
        {"the settings file's write", WRITE, 2, ENOSPC, "write", true},
        {"the settings file's rename", RENAME, 2, EIO, "rename", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(), OLD);
        const std::string settings = read(settingsFile());
        cells::markCellsChanged(h.st);
        // The message as it waits for ESC (other keys do nothing), then ESC.
        failing = Failing{c.call, c.nth, c.error};
        h.con.type("a<Enter>");
        EXPECT_THROW(files::saveAndConfirm(h.st, FAILING), console::ScriptEnded);
        std::string reason = std::strerror(c.error);
        std::string name = c.settings ? "s_mem01.wrk" : "qrb001.txt";
        std::string fault = name + " is not saved ("s + c.step + "): " + reason;
        EXPECT_EQ(h.line(23).substr(0, 7), "error: ");
        EXPECT_EQ(h.line(23).substr(h.line(23).size() - fault.size()), fault);
        std::string followUp =
            c.settings ? "The cells are saved, the options are not: they stay in memory. Press ESC."
                       : GO_ON;
        EXPECT_EQ(h.line(24).substr(0, followUp.size()), followUp);
        failing = Failing{c.call, c.nth, c.error};
        h.con.type("<Esc>");
        files::saveAndConfirm(h.st, FAILING);
        EXPECT_EQ(h.line(23), INPUT_HINT);
        EXPECT_EQ(read(dataFile()), c.settings ? NEW : OLD);
        EXPECT_EQ(read(settingsFile()), settings);
        EXPECT_EQ(h.st.cells.dirty, !c.settings);
        EXPECT_EQ(cell(3), "new");
        EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
    }
    run("<F2>");
    EXPECT_EQ(read(dataFile()), NEW);
    EXPECT_EQ(h.line(23), SAVED);
}

// The rename went through but the directory could not be synced: the file on disk is the
// new one, so the save says so (and why), and the cells count as saved.
TEST_F(Save, ADirectoryNotSyncedAfterTheRenameIsASaveWithItsReason) {
    struct Case {
        const char* what;
        int nth; // which fsync fails: the data file's directory, or the settings file's
        const char* name;
        bool exit;
    };
    const Case cases[] = {
        {"the data file, F2", 2, "qrb001.txt", false},
        {"the settings file, F2", 4, "s_mem01.wrk", false},
        {"the data file, Alt+X", 2, "qrb001.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(), OLD);
        cells::markCellsChanged(h.st);
        failing = Failing{FSYNC, c.nth, EIO};
        h.con.type("a");
        EXPECT_THROW(c.exit ? (void)files::exitSave(h.st, FAILING)
                            : files::saveAndConfirm(h.st, FAILING),
                     console::ScriptEnded);
        const std::string fault =
            c.name + " is saved but not synced (sync directory): "s + std::strerror(EIO);
        EXPECT_EQ(h.line(23).substr(0, 7), "error: ");
        EXPECT_EQ(h.line(23).substr(h.line(23).size() - fault.size()), fault);
        EXPECT_EQ(h.line(24).substr(0, 77),
                  "The new file is in place; a crash of the system may still lose it. Press ESC.");
        EXPECT_EQ(read(dataFile()), NEW);
        EXPECT_FALSE(h.st.cells.dirty);
        failing = Failing{FSYNC, c.nth, EIO};
        h.con.type("<Esc>");
        if (c.exit) {
            EXPECT_EQ(files::exitSave(h.st, FAILING), files::ExitChoice::Leave);
        } else {
            files::saveAndConfirm(h.st, FAILING);
            EXPECT_EQ(h.line(23), SAVED);
        }
        EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
    }
}

TEST_F(Save, AVanishedDirectoryIsAFailedSaveAndAltXOffersToLeaveAnyway) {
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(run("<F2>"));
    EXPECT_NE(h.line(23).find("qrb001.txt is not saved (create): No such file or directory"),
              std::string::npos)
        << h.line(23);
    EXPECT_EQ(h.line(24).substr(0, GO_ON.size()), GO_ON);

    // Alt+X: ESC goes back to work with the cells; Alt+X again leaves without them.
    EXPECT_FALSE(run("<Esc><M-x>"));
    EXPECT_EQ(h.line(24).substr(0, AT_EXIT.size()), AT_EXIT);
    EXPECT_FALSE(run("<Enter><Esc>"));
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(cell(3), "new");
    EXPECT_TRUE(h.st.cells.dirty);

    // Room again: the save goes through and Alt+X leaves. The file is gone with the
    // directory, so it is written in the 1-st option.
    std::filesystem::create_directory(dir);
    EXPECT_TRUE(run("<M-x>"));
    EXPECT_EQ(h.st.control.exitStatus, 0);
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));

    std::filesystem::remove_all(dir);
    newRun();
    setText(h.st, 1, "lost");
    EXPECT_TRUE(run("<M-x><M-x>"));
    EXPECT_EQ(h.st.control.exitStatus, 1);
}

// The data directory removed and made again while the program runs: a save takes the new
// directory's lock before it writes there, and when a second program has started on it
// meanwhile the save is refused and the cells stay in memory.
TEST_F(Save, ADirectoryMadeAgainIsLockedBeforeASaveWritesIntoIt) {
    files::DirectoryLock lock = files::DirectoryLock::acquire(dir.string());
    ASSERT_TRUE(lock.locked());
    h.st.files.lock = &lock;
    emptyDirectory();
    files::DirectoryLock second = files::DirectoryLock::acquire(dir.string());
    ASSERT_TRUE(second.locked()) << "a second program may start on the new directory";
    write(dataFile(), "  m1: the second one's\0\r\n\x1a"s);
    const std::string theirs = read(dataFile());

    for (const char* keys : {"<F2>", "<Esc><M-x>"}) {
        SCOPED_TRACE(keys);
        EXPECT_FALSE(run(keys));
        EXPECT_NE(h.line(23).find(
                      "qrb001.txt is not saved (lock): another quorbel has the data directory"),
                  std::string::npos)
            << h.line(23);
        EXPECT_EQ(read(dataFile()), theirs);
        EXPECT_EQ(names(), (std::vector<std::string>{".quorbel.lock", "qrb001.txt"}));
        EXPECT_TRUE(h.st.cells.dirty);
    }
    EXPECT_EQ(h.line(24).substr(0, AT_EXIT.size()), AT_EXIT);
    run("<Esc>");

    // The second one has ended: the save locks the directory, then writes.
    second.release();
    run("<F2>");
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));
    EXPECT_TRUE(lock.heldAt(dir.string()));
    EXPECT_EQ(files::DirectoryLock::acquire(dir.string()).status(),
              files::DirectoryLock::Status::Held);
}

TEST_F(Save, AFileEditedIntoNoFormatMeanwhileAsksBeforeItIsSavedOver) {
    const std::string edited = fileOf({"garbage"});
    write(dataFile(), edited);
    run("<F2>");
    EXPECT_EQ(h.line(23).substr(0, 10), "error: ...");
    const std::string fault = "/qrb001.txt: line   1 is not in the format of a data file";
    EXPECT_EQ(h.line(23).substr(h.line(23).size() - fault.size()), fault);
    EXPECT_EQ(h.line(24),
              "ENTER - save the cells over it with the 1-st option, ESC - do not save now.  ]");
    run("<Esc>");
    EXPECT_EQ(read(dataFile()), edited);
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_TRUE(h.st.cells.dirty);
    run("<F2><Enter>");
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));
    EXPECT_EQ(h.line(23), SAVED);
}

// A data file linked in from another folder: the save replaces the link's target and keeps
// the link, the target's mode and owner; a message names the target. A target that is no
// data file is named in the question before anything replaces it, and so is a data file
// edited into a line that is no data file's.
TEST_F(Save, ThroughALinkTheTargetIsReplacedKeepingItsModeAndOwnerAndIsNamed) {
    std::filesystem::create_directory(path("elsewhere"));
    const std::string target = path("elsewhere/mine.txt");
    write(target, OLD);
    ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(target.c_str(), 1234, 2345), 0);
    }
    std::filesystem::remove(dataFile());
    std::filesystem::create_symlink(target, dataFile());

    run("<F2>");
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_TRUE(std::filesystem::is_symlink(dataFile()));
    EXPECT_EQ(read(target), NEW);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    if (root) {
        EXPECT_EQ(info.st_uid, 1234u);
        EXPECT_EQ(info.st_gid, 2345u);
    }
    EXPECT_EQ(names(std::filesystem::path(target).parent_path()),
              (std::vector<std::string>{"mine.txt"}));

    cells::markCellsChanged(h.st);
    failing = Failing{WRITE, 1, ENOSPC};
    h.con.type("<Esc>");
    files::saveAndConfirm(h.st, FAILING);
    EXPECT_EQ(h.line(23), INPUT_HINT);
    failing = Failing{WRITE, 1, ENOSPC};
    h.con.type("a");
    EXPECT_THROW(files::saveAndConfirm(h.st, FAILING), console::ScriptEnded);
    EXPECT_NE(h.line(23).find("mine.txt is not saved (write)"), std::string::npos) << h.line(23);
    h.con.type("<Esc>");
    files::saveAndConfirm(h.st, FAILING);

    struct Case {
        const char* what;
        std::string bytes; // what the link points to
    };
    const Case cases[] = {
        {"notes of the user's", "my notes\n"},
        {"a word of five letters", "notes"},
        {"too many lines", std::string(501 * 2, '\n')},
    };
    cells::markCellsChanged(h.st);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(target, c.bytes);
        run("<F2>");
        EXPECT_EQ(h.line(23).substr(0, 10), "error: ...");
        EXPECT_NE(h.line(23).find("/elsewhere/mine.txt: "), std::string::npos) << h.line(23);
        run("<Esc>");
        EXPECT_EQ(read(target), c.bytes);
        EXPECT_TRUE(h.st.cells.dirty);
    }
    run("<F2><Enter>");
    EXPECT_EQ(read(target), fileOf({"  m1: 3*7\0"s, "  m2:|a|b\0"s, "  m3: new\0"s}));
}

TEST_F(Save, APlainDataFileKeepsItsMode) {
    for (mode_t mode : {0644u, 0640u, 0600u, 0444u}) {
        write(dataFile(), OLD);
        ASSERT_EQ(chmod(dataFile().c_str(), mode), 0);
        cells::markCellsChanged(h.st);
        run("<F2>");
        EXPECT_EQ(read(dataFile()), NEW);
        struct stat info {};
        ASSERT_EQ(stat(dataFile().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}

TEST_F(Save, AltXSavesAndEnds) {
    EXPECT_TRUE(run("<M-x>"));
    EXPECT_EQ(h.st.control.exitStatus, 0);
    EXPECT_EQ(read(dataFile()), NEW);
}

TEST_F(Save, AltXAnsweredWithEscAtTheWarningGoesBackToWork) {
    cells::setCellSign(h.st, 1, '!');
    EXPECT_FALSE(run("<M-x><Esc>"));
    EXPECT_EQ(read(dataFile()), OLD);
    EXPECT_EQ(cell(3), "new");
    EXPECT_TRUE(run("<M-x><Enter>"));
}

// A small file system that is really full: the write fails where the disk ends.
TEST_F(Save, AReallyFullFileSystemKeepsTheOldFile) {
    const std::string mount = path("small");
    std::filesystem::create_directory(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount};
    newRun();
    h.st.files.dataDirectory = mount;
    write(mount + "/qrb001.txt", OLD);
    ASSERT_TRUE(start());
    for (int c = 1; c <= cells::CELL_COUNT; ++c)
        setText(h.st, c, std::string(73, 'f'));
    // Fill what is left.
    {
        std::ofstream filler(mount + "/filler", std::ios::binary);
        std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    EXPECT_FALSE(run("<F2>"));
    EXPECT_NE(h.line(23).find("No space left on device"), std::string::npos) << h.line(23);
    EXPECT_EQ(read(mount + "/qrb001.txt"), OLD);
    EXPECT_TRUE(h.st.cells.dirty);
    std::filesystem::remove(mount + "/filler");
    run("<Esc><F2>");
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_EQ(read(mount + "/qrb001.txt").size(), 500u * 81u + 1u);
}

// The program killed at any moment of saves one after the other: the data file is always
// one whole save, the one before or the one being made, with every one of its 500 cells.
TEST_F(ActiveFile, AProgramKilledWhileSavingLeavesOneWholeSave) {
    constexpr int ROUNDS = 12;
    std::mt19937 random(20240607);
    for (int round = 0; round < ROUNDS; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            newRun();
            if (!start()) _exit(2);
            for (unsigned k = 0;; ++k) {
                std::string text = "save " + std::to_string(k) + " ";
                for (int c = 1; c <= cells::CELL_COUNT; ++c)
                    setText(h.st, c, text + std::string(60, static_cast<char>('a' + k % 26)));
                if (files::saveActiveFile(h.st, files::SaveFor::Key) != files::SaveOutcome::Saved)
                    _exit(3);
                if (k == 0 && ::write(ready[1], "s", 1) != 1) _exit(4);
            }
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the child saved once";
        close(ready[0]);
        usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child's saves failed, status " << status;

        std::string bytes = read(dataFile());
        auto decoded = files::decodeDataFile(data_file_test::bytesOf(bytes));
        ASSERT_TRUE(std::holds_alternative<files::LoadedFile>(decoded)) << "round " << round;
        const files::CellRows& rows = std::get<files::LoadedFile>(decoded).rows;
        std::string first = data_file_test::cellText(rows[1]);
        ASSERT_EQ(first.substr(0, 5), "save ") << "round " << round;
        for (int n = 2; n <= cells::CELL_COUNT; ++n)
            ASSERT_EQ(data_file_test::cellText(rows[n]), first)
                << "round " << round << " cell " << n;
    }
}

} // namespace
