#include "files/settings.h"

#include "files/regular_file.h"

#include <cstdio>

namespace files {

void applyDefaultSettings(ProgramState& st) {
    SettingsRecords r{};
    // The values a missing file stands for, records 3..18.
    constexpr std::int32_t DEFAULTS[] = {1, 0, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0};
    for (int i = 3; i <= SETTINGS_RECORDS; ++i)
        r[i] = DEFAULTS[i - 3];
    applySettings(st, r);
    st.options.searchSeparation = options::SearchSeparation::Separated;
    st.files.recentFiles = {};
    st.files.recentFiles[0] = {1, 1};
}

void applySettings(ProgramState& st, const SettingsRecords& r) {
    auto in = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    options::OptionsState& o = st.options;
    result::ResultState& res = st.result;
    FilesState& f = st.files;

    o.screenColour = in(r[13], 1, 3) ? r[13] : 1;
    st.cells.topCell = in(r[3], 1, 500) ? r[3] : 1;
    st.cells.previousTopCell = st.cells.topCell;
    o.angleUnit = r[4] == 1 ? options::AngleUnit::Degrees : options::AngleUnit::Radians;
    o.afterResult = r[5] == 1 ? options::AfterResult::Keep : options::AfterResult::Clear;
    res.resultForm = r[6] == 99 ? result::ResultForm::Exponential : result::ResultForm::Decimal;
    res.digitCount = in(r[6], 0, 15) ? r[6] : 15;
    if (r[8] == 1 || r[8] == 2) {
        o.searchSeparation =
            r[8] == 1 ? options::SearchSeparation::Separated : options::SearchSeparation::InContact;
        o.searchAsked = false;
    } else {
        o.searchSeparation = options::SearchSeparation::Separated;
        o.searchAsked = true;
    }
    f.activeFile = in(r[9], 1, 999) ? r[9] : 1;
    for (int i = RECENT_FILES - 1; i > 0; --i)
        f.recentFiles[i] = f.recentFiles[i - 1];
    f.recentFiles[0] = {f.activeFile, st.cells.topCell};
    f.newFileSaveOption = in(r[10], 1, 3) ? r[10] : 1;
    f.autosaveInterval = in(r[11], 1, 100) || r[11] == 999 ? r[11] : 15;
    f.newFilePipesKept = r[12] == 1;
    o.repeatInterval = in(r[14], 0, 30) ? static_cast<Extended>(r[14]) / 10 : 0;
    o.repeatGuard = o.repeatInterval != 0;
    res.digitGroups = r[15] == 1;
    res.digitMode = r[16] == 1 ? result::DigitMode::AfterPoint : result::DigitMode::Significant;
    if (res.digitMode == result::DigitMode::Significant && res.digitCount == 0)
        res.digitCount = 15;
    f.highestFile = in(r[17], 1, 999) ? r[17] : 999;
    o.beepDuration = in(r[18], 0, 30) ? static_cast<Extended>(r[18]) / 10 : 0;
    o.toneOn = o.beepDuration != 0;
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
    unsigned char bytes[SETTINGS_RECORDS * 4];
    if (in.readUpTo(bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) {
        // A short file cannot be trusted record by record: every option takes its default.
        applyDefaultSettings(st);
        return;
    }
    SettingsRecords r{};
    for (int i = 1; i <= SETTINGS_RECORDS; ++i) {
        const unsigned char* b = bytes + (i - 1) * 4;
        std::uint32_t u = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        r[i] = static_cast<std::int32_t>(u);
    }
    applySettings(st, r);
    st.files.settingsLoaded = true;
}

} // namespace files
