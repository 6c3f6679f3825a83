// The active file at start-up and whenever it is loaded: a file edited by hand into any
// shape gives its message and stays as it was, byte for byte; what loads is what the file
// says; a missing file is made empty; and the non-interactive read writes nothing.
#include "files/active_file.h"

#include "active_file_support.h"
#include "fifo_guard.h"
#include "files/data_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::string_literals;
using active_file_test::ActiveFile;
using data_file_test::fileOf;

const std::string AT_START = "press ESC to return to DOS and then correct this error.";
const std::string LATER =
    "press ESC to return to initial file and then to select another new file.";
const std::string HINT =
    "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit";

std::string lines(int n, const std::string& text = "x") {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i == 1 ? "  m1: " : "      ") + text + "\r\n";
    return s + "\x1a";
}

// Lines 1 to n "x" in the first format as a save writes them, without the 0x1A.
std::string savedLines(int n) {
    // The label is padded to five characters, which puts its colon in position 5: "  m1:", "
    // m12:", "m123:". The padding is 5 minus the label's size in unsigned arithmetic, so n must
    // stay below 1000. The s suffix keeps the NUL in the literal, which would otherwise end the
    // string before the line end.
    std::string s;
    for (int i = 1; i <= n; ++i) {
        std::string label = "m" + std::to_string(i) + ":";
        s += std::string(5 - label.size(), ' ') + label + " x\0\r\n"s;
    }
    return s;
}

// These lines use the format with a bare number. Position 6 is a blank or "|" and the text starts
// at position 7, so "4", six blanks and "x  y" gives a cell with one leading blank. In cell 2 the
// first "|" goes to the row's second byte and the later one stays part of the text.
TEST_F(ActiveFile, AFileFromDiskIsLoadedAtStartUpAndShownUntouched) {
    const std::string file = fileOf({"1     3*7", "2    |a|b", "3    ", "4      x  y"});
    write(dataFile(), file);
    ASSERT_TRUE(start());
    EXPECT_EQ(cell(1), "3*7");
    EXPECT_EQ(cell(2), "a|b");
    EXPECT_EQ(h.st.cells.rows[2][1], '|');
    EXPECT_EQ(cell(4), " x  y");
    // A file that was found and loaded leaves 2 here; the next test gets 1 when the file had to be
    // made.
    EXPECT_EQ(h.st.files.saveOption, 2);
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(h.line(3), "  m1: 3*7");
    EXPECT_EQ(h.line(4), "  m2:|a|b");
    EXPECT_EQ(h.line(6), "  m4:  x  y");
    EXPECT_EQ(read(dataFile()), file);
    // The settings file was missing: it is written once the file has loaded.
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
}

