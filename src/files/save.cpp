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

#include <variant>

namespace files {
namespace {

namespace code = console::code;
constexpr std::string_view ENTER_OR_ESC{"\r\x1b", 2};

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

// The format to save in, read from the active file as it is now: option 1 for a missing
// or empty file. Nothing when the save stops (a refused read, or ESC at a file whose
// format cannot be told).
struct Detected {
    int option = OPTION_MARKS;
    std::optional<SaveOutcome> stop;
};
Detected detectOption(ProgramState& st, SaveFor why) {
    Detected d;
    const std::string path = activeFilePath(st);
    FileRead read = readFileBytes(path);
    if (read.status == ReadStatus::Missing) return d;
    if (read.status == ReadStatus::Failed) {
        d.stop = reportFailure(st, why, faultLine(path, text::NOT_SAVED, read.step, read.reason),
                               CELLS_NOT_SAVED);
        return d;
    }
    LineCount lines = countLines(read.bytes);
    if (lines.count == 1 && lines.singleEmptyLine) return d;
    std::variant<int, LoadFault> option = detectSaveOption(read.bytes);
    if (const int* found = std::get_if<int>(&option)) {
        d.option = *found;
        return d;
    }
    // Edited by hand into no format while the program ran: the cells in memory may still
    // go over it, in the format that keeps everything.
    const LoadFault& fault = std::get<LoadFault>(option);
    std::string first =
        fault.kind == LoadFault::Kind::TooManyLines
            ? text::fillFields(text::LOAD_TOO_MANY_LINES,
                               {{"file", st.files.activeFile}, {"limit", MAX_FILE_LINES}})
            : text::fillFields(text::LOAD_FORMAT_ERROR,
                               {{"file", st.files.activeFile}, {"line", fault.line}});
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

} // namespace

SaveOutcome saveActiveFile(ProgramState& st, SaveFor why, const SystemCalls& calls) {
    FilesState& f = st.files;
    if (f.dataDirectory.empty())
        return SaveOutcome::Saved; // a run without a data directory keeps nothing
    Detected detected = detectOption(st, why);
    if (detected.stop) return *detected.stop;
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
    const std::string path = activeFilePath(st);
    if (std::optional<SaveFailure> failed = replaceFile(saveTarget(path), encoded.bytes, calls))
        return reportFailure(
            st, why, faultLine(path, text::NOT_SAVED, saveStepName(failed->step), failed->reason),
            CELLS_NOT_SAVED);
    f.saveOption = detected.option;
    cells::markCellsSaved(st);
    recoverySaved(st);

    if (std::optional<SaveFailure> failed = writeSettings(st, calls))
        return reportFailure(st, why,
                             faultLine(f.dataDirectory + "/" + SETTINGS_FILE_NAME, text::NOT_SAVED,
                                       saveStepName(failed->step), failed->reason),
                             OPTIONS_NOT_SAVED);
    return SaveOutcome::Saved;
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
