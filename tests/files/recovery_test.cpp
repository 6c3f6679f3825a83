// The recovery file: written beside the data file only when the cells hold unsaved work,
// never over the data file, and offered at every start while it is there.
#include "files/recovery.h"

#include "active_file_support.h"
#include "cells/cell_store.h"
#include "files/save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

namespace {

using namespace std::string_literals;
using active_file_test::ActiveFile;
using data_file_test::fileOf;

const std::string QUESTION = "attention: qrb001.txt.save holds unsaved cells newer than qrb001.txt";
const std::string OLDER = "attention: qrb001.txt.save holds unsaved cells older than qrb001.txt";
const std::string CHOICE =
    "ENTER - go on with them (F2 saves them), ESC - use the file, Del - drop them.";
const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";

class Recovery : public ActiveFile {
  protected:
    // `file` as the data file and `recovery` beside it, one second newer or older.
    void lay(const std::string& file, const std::string& recovery, bool recoveryNewer = true) {
        write(dataFile(), file);
        write(recoveryFile(), recovery);
        auto t = std::filesystem::last_write_time(dataFile());
        std::filesystem::last_write_time(recoveryFile(), recoveryNewer
                                                             ? t + std::chrono::seconds(1)
                                                             : t - std::chrono::seconds(1));
    }
    const std::string DATA = fileOf({"1     from the data file\0"s});
    const std::string KEPT = fileOf({"  m1: kept at the hang-up\0"s, "  m2! protected\0"s});
};

TEST_F(Recovery, OnlyUnsavedCellsAreKeptAndNeverOverTheDataFile) {
    write(dataFile(), DATA);
    ASSERT_TRUE(start());
    EXPECT_TRUE(files::keepForRecovery(h.st));
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}))
        << "nothing changed, nothing to keep";

    cells::setCellByte(h.st, 3, 1, 'z');
    cells::setCellSign(h.st, 1, '!');
    EXPECT_TRUE(files::keepForRecovery(h.st));
    // The 1-st option whatever the data file's: it keeps the prohibition signs.
    EXPECT_EQ(read(recoveryFile()),
              fileOf({"  m1! from the data file\0"s, "  m2: \0"s, "  m3: z\0"s}));
    EXPECT_EQ(read(dataFile()), DATA);

    // A replace that fails leaves no file behind and the old recovery file as it was.
    const std::string before = read(recoveryFile());
    files::SystemCalls full = files::realSystemCalls();
    full.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    cells::setCellByte(h.st, 4, 1, 'y');
    EXPECT_FALSE(files::keepForRecovery(h.st, full));
    EXPECT_EQ(read(recoveryFile()), before);
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "qrb001.txt.save", "s_mem01.wrk"}));
}

TEST_F(Recovery, ANewerRecoveryFileIsOfferedAndEnterTakesItsCells) {
    lay(DATA, KEPT);
    EXPECT_TRUE(startWaits("x"));
    EXPECT_EQ(h.line(23), QUESTION);
    EXPECT_EQ(h.line(24).substr(0, CHOICE.size()), CHOICE);

    newRun();
    ASSERT_TRUE(start("x<Enter>")); // only ENTER and ESC answer
    EXPECT_EQ(cell(1), "kept at the hang-up");
    EXPECT_EQ(h.st.cells.rows[2][0], '!');
    EXPECT_TRUE(h.st.cells.dirty) << "the data file does not hold them yet";
    EXPECT_EQ(h.line(3), "  m1: kept at the hang-up");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(read(dataFile()), DATA);

    // The next save writes them into the data file, in its own option (ENTER at the
    // protection warning), and the recovery file is done with.
    run("<F2><Enter>");
    EXPECT_EQ(read(dataFile()), fileOf({"1     kept at the hang-up\0"s, "2     protected\0"s}));
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
    EXPECT_FALSE(h.st.cells.dirty);
}

