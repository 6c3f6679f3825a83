#include "files/settings.h"

#include "cells/memory_screen.h"
#include "files/autosave.h"
#include "files/regular_file.h"
#include "options/option_keys.h"
#include "result/format_dialogue.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace files {

namespace {

constexpr int RECORD_BYTES = 4;
constexpr std::int32_t EXPONENTIAL_FORM = 99;
constexpr std::int32_t MOST_DIGITS = 15; // the decimal digit count, also its fallback
constexpr std::int32_t SEARCH_SEPARATED = 1;
constexpr std::int32_t SEARCH_IN_CONTACT = 2;
constexpr std::int32_t SEARCH_ASKED = 3;
constexpr std::int32_t SAVE_OPTIONS = 3;   // the line formats 1..3 of a data file
constexpr std::int32_t COLOUR_SCHEMES = 3; // schemes 1..3
constexpr std::int32_t TENTHS = 10;        // durations are kept in tenths of a second
constexpr std::int32_t MOST_TENTHS = 30;   // the tone and the repeat guard: 3 seconds
// A record the file lacks: in no record's range, so it takes the record's fallback.
constexpr std::int32_t MISSING_RECORD = std::numeric_limits<std::int32_t>::min();

std::int32_t tenths(Extended seconds) {
    return static_cast<std::int32_t>(std::llround(static_cast<double>(seconds * TENTHS)));
}

} // namespace

void applyDefaultSettings(ProgramState& st) {
    SettingsRecords r{};
    // The values a missing file stands for, records 3..18.
    constexpr std::int32_t DEFAULTS[] = {1, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0};
    for (int i = 3; i <= SETTINGS_RECORDS; ++i)
        r[i] = DEFAULTS[i - 3];
    applySettings(st, r);
    st.files.recentFiles = {};
    st.files.recentFiles[0] = {1, 1};
}

// Every range test compares the whole 32-bit value; each record out of its range (or
// missing from the file) takes its fallback.
void applySettings(ProgramState& st, const SettingsRecords& r) {
    using options::AfterResult;
    using options::AngleUnit;
    using options::SearchSeparation;
    using result::DigitMode;
    using result::ResultForm;
    auto in = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    FilesState& f = st.files;

    // The colour scheme first: what the start-up draws next is drawn in it.
    options::setScreenColour(st, in(r[13], 1, COLOUR_SCHEMES) ? r[13] : 1);
    cells::startAtCell(st, in(r[3], 1, cells::CELL_COUNT) ? r[3] : 1);
    options::setAngleUnit(st, r[4] == 1 ? AngleUnit::Degrees : AngleUnit::Radians);
    options::setAfterResult(st, r[5] == 1 ? AfterResult::Keep : AfterResult::Clear);
    // Record 7 holds the evaluator's bracket-group state, which every scan of a formula
    // sets again before it is used: nothing to take from it.
    const bool asked = r[8] != SEARCH_SEPARATED && r[8] != SEARCH_IN_CONTACT;
    options::setSearchSeparation(
        st, r[8] == SEARCH_IN_CONTACT ? SearchSeparation::InContact : SearchSeparation::Separated,
        asked);
    f.activeFile = in(r[9], 1, HIGHEST_FILE) ? r[9] : 1;
    for (int i = RECENT_FILES - 1; i > 0; --i)
        f.recentFiles[i] = f.recentFiles[i - 1];
    f.recentFiles[0] = {f.activeFile, st.cells.topCell};
    f.newFileSaveOption = in(r[10], 1, SAVE_OPTIONS) ? r[10] : 1;
    f.autosaveInterval =
        in(r[11], 1, AUTOSAVE_MOST_MINUTES) || r[11] == AUTOSAVE_OFF ? r[11] : AUTOSAVE_MINUTES;
    f.newFilePipesKept = r[12] == 1;
    options::setRepeatGuard(st.options,
                            in(r[14], 0, MOST_TENTHS) ? static_cast<Extended>(r[14]) / TENTHS : 0);
    // Significant digits with a count of 0 become 15 there.
    result::setResultFormat(
        st, r[6] == EXPONENTIAL_FORM ? ResultForm::Exponential : ResultForm::Decimal,
        r[16] == 1 ? DigitMode::AfterPoint : DigitMode::Significant,
        in(r[6], 0, MOST_DIGITS) ? r[6] : MOST_DIGITS);
    result::setDigitGroups(st, r[15] == 1);
    f.highestFile = in(r[17], 1, HIGHEST_FILE) ? r[17] : HIGHEST_FILE;
    options::setTone(st.options,
                     in(r[18], 0, MOST_TENTHS) ? static_cast<Extended>(r[18]) / TENTHS : 0);
}

