// Ctrl+F2 on fixture directories: the old file saved, the new one loaded and shown from the
// cell it was left at, 0 for the previous file, and every refusal leaving the cells, the
// files, the previous file and the list of recent files as they were.
#include "fifo_guard.h"
#include "file_commands_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace file_commands_test;

class ChangeFile : public FileCommands {};

TEST_F(ChangeFile, SavesTheOldFileAndGoesBackWithZero) {
    setText(3, "new");
    // The keys run out at the prompt, so its two lines stay on the screen to be checked.
    EXPECT_FALSE(run("<C-F2>"));
    EXPECT_EQ(h.line(23),
              "type the number of new active file (0-999) to view it on screen (digit 0 -");
    EXPECT_EQ(message24(), "to return to previous active file), then press ENTER:");
    // Cell 2 is put at the top so that the place kept for file 1 differs from cell 1, where file 2
    // opens; the return by 0 must then bring 2 back.
    h.st.cells.topCell = 2;
    EXPECT_FALSE(run("<C-F2>2<Enter>"));
    EXPECT_EQ(read(dataFile(1)), fileOf({"  m1: a\0"s, "  m2: b|c\0"s, "  m3: new\0"s}));
    EXPECT_EQ(read(dataFile(2)), FILE_2);
    EXPECT_EQ(h.st.files.activeFile, 2);
    EXPECT_EQ(h.st.files.previousFile, 1);
    // The save option goes with the loaded file: file 2 brings 2, while file 1 has 1, as the
    // refusals below check.
    EXPECT_EQ(h.st.files.saveOption, 2);
    EXPECT_EQ(h.st.cells.topCell, 1);
    EXPECT_EQ(h.line(3), "  m1: x1");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_FALSE(run("<C-F2>0<Enter>"));
    EXPECT_EQ(h.st.files.activeFile, 1);
    EXPECT_EQ(h.st.files.previousFile, 2);
    EXPECT_EQ(h.st.cells.topCell, 2);
    EXPECT_EQ(h.line(3), "  m2: b|c");
    EXPECT_EQ(read(dataFile(2)), FILE_2);
    // Each file once in the list, the most recent first.
    EXPECT_EQ(h.st.files.recentFiles[0], (std::pair<int, int>{2, 1}));
    // A pair is the file number and the top cell it was left at: file 1 at cell 2, file 2 at cell
    // 1. File 1 keeps its entry although it is active again, and {0, 0} is an unused place.
    EXPECT_EQ(h.st.files.recentFiles[1], (std::pair<int, int>{1, 2}));
    EXPECT_EQ(h.st.files.recentFiles[2], (std::pair<int, int>{0, 0}));
}

TEST_F(ChangeFile, ANewNumberIsAskedAboutAndMadeWithTheFirstOption) {
    EXPECT_FALSE(run("<C-F2>9<Enter>"));
    EXPECT_EQ(h.line(23), "file number   9 is not open yet; if you want to open it, press ENTER");
    EXPECT_EQ(message24(),
              "canceling -ESC. While recording - option 1, which later can be changed (Alt+F2)");
    EXPECT_FALSE(run("<C-F2>9<Enter><Esc>"));
    EXPECT_FALSE(std::filesystem::exists(dataFile(9)));
    EXPECT_EQ(h.st.files.activeFile, 1);
    // A previous file equal to the active one means there is none to go back to, so 0 would then
    // lead to file 1 itself.
    EXPECT_EQ(h.st.files.previousFile, 1);
    // This file exists but its one line is blank, so the command asks about it with a different
    // message from the one for a number without a file.
    write(dataFile(8), "     \r\n\x1a");
    EXPECT_FALSE(run("<C-F2>8<Enter>"));
    EXPECT_EQ(h.line(23),
              "file number   8 - has only empty cells; to make it active, press ENTER,");
    // The first ENTER ends the number, the second agrees to make the file.
    EXPECT_FALSE(run("<C-F2>9<Enter><Enter>"));
    EXPECT_TRUE(std::filesystem::exists(dataFile(9)));
    EXPECT_EQ(h.st.files.activeFile, 9);
    EXPECT_EQ(h.line(3), "  m1:");
    run("<F2>");
    EXPECT_EQ(read(dataFile(9)), fileOf({"  m1: \0"s}));
}

