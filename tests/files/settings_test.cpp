/*
 * Checks how the program's options travel between ProgramState and s_mem01.wrk, a file of 18
 * little-endian 32-bit records in the data directory. Tests put chosen bytes or no file at that
 * name, call files::readSettings, and compare the options and the settingsFound result; others
 * change options, call files::writeSettings and decode the bytes on disk. Record numbers in the
 * case tables start at 1, so record n is element n - 1 of the vectors built here. Two sets of
 * values matter throughout: the start values used when there is no file, and the fallbacks used
 * for a record that is absent or out of range in a file that is there. The last suite runs the
 * same rules through program start and the <F2> key.
 */
#include "files/settings.h"

#include "active_file_support.h"
#include "fifo_guard.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Gives each test its own directory and a program state pointing at it, so a test that writes no
// file really begins without one.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name is part of the path, which keeps two tests running at the same time from
        // sharing one settings file.
        dir = fs::temp_directory_path() /
              ("quorbel-settings-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Must be set before the first readSettings or writeSettings call, since both find the
        // file through this directory.
        h.st.files.dataDirectory = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Replaces the whole file, because opening the stream truncates it. The number of records is
    // up to the caller, which is how the tests make files that are too short or too long.
    void write(const std::vector<std::int32_t>& records) {
        std::ofstream out(dir / "s_mem01.wrk", std::ios::binary);
        for (std::int32_t v : records) {
            auto u = static_cast<std::uint32_t>(v);
            // Lowest byte first, whatever the byte order of the host: 999 is 0x3E7 and becomes E7
            // 03 00 00. The shifts work on the unsigned copy, so -1 gives four FF bytes.
            char b[4] = {char(u & 255), char(u >> 8 & 255), char(u >> 16 & 255), char(u >> 24)};
            out.write(b, 4);
        }
    }
    // The 18 start values as a valid file would hold them. Tests change one element and leave the
    // rest in range, so a wrong result points at that record. Records 14 and 18 are durations in
    // tenths of a second, and 999 in record 17 is the highest file.
    static std::vector<std::int32_t> defaults() {
        return {0, 0, 1, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0};
    }
    fs::path dir;
    testing_support::Harness h;
};

// Nothing is written first, so these are the start values. They are not the same as the fallbacks:
// a missing file gives Keep and digit groups on, while a faulty one gives Clear and groups off.
TEST_F(SettingsFile, MissingFileGivesTheStartValues) {
    files::readSettings(h.st);
    EXPECT_EQ(h.st.files.settingsFound, files::SettingsFound::Missing);
    EXPECT_EQ(h.st.options.angleUnit, options::AngleUnit::Radians);
    EXPECT_EQ(h.st.options.afterResult, options::AfterResult::Keep);
    EXPECT_EQ(h.st.result.resultForm, result::ResultForm::Decimal);
    EXPECT_EQ(h.st.result.digitMode, result::DigitMode::AfterPoint);
    EXPECT_EQ(h.st.result.digitCount, 15);
    EXPECT_TRUE(h.st.result.digitGroups);
    EXPECT_TRUE(h.st.options.searchAsked);
    EXPECT_EQ(h.st.options.searchSeparation, options::SearchSeparation::Separated);
    EXPECT_EQ(h.st.files.autosaveInterval, 15);
    EXPECT_EQ(h.st.options.beepDuration, 0);
    EXPECT_FALSE(h.st.options.repeatGuard);
}