TEST_F(Recovery, EscKeepsTheDataFileAndTheRecoveryFileForLater) {
    lay(DATA, KEPT);
    ASSERT_TRUE(start("<Esc>"));
    EXPECT_EQ(cell(1), "from the data file");
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(read(recoveryFile()), KEPT);
    run("<F2>");
    EXPECT_EQ(read(recoveryFile()), KEPT);
}

// ESC leaves the recovery file for later, and a save of the data file since makes it the
// older one: it is offered at every start, saying which is newer, until its cells are
// saved or it is dropped with Del.
TEST_F(Recovery, ARecoveryFileIsOfferedAtEveryStartUntilSavedOrDropped) {
    lay(DATA, KEPT);
    ASSERT_TRUE(start("<Esc>"));
    run("<F2>");
    EXPECT_EQ(read(dataFile()), DATA);
    // The save came later than the recovery file, whatever the clock's grain.
    std::filesystem::last_write_time(dataFile(), std::filesystem::last_write_time(recoveryFile()) +
                                                     std::chrono::seconds(2));
    for (int round = 0; round < 2; ++round) {
        newRun();
        EXPECT_TRUE(startWaits());
        EXPECT_EQ(h.line(23), OLDER);
        EXPECT_EQ(h.line(24).substr(0, CHOICE.size()), CHOICE);
        newRun();
        ASSERT_TRUE(start("x<Space><Esc>")); // only ENTER, ESC and Del answer
        EXPECT_EQ(cell(1), "from the data file");
        EXPECT_EQ(read(recoveryFile()), KEPT);
    }

    newRun();
    ASSERT_TRUE(start("<Del>"));
    EXPECT_EQ(cell(1), "from the data file");
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
    EXPECT_EQ(read(dataFile()), DATA);

    // An older one taken with ENTER is gone once its cells are saved.
    lay(DATA, KEPT, false);
    newRun();
    ASSERT_TRUE(start("<Enter>"));
    EXPECT_EQ(cell(1), "kept at the hang-up");
    run("<F2><Enter>");
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
}

// A recovery file whose cells the data file holds already (a kill came between the save
// of its cells and its removal) is removed without a question, newer or older.
TEST_F(Recovery, ARecoveryFileWithTheDataFilesCellsIsRemovedWithoutAWord) {
    const std::string same = fileOf({"  m1: from the data file\0"s});
    for (bool newer : {true, false}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        newRun();
        lay(DATA, same, newer);
        std::size_t before = h.con.keysRead();
        ASSERT_TRUE(start());
        EXPECT_EQ(h.con.keysRead(), before);
        EXPECT_EQ(cell(1), "from the data file");
        EXPECT_EQ(names(), (std::vector<std::string>{"qrb001.txt", "s_mem01.wrk"}));
    }
}

TEST_F(Recovery, AMissingDataFileIsOlderThanAnyRecoveryFile) {
    write(recoveryFile(), KEPT);
    EXPECT_TRUE(startWaits());
    EXPECT_EQ(h.line(23), QUESTION);
    newRun();
    ASSERT_TRUE(start("<Enter>"));
    EXPECT_EQ(cell(1), "kept at the hang-up");
}

TEST_F(Recovery, ARecoveryFileThatCannotBeUsedGivesItsMessageAndTheDataFileIsLoaded) {
    struct Case {
        std::string bytes;
        std::string line23;
    };
    const Case cases[] = {
        {fileOf({"  m1: a", "??"}),
         "error: qrb001.txt.save: line   2 is not in the format of a data file"},
        {std::string(501 * 3, '\n'),
         "error: qrb001.txt.save: it has more lines than there are cells"},
    };
    for (const Case& c : cases) {
        newRun();
        lay(DATA, c.bytes);
        EXPECT_TRUE(startWaits("<Enter>"));
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.line(24).substr(0, 59),
                  "Press ESC: the data file is loaded instead, this one stays.");
        newRun();
        ASSERT_TRUE(start("<Enter><Esc>"));
        EXPECT_EQ(cell(1), "from the data file");
        EXPECT_EQ(read(recoveryFile()), c.bytes);
        EXPECT_EQ(read(dataFile()), DATA);
    }
}

} // namespace
