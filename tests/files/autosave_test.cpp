// The timed autosave through the main loop on the headless console's virtual clock: the
// edges of its interval with their rounding, midnight and a clock set by hand, which do
// not move it, F2 that does not restart it, a failed autosave that waits for the next
// interval, the protection warning that comes again at every turn, and the interval Alt+F2
// sets.
#include "files/autosave.h"

#include "active_file_support.h"
#include "cells/cell_store.h"
#include "screen/turn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace std::string_literals;
using active_file_test::ActiveFile;
using data_file_test::fileOf;

const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
const std::string AUTOSAVE_WARNING =
    "Attention: data of cells are saved automatically after certain time interval,";
const std::string PROTECTION_1 =
    "in cells - prohibition signs, in order not to erase them in file, press ESC";
const std::string NOT_SAVED = "qrb001.txt is not saved (create): No such file or directory";

void setText(ProgramState& st, int c, const std::string& text) {
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        cells::setCellByte(
            st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

class Autosave : public ActiveFile {
  protected:
    // A program started on a file of one cell, with a second cell filled since: the file
    // holds NEW once the cells are saved.
    void SetUp() override {
        ActiveFile::SetUp();
        begin();
    }
    void begin() { begin(OLD); }
    void begin(const std::string& file) {
        write(dataFile(), file);
        ASSERT_TRUE(start());
        setText(h.st, 2, "new");
    }
    // After `seconds` on the clock, a formula and ENTER: the next turn polls.
    void enterAfter(double seconds) { run("<wait " + std::to_string(seconds) + ">1<Enter>"); }
    bool saved() { return read(dataFile()) == NEW; }

    const std::string OLD = fileOf({"  m1: 3*7\0"s});
    const std::string NEW = fileOf({"  m1: 3*7\0"s, "  m2: new\0"s});
};

// 15 minutes: the time since the start, rounded to whole seconds (halves to the even one),
// holds the interval from 899.5 seconds on.
TEST_F(Autosave, TheIntervalIsDueWhenTheRoundedSecondsHoldItsMinutes) {
    struct Case {
        double seconds;
        bool saves;
    };
    const Case cases[] = {
        {899.40, false}, {899.49, false}, {899.50, true},  {899.60, true},
        {900.00, true},  {60.00, false},  {898.50, false}, {1800.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        newRun();
        begin();
        enterAfter(c.seconds);
        EXPECT_EQ(saved(), c.saves);
        EXPECT_EQ(h.st.cells.dirty, !c.saves);
        EXPECT_EQ(h.line(23), INPUT_HINT) << "a save that works says nothing";
    }
}

TEST_F(Autosave, EachAutosaveStartsTheNextIntervalAndF2DoesNot) {
    run("<wait 600><F2>");
    EXPECT_TRUE(saved());
    setText(h.st, 2, "later");
    enterAfter(299.4); // 14:59.4 since the start
    EXPECT_TRUE(h.st.cells.dirty) << "F2 restarted the interval";
    enterAfter(0.2); // 14:59.6
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s, "  m2: later\0"s}));

    setText(h.st, 2, "new");
    enterAfter(899.4);
    EXPECT_FALSE(saved());
    enterAfter(0.2);
    EXPECT_TRUE(saved());
}

// The time of day jumps at midnight and when the clock is set; the interval does not.
TEST_F(Autosave, MidnightAndAClockSetByHandDoNotMoveTheInterval) {
    newRun();
    h.con.setClock(23, 55, 0, 0);
    begin();
    enterAfter(600); // 00:05
    EXPECT_FALSE(saved());
    enterAfter(300); // 00:10, 15 minutes on
    EXPECT_TRUE(saved()) << "no autosave after midnight";

    newRun();
    begin();
    enterAfter(300);
    h.con.setClock(8, 0, 0, 0); // back by hours
    enterAfter(599.4);
    EXPECT_FALSE(saved());
    enterAfter(0.2);
    EXPECT_TRUE(saved()) << "the clock set back held the autosave up";

    newRun();
    begin();
    h.con.setClock(23, 0, 0, 0); // on by hours
    enterAfter(60);
    EXPECT_FALSE(saved()) << "the clock set on brought the autosave early";
}