TEST_F(SettingsFile, RecordsAreReadByTheirRangeRules) {
    struct Case {
        // Counted from 1; the loop subtracts 1 to index the vector.
        int record;
        std::int32_t value;
        std::function<bool(const ProgramState&)> holds;
        const char* what;
    };
    // Most rows sit at or just past a limit. 65537 is 0x10001, whose low 16 bits are 1, so a
    // reader that narrowed the value before comparing would wrongly report degrees. Record 6
    // carries two things: up to 15 it is a digit count, while 99 selects the exponential form and
    // leaves the count at 15. Record 11 takes 999 as autosave off, but 0 and 101 both fall back to
    // 15.
    const Case cases[] = {
        {4, 1, [](auto& s) { return s.options.angleUnit == options::AngleUnit::Degrees; },
         "degrees"},
        {4, 65537, [](auto& s) { return s.options.angleUnit == options::AngleUnit::Radians; },
         "whole value compared"},
        {5, 0, [](auto& s) { return s.options.afterResult == options::AfterResult::Clear; },
         "clear the line"},
        {6, 99,
         [](auto& s) {
             return s.result.resultForm == result::ResultForm::Exponential &&
                    s.result.digitCount == 15;
         },
         "exponential"},
        {6, 3, [](auto& s) { return s.result.digitCount == 3; }, "three digits"},
        {6, 16, [](auto& s) { return s.result.digitCount == 15; }, "count out of range"},
        {8, 2,
         [](auto& s) {
             return s.options.searchSeparation == options::SearchSeparation::InContact &&
                    !s.options.searchAsked;
         },
         "in contact"},
        {3, 501, [](auto& s) { return s.cells.topCell == 1; }, "top cell out of range"},
        {3, 490, [](auto& s) { return s.cells.topCell == 490; }, "top cell"},
        {9, 1000, [](auto& s) { return s.files.activeFile == 1; }, "file out of range"},
        {11, 999, [](auto& s) { return s.files.autosaveInterval == 999; }, "autosave off"},
        {11, 0, [](auto& s) { return s.files.autosaveInterval == 15; }, "autosave fallback"},
        {11, 101, [](auto& s) { return s.files.autosaveInterval == 15; }, "autosave fallback high"},
        {14, 5, [](auto& s) { return s.options.repeatGuard && s.options.repeatInterval == 0.5L; },
         "guard on"},
        {18, 15, [](auto& s) { return s.options.toneOn && s.options.beepDuration == 1.5L; },
         "tone 1.5 s"},
        {18, 31, [](auto& s) { return !s.options.toneOn && s.options.beepDuration == 0; },
         "tone too long"},
        {18, -1, [](auto& s) { return !s.options.toneOn && s.options.beepDuration == 0; },
         "tone negative"},
        {15, 0, [](auto& s) { return !s.result.digitGroups; }, "groups off"},
    };
    // The same h.st serves all cases, so every read has to overwrite what the previous case left,
    // such as the exponential form before the three-digit case. An out-of-range value still counts
    // as Read: only the length or kind of the file makes it Faulty.
    for (const Case& c : cases) {
        auto r = defaults();
        r[c.record - 1] = c.value;
        write(r);
        files::readSettings(h.st);
        EXPECT_EQ(h.st.files.settingsFound, files::SettingsFound::Read) << c.what;
        EXPECT_TRUE(c.holds(h.st)) << c.what;
    }
}

// Covers a rule that spans two records: a count of 0 lies within the range of record 6, but
// together with significant digits in record 16 it is replaced by 15.
TEST_F(SettingsFile, SignificantDigitsWithCountZeroBecomeFifteen) {
    auto r = defaults();
    r[15] = 0; // record 16: significant digits
    r[5] = 0;  // record 6: count 0
    write(r);
    files::readSettings(h.st);
    EXPECT_EQ(h.st.result.digitMode, result::DigitMode::Significant);
    EXPECT_EQ(h.st.result.digitCount, 15);
}

// Extra records are ignored and the result is still Read, whereas a short file is Faulty yet keeps
// what it has. The four-record file ends exactly at the angle unit, so degrees must survive
// although records 5 to 18 are absent.
TEST_F(SettingsFile, LongerFileIsReadAsItsFirstEighteenRecordsAndAShortOneAsFarAsItGoes) {
    auto r = defaults();
    r[3] = 1;
    r.push_back(7);
    r.push_back(8);
    write(r);
    files::readSettings(h.st);
    EXPECT_EQ(h.st.files.settingsFound, files::SettingsFound::Read);
    EXPECT_EQ(h.st.options.angleUnit, options::AngleUnit::Degrees);
    // The records it has are read; the next save replaces it.
    write({0, 0, 1, 1});
    files::readSettings(h.st);
    EXPECT_EQ(h.st.files.settingsFound, files::SettingsFound::Faulty);
    EXPECT_EQ(h.st.options.angleUnit, options::AngleUnit::Degrees);
}