TEST_F(ChangeFile, RefusalsChangeNoCellNoFileAndNoListOfRecentFiles) {
    setText(3, "new");
    // Opening a FIFO for reading blocks until a writer comes, so a load that opened it in the
    // plain way would hang here.
    mkfifo(dataFile(4).c_str(), 0600);
    std::filesystem::create_directory(dataFile(5));
    // One line more than the 500 a file may have.
    write(dataFile(6), numberedFile(501));
    write(dataFile(8), "notes\r\nmore notes\r\n");
    struct Case {
        const char* answer;
        std::string line23;
        std::string line24;
    };
    const Case cases[] = {
        {"1", SAME_FILE, ""},
        {"0", SAME_FILE, ""}, // no file was active before this one
        {"4", "qrb004.txt cannot be read (open): it is not a regular file", LOAD_LATER},
        {"5", "qrb005.txt cannot be read (open): it is not a regular file", LOAD_LATER},
        {"6", "attention: file number  6 may not be used -it contains more than500 lines",
         "To cancel the command press the ESC key and use a file with other number."},
        {"8", "during editing file number   8 an error was made in line number   1", LOAD_LATER},
    };
    const std::string saved = fileOf({"  m1: a\0"s, "  m2: b|c\0"s, "  m3: new\0"s});
    // Taken once before the loop, so an entry added by one of the refusals is still seen in the
    // cases after it; the directory and files 6 and 8 are read afresh for each case.
    const auto recent = h.st.files.recentFiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto before = names();
        const std::string six = read(dataFile(6)), eight = read(dataFile(8));
        // The guard watches the FIFO in each case, though just the answer 4 names it. If the
        // command did wait, the test stops there, as the checks after it would say nothing about
        // the refusal.
        bool waits = fifo_guard::finishesWithoutWaitingOn(
            dataFile(4), [&] { EXPECT_FALSE(run("<C-F2>"s + c.answer + "<Enter>")); });
        ASSERT_TRUE(waits);
        EXPECT_NE(h.line(23).find(c.line23), std::string::npos) << h.line(23);
        EXPECT_EQ(message24(), c.line24);
        // The error waits for its ESC; without it the keys of the next case would meet this
        // message instead of the command.
        run("<Esc>");
        EXPECT_EQ(h.line(23), INPUT_HINT);
        EXPECT_EQ(h.st.files.activeFile, 1);
        EXPECT_EQ(h.st.files.previousFile, 1);
        EXPECT_EQ(h.st.files.saveOption, 1);
        // The same-file error used to leave the old file in the list once more each time.
        EXPECT_EQ(h.st.files.recentFiles, recent);
        EXPECT_EQ(cell(3), "new");
        EXPECT_EQ(names(), before);
        // Already in the first case file 1 holds the new third cell: a refused number does not
        // undo the save of the old file.
        EXPECT_EQ(read(dataFile(1)), saved);
        EXPECT_EQ(read(dataFile(6)), six);
        EXPECT_EQ(read(dataFile(8)), eight);
    }
}

TEST_F(ChangeFile, AnActiveFileNoLongerADataFileIsNotWrittenOver) {
    setText(3, "new");
    // The active file is replaced on the disk behind the program's back. Changing to file 2 would
    // first save the cells over it, so the check has to come before that save, and the message
    // names file 1, not the file asked for.
    write(dataFile(1), "a letter, not cells\r\n");
    EXPECT_FALSE(run("<C-F2>2<Enter>"));
    EXPECT_EQ(h.line(23), "during editing file number   1 an error was made in line number   1");
    run("<Esc>");
    EXPECT_EQ(read(dataFile(1)), "a letter, not cells\r\n");
    EXPECT_EQ(h.st.files.activeFile, 1);
    EXPECT_EQ(cell(3), "new");
}

} // namespace