// The directory gone: the message once, the cells kept and unsaved, and no new try
// before the interval has passed again.
TEST_F(Autosave, AFailedAutosaveIsShownOnceAndTriedAgainAfterTheInterval) {
    std::filesystem::remove_all(dir);
    enterAfter(900);
    EXPECT_NE(h.line(23).find(NOT_SAVED), std::string::npos) << h.line(23);
    EXPECT_EQ(h.line(24).substr(0, 18), "The cells stay in ");
    run("<Esc>");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    for (int turn = 0; turn < 3; ++turn) {
        enterAfter(60);
        EXPECT_EQ(h.line(23), INPUT_HINT) << "tried again at turn " << turn;
    }
    EXPECT_TRUE(h.st.cells.dirty);
    EXPECT_EQ(cell(2), "new");

    std::filesystem::create_directory(dir);
    enterAfter(719.4); // 14:59.4 after the failed try
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    enterAfter(0.2);
    EXPECT_TRUE(saved());
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(read(settingsFile()).size(), 72u) << "the settings follow the cells";
}

// ESC at the protection warning writes nothing and keeps the time of the last save, so the
// warning comes at every turn until it is answered with ENTER.
TEST_F(Autosave, TheProtectionWarningComesAgainAtEveryTurnUntilAnswered) {
    newRun();
    begin(fileOf({"1     3*7\0"s}));
    cells::setCellSign(h.st, 1, '!');
    enterAfter(900);
    EXPECT_EQ(h.line(22), AUTOSAVE_WARNING);
    EXPECT_EQ(h.line(23), PROTECTION_1);
    // ESC, and at the next ENTER's turn the warning again, waiting.
    run("<Esc><wait 1>1<Enter>");
    EXPECT_EQ(h.line(23), PROTECTION_1) << "the warning did not come again";
    EXPECT_EQ(read(dataFile()), fileOf({"1     3*7\0"s}));
    run("<Enter><wait 1>1<Enter>");
    EXPECT_EQ(read(dataFile()), fileOf({"1     3*7\0"s, "2     new\0"s}));
    EXPECT_EQ(h.line(23), INPUT_HINT) << "asked again after it was answered";
}

TEST_F(Autosave, OffOrAfterShiftF2AndCtrlF2NothingIsSaved) {
    files::setAutosaveInterval(h.st, files::AUTOSAVE_OFF);
    EXPECT_FALSE(h.st.files.autosaveOn);
    enterAfter(3600);
    EXPECT_FALSE(saved());

    files::setAutosaveInterval(h.st, 15);
    h.con.advanceClock(900);
    for (CommandId command : {CommandId::WriteToFile, CommandId::ChangeFile}) {
        screen::handCommand(h.st, command, "key");
        files::autosaveStep(h.st);
        EXPECT_FALSE(saved());
    }
    screen::handCommand(h.st, CommandId::SaveFile, "F2");
    files::autosaveStep(h.st);
    EXPECT_TRUE(saved());
}

// Alt+F2's minutes answer: the new interval counts from the moment it is given.
TEST_F(Autosave, ANewIntervalCountsFromNow) {
    enterAfter(600);
    files::setAutosaveInterval(h.st, 5);
    EXPECT_TRUE(h.st.files.autosaveOn);
    enterAfter(299.4);
    EXPECT_FALSE(saved());
    enterAfter(0.2);
    EXPECT_TRUE(saved());
}

// A command error waits for its ESC at the top of the turn: the autosave does not cover it,
// and comes at the turn after.
TEST_F(Autosave, ACommandErrorWaitingForItsEscIsNotCovered) {
    h.con.advanceClock(900);
    screen::keepCommandError(h.st);
    EXPECT_FALSE(files::autosavePoll(h.st));
    EXPECT_FALSE(saved());
    screen::forgetCommandError(h.st);
    EXPECT_EQ(files::autosavePoll(h.st), files::SaveOutcome::Saved);
    EXPECT_TRUE(saved());
}

} // namespace