TEST_F(ActiveFile, AMissingFileIsMadeEmptyAndTheCellsStartEmpty) {
    ASSERT_TRUE(start());
    EXPECT_EQ(read(dataFile()), "");
    struct stat info {};
    ASSERT_EQ(stat(dataFile().c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(h.st.files.saveOption, 1);
    for (int c = 1; c <= cells::AUX_CELL; ++c)
        ASSERT_EQ(cell(c), "") << c;
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
}

// The name between the leading dot and the numbers decides: leftovers of the data file and the
// settings file go, while one of the same pattern for "notes" stays. The first leftover holds a
// readable line for cell 1, so the 5 below also shows that the cells came from the real file.
TEST_F(ActiveFile, TheLeftoversOfSavesCutShortAreRemovedAtStartUp) {
    write(dataFile(), fileOf({"  m1: 5"}));
    write(path(".qrb001.txt.777.0.tmp"), "  m1: 6\r\n  m2:");
    write(path(".s_mem01.wrk.777.1.tmp"), "");
    write(path(".notes.777.0.tmp"), "the user's");
    ASSERT_TRUE(start());
    EXPECT_EQ(cell(1), "5");
    EXPECT_EQ(names(), (std::vector<std::string>{".notes.777.0.tmp", "qrb001.txt", "s_mem01.wrk"}));
}

TEST_F(ActiveFile, AnExistingSettingsFileIsOnlyReadAtStartUp) {
    const std::string settings(72, '\0');
    write(settingsFile(), settings);
    write(dataFile(), fileOf({"  m1: 5"}));
    ASSERT_TRUE(start());
    EXPECT_EQ(read(settingsFile()), settings);
}

// Every way a file edited by hand can be wrong, at start-up: the message, ESC alone ends
// it, the program ends, and nothing in the directory is written or made.
TEST_F(ActiveFile, AFileEditedIntoAWrongShapeEndsTheStartUpAndStaysAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string line23;
        std::string line24 = AT_START;
    };
    const Case cases[] = {
        {"line 1 labelled as cell 2", fileOf({"  m2: x"}),
         "during editing file number   1 an error was made in line number   1"},
        {"line 1 of no format", fileOf({"abc"}),
         "during editing file number   1 an error was made in line number   1"},
        {"a mark that is no mark", fileOf({"  m1: a", "  m2? b"}),
         "during editing file number   1 an error was made in line number   2"},
        {"a prohibition sign in a format without them", fileOf({"1     a", "2   ! b"}),
         "during editing file number   1 an error was made in line number   2"},
        {"text in position 6", fileOf({"  m1:xabc"}),
         "during editing file number   1 an error was made in line number   1"},
        {"a line of 80 characters", fileOf({"  m1: a", "  m2: b", "  m3: " + std::string(74, 'c')}),
         "during editing file number   1 an error was made in line number   3"},
        {"a NUL for the mark", fileOf({"  m1: a", "  m2\0 b"s}),
         "during editing file number   1 an error was made in line number   2"},
        {"five megabytes in one line", "  m1: " + std::string(5u << 20, 'z'),
         "during editing file number   1 an error was made in line number   1"},
        {"501 lines", lines(501),
         "attention: file number  1 may not be used -it contains more than500 lines",
         "Press ESC key, then delete in this file lines with numbers greater than 500"},
        {"a line appended after the 0x1A of a saved file", savedLines(29) + "\x1a  m30: 3+4\r\n",
         "during editing file number   1 an error was made in line number  30"},
        {"line 2 labelled as cell 5", fileOf({"  m1: 1", "  m5: 5"}),
         "during editing file number   1 the label m5 was written in line number   2"},
        {"line 7 labelled as cell 123", savedLines(6) + "m123: 5\r\n",
         "during editing file number   1 the label m123 was written in line number   7"},
        {"501 lines, the last after the 0x1A", lines(500) + "      x\r\n",
         "attention: file number  1 may not be used -it contains more than500 lines",
         "Press ESC key, then delete in this file lines with numbers greater than 500"},
        {"501 lines of bare line feeds", "  m1: a" + std::string(501, '\n'),
         "attention: file number  1 may not be used -it contains more than500 lines",
         "Press ESC key, then delete in this file lines with numbers greater than 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The directory and the program state start afresh for every case, so the list of names
        // below can show that this case made no file. The console object is kept across runs.
        emptyDirectory();
        newRun();
        write(dataFile(), c.bytes);
        // Keys other than ESC do not end the message.
        std::size_t before = h.con.keysRead();
        // The key counter runs on from case to case, hence the difference below. Four keys read
        // means that the letter, Enter and Space were taken without ending the message and that
        // ESC did.
        EXPECT_FALSE(start("a<Enter><Space><Esc>"));
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.line(24).substr(0, c.line24.size()), c.line24);
        EXPECT_EQ(h.line(1), HINT);
        EXPECT_EQ(h.con.keysRead() - before, 4u);
        EXPECT_FALSE(h.st.files.exitMessage.empty());
        // Comparing inside EXPECT_TRUE keeps the contents out of a failure report; one of these
        // files is five megabytes long.
        EXPECT_TRUE(read(dataFile()) == c.bytes);
        // The settings file was missing too, and it is written only after a successful load, so it
        // must not appear here.
        EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
    }
}

TEST_F(ActiveFile, WhatIsNoFileUnderTheNameIsRefusedWithoutWaiting) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer; each one makes its
        // object at the given path and tells whether that worked.
        bool (*make)(const std::string&);
    };
    const Case cases[] = {
        {"a directory", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
        {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make(dataFile()));
        // Starts as true so that the check below fails unless the start-up really returned false.
        bool started = true;
        // Opening a FIFO for reading normally blocks until something opens it for writing, so a
        // plain open of the data file could hang the start-up here.
        EXPECT_TRUE(
            fifo_guard::finishesWithoutWaitingOn(dataFile(), [&] { started = start("<Esc>"); }));
        EXPECT_FALSE(started);
        // Searched for rather than compared whole, because the message may name the full path or
        // just the file, depending on whether the path fits the line.
        EXPECT_NE(h.line(23).find("qrb001.txt cannot be read (open): it is not a regular file"),
                  std::string::npos)
            << h.line(23);
        EXPECT_EQ(h.line(23).substr(0, 7), "error: ");
        EXPECT_EQ(h.line(24).substr(0, AT_START.size()), AT_START);
        EXPECT_EQ(names(), std::vector<std::string>{"qrb001.txt"});
        // The name must be free again before the next case, as mkfifo fails on an existing path;
        // remove_all takes a directory as well as a FIFO.
        std::filesystem::remove_all(dataFile());
    }
}