SettingsRecords decodeSettings(std::span<const std::uint8_t> bytes) {
    SettingsRecords r{};
    for (int i = 1; i <= SETTINGS_RECORDS; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * RECORD_BYTES;
        if (at + RECORD_BYTES > bytes.size()) {
            r[i] = MISSING_RECORD;
            continue;
        }
        const std::uint8_t* b = bytes.data() + at;
        std::uint32_t u = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        r[i] = static_cast<std::int32_t>(u);
    }
    return r;
}

void readSettings(ProgramState& st) {
    FilesState& f = st.files;
    f.settingsFound = SettingsFound::Missing;
    if (f.dataDirectory.empty()) {
        applyDefaultSettings(st);
        return;
    }
    OpenFailure why = OpenFailure::None;
    ReadableFile in = openRegularFile(f.dataDirectory + "/" + SETTINGS_FILE_NAME, why);
    if (!in.isOpen() && why == OpenFailure::Missing) {
        applyDefaultSettings(st);
        return;
    }
    // From here on a file is there. Whatever of it cannot be read, or is not there, takes
    // the fallbacks; the next save replaces it by a whole one. Bytes past the 18 records
    // are not read.
    std::array<std::uint8_t, SETTINGS_RECORDS * RECORD_BYTES> bytes{};
    ssize_t got = in.isOpen() ? in.readUpTo(bytes.data(), bytes.size()) : -1;
    std::size_t usable = got < 0 ? 0 : static_cast<std::size_t>(got);
    f.settingsFound = usable == bytes.size() ? SettingsFound::Read : SettingsFound::Faulty;
    applySettings(st, decodeSettings(std::span<const std::uint8_t>(bytes.data(), usable)));
}

SettingsRecords settingsRecords(const ProgramState& st) {
    const options::OptionsState& o = st.options;
    const result::ResultState& res = st.result;
    const FilesState& f = st.files;
    SettingsRecords r{};
    // Records 1 and 2 are reserved: nothing reads them.
    r[3] = st.cells.topCell;
    r[4] = o.angleUnit == options::AngleUnit::Degrees ? 1 : 0;
    r[5] = o.afterResult == options::AfterResult::Keep ? 1 : 0;
    r[6] = res.resultForm == result::ResultForm::Exponential ? EXPONENTIAL_FORM : res.digitCount;
    r[7] = 1; // every scan of a formula sets the group state again
    r[8] = o.searchAsked                                                ? SEARCH_ASKED
           : o.searchSeparation == options::SearchSeparation::InContact ? SEARCH_IN_CONTACT
                                                                        : SEARCH_SEPARATED;
    r[9] = f.activeFile >= 1 && f.activeFile <= HIGHEST_FILE ? f.activeFile : 1;
    r[10] = f.newFileSaveOption;
    r[11] = f.autosaveInterval;
    r[12] = f.newFilePipesKept ? 1 : 0;
    r[13] = o.screenColour;
    r[14] = tenths(o.repeatInterval);
    r[15] = res.digitGroups ? 1 : 0;
    r[16] = res.digitMode == result::DigitMode::AfterPoint ? 1 : 0;
    r[17] = f.highestFile;
    r[18] = tenths(o.beepDuration);
    return r;
}

std::vector<std::uint8_t> encodeSettings(const SettingsRecords& r) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(SETTINGS_RECORDS * RECORD_BYTES);
    for (int i = 1; i <= SETTINGS_RECORDS; ++i) {
        auto u = static_cast<std::uint32_t>(r[i]);
        for (int b = 0; b < RECORD_BYTES; ++b)
            bytes.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
    }
    return bytes;
}

std::optional<SaveFailure> writeSettings(ProgramState& st, const SystemCalls& calls) {
    std::vector<std::uint8_t> bytes = encodeSettings(settingsRecords(st));
    return replaceFile(st.files.dataDirectory + "/" + SETTINGS_FILE_NAME, bytes, calls);
}

} // namespace files