// Opening a FIFO for reading normally blocks until a writer appears, which would hang the program
// at start, so the read has to return by itself and treat the name as a faulty file.
TEST_F(SettingsFile, ANameThatIsNoRegularFileGivesTheFallbacksWithoutWaiting) {
    struct Case {
        const char* what;
        bool (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"a directory", [](const fs::path& p) { return fs::create_directory(p); }},
    };
    const fs::path name = dir / "s_mem01.wrk";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A valid file with degrees and a 5-minute autosave is read first, so that radians and 15
        // afterwards prove the fallbacks were really set and not just left over from the state
        // before.
        auto r = defaults();
        r[3] = 1;  // degrees
        r[10] = 5; // autosave every 5 minutes
        write(r);
        files::readSettings(h.st);
        ASSERT_EQ(h.st.options.angleUnit, options::AngleUnit::Degrees);
        // The regular file has to go first: mkfifo fails on a name that exists, and the directory
        // could not be created there either.
        fs::remove_all(name);
        ASSERT_TRUE(c.make(name));
        EXPECT_TRUE(fifo_guard::finishesWithoutWaitingOn(name.string(),
                                                         [&] { files::readSettings(h.st); }));
        EXPECT_EQ(h.st.files.settingsFound, files::SettingsFound::Faulty);
        EXPECT_EQ(h.st.options.angleUnit, options::AngleUnit::Radians);
        EXPECT_EQ(h.st.files.autosaveInterval, 15);
        EXPECT_EQ(h.st.options.afterResult, options::AfterResult::Clear); // the fallback
        fs::remove_all(name);
    }
}

// Decodes a file independently of the program's own reader, so an error shared by its reading and
// writing code would still show. Element 0 is record 1.
std::vector<std::int32_t> recordsIn(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int32_t> records;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        auto b = [&](std::size_t k) {
            // The step through unsigned char prevents sign extension: a byte such as E7 would
            // otherwise become FFFFFFE7 and spoil the higher bytes when the four are joined.
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k]));
        };
        records.push_back(static_cast<std::int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24));
    }
    // Reports a partial record at the end, which the loop has dropped. It has to be EXPECT because
    // ASSERT needs a function that returns void.
    EXPECT_EQ(bytes.size() % 4, 0u);
    return records;
}

