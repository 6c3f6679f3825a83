#include "files/settings.h"

#include "cells/memory_screen.h"
#include "files/regular_file.h"
#include "options/option_keys.h"
#include "result/format_dialogue.h"

#include <cmath>
#include <cstdio>

namespace files {

namespace {

constexpr int RECORD_BYTES = 4;
constexpr std::int32_t EXPONENTIAL_FORM = 99;
constexpr std::int32_t SEARCH_SEPARATED = 1;
constexpr std::int32_t SEARCH_IN_CONTACT = 2;
constexpr std::int32_t SEARCH_ASKED = 3;
constexpr std::int32_t TENTHS = 10; // durations are kept in tenths of a second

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

void applySettings(ProgramState& st, const SettingsRecords& r) {
    using options::AfterResult;
    using options::AngleUnit;
    using options::SearchSeparation;
    using result::DigitMode;
    using result::ResultForm;
    auto in = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    FilesState& f = st.files;

    options::setScreenColour(st, in(r[13], 1, 3) ? r[13] : 1);
    cells::startAtCell(st, in(r[3], 1, 500) ? r[3] : 1);
    options::setAngleUnit(st, r[4] == 1 ? AngleUnit::Degrees : AngleUnit::Radians);
    options::setAfterResult(st, r[5] == 1 ? AfterResult::Keep : AfterResult::Clear);
    const bool asked = r[8] != SEARCH_SEPARATED && r[8] != SEARCH_IN_CONTACT;
    options::setSearchSeparation(
        st, r[8] == SEARCH_IN_CONTACT ? SearchSeparation::InContact : SearchSeparation::Separated,
        asked);
    f.activeFile = in(r[9], 1, 999) ? r[9] : 1;
    for (int i = RECENT_FILES - 1; i > 0; --i)
        f.recentFiles[i] = f.recentFiles[i - 1];
    f.recentFiles[0] = {f.activeFile, st.cells.topCell};
    f.newFileSaveOption = in(r[10], 1, 3) ? r[10] : 1;
    f.autosaveInterval = in(r[11], 1, 100) || r[11] == 999 ? r[11] : 15;
    f.newFilePipesKept = r[12] == 1;
    options::setRepeatGuard(st.options, in(r[14], 0, 30) ? static_cast<Extended>(r[14]) / 10 : 0);
    result::setResultFormat(st, r[6] == 99 ? ResultForm::Exponential : ResultForm::Decimal,
                            r[16] == 1 ? DigitMode::AfterPoint : DigitMode::Significant,
                            in(r[6], 0, 15) ? r[6] : 15);
    result::setDigitGroups(st, r[15] == 1);
    f.highestFile = in(r[17], 1, 999) ? r[17] : 999;
    options::setTone(st.options, in(r[18], 0, 30) ? static_cast<Extended>(r[18]) / 10 : 0);
}

void readSettings(ProgramState& st) {
    st.files.settingsLoaded = false;
    if (st.files.dataDirectory.empty()) {
        applyDefaultSettings(st);
        return;
    }
    // A name that is not a readable regular file is a missing file.
    OpenFailure why = OpenFailure::None;
    ReadableFile in = openRegularFile(st.files.dataDirectory + "/" + SETTINGS_FILE_NAME, why);
    if (!in.isOpen()) {
        applyDefaultSettings(st);
        return;
    }
    unsigned char bytes[SETTINGS_RECORDS * RECORD_BYTES];
    if (in.readUpTo(bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) {
        // A short file cannot be trusted record by record: every option takes its default.
        applyDefaultSettings(st);
        return;
    }
    SettingsRecords r{};
    for (int i = 1; i <= SETTINGS_RECORDS; ++i) {
        const unsigned char* b = bytes + (i - 1) * RECORD_BYTES;
        std::uint32_t u = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        r[i] = static_cast<std::int32_t>(u);
    }
    applySettings(st, r);
    st.files.settingsLoaded = true;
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
