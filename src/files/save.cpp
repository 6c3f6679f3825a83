#include "files/save.h"

#include "cells/cell_store.h"
#include "console/keys.h"
#include "files/active_file.h"
#include "files/data_file.h"
#include "files/data_io.h"
#include "files/messages.h"
#include "files/recovery.h"
#include "files/settings.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <variant>

namespace files {
namespace {

namespace code = console::code;
constexpr std::string_view ENTER_OR_ESC{"\r\x1b", 2};
constexpr std::size_t MESSAGE_WIDTH = 79;    // a message line, leaving the last column free
constexpr std::string_view PATH_CUT = "..."; // stands for the start of a path cut short

void endWait(ProgramState& st) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

// A failed read or write: the file and the reason on line 23, what now on line 24. At
// Alt+X the user may leave anyway by pressing Alt+X again.
struct FollowUp {
    std::string_view goOn;   // F2 and the autosave
    std::string_view atExit; // Alt+X
};
constexpr FollowUp CELLS_NOT_SAVED{text::SAVE_FAILED_GO_ON.text, text::SAVE_FAILED_AT_EXIT.text};
constexpr FollowUp OPTIONS_NOT_SAVED{text::SETTINGS_FAILED_GO_ON.text,
                                     text::SETTINGS_FAILED_AT_EXIT.text};

SaveOutcome reportFailure(ProgramState& st, SaveFor why, const std::string& first,
                          const FollowUp& followUp) {
    bool leave = false;
    if (why != SaveFor::Exit) {
        screen::showCommandErrorAndWait(st, first, followUp.goOn);
    } else {
        // The one command error that a second key also answers.
        screen::setToneLength(st, st.options.beepDuration);
        screen::beep(st);
        screen::showMessage(st, first, followUp.atExit);
        for (;;) {
            screen::waitCommandKey(st);
            if (st.screen.lastCode == code::ESC) break;
            if (st.screen.lastCode == 0 && st.screen.lastScan == console::scan::ALT_X) {
                leave = true;
                break;
            }
        }
    }
    endWait(st);
    screen::showInputHint(st);
    return leave ? SaveOutcome::LeaveUnsaved : SaveOutcome::Failed;
}

// A replace that went through up to its rename, its directory not synced.
std::string notSyncedLine(const std::string& path, const SaveFailure& failed) {
    return faultLine(path, text::SAVED_NOT_SYNCED, saveStepName(failed.step), failed.reason);
}

// "error: <the file>: <what is wrong with it>": as much of the end of the file's path as
// the line has room for, so that a file reached through a link is told from the data file.
std::string fileFaultLine(const std::string& path, const std::string& fault) {
    const std::size_t fixed = text::FILE_FAULT_START.size() + fault.size();
    std::string name = path;
    if (fixed + name.size() > MESSAGE_WIDTH) {
        std::size_t room = MESSAGE_WIDTH - std::min(MESSAGE_WIDTH, fixed + PATH_CUT.size());
        std::string_view rest =
            std::string_view(path).substr(path.size() - std::min(room, path.size()));
        name = std::string(PATH_CUT) + std::string(rest);
    }
    std::string line = std::string(text::FILE_FAULT_START) + name + fault;
    if (line.size() > MESSAGE_WIDTH) line.resize(MESSAGE_WIDTH);
    return line;
}

// The format to save in, read from the file the save replaces (`target`, the data file or
// what its link points to) as it is now: option 1 for a missing or empty file. Nothing
// when the save stops (a refused read, or ESC at a file whose format cannot be told).
struct Detected {
    int option = OPTION_MARKS;
    std::optional<SaveOutcome> stop;
};
Detected detectOption(ProgramState& st, SaveFor why, const std::string& target) {
    Detected d;
    FileRead read = readFileBytes(target);
    if (read.status == ReadStatus::Missing) return d;
    if (read.status == ReadStatus::Failed) {
        d.stop = reportFailure(st, why, faultLine(target, text::NOT_SAVED, read.step, read.reason),
                               CELLS_NOT_SAVED);
        return d;
    }
    std::variant<int, LoadFault> option = detectSaveOption(read.bytes);
    LineCount lines = countLines(read.bytes);
    // No line, or one without text: a new file's, saved in the 1-st option. A line that
    // has no data file's start ("notes") is no data file, and is asked about below.
    if (lines.count == 1 && lines.singleEmptyLine &&
        (read.bytes.empty() || std::holds_alternative<int>(option)))
        return d;
    if (const int* found = std::get_if<int>(&option)) {
        d.option = *found;
        return d;
    }
    // No data file, or one edited by hand into no format while the program ran: the cells
    // in memory may still go over it, in the format that keeps everything, once the user
    // has seen which file that is.
    const LoadFault& fault = std::get<LoadFault>(option);
    std::string first = fileFaultLine(
        target, fault.kind == LoadFault::Kind::TooManyLines
                    ? std::string(text::TOO_MANY_LINES_FAULT.text)
                    : text::fillFields(text::BAD_FORMAT_FAULT, {{"line", fault.line}}));
    screen::setToneLength(st, st.options.beepDuration);
    screen::beep(st);
    int answer = screen::askQuestion(st, first, text::SAVE_OVER_BAD_FILE.text, ENTER_OR_ESC);
    endWait(st);
    // Answered either way, the question goes from lines 23 and 24.
    screen::showInputHint(st);
    if (answer != code::ENTER) d.stop = SaveOutcome::Cancelled;
    return d;
}

// Protected cells in a format without prohibition signs: ENTER saves without them.
bool protectionAgreed(ProgramState& st) {
    screen::setToneLength(st, st.options.beepDuration);
    screen::beep(st);
    if (st.files.autosaveOn) {
        screen::clearFormulaLine(st);
        console::writeText(screenOf(st), text::PROTECTION_AUTOSAVE.text);
    }
    int answer =
        screen::askQuestion(st, text::PROTECTION_1.text, text::PROTECTION_2.text, ENTER_OR_ESC);
    endWait(st);
    screen::clearFormulaLine(st);
    screen::showInputHint(st);
    return answer == code::ENTER;
}

// The program locked the data directory at its start; removed and made again since, the
// directory at the path is another one, which a second program may have started on. The
// save takes the new one's lock first, or does not write into it. Nothing when the lock is
// the program's; otherwise the reason for the message.
std::optional<std::string> lockRefusal(FilesState& f) {
    if (!f.lock || f.lock->heldAt(f.dataDirectory)) return std::nullopt;
    DirectoryLock fresh = DirectoryLock::acquire(f.dataDirectory);
    if (fresh.locked()) {
        *f.lock = std::move(fresh);
        return std::nullopt;
    }
    if (fresh.status() == DirectoryLock::Status::Held)
        return std::string(text::LOCKED_BY_OTHER_REASON);
    return fresh.reason();
}

} // namespace

namespace {

// The settings file replaced after a data file: a failure's message acknowledged; a
// replace whose directory could not be synced is told unless `unsynced` tells one already.
SaveOutcome settingsAfterData(ProgramState& st, SaveFor why, std::string unsynced,
                              const SystemCalls& calls) {
    const std::string settingsPath = st.files.dataDirectory + "/" + SETTINGS_FILE_NAME;
    std::optional<SaveFailure> failed = writeSettings(st, calls);
    if (failed && !failed->replaced)
        return reportFailure(
            st, why,
            faultLine(settingsPath, text::NOT_SAVED, saveStepName(failed->step), failed->reason),
            OPTIONS_NOT_SAVED);
    if (failed && unsynced.empty()) unsynced = notSyncedLine(settingsPath, *failed);
    if (!unsynced.empty()) {
        screen::showCommandErrorAndWait(st, unsynced, text::NOT_SYNCED_FOLLOW_UP.text);
        endWait(st);
        screen::showInputHint(st);
    }
    return SaveOutcome::Saved;
}

// The safe replace of `target` after the directory's lock is checked. Nothing when it
// went through, synced or not (`unsynced` then gets the line that says so); otherwise the
// failure's message has been acknowledged and the outcome is given.
std::optional<SaveOutcome> replaceChecked(ProgramState& st, SaveFor why, const std::string& target,
                                          std::span<const std::uint8_t> bytes,
                                          std::string& unsynced, const SystemCalls& calls) {
    if (std::optional<std::string> refused = lockRefusal(st.files))
        return reportFailure(st, why, faultLine(target, text::NOT_SAVED, text::STEP_LOCK, *refused),
                             CELLS_NOT_SAVED);
    std::optional<SaveFailure> failed = replaceFile(target, bytes, calls);
    if (failed && !failed->replaced)
        return reportFailure(
            st, why, faultLine(target, text::NOT_SAVED, saveStepName(failed->step), failed->reason),
            CELLS_NOT_SAVED);
    unsynced = failed ? notSyncedLine(target, *failed) : std::string();
    return std::nullopt;
}

SaveOutcome saveWith(ProgramState& st, SaveFor why, std::optional<int> forcedOption,
                     const SystemCalls& calls) {
    FilesState& f = st.files;
    if (f.dataDirectory.empty())
        return SaveOutcome::Saved; // a run without a data directory keeps nothing
    // Through a link, the file written is the link's target: every message names that one.
    const std::string target = saveTarget(activeFilePath(st));
    if (std::optional<std::string> refused = lockRefusal(f))
        return reportFailure(st, why, faultLine(target, text::NOT_SAVED, text::STEP_LOCK, *refused),
                             CELLS_NOT_SAVED);
    Detected detected;
    if (forcedOption) {
        detected.option = *forcedOption;
    } else {
        detected = detectOption(st, why, target);
        if (detected.stop) return *detected.stop;
    }
    f.pipesKept = true;
    cells::CellScan scan = cells::scanCells(st);
    if ((detected.option == OPTION_NUMBERS || detected.option == OPTION_BLANK) &&
        scan.anyProtectedCell && !protectionAgreed(st))
        return SaveOutcome::Cancelled;

    WriteRequest request;
    request.saveOption = detected.option;
    request.pipesKept = f.pipesKept;
    request.lastFilledCell = scan.lastFilledCell;
    EncodedFile encoded = encodeDataFile(st.cells.rows, request);
    std::string unsynced;
    if (std::optional<SaveOutcome> stop =
            replaceChecked(st, why, target, encoded.bytes, unsynced, calls))
        return *stop;
    // From here on the data file holds the cells, synced or not.
    f.saveOption = detected.option;
    cells::markCellsSaved(st);
    recoverySaved(st);
    return settingsAfterData(st, why, unsynced, calls);
}

} // namespace

SaveOutcome saveActiveFile(ProgramState& st, SaveFor why, const SystemCalls& calls) {
    return saveWith(st, why, std::nullopt, calls);
}

SaveOutcome saveActiveFileAs(ProgramState& st, int saveOption, const SystemCalls& calls) {
    return saveWith(st, SaveFor::Key, saveOption, calls);
}

SaveOutcome replaceDataFile(ProgramState& st, const std::string& target,
                            std::span<const std::uint8_t> bytes, const SystemCalls& calls) {
    std::string unsynced;
    if (std::optional<SaveOutcome> stop =
            replaceChecked(st, SaveFor::Key, target, bytes, unsynced, calls))
        return *stop;
    if (!unsynced.empty()) {
        screen::showCommandErrorAndWait(st, unsynced, text::NOT_SYNCED_FOLLOW_UP.text);
        endWait(st);
        screen::showInputHint(st);
    }
    return SaveOutcome::Saved;
}

SaveOutcome saveSettings(ProgramState& st, const SystemCalls& calls) {
    if (st.files.dataDirectory.empty()) return SaveOutcome::Saved;
    return settingsAfterData(st, SaveFor::Key, std::string(), calls);
}

void saveAndConfirm(ProgramState& st, const SystemCalls& calls) {
    if (saveActiveFile(st, SaveFor::Key, calls) == SaveOutcome::Saved) {
        screen::clearFirstMessageLine(st);
        console::writeText(screenOf(st), text::SAVED.text);
    }
    // The key loop goes on where the cursor was.
    screen::cursorToWorkingRow(st, st.editor.cursorColumn);
}

ExitChoice exitSave(ProgramState& st, const SystemCalls& calls) {
    switch (saveActiveFile(st, SaveFor::Exit, calls)) {
    case SaveOutcome::Saved:
        return ExitChoice::Leave;
    case SaveOutcome::LeaveUnsaved:
        return ExitChoice::LeaveUnsaved;
    case SaveOutcome::Cancelled:
    case SaveOutcome::Failed:
        break;
    }
    // Back to work: the exit is the command cancelled.
    screen::cancelCommand(st);
    return ExitChoice::Stay;
}

} // namespace files