TEST_F(SettingsFile, WithoutAFileTheStartValuesAreWrittenAsEighteenRecords) {
    files::readSettings(h.st);
    // writeSettings returns an optional failure, so an empty result, false here, means the save
    // succeeded.
    ASSERT_FALSE(files::writeSettings(h.st));
    std::vector<std::int32_t> r = recordsIn(dir / "s_mem01.wrk");
    ASSERT_EQ(r.size(), 18u);
    // Skips the reserved records 1 and 2 and compares the other 16.
    EXPECT_EQ(std::vector<std::int32_t>(r.begin() + 2, r.end()),
              (std::vector<std::int32_t>{1, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0}));
    struct stat info {};
    ASSERT_EQ(stat((dir / "s_mem01.wrk").c_str(), &info), 0);
    // The new file must be readable and writable by its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Each option as the program holds it, written and read back by a fresh program.
TEST_F(SettingsFile, WhatIsWrittenIsReadBackAsTheSameOptions) {
    // Each row changes one option, names the record and number it must become on disk, and checks
    // the option after reading. The middle check matters because a wrong encoding could still read
    // back correctly if both directions shared the mistake.
    struct Case {
        const char* what;
        void (*set)(ProgramState&);
        int record;
        std::int32_t written;
        bool (*holds)(const ProgramState&);
    };
    const Case cases[] = {
        {"top cell", [](ProgramState& s) { s.cells.topCell = 486; }, 3, 486,
         [](const ProgramState& s) { return s.cells.topCell == 486; }},
        {"degrees", [](ProgramState& s) { s.options.angleUnit = options::AngleUnit::Degrees; }, 4,
         1,
         [](const ProgramState& s) { return s.options.angleUnit == options::AngleUnit::Degrees; }},
        {"clear the line",
         [](ProgramState& s) { s.options.afterResult = options::AfterResult::Clear; }, 5, 0,
         [](const ProgramState& s) {
             return s.options.afterResult == options::AfterResult::Clear;
         }},
        {"exponential form",
         [](ProgramState& s) {
             s.result.resultForm = result::ResultForm::Exponential;
             // The 4 is lost on purpose: record 6 holds 99 for the exponential form and has no
             // room for a count, so the reader comes back with 15.
             s.result.digitCount = 4;
         },
         6, 99,
         [](const ProgramState& s) {
             return s.result.resultForm == result::ResultForm::Exponential &&
                    s.result.digitCount == 15;
         }},
        {"seven digits", [](ProgramState& s) { s.result.digitCount = 7; }, 6, 7,
         [](const ProgramState& s) { return s.result.digitCount == 7; }},
        {"search in contact",
         [](ProgramState& s) {
             // Record 8 joins two options: 3 means the search asks, 1 separated, 2 in contact. The
             // start value is 3, so searchAsked must be cleared or the separation would not be
             // what gets stored.
             s.options.searchAsked = false;
             s.options.searchSeparation = options::SearchSeparation::InContact;
         },
         8, 2,
         [](const ProgramState& s) {
             return !s.options.searchAsked &&
                    s.options.searchSeparation == options::SearchSeparation::InContact;
         }},
        {"search separated",
         [](ProgramState& s) {
             s.options.searchAsked = false;
             s.options.searchSeparation = options::SearchSeparation::Separated;
         },
         8, 1,
         [](const ProgramState& s) {
             return !s.options.searchAsked &&
                    s.options.searchSeparation == options::SearchSeparation::Separated;
         }},
        {"active file", [](ProgramState& s) { s.files.activeFile = 27; }, 9, 27,
         [](const ProgramState& s) { return s.files.activeFile == 27; }},
        {"new-file option", [](ProgramState& s) { s.files.newFileSaveOption = 3; }, 10, 3,
         [](const ProgramState& s) { return s.files.newFileSaveOption == 3; }},
        {"autosave off", [](ProgramState& s) { s.files.autosaveInterval = 999; }, 11, 999,
         [](const ProgramState& s) { return s.files.autosaveInterval == 999; }},
        {"new-file pipes as blanks", [](ProgramState& s) { s.files.newFilePipesKept = false; }, 12,
         0, [](const ProgramState& s) { return !s.files.newFilePipesKept; }},
        {"blue scheme", [](ProgramState& s) { s.options.screenColour = 3; }, 13, 3,
         [](const ProgramState& s) { return s.options.screenColour == 3; }},
        {"repeat guard 0.7 s",
         [](ProgramState& s) {
             // Stored in tenths, so 0.7 becomes 7. The check after reading uses exact equality, so
             // the conversion back must produce the same long double as the literal 0.7L.
             s.options.repeatInterval = 0.7L;
             s.options.repeatGuard = true;
         },
         14, 7,
         [](const ProgramState& s) {
             return s.options.repeatGuard && s.options.repeatInterval == 0.7L;
         }},
        {"no digit groups", [](ProgramState& s) { s.result.digitGroups = false; }, 15, 0,
         [](const ProgramState& s) { return !s.result.digitGroups; }},
        {"significant digits",
         [](ProgramState& s) { s.result.digitMode = result::DigitMode::Significant; }, 16, 0,
         [](const ProgramState& s) {
             return s.result.digitMode == result::DigitMode::Significant;
         }},
        {"highest file", [](ProgramState& s) { s.files.highestFile = 40; }, 17, 40,
         [](const ProgramState& s) { return s.files.highestFile == 40; }},
        {"tone 1.5 s",
         [](ProgramState& s) {
             s.options.beepDuration = 1.5L;
             s.options.toneOn = true;
         },
         18, 15,
         [](const ProgramState& s) { return s.options.toneOn && s.options.beepDuration == 1.5L; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::Harness writer;
        writer.st.files.dataDirectory = dir.string();
        // With no file present this loads the start values, so only the option under test differs
        // from them.
        files::readSettings(writer.st);
        c.set(writer.st);
        ASSERT_FALSE(files::writeSettings(writer.st));
        std::vector<std::int32_t> r = recordsIn(dir / "s_mem01.wrk");
        ASSERT_EQ(r.size(), 18u);
        EXPECT_EQ(r[static_cast<std::size_t>(c.record - 1)], c.written);
        // A separate state makes sure the value can only have come through the file.
        testing_support::Harness reader;
        reader.st.files.dataDirectory = dir.string();
        files::readSettings(reader.st);
        EXPECT_EQ(reader.st.files.settingsFound, files::SettingsFound::Read);
        EXPECT_TRUE(c.holds(reader.st));
        // Without this the next writer would start from the options of this case instead of the
        // start values.
        fs::remove(dir / "s_mem01.wrk");
    }
}

TEST_F(SettingsFile, ALongerFileIsRewrittenWithEighteenRecordsAndAFailedWriteKeepsIt) {
    auto r = defaults();
    r.push_back(7);
    r.push_back(8);
    write(r);
    files::readSettings(h.st);
    ASSERT_FALSE(files::writeSettings(h.st));
    EXPECT_EQ(recordsIn(dir / "s_mem01.wrk").size(), 18u);

    write(r);
    // Only rename is replaced; the other system calls stay real. The failure therefore comes at
    // the step that would put the new contents in place, and the old 20 records must still be
    // there in full.
    files::SystemCalls failing = files::realSystemCalls();
    failing.rename = [](const char*, const char*) {
        errno = EROFS;
        return -1;
    };
    // Makes the unsaved state differ from the file, so a write that reached it would also change
    // record 4.
    h.st.options.angleUnit = options::AngleUnit::Degrees;
    std::optional<files::SaveFailure> failed = files::writeSettings(h.st, failing);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->step, files::SaveStep::Rename);
    EXPECT_EQ(recordsIn(dir / "s_mem01.wrk"), r);
}

namespace more {

using Records = std::vector<std::int32_t>;

// Records 1..18 as bytes; `cut` bytes fewer at the end.
std::string bytesOf(const Records& records, std::size_t cut = 0) {
    std::string s;
    for (std::int32_t v : records)
        for (int b = 0; b < 4; ++b)
            s.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * b) & 255));
    s.resize(s.size() - cut);
    return s;
}

