/*
 * Supplies the steps that the file commands are put together from: asking a question or a number,
 * reading and checking the target file, ending or cancelling, and showing the cells of a new
 * active file. The steps share the program state. A command reads its target first, then has it
 * checked, and stops when either step reports a failure, since the message has been shown and the
 * command cancelled by then.
 */
#include "files/file_commands.h"

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "files/active_file.h"
#include "files/file_command_support.h"
#include "files/save.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <variant>

namespace files {
namespace {

constexpr int LAST_CURSOR_COLUMN = 72; // from column 73 on the cursor goes back to column 1

void endWait(ProgramState& st) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
}

} // namespace

KeyFlow saveKey(ProgramState& st) {
    saveAndConfirm(st);
    return KeyFlow::Continue;
}

int askFileQuestion(ProgramState& st, const text::Message& first, const text::Message& second,
                    std::string_view answers, std::initializer_list<text::FieldValue> values) {
    int key = screen::askQuestion(st, text::fillFields(first, values),
                                  text::fillFields(second, values), answers);
    endWait(st);
    return key;
}

// The bounds are set before the question is asked, for the check that follows it. A key other than
// ENTER and a check that ends without a number give the same empty result, so the caller has one
// case to handle.
std::optional<int> askFileNumber(ProgramState& st, const std::string& first,
                                 const std::string& question, int lower, int upper) {
    prompt::setBounds(st, lower, upper);
    prompt::AnswerKey key = prompt::ask(st, question, first);
    // The answer's ENTER starts no cell command.
    screen::setCommandKeyFlag(st, false);
    if (key != prompt::AnswerKey::Enter) return std::nullopt;
    prompt::CheckOutcome checked = prompt::settleCellNumber(st);
    screen::setCommandKeyFlag(st, false);
    if (checked.verdict != prompt::Verdict::Number) return std::nullopt;
    return checked.value;
}

// pipesKept lasts for one command: this ending and endFileCommand both put it back to true, so a
// choice to blank the pipes does not reach the next write.
void cancelFileCommand(ProgramState& st) {
    screen::cancelCommand(st);
    st.files.pipesKept = true;
}

void endFileCommand(ProgramState& st) {
    st.files.pipesKept = true;
    screen::showInputHint(st);
    const int column = st.editor.savedCursorColumn;
    screen::cursorToWorkingRow(st, column >= 1 && column <= LAST_CURSOR_COLUMN ? column : 1);
    prompt::emptyAnswer(st);
}

// A missing file is no failure here: it comes back with no bytes and the default count of one
// empty line, and no message is shown. After a failure the returned status tells the caller that
// the command is already over.
TargetFile readTargetFile(ProgramState& st, int fileNumber) {
    const std::string path = dataFilePath(st, fileNumber);
    FileRead read = readFileBytes(path);
    TargetFile target;
    target.status = read.status;
    if (read.status == ReadStatus::Failed) {
        screen::showCommandErrorAndWait(st, faultLine(path, text::NOT_READ, read.step, read.reason),
                                        text::LOAD_LATER.text);
        endWait(st);
        cancelFileCommand(st);
        return target;
    }
    target.bytes = std::move(read.bytes);
    if (target.status == ReadStatus::Read) target.lines = countLines(target.bytes);
    return target;
}

bool isDataFileOrReport(ProgramState& st, int fileNumber, const TargetFile& target) {
    // Missing passes, as there is nothing to write over. Failed gives false without a second
    // message, because readTargetFile has reported it.
    if (target.status != ReadStatus::Read) return target.status == ReadStatus::Missing;
    // The file is decoded in full only to learn whether it has a fault; the cells are thrown away.
    std::variant<LoadedFile, LoadFault> decoded = decodeDataFile(target.bytes);
    const LoadFault* fault = std::get_if<LoadFault>(&decoded);
    if (!fault) return true;
    screen::showCommandErrorAndWait(st, loadFaultLine(fileNumber, *fault), text::LOAD_LATER.text);
    endWait(st);
    cancelFileCommand(st);
    return false;
}

void showActiveFileCells(ProgramState& st, int topCell) {
    // A help page covers the memory screen: the cells are shown when it is left.
    if (help::pageShown(st.help)) return;
    // Brings a cell number from outside the range to the nearest cell, so the 0 that recentTopCell
    // gives for an unlisted file shows the first cell.
    const int top = std::clamp(topCell, cells::FIRST_CELL, cells::CELL_COUNT);
    cells::scrollMemoryScreen(st, cells::Scroll::ToCell, top);
    // A new file has no earlier first cell for Ctrl+F3 to go back to.
    cells::startAtCell(st, top);
    // The header names the new active file.
    cells::drawMemoryScreen(st);
}

// With files 4, 7, 2 at the front of the list, remembering file 2 moves 4 and 7 back one place
// over its old entry and gives 2, 4, 7. If the file is already first, nothing moves and only its
// top cell changes. An unlisted file pushes the last entry out.
void rememberRecentFile(ProgramState& st, int fileNumber, int topCell) {
    auto& recent = st.files.recentFiles;
    auto same = std::find_if(recent.begin(), recent.end(),
                             [&](const auto& entry) { return entry.first == fileNumber; });
    // Everything before the file's old entry, or the whole list but its last, moves back.
    auto end = same == recent.end() ? recent.end() - 1 : same;
    // The ranges overlap and shift towards the end, so the copy must run from the back or entries
    // would be overwritten before they are moved.
    std::move_backward(recent.begin(), end, end + 1);
    recent[0] = {fileNumber, topCell};
}

// 0 can stand for "not listed" because cells count from 1.
int recentTopCell(const ProgramState& st, int fileNumber) {
    for (const auto& entry : st.files.recentFiles)
        if (entry.first == fileNumber) return entry.second;
    return 0;
}

} // namespace files