// Bytes that a hand-edited file may hold and that still load.
TEST_F(ActiveFile, OddBytesThatStillLoadAreKeptAndTheFileIsNotRewritten) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string cell1, cell2;
    };
    // A carriage return or a line feed ends a line by itself, and 0x1A does not end the file. NULs
    // between characters turn into blanks one for one, so "a", two NULs and "b" give two blanks,
    // while the NUL at the end adds nothing to the text.
    const Case cases[] = {
        {"no 0x1A", "  m1: a\r\n  m2: b\r\n", "a", "b"},
        {"lone line ends", "  m1: a\n  m2: b\r", "a", "b"},
        {"code page 866 bytes", "  m1: \x80\xAF\xE0\xFF\r\n", "\x80\xAF\xE0\xFF", ""},
        {"a gap of NULs becomes blanks", "  m1: a\0\0b\0\r\n"s, "a  b", ""},
        {"a line after 0x1A", "  m1: a\r\n\x1a  m2: b\r\n", "a", "b"},
        {"a line end after 0x1A", "  m1: a\r\n  m2: b\r\n\x1a\n", "a", "b"},
        {"a last line without its end", "  m1: a\r\n  m2: b", "a", "b"},
        {"a line of 79 characters", "  m1: " + std::string(73, 'q'), std::string(73, 'q'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(), c.bytes);
        ASSERT_TRUE(files::loadActiveFile(h.st, files::Moment::Later));
        EXPECT_EQ(cell(1), c.cell1);
        // The state is not reset between cases, so an empty string expected here also shows that a
        // load clears what the previous case left: the third case follows one that filled cell 2
        // with "b".
        EXPECT_EQ(cell(2), c.cell2);
        EXPECT_EQ(cell(3), "");
        EXPECT_FALSE(h.st.cells.dirty);
        EXPECT_TRUE(read(dataFile()) == c.bytes);
    }
}

TEST_F(ActiveFile, ALaterLoadThatFailsKeepsTheCellsInMemory) {
    write(dataFile(), fileOf({"  m1: kept", "  m2: too"}));
    ASSERT_TRUE(files::loadActiveFile(h.st, files::Moment::Later));
    write(dataFile(7), fileOf({"  m1: a", "  m2? b"}));
    h.st.files.activeFile = 7;
    h.con.type("<Esc>");
    EXPECT_FALSE(files::loadActiveFile(h.st, files::Moment::Later));
    EXPECT_EQ(h.line(23), "during editing file number   7 an error was made in line number   2");
    EXPECT_EQ(h.line(24).substr(0, LATER.size()), LATER);
    EXPECT_EQ(cell(1), "kept");
    EXPECT_EQ(cell(2), "too");
}

TEST_F(ActiveFile, TheSameFileAndTheTooFullMessagesCancelTheCommand) {
    start();
    // The x must leave the message standing; ESC ends it and cancels the command.
    h.con.type("x<Esc>");
    files::reportSameFile(h.st);
    EXPECT_EQ(h.fullLine(23).substr(0, 75),
              "error: the active file number is typed; cancel the command by pressing ESC ");
    EXPECT_EQ(h.line(24), std::string(77, ' ') + "]");
    EXPECT_TRUE(h.st.screen.turn.commandCancelled);
    EXPECT_EQ(h.line(1), HINT);

    struct Case {
        int lines;
        std::string line23;
    };
    // The count picks the message: 499 lines are still a valid file but too many to copy to, while
    // 501 are more than the cells can hold.
    const Case cases[] = {
        {499, "one may not copy to  12file: in it more than 498lines are filled."},
        {501, "attention: file number 12 may not be used -it contains more than500 lines"},
    };
    for (const Case& c : cases) {
        // The previous case left this flag set, so without the reset the second case could not
        // show that its own call sets it.
        h.st.screen.turn.commandCancelled = false;
        h.st.files.activeFile = 12;
        h.st.files.saveOption = 3;
        h.st.files.pipesKept = false;
        h.con.type("<Esc>");
        // The last argument holds the file number and save option to go back to: 12 and 3 are
        // replaced by 4 and 2, and pipesKept becomes true again.
        files::reportTooFull(h.st, 12, c.lines, files::Moment::Later, {4, 2});
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.line(24).substr(0, 73),
                  "To cancel the command press the ESC key and use a file with other number.");
        EXPECT_TRUE(h.st.screen.turn.commandCancelled);
        EXPECT_EQ(h.st.files.activeFile, 4);
        EXPECT_EQ(h.st.files.saveOption, 2);
        EXPECT_TRUE(h.st.files.pipesKept);
    }
}