// What the program holds after reading a file, as records 3..18 (records 1 and 2 are
// reserved and written as 0).
Records heldAfterReading(const fs::path& dir) {
    testing_support::Harness h;
    h.st.files.dataDirectory = dir.string();
    files::readSettings(h.st);
    files::SettingsRecords r = files::settingsRecords(h.st);
    // settingsRecords is indexed by record number itself, so + 3 starts at record 3 and leaves 16
    // values. This differs from the vectors of recordsIn, where record 3 is element 2.
    return Records(r.begin() + 3, r.end());
}

// Records 3 to 18 when nothing usable was read from a file that exists. They differ from the start
// values in records 5, 12, 15 and 16, which are 0 here and 1 there.
const Records FALLBACKS = {1, 0, 0, 15, 1, 3, 1, 1, 15, 0, 1, 0, 0, 0, 999, 0};

TEST_F(SettingsFile, EveryFileGivesOptionsThatHoldValidValues) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // none: no file
        files::SettingsFound found;
        Records held; // records 3..18
    };
    // A valid value for each record, mostly unlike its fallback, so a record that was not read
    // shows up. The two leading sevens must have no effect, since those records are reserved.
    const Records all = {7, 7, 490, 1, 1, 99, 1, 2, 27, 3, 5, 0, 2, 4, 0, 0, 40, 15};
    // Missing records take the fallbacks, not the start values: the 5-record file gives 0 for
    // record 12, where a missing file gives 1. In the 71-byte file the last three bytes are 0F 00
    // 00; padding them with a zero would yield 15, so the expected 0 shows that a partial record
    // is discarded.
    const Case cases[] = {
        {"no file",
         std::nullopt,
         files::SettingsFound::Missing,
         {1, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0}},
        {"every value taken",
         bytesOf(all),
         files::SettingsFound::Read,
         {490, 1, 1, 99, 1, 2, 27, 3, 5, 0, 2, 4, 0, 0, 40, 15}},
        {"every value out of range",
         bytesOf({0, 0, 501, 2, 65537, 16, 0, 4, 1000, 4, 101, 2, 4, 31, 2, 2, 0, 31}),
         files::SettingsFound::Read, FALLBACKS},
        {"below every range",
         bytesOf({0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, -1, 0, -1, -1, -1, -1, -1}),
         files::SettingsFound::Read, FALLBACKS},
        {"20 records read as 18",
         bytesOf(all) + bytesOf({1, 1}),
         files::SettingsFound::Read,
         {490, 1, 1, 99, 1, 2, 27, 3, 5, 0, 2, 4, 0, 0, 40, 15}},
        {"5 records",
         bytesOf({7, 7, 490, 1, 1}),
         files::SettingsFound::Faulty,
         {490, 1, 1, 15, 1, 3, 1, 1, 15, 0, 1, 0, 0, 0, 999, 0}},
        {"17 records and 3 bytes",
         bytesOf(all, 1),
         files::SettingsFound::Faulty,
         {490, 1, 1, 99, 1, 2, 27, 3, 5, 0, 2, 4, 0, 0, 40, 0}},
        {"empty", std::string(), files::SettingsFound::Faulty, FALLBACKS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "s_mem01.wrk");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the read. An absent optional leaves no file, while an empty string makes a file of 0
        // bytes, which counts as Faulty instead of Missing.
        if (c.bytes) std::ofstream(dir / "s_mem01.wrk", std::ios::binary) << *c.bytes;
        EXPECT_EQ(heldAfterReading(dir), c.held);
        testing_support::Harness h2;
        h2.st.files.dataDirectory = dir.string();
        files::readSettings(h2.st);
        EXPECT_EQ(h2.st.files.settingsFound, c.found);
    }
}

