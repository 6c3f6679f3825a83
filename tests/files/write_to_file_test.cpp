// Shift+F2 on fixture directories: the bytes of the file written (appended after its
// separator line, or rewritten), which file is active afterwards, the old file saved when
// the new one becomes active, and the refusals that write nothing.
#include "fifo_guard.h"
#include "file_commands_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace file_commands_test;

class WriteToFile : public FileCommands {};

// The cells go behind the lines already in file 2. The last row of the table ends at the choice of
// the active file, and the run after the loop adds the one ENTER that writes.
TEST_F(WriteToFile, AppendsAfterASeparatorAndTheOldFileStaysActive) {
    // Each step of the transcript is typed from the key on: a run that ends in the middle of
    // a question leaves the command there, and the next run starts a new turn.
    struct Step {
        // Typed after Shift+F2, so the empty string of the first row shows the first question
        // itself.
        const char* keys;
        const char* line23;
        const char* line24;
    };
    const Step steps[] = {
        {"", "for copying to new file cells, beginning with   1 cell, type number of cells",
         "in the range (1-500) and press ENTER:"},
        {"5<Enter>", "", "for copying type new file number (1-999) and press ENTER:"},
        // Two cells hold text: two are copied, whatever the count typed.
        {"5<Enter>2<Enter>", "attention: in   2 file   2 cells are full, so one can copy to it",
         "from   1 file all necessary   2 cells. If to copy - ENTER, canceling - ESC"},
        {"5<Enter>2<Enter><Enter>",
         "if after recording data to new file you want to continue to use old active",
         "file, then - ENTER, if you need to use new one, then - SPACEBAR, canceling -ESC"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        EXPECT_FALSE(run("<S-F2>"s + step.keys));
        EXPECT_EQ(h.line(23), step.line23);
        EXPECT_EQ(message24(), step.line24);
        // File 2 has to keep its bytes at every one of these questions, since ESC is still
        // possible there.
        EXPECT_EQ(read(dataFile(2)), FILE_2);
    }
    // The second format with pipes kept and no sign: nothing to agree to.
    EXPECT_FALSE(run("<S-F2>5<Enter>2<Enter><Enter><Enter>"));
    // The numbering runs on through the separator: two old lines, the separator as 3, the copied
    // cells as 4 and 5. The s suffix matters in these strings, because the zero byte after a
    // cell's text would otherwise end the literal.
    EXPECT_EQ(read(dataFile(2)), fileOf({"1     x1\0"s, "2     x2\0"s, "3    " + SEPARATOR,
                                         "4     a\0"s, "5     b|c\0"s}));
    EXPECT_EQ(read(dataFile(1)), FILE_1);
    EXPECT_EQ(h.st.files.activeFile, 1);
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_FALSE(h.st.screen.turn.commandCancelled);
}

TEST_F(WriteToFile, SpacebarSavesTheOldFileBeforeTheNewOneBecomesActive) {
    // This cell exists in memory alone so far. File 1 on disk has two cells, so a third line there
    // later proves that the save took place.
    setText(3, "typed since the start");
    // The copy begins at the top cell, so a count of 2 takes cells 2 and 3 and leaves out cell 1.
    h.st.cells.topCell = 2;
    EXPECT_FALSE(run("<S-F2>2<Enter>7<Enter><Space>"));
    // A new file is rewritten in the new files' format, the first one: it says so.
    EXPECT_EQ(h.line(23),
              "cell identifiers and pipes | will be saved in file, canceling the command - ESC");
    EXPECT_FALSE(run("<S-F2>2<Enter>7<Enter><Space><Enter>"));
    // Cells 2 and 3 are numbered anew from m1 in the new file.
    EXPECT_EQ(read(dataFile(7)), fileOf({"  m1: b|c\0"s, "  m2: typed since the start\0"s}));
    // The old file holds the cell typed, which would have been lost with the change.
    EXPECT_EQ(read(dataFile(1)),
              fileOf({"  m1: a\0"s, "  m2: b|c\0"s, "  m3: typed since the start\0"s}));
    EXPECT_EQ(h.st.files.activeFile, 7);
    EXPECT_EQ(h.st.files.previousFile, 1);
    // The new file is shown from its first cell, although the old one was left at cell 2.
    EXPECT_EQ(h.st.cells.topCell, 1);
    EXPECT_EQ(h.line(3), "  m1: b|c");
    EXPECT_NE(h.line(2).find("7"), std::string::npos) << h.line(2);
    // Ctrl+F2 with 0 goes back to the old file, shown from the cell it was left at.
    run("<C-F2>0<Enter>");
    EXPECT_EQ(h.st.files.activeFile, 1);
    EXPECT_EQ(h.st.cells.topCell, 2);
}

// One key string for each place where ESC may come, from the first question to the format question
// after SPACEBAR. The last one matters most: the new file has already been chosen there, and the
// active file must still be 1.
TEST_F(WriteToFile, EscAtAnyQuestionWritesNothing) {
    for (const char* keys :
         {"<S-F2><Esc>", "<S-F2>2<Enter><Esc>", "<S-F2>2<Enter>2<Enter><Esc>",
          "<S-F2>2<Enter>2<Enter><Enter><Esc>", "<S-F2>2<Enter>9<Enter><Space><Esc>"}) {
        SCOPED_TRACE(keys);
        run(keys);
        EXPECT_EQ(read(dataFile(1)), FILE_1);
        EXPECT_EQ(read(dataFile(2)), FILE_2);
        EXPECT_FALSE(std::filesystem::exists(dataFile(9)));
        EXPECT_EQ(h.st.files.activeFile, 1);
        // The format of the active file has to come through a cancelled command unchanged as well,
        // or its next save would be written differently.
        EXPECT_EQ(h.st.files.saveOption, 1);
        EXPECT_TRUE(h.st.files.pipesKept);
        EXPECT_EQ(h.line(23), INPUT_HINT);
    }
}

TEST_F(WriteToFile, RefusalsWriteNothing) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a command that opened
    // this one carelessly would hang.
    mkfifo(dataFile(4).c_str(), 0600);
    std::filesystem::create_directory(dataFile(5));
    // 499 lines, a separator and one cell would make 501, one over the limit of 500, so not even a
    // single cell fits.
    write(dataFile(6), numberedFile(499));
    write(dataFile(8), "notes\r\nmore notes\r\n");
    // Its name differs from that of file 1 but it leads to the same file, so comparing the numbers
    // alone would not notice it.
    std::filesystem::create_symlink(dataFile(1), dataFile(3));
    struct Case {
        int file;
        std::string line23;
        std::string line24;
    };
    const Case cases[] = {
        {1, SAME_FILE, ""},
        {3, SAME_FILE, ""}, // a link to the active file
        {4, "qrb004.txt cannot be read (open): it is not a regular file", LOAD_LATER},
        {5, "qrb005.txt cannot be read (open): it is not a regular file", LOAD_LATER},
        {6, "one may not copy to   6file: in it more than 498lines are filled.",
         "To cancel the command press the ESC key and use a file with other number."},
        {8, "during editing file number   8 an error was made in line number   1", LOAD_LATER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto before = names();
        const std::string six = read(dataFile(6)), eight = read(dataFile(8));
        // The result is true when the command came back without hanging on the FIFO, whatever the
        // variable's name suggests.
        bool waits = fifo_guard::finishesWithoutWaitingOn(dataFile(4), [&] {
            EXPECT_FALSE(run("<S-F2>2<Enter>" + std::to_string(c.file) + "<Enter>"));
        });
        ASSERT_TRUE(waits);
        // A part of the line is enough here, because some expected texts are just the beginning or
        // the middle of the message.
        EXPECT_NE(h.line(23).find(c.line23), std::string::npos) << h.line(23);
        EXPECT_EQ(message24(), c.line24);
        run("<Esc>");
        EXPECT_EQ(h.line(23), INPUT_HINT);
        // The list of names also shows a file created and left behind by a refused command.
        EXPECT_EQ(names(), before);
        EXPECT_EQ(read(dataFile(1)), FILE_1);
        EXPECT_EQ(read(dataFile(6)), six);
        EXPECT_EQ(read(dataFile(8)), eight);
        EXPECT_EQ(h.st.files.activeFile, 1);
    }
}

// Of the three cells asked for, cells 1 and 2 fit: 497 lines, the separator as 498, then 499 and
// 500. The cell c3 is left out.
TEST_F(WriteToFile, AFileNearlyFullTakesOnlyTheCellsThatFit) {
    write(dataFile(2), numberedFile(497));
    setText(3, "c3");
    EXPECT_FALSE(run("<S-F2>3<Enter>2<Enter>"));
    const std::string before = read(dataFile(2));
    // 497 lines, a separator and 3 cells would make 501.
    EXPECT_EQ(h.line(23),
              "attention: in   2 file 497 cells are full, so from   1 file is possible");
    EXPECT_EQ(message24(),
              "to copy only up to   2 cell including it. If to copy - ENTER, canceling - ESC");
    EXPECT_EQ(read(dataFile(2)), before);
    // No choice of the active file: the old one stays.
    EXPECT_FALSE(run("<S-F2>3<Enter>2<Enter><Enter>"));
    std::string expected = numberedFile(497);
    // The last byte of the old content comes off and \x1a is put back after the new lines, so the
    // end mark stands behind the appended cells.
    expected.pop_back();
    expected += "498  " + SEPARATOR + "\r\n499   a\0\r\n500   b|c\0\r\n\x1a"s;
    EXPECT_EQ(read(dataFile(2)), expected);
    EXPECT_EQ(h.st.files.activeFile, 1);
}

TEST_F(WriteToFile, TheFormatWarningNamesWhatTheTargetLoses) {
    struct Case {
        // Chooses the line beginnings: 1 gives "  m1: a", 2 gives "1     a" and 3 gives blanks in
        // place of the number.
        int option;
        bool pipesKept;
        bool protectedCell;
        const char* line23; // nullptr: no question
        std::string written;
    };
    const Case cases[] = {
        {1, false, false,
         "attention: while recording data to file pipes | will be deleted, canceling -ESC",
         fileOf({"  m1: a\0"s, "  m2: b c\0"s})},
        {1, true, true,
         "cell identifiers and pipes | will be saved in file, canceling the command - ESC",
         fileOf({"  m1! a\0"s, "  m2: b|c\0"s})},
        {2, false, true,
         "prohibition signs ! and pipes | will be deleted, canceling the command - ESC",
         fileOf({"1     a\0"s, "2     b c\0"s})},
        {2, false, false, "", fileOf({"1     a\0"s, "2     b c\0"s})},
        {3, false, false, "cell numbers and pipes | will be deleted, canceling the command - ESC",
         fileOf({"      a\0"s, "      b c\0"s})},
        {3, true, true,
         "attention: while recording data prohibition signs will be deleted,canceling-ESC",
         fileOf({"      a\0"s, "      b|c\0"s})},
        {3, true, false,
         "while recording data to file even cell numbers will be deleted, canceling - ESC",
         fileOf({"      a\0"s, "      b|c\0"s})},
        {2, true, false, nullptr, fileOf({"1     a\0"s, "2     b|c\0"s})},
    };
    // Counted up before use, so the eight cases write to files 11 to 18. A fresh number makes the
    // target a new file, which gets the new files' format and cannot exist before the last ENTER.
    int file = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.pipesKept << c.protectedCell);
        h.st.files.newFileSaveOption = c.option;
        h.st.files.newFilePipesKept = c.pipesKept;
        // The state lives on from case to case, so the sign is set both ways; otherwise a '!' from
        // one case would reach the next.
        cells::setCellSign(h.st, 1, c.protectedCell ? '!' : ':');
        ++file;
        const std::string keys = "<S-F2>2<Enter>" + std::to_string(file) + "<Enter><Enter>";
        EXPECT_FALSE(run(keys));
        if (c.line23) {
            EXPECT_EQ(h.line(23), c.line23);
            EXPECT_EQ(message24(), "if you are agree with these options for recording data to "
                                   "new file, press ENTER");
            EXPECT_FALSE(std::filesystem::exists(dataFile(file)));
            run(keys + "<Enter>");
        }
        EXPECT_EQ(read(dataFile(file)), c.written);
        // Dropping the pipes in the new file must not change the setting of the active file.
        EXPECT_TRUE(h.st.files.pipesKept);
    }
}

