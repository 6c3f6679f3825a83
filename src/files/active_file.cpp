/*
 * Fills the cell store from the active data file and words the faults met on the way.
 * startActiveFile offers the recovery file first; otherwise it reads the data file once, checks
 * its line count and passes the same bytes to loadRead, which loadActiveFile also uses for later
 * loads. readCellsOnly is a separate path that hands its faults back as text and shows nothing on
 * the screen. On both paths the bytes are decoded into a value of their own before the cells are
 * replaced, so a faulty file leaves the cells as they were.
 */
#include "files/active_file.h"

#include "cells/cell_store.h"
#include "files/atomic_file.h"
#include "files/data_io.h"
#include "files/messages.h"
#include "files/recovery.h"
#include "files/settings.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <variant>

namespace files {
namespace {

constexpr std::size_t LINE_WIDTH = 79; // a message line, leaving the last column free

// A path without a slash comes back whole; one that ends in a slash gives an empty name.
std::string baseName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// After a message acknowledged with ESC: line 1 is the program's again.
void endWait(ProgramState& st) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

// The same faults for the non-interactive mode, after the file's path.
std::string scriptFault(const LoadFault& fault) {
    // This text has no fields to fill, so it is copied as it stands. Any kind other than the two
    // tested here falls through to the bad-format text.
    if (fault.kind == LoadFault::Kind::TooManyLines) return std::string(text::SCRIPT_TOO_MANY.text);
    if (fault.kind == LoadFault::Kind::WrongLabel)
        return text::fillFields(text::SCRIPT_WRONG_LABEL,
                                {{"line", fault.line}, {"label", fault.label}});
    return text::fillFields(text::SCRIPT_BAD_FORMAT, {{"line", fault.line}});
}

std::string_view loadFollowUp(Moment moment) {
    return moment == Moment::AtStart ? text::LOAD_AT_START.text : text::LOAD_LATER.text;
}

// The load itself, from what was read of the active file.
bool loadRead(ProgramState& st, const FileRead& read, Moment moment) {
    const std::string path = activeFilePath(st);
    if (read.status == ReadStatus::Failed) {
        std::string first = faultLine(path, text::NOT_READ, read.step, read.reason);
        screen::showCommandErrorAndWait(st, first, loadFollowUp(moment));
        endWait(st);
        // Set for a later load too, although only startActiveFile clears it.
        st.files.exitMessage = first;
        return false;
    }
    if (read.status == ReadStatus::Missing) {
        // An empty string means the file was made. A failure is shown but does not stop the load:
        // the user goes on with empty cells and the result is still true.
        std::string refused = createEmptyFile(path);
        if (!refused.empty()) {
            screen::showCommandErrorAndWait(
                st, faultLine(path, text::NOT_MADE, text::STEP_CREATE, refused),
                text::NOT_MADE_GO_ON.text);
            endWait(st);
        }
        cells::initialiseCells(st);
        st.files.saveOption = OPTION_MARKS;
        st.files.pipesKept = true;
        st.files.fromRecovery = false;
        return true;
    }
    std::variant<LoadedFile, LoadFault> decoded = decodeDataFile(read.bytes);
    if (const LoadFault* fault = std::get_if<LoadFault>(&decoded)) {
        // The screen message names the file by its number, so the exit message below puts the path
        // in front of it.
        std::string first = loadFaultLine(st.files.activeFile, *fault);
        screen::showCommandErrorAndWait(st, first, loadFollowUp(moment));
        endWait(st);
        st.files.exitMessage = path + ": " + first;
        return false;
    }
    // A reference into `decoded`, which must outlive the use of `loaded`.
    const LoadedFile& loaded = std::get<LoadedFile>(decoded);
    cells::replaceCells(st, loaded.rows);
    st.files.saveOption = loaded.saveOption;
    st.files.pipesKept = true;
    st.files.fromRecovery = false;
    return true;
}

} // namespace

std::string loadFaultLine(int fileNumber, const LoadFault& fault) {
    if (fault.kind == LoadFault::Kind::TooManyLines)
        return text::fillFields(text::LOAD_TOO_MANY_LINES,
                                {{"file", fileNumber}, {"limit", MAX_FILE_LINES}});
    if (fault.kind == LoadFault::Kind::WrongLabel)
        return text::fillFields(
            text::LOAD_WRONG_LABEL,
            {{"file", fileNumber}, {"label", fault.label}, {"line", fault.line}});
    return text::fillFields(text::LOAD_FORMAT_ERROR, {{"file", fileNumber}, {"line", fault.line}});
}

std::string faultLine(std::string_view path, std::string_view what, std::string_view step,
                      std::string_view reason) {
    // Builds the whole line for a given name, so that the full path and the bare file name can be
    // tried in turn with the same wording.
    auto line = [&](std::string_view name) {
        std::string s(text::FILE_FAULT_START);
        s.append(name).append(what).append(step).append(text::FAULT_REASON).append(reason);
        return s;
    };
    // A line of exactly 79 bytes still fits. With "/home/u/data/qrb001.txt", a line of 90 bytes
    // loses the 13 of the directory and comes out at 77. If the bare name is still too long, the
    // cut falls at the end, so the reason is what gets shortened.
    std::string full = line(path);
    if (full.size() <= LINE_WIDTH) return full;
    std::string shorter = line(baseName(path));
    if (shorter.size() > LINE_WIDTH) shorter.resize(LINE_WIDTH);
    return shorter;
}

bool loadActiveFile(ProgramState& st, Moment moment) {
    return loadRead(st, readFileBytes(activeFilePath(st)), moment);
}

bool startActiveFile(ProgramState& st) {
    FilesState& f = st.files;
    if (f.dataDirectory.empty()) return true;
    f.exitMessage.clear();
    // When this returns true, the read, the line limit and the load are all skipped, and only the
    // clean-up and the settings remain.
    if (!takeRecoveryAtStart(st)) {
        FileRead read = readFileBytes(activeFilePath(st));
        if (read.status == ReadStatus::Read) {
            // Counted before decoding, so that an overlong file gets the too-full message with its
            // start-up advice rather than a load error. A missing or unreadable file passes by
            // here and is dealt with in loadRead.
            int lines = countLines(read.bytes).count;
            if (lines > MAX_FILE_LINES) {
                reportTooFull(st, f.activeFile, lines, Moment::AtStart);
                f.exitMessage =
                    activeFilePath(st) + ": " +
                    text::fillFields(text::TOO_FULL_TOO_MANY,
                                     {{"file", f.activeFile}, {"limit", MAX_FILE_LINES}});
                return false;
            }
        }
        if (!loadRead(st, read, Moment::AtStart)) return false;
    }
    // Only a start-up that goes on writes anything: the leftovers of saves cut short by a
    // kill are removed, and the settings file is written when there was none.
    removeStrayTemporaries(f.dataDirectory);
    if (f.settingsFound == SettingsFound::Missing) {
        // A failed write is reported, but start-up still succeeds, because the cells are already
        // loaded.
        if (std::optional<SaveFailure> failed = writeSettings(st)) {
            std::string first =
                faultLine(f.dataDirectory + "/" + SETTINGS_FILE_NAME, text::NOT_SAVED,
                          saveStepName(failed->step), failed->reason);
            screen::showCommandErrorAndWait(st, first, text::SETTINGS_FAILED_AT_START.text);
            endWait(st);
        }
    }
    return true;
}

void reportSameFile(ProgramState& st) {
    screen::showCommandErrorAndWait(st, text::SAME_FILE.text, "");
    screen::cancelCommand(st);
    endWait(st);
}

void reportTooFull(ProgramState& st, int fileNumber, int lines, Moment moment, FileBefore before) {
    // Two limits share this report: above MAX_FILE_LINES the file is too long altogether, while
    // any smaller count is taken as too full for a copy and quotes COPY_FULL_LINES.
    bool tooMany = lines > MAX_FILE_LINES;
    std::string first = tooMany
                            ? text::fillFields(text::TOO_FULL_TOO_MANY,
                                               {{"file", fileNumber}, {"limit", MAX_FILE_LINES}})
                            : text::fillFields(text::TOO_FULL_FOR_COPY,
                                               {{"file", fileNumber}, {"limit", COPY_FULL_LINES}});
    std::string second =
        moment == Moment::AtStart && tooMany
            ? text::fillFields(text::TOO_FULL_AT_START, {{"limit", MAX_FILE_LINES}})
            : std::string(text::TOO_FULL_LATER.text);
    screen::showCommandErrorAndWait(st, first, second);
    // At start-up `before` is ignored, since the program ends. Later, the caller must pass the
    // values it had before switching files: leaving out `before` would make file 1 with
    // OPTION_MARKS the active one.
    if (moment == Moment::Later) {
        screen::cancelCommand(st);
        st.files.activeFile = before.activeFile;
        st.files.saveOption = before.saveOption;
        st.files.pipesKept = true;
    }
    endWait(st);
}

bool readCellsOnly(ProgramState& st, int fileNumber, std::string& error) {
    const std::string path = dataFilePath(st, fileNumber);
    FileRead read = readFileBytes(path);
    // Set before the outcome is known, so the number stays switched even when the result is false.
    st.files.activeFile = fileNumber;
    // Unlike loadRead, this creates no file and leaves saveOption as it was.
    if (read.status == ReadStatus::Missing) {
        cells::initialiseCells(st);
        return true;
    }
    if (read.status == ReadStatus::Failed) {
        error = path + std::string(text::SCRIPT_CANNOT_READ) + read.reason;
        return false;
    }
    std::variant<LoadedFile, LoadFault> decoded = decodeDataFile(read.bytes);
    if (const LoadFault* fault = std::get_if<LoadFault>(&decoded)) {
        error = path + scriptFault(*fault);
        return false;
    }
    const LoadedFile& loaded = std::get<LoadedFile>(decoded);
    cells::replaceCells(st, loaded.rows);
    st.files.saveOption = loaded.saveOption;
    return true;
}

} // namespace files