// The non-interactive mode reads, and nothing else: no file is made, none is changed.
TEST_F(ActiveFile, TheCellsAreReadOnlyForScripts) {
    const std::string file = fileOf({"  m1: 2", "  m2!|x|y", "  m3: 40"});
    write(dataFile(5), file);
    std::string error;
    ASSERT_TRUE(files::readCellsOnly(h.st, 5, error)) << error;
    EXPECT_EQ(h.st.files.activeFile, 5);
    EXPECT_EQ(cell(1), "2");
    EXPECT_EQ(cell(2), "x|y");
    EXPECT_EQ(h.st.cells.rows[2][0], '!');
    EXPECT_EQ(cell(3), "40");

    // A missing file counts as a success here, and the 2 that file 5 left in cell 1 has to go.
    ASSERT_TRUE(files::readCellsOnly(h.st, 6, error));
    EXPECT_EQ(cell(1), "") << "a missing file has empty cells";

    write(dataFile(7), fileOf({"  m1: a", "bad"}));
    EXPECT_FALSE(files::readCellsOnly(h.st, 7, error));
    EXPECT_EQ(error, dataFile(7) + ": line 2 is not in the format of a data file");
    write(dataFile(8), lines(600));
    EXPECT_FALSE(files::readCellsOnly(h.st, 8, error));
    EXPECT_EQ(error, dataFile(8) + ": more lines than the 500 cells");
    // Read as the start-up reads it: on after a 0x1A, and every label its own line's.
    write(dataFile(9), fileOf({"  m1: 2"}) + "  m2: 3\r\n  m3 x\r\n");
    EXPECT_FALSE(files::readCellsOnly(h.st, 9, error));
    EXPECT_EQ(error, dataFile(9) + ": line 3 is not in the format of a data file");
    write(dataFile(10), fileOf({"  m1: 2"}) + "  m2: 3\r\n");
    ASSERT_TRUE(files::readCellsOnly(h.st, 10, error)) << error;
    EXPECT_EQ(cell(2), "3");
    // The label " m12:" has the right shape, so the fault reported is the wrong cell and not the
    // format.
    write(dataFile(11), fileOf({"  m1: 2", " m12: 3"}));
    EXPECT_FALSE(files::readCellsOnly(h.st, 11, error));
    EXPECT_EQ(error, dataFile(11) + ": line 2 has the label m12 of another cell");

    // Number 6 is absent, so reading a missing file did not make it, and there is no settings file
    // either.
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb005.txt", "qrb007.txt", "qrb008.txt",
                                                 "qrb009.txt", "qrb010.txt", "qrb011.txt"}));
    EXPECT_EQ(read(dataFile(5)), file);
}

// A protected cell with nothing in it, after the last one with text: the save keeps its
// sign and the next run has it again.
TEST_F(ActiveFile, AProhibitionSignOnAnEmptyLastCellLastsPastARestart) {
    write(dataFile(), fileOf({"  m1: a\0"s}));
    ASSERT_TRUE(start());
    h.st.cells.rows[12][0] = '!';
    run("<F2>");
    // The expected end starts with the previous line's end, which fixes the label at the start of
    // its line. The sign stands where the colon would, and 0x1A right after it shows that no later
    // cell was written.
    EXPECT_TRUE(read(dataFile()).ends_with("\r\n m12! \0\r\n\x1a"s));
    newRun();
    ASSERT_TRUE(start());
    EXPECT_EQ(h.st.cells.rows[12][0], '!');
    EXPECT_EQ(cell(12), "");
    EXPECT_EQ(h.st.cells.rows[13][0], ':');
}

TEST(FaultLine, NamesThePathWhenItFitsElseTheFileAndNeverRunsPastTheLine) {
    EXPECT_EQ(
        files::faultLine("/q/qrb001.txt", " is not saved (", "write", "No space left on device"),
        "error: /q/qrb001.txt is not saved (write): No space left on device");
    // This path has 72 characters, which together with "error: " already fill the 79 of a line, so
    // the directory is dropped and the file name stays.
    const std::string deep = "/" + std::string(60, 'd') + "/qrb001.txt";
    EXPECT_EQ(files::faultLine(deep, " is not saved (", "rename", "Read-only file system"),
              "error: qrb001.txt is not saved (rename): Read-only file system");
    // Even with the short name, 41 characters of message and 90 of reason make 131, so the reason
    // is cut after 38 characters and the part that names the file and the operation stays whole.
    std::string cut = files::faultLine(deep, " cannot be read (", "open", std::string(90, 'r'));
    EXPECT_EQ(cut.size(), 79u);
    EXPECT_EQ(cut.substr(0, 41), "error: qrb001.txt cannot be read (open): ");
}

} // namespace