TEST_F(WriteToFile, AnEmptyTargetIsRewrittenThroughItsLinkWithItsMode) {
    const std::string elsewhere = path("kept-elsewhere.txt");
    // One line of blanks and the end mark hold no cell, so this counts as empty and is rewritten,
    // with no separator and no old line kept.
    write(elsewhere, "     \r\n\x1a");
    chmod(elsewhere.c_str(), 0640);
    std::filesystem::create_symlink(elsewhere, dataFile(4));
    EXPECT_FALSE(run("<S-F2>2<Enter>4<Enter>"));
    EXPECT_EQ(h.line(23),
              "attention: file number  4 is empty and it is possible to copy to this file");
    // The three last ENTERs accept the empty file, keep the old file active and agree to the
    // format.
    run("<S-F2>2<Enter>4<Enter><Enter><Enter><Enter>");
    // Putting a new file in place of the name would turn the link into a plain file and leave the
    // text elsewhere unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(dataFile(4)));
    EXPECT_EQ(read(elsewhere), fileOf({"  m1: a\0"s, "  m2: b|c\0"s}));
    struct stat info {};
    ASSERT_EQ(stat(elsewhere.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(WriteToFile, ADirectoryMadeAgainWithAnotherProgramOnItIsNotWritten) {
    files::DirectoryLock lock = files::DirectoryLock::acquire(dir.string());
    ASSERT_TRUE(lock.locked());
    // The state keeps a pointer to this local object, so the lock has to outlive the runs below.
    h.st.files.lock = &lock;
    emptyDirectory();
    files::DirectoryLock second = files::DirectoryLock::acquire(dir.string());
    // The second lock succeeds while the first object still exists, so holding the first one no
    // longer proves that the directory is ours.
    ASSERT_TRUE(second.locked());
    // File 2 went with the directory's content, so the target is new: the last two ENTERs answer
    // the choice of the active file and the format question, and the refusal comes at the writing
    // itself.
    EXPECT_FALSE(run("<S-F2>2<Enter>2<Enter><Enter><Enter>"));
    EXPECT_NE(h.line(23).find("qrb002.txt is not saved (lock): another quorbel has the data "
                              "directory"),
              std::string::npos)
        << h.line(23);
    run("<Esc>");
    // The lock file alone may remain: neither the target nor a half-written file beside it.
    EXPECT_EQ(names(), (std::vector<std::string>{".quorbel.lock"}));
    EXPECT_EQ(h.st.files.activeFile, 1);
}

} // namespace