// Whatever bytes stand in the file: every option holds a valid value, and what is written
// from it reads back as the same options.
TEST_F(SettingsFile, ArbitraryBytesGiveTheFallbacksOfWhatIsWrong) {
    // The fixed seed gives the same bytes on every run, so the round number in a failure message
    // is enough to reproduce it.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 89 bytes, which covers files shorter than the full 72 bytes,
        // longer ones, and ones ending inside a record.
        std::string bytes(random() % 90, '\0');
        for (char& b : bytes) {
            // Mostly small values, so that records also fall inside their ranges.
            b = static_cast<char>(random() % 4 == 0 ? random() % 256 : random() % 4);
        }
        std::ofstream(dir / "s_mem01.wrk", std::ios::binary | std::ios::trunc) << bytes;
        testing_support::Harness reader;
        reader.st.files.dataDirectory = dir.string();
        files::readSettings(reader.st);
        const ProgramState& s = reader.st;
        ASSERT_GE(s.cells.topCell, 1);
        ASSERT_LE(s.cells.topCell, 500);
        ASSERT_GE(s.result.digitCount, 0);
        ASSERT_LE(s.result.digitCount, 15);
        ASSERT_GE(s.files.activeFile, 1);
        ASSERT_LE(s.files.activeFile, 999);
        ASSERT_GE(s.files.newFileSaveOption, 1);
        ASSERT_LE(s.files.newFileSaveOption, 3);
        // Two separate ranges: 1 to 100 minutes, or exactly 999 for off. A value such as 500 must
        // not survive.
        ASSERT_TRUE((s.files.autosaveInterval >= 1 && s.files.autosaveInterval <= 100) ||
                    s.files.autosaveInterval == 999);
        ASSERT_GE(s.options.screenColour, 1);
        ASSERT_LE(s.options.screenColour, 3);
        ASSERT_GE(s.options.repeatInterval, 0);
        ASSERT_LE(s.options.repeatInterval, 3);
        // The switch and the duration must agree, because a single record stores both: 0 means off
        // and a positive number of tenths means on. The tone below follows the same rule.
        ASSERT_EQ(s.options.repeatGuard, s.options.repeatInterval != 0);
        ASSERT_GE(s.options.beepDuration, 0);
        ASSERT_LE(s.options.beepDuration, 3);
        ASSERT_EQ(s.options.toneOn, s.options.beepDuration != 0);
        ASSERT_GE(s.files.highestFile, 1);
        ASSERT_LE(s.files.highestFile, 999);
        // Taken before the save and compared twice: once after it, to show that saving leaves the
        // state alone, and once with a fresh reader, to show that the file carries everything. The
        // 72 bytes are 18 records of 4.
        files::SettingsRecords held = files::settingsRecords(s);
        ASSERT_FALSE(files::writeSettings(reader.st));
        ASSERT_EQ(fs::file_size(dir / "s_mem01.wrk"), 72u);
        EXPECT_EQ(files::settingsRecords(s), held);
        testing_support::Harness again;
        again.st.files.dataDirectory = dir.string();
        files::readSettings(again.st);
        ASSERT_EQ(files::settingsRecords(again.st), held) << "round " << round;
    }
}

