// What the three file commands share: their questions and endings, the check that a file
// they would write into is a data file, and the memory screen shown for a new active file.
#pragma once

#include "files/data_file.h"
#include "files/data_io.h"
#include "files/messages.h"
#include "program_state.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Answer keys of the questions.
constexpr std::string_view ENTER_ESC{"\r\x1b", 2};
constexpr std::string_view ENTER_SPACE_ESC{"\r \x1b", 3};

// Writes the two lines with their values and waits for one of `answers`; line 1 is the
// program's again afterwards.
int askFileQuestion(ProgramState& st, const text::Message& first, const text::Message& second,
                    std::string_view answers, std::initializer_list<text::FieldValue> values = {});

// A whole-number question of the key (`first` on line 23, `question` on line 24) and its
// answer checked in lower..upper; nothing when ESC gave the command up.
std::optional<int> askFileNumber(ProgramState& st, const std::string& first,
                                 const std::string& question, int lower, int upper);

// The command was given up with ESC at one of its questions.
void cancelFileCommand(ProgramState& st);

// The end of Shift+F2 and Ctrl+F2, done or cancelled: the input hint, the cursor back in the
// column kept at the key (column 1 from column 73 on), the answer emptied.
void endFileCommand(ProgramState& st);

// What lies under file `fileNumber`'s name, read once for the command's checks.
struct TargetFile {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes;
    LineCount lines;
};
// Failed: the read's message ("cannot be read", a directory or a FIFO too) has been shown
// and acknowledged, and the command is cancelled.
TargetFile readTargetFile(ProgramState& st, int fileNumber);
// A file read that is no data file gets the load error and cancels the command; true when
// it is one. A file with more lines than cells is the caller's too-full message.
bool isDataFileOrReport(ProgramState& st, int fileNumber, const TargetFile& target);

// The cells of the new active file on the memory screen, from `topCell`, its header too;
// nothing is drawn while a help page covers the screen.
void showActiveFileCells(ProgramState& st, int topCell);

// (file, topCell) goes to the front of RecentFiles; an older entry of the same file goes,
// so the list names each file once.
void rememberRecentFile(ProgramState& st, int fileNumber, int topCell);
// The first cell shown when the file was last left, or 0 when it is not in the list.
int recentTopCell(const ProgramState& st, int fileNumber);

} // namespace files