// The start-up writes the file only when there is none; one that is there but faulty is
// left as it is until the next save, which replaces it by a whole one of 18 records.
class SettingsAtStart : public active_file_test::ActiveFile {};

TEST_F(SettingsAtStart, AMissingFileIsWrittenAtOnceAFaultyOneAtTheNextSave) {
    ASSERT_TRUE(start());
    EXPECT_EQ(read(settingsFile()).size(), 72u);

    const std::string five = bytesOf({0, 0, 1, 1, 0}); // degrees, clear the line
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Both files hold 1 in record 4, so the degrees check below fits either. One is too short and
    // one too long, and neither may be touched by the start itself.
    const Case cases[] = {{"5 records", five}, {"20 records", bytesOf(Records(20, 1))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newRun();
        write(settingsFile(), c.bytes);
        ASSERT_TRUE(start());
        // Compares the raw bytes, so even a rewrite with equal option values would be noticed.
        EXPECT_EQ(read(settingsFile()), c.bytes);
        EXPECT_EQ(h.st.options.angleUnit, options::AngleUnit::Degrees);
        // The key triggers the save, after which both files have exactly 18 records.
        EXPECT_FALSE(run("<F2>"));
        EXPECT_EQ(recordsIn(settingsFile()).size(), 18u);
    }
    EXPECT_EQ(recordsIn(settingsFile())[3], 1) << "the records read are kept";

    // Not a file: never fatal, and the save that cannot replace it says so.
    newRun();
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directory(settingsFile());
    ASSERT_TRUE(start());
    EXPECT_TRUE(std::filesystem::is_directory(settingsFile()));
    EXPECT_EQ(h.st.files.autosaveInterval, 15);
    EXPECT_FALSE(run("<F2>"));
    EXPECT_NE(h.line(23).find("s_mem01.wrk is not saved"), std::string::npos) << h.line(23);
}

} // namespace more

} // namespace
