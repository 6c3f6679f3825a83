// Texts of the data files: the load errors, the too-full and same-file messages, the
// protection warning of a save and the save's confirmation. A "%name" in a text is where
// the number of that field goes, right-aligned in the width the message's table of fields
// gives; fillFields writes it through screen::fillText.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace files::text {

struct Field {
    std::string_view name; // without the '%'
    int width = 0;
};
constexpr int MAX_FIELDS = 3;
struct Message {
    std::string_view text;
    std::array<Field, MAX_FIELDS> fields{};
};
struct FieldValue {
    std::string_view name;
    long value = 0;
};

// The text with each field that has a value written in; a field without a value, or a
// '%' that starts no field of the message, stays as it stands. A placeholder is matched
// by the names of the fields that have values, so a text may go on right after it
// ("%filefile").
std::string fillFields(const Message& message, std::initializer_list<FieldValue> values);

constexpr int NUMBER_WIDTH = 3;

// Line 23 of a load error; %limit is the most lines a file may have.
constexpr Message LOAD_TOO_MANY_LINES{
    "error: after editing file number %file the number of lines in it exceeds %limit",
    {{{"file", NUMBER_WIDTH}, {"limit", NUMBER_WIDTH}}}};
constexpr Message LOAD_FORMAT_ERROR{
    "during editing file number %file an error was made in line number %line",
    {{{"file", NUMBER_WIDTH}, {"line", NUMBER_WIDTH}}}};
// A line of the first format whose label names another cell than the line's own; %label
// is that cell's number, written whole after its "m".
constexpr Message LOAD_WRONG_LABEL{
    "during editing file number %file the label m%label was written in line number %line",
    {{{"file", NUMBER_WIDTH}, {"label", 1}, {"line", NUMBER_WIDTH}}}};
// Line 24 of a load error, at start-up and later.
constexpr Message LOAD_AT_START{"press ESC to return to DOS and then correct this error."};
constexpr Message LOAD_LATER{
    "press ESC to return to initial file and then to select another new file."};

constexpr Message SAME_FILE{
    "error: the active file number is typed; cancel the command by pressing ESC "};

// Line 23 of the too-full message: more lines than a file may have (%limit), or too many
// to copy into (%limit the most that leave room).
constexpr Message TOO_FULL_TOO_MANY{
    "attention: file number%file may not be used -it contains more than%limit lines",
    {{{"file", NUMBER_WIDTH}, {"limit", NUMBER_WIDTH}}}};
constexpr Message TOO_FULL_FOR_COPY{
    "one may not copy to %filefile: in it more than %limitlines are filled.",
    {{{"file", NUMBER_WIDTH}, {"limit", NUMBER_WIDTH}}}};
// Line 24: at start-up with too many lines; otherwise.
constexpr Message TOO_FULL_AT_START{
    "Press ESC key, then delete in this file lines with numbers greater than %limit",
    {{{"limit", NUMBER_WIDTH}}}};
constexpr Message TOO_FULL_LATER{
    "To cancel the command press the ESC key and use a file with other number."};

// Saving protected cells with a format that has no prohibition signs: line 22 only when
// autosave is on, then lines 23 and 24.
constexpr Message PROTECTION_AUTOSAVE{
    "Attention: data of cells are saved automatically after certain time interval,"};
constexpr Message PROTECTION_1{
    "in cells - prohibition signs, in order not to erase them in file, press ESC"};
constexpr Message PROTECTION_2{
    "then - 1-st option (Alt+F2). If you agree to delete them during copying- ENTER."};

constexpr Message SAVED{"data are saved in active file. Now you can type formula and - ENTER."};

// A file that could not be read or written. Line 23 names the file and the system's
// reason: the file name, then the failed step and the reason; line 24 says what now.
constexpr std::string_view FILE_FAULT_START = "error: ";
constexpr std::string_view NOT_SAVED = " is not saved (";
constexpr std::string_view NOT_READ = " cannot be read (";
constexpr std::string_view NOT_MADE = " cannot be made (";
constexpr std::string_view FAULT_REASON = "): ";
constexpr std::string_view STEP_OPEN = "open";
constexpr std::string_view STEP_READ = "read";
constexpr std::string_view STEP_CREATE = "create";
constexpr std::string_view NOT_REGULAR_REASON = "it is not a regular file";
// A save into a data directory made again since the start, which another program has locked.
constexpr std::string_view STEP_LOCK = "lock";
constexpr std::string_view LOCKED_BY_OTHER_REASON = "another quorbel has the data directory";
constexpr std::string_view TOO_BIG_REASON = "it is too big for a data file";
// Line 24 after a failed save by F2 or the autosave, and after one at Alt+X.
constexpr Message SAVE_FAILED_GO_ON{
    "The cells stay in memory: make room or mend the cause, then F2. Press ESC."};
constexpr Message SAVE_FAILED_AT_EXIT{
    "ESC - back to work, cells kept; Alt+X again - leave without saving them."};
// Line 24 when the data file was written but the settings file was not.
constexpr Message SETTINGS_FAILED_GO_ON{
    "The cells are saved, the options are not: they stay in memory. Press ESC."};
constexpr Message SETTINGS_FAILED_AT_EXIT{
    "ESC - back to work; Alt+X again - leave, the cells saved, the options not."};
// A replace whose rename went through but whose directory could not be synced: the file
// holds the new bytes, but a crash of the system may still undo the rename. Line 23 is the
// file's fault line with this in the place of NOT_SAVED, line 24 says what it means.
constexpr std::string_view SAVED_NOT_SYNCED = " is saved but not synced (";
constexpr Message NOT_SYNCED_FOLLOW_UP{
    "The new file is in place; a crash of the system may still lose it. Press ESC."};
// Line 24 when the settings file could not be written at start-up.
constexpr Message SETTINGS_FAILED_AT_START{
    "The options stay in memory and are written with the next save. Press ESC."};
// Line 24 when the empty data file could not be made at start-up.
constexpr Message NOT_MADE_GO_ON{"The cells start empty and stay in memory. Press ESC."};

// Line 24 when the file a save replaces, read first to learn its format, has a line 1
// that fits none or more lines than cells (line 23 names it): the cells can still be saved
// over it.
constexpr Message SAVE_OVER_BAD_FILE{
    "ENTER - save the cells over it with the 1-st option, ESC - do not save now."};

// The recovery file beside the data file at start-up: "attention: <recovery> holds
// cells newer (or older) than <data file>", then the choice; ESC leaves it for later.
constexpr std::string_view RECOVERY_START = "attention: ";
constexpr std::string_view RECOVERY_MIDDLE = " holds unsaved cells newer than ";
constexpr std::string_view RECOVERY_MIDDLE_OLDER = " holds unsaved cells older than ";
constexpr Message RECOVERY_CHOICE{
    "ENTER - go on with them (F2 saves them), ESC - use the file, Del - drop them."};
// What is wrong with a file that is no data file, after its name on line 23: a recovery
// file that cannot be used, or a file a save would replace.
constexpr Message BAD_FORMAT_FAULT{": line %line is not in the format of a data file",
                                   {{{"line", NUMBER_WIDTH}}}};
constexpr Message TOO_MANY_LINES_FAULT{": it has more lines than there are cells"};
// Line 24 under a recovery file that cannot be used.
constexpr Message RECOVERY_UNUSED{"Press ESC: the data file is loaded instead, this one stays."};

// The non-interactive mode, after "quorbel: " and the file's path.
constexpr Message SCRIPT_BAD_FORMAT{": line %line is not in the format of a data file",
                                    {{{"line", 1}}}};
constexpr Message SCRIPT_WRONG_LABEL{": line %line has the label m%label of another cell",
                                     {{{"line", 1}, {"label", 1}}}};
constexpr Message SCRIPT_TOO_MANY{": more lines than the 500 cells"};
constexpr std::string_view SCRIPT_CANNOT_READ = ": cannot read it: ";

// A second program on the same data directory, on standard error before the screen.
constexpr std::string_view DIRECTORY_IN_USE_1 = "the data directory ";
constexpr std::string_view DIRECTORY_IN_USE_2 =
    " is in use by another quorbel; leave that one first (Alt+X), or use --dir";
constexpr std::string_view CANNOT_LOCK = "cannot lock the data directory ";

// Shift+F2: its two questions (%top the first cell shown, %most the cells from it to the
// last, %highest the highest file number).
constexpr Message COPY_CELLS_1{
    "for copying to new file cells, beginning with %top cell, type number of cells",
    {{{"top", NUMBER_WIDTH}}}};
constexpr Message COPY_CELLS_2{"in the range (1-%most) and press ENTER:  ",
                               {{{"most", NUMBER_WIDTH}}}};
constexpr Message COPY_FILE{"for copying type new file number (1-%highest) and press ENTER: ",
                            {{{"highest", NUMBER_WIDTH}}}};
// The target's room: %target the file typed, %lines its lines, %old the active file,
// %last the last cell that fits, %count the cells to copy.
constexpr Message COPY_OVERFLOW_1{
    "attention: in %target file %lines cells are full, so from %old file is possible",
    {{{"target", NUMBER_WIDTH}, {"lines", NUMBER_WIDTH}, {"old", NUMBER_WIDTH}}}};
constexpr Message COPY_OVERFLOW_2{
    "to copy only up to %last cell including it. If to copy - ENTER, canceling - ESC",
    {{{"last", NUMBER_WIDTH}}}};
constexpr Message COPY_INTO_EMPTY{
    "attention: file number%target is empty and it is possible to copy to this file",
    {{{"target", NUMBER_WIDTH}}}};
constexpr Message COPY_ROOM{
    "attention: in %target file %lines cells are full, so one can copy to it",
    {{{"target", NUMBER_WIDTH}, {"lines", NUMBER_WIDTH}}}};
constexpr Message COPY_ROOM_2{
    "from %old file all necessary %count cells. If to copy - ENTER, canceling - ESC",
    {{{"old", NUMBER_WIDTH}, {"count", NUMBER_WIDTH}}}};
// Which file is active afterwards.
constexpr Message WHICH_ACTIVE_1{
    "if after recording data to new file you want to continue to use old active"};
constexpr Message WHICH_ACTIVE_2{
    "file, then - ENTER, if you need to use new one, then - SPACEBAR, canceling -ESC"};
// What the target's format keeps of the cells, by its option, the pipes and the signs.
constexpr Message COPY_PIPES_DELETED{
    "attention: while recording data to file pipes | will be deleted, canceling -ESC"};
constexpr Message COPY_ALL_KEPT{
    "cell identifiers and pipes | will be saved in file, canceling the command - ESC"};
constexpr Message COPY_SIGNS_AND_PIPES_DELETED{
    "prohibition signs ! and pipes | will be deleted, canceling the command - ESC"};
constexpr Message COPY_NUMBERS_AND_PIPES_DELETED{
    "cell numbers and pipes | will be deleted, canceling the command - ESC"};
constexpr Message COPY_SIGNS_DELETED{
    "attention: while recording data prohibition signs will be deleted,canceling-ESC"};
constexpr Message COPY_NUMBERS_DELETED{
    "while recording data to file even cell numbers will be deleted, canceling - ESC"};
// The first format that keeps the pipes out of a file of line numbers: nothing on line 23.
constexpr Message COPY_NOTHING_TO_SAY{""};
constexpr Message COPY_AGREE{
    "if you are agree with these options for recording data to new file, press ENTER"};

// Ctrl+F2: its question, and the file typed that is missing or holds one empty line.
constexpr Message CHANGE_FILE_1{
    "type the number of new active file (0-%highest) to view it on screen (digit 0 -",
    {{{"highest", NUMBER_WIDTH}}}};
constexpr Message CHANGE_FILE_2{"to return to previous active file), then press ENTER: "};
constexpr Message NOT_OPEN_YET{
    "file number %file is not open yet; if you want to open it, press ENTER",
    {{{"file", NUMBER_WIDTH}}}};
constexpr Message ONLY_EMPTY_CELLS{
    "file number %file - has only empty cells; to make it active, press ENTER,",
    {{{"file", NUMBER_WIDTH}}}};
constexpr Message OPEN_NEW_2{
    "canceling -ESC. While recording - option 1, which later can be changed (Alt+F2)"};

// Alt+F2: the choice, then the save option of the active or the new files by its value.
constexpr Message OPTIONS_1{
    "to check and change options of the active file press  ENTER, the same for"};
constexpr Message OPTIONS_2{
    "recording on new file - SPACEBAR, autosaving - Alt+S, canceling command- ESC"};
constexpr Message ACTIVE_OPTION_1{
    "in active file prohibition signs can be saved; to remain so -ENTER, otherwise -"};
constexpr Message ACTIVE_OPTION_2{
    "in active file - cell numbers with no prohibition signs; to remain so - ENTER,"};
constexpr Message ACTIVE_OPTION_3{
    "in active file -neither cell numbers nor prohibition signs; to remain so -ENTER"};
constexpr Message NEW_OPTION_1{
    "in new file prohibition signs will be saved; to remain so - ENTER, otherwise -"};
constexpr Message NEW_OPTION_2{
    "in new file - only cell numbers, with no prohibition signs; to remain so -ENTER"};
constexpr Message NEW_OPTION_3{
    "in new file - neither cell numbers nor prohibition signs; to remain so - ENTER"};
constexpr Message OPTION_CHOICE_1{
    "digit 2 (cell numbers only) or 3 (even no numbers) and - ENTER: "};
constexpr Message OPTION_CHOICE_2{
    "or -digit 1 (numbers and signs), or 3 (no numbers and signs) and -ENTER: "};
constexpr Message OPTION_CHOICE_3{
    "or - digit 1 (numbers and signs) or 2 (only numbers) and - ENTER: "};
// The new files' pipes, kept or deleted.
constexpr Message NEW_PIPES_KEPT_1{
    "when recording data into new file  pipes | will be saved; to remain so"};
constexpr Message NEW_PIPES_KEPT_2{
    "press ENTER, but if you want to delete pipes |, press SPACEBAR."};
constexpr Message NEW_PIPES_DELETED_1{
    "when recording data into new file  pipes | will be deleted; to remain so"};
constexpr Message NEW_PIPES_DELETED_2{
    "press ENTER, but if you want to save pipes |, press the SPACEBAR key."};
// The autosave, on (%minutes its interval) or off; %most the longest interval.
constexpr Message AUTOSAVE_ON_1{
    "data are saved in active file automatically; if you want to remain so,  "};
constexpr Message AUTOSAVE_ON_2{
    "press ENTER, but if you want to cancel it then press the SPACEBAR key. "};
constexpr Message AUTOSAVE_EVERY_1{
    "data automatically are saved in file every %minutes min; to remain so,",
    {{{"minutes", NUMBER_WIDTH}}}};
constexpr Message AUTOSAVE_EVERY_2{
    "press ESC, or specify new minutes number (1-%most) and - ENTER: ", {{{"most", NUMBER_WIDTH}}}};
constexpr Message AUTOSAVE_OFF_1{
    "data are saved in active file only at exit to DOS; if you want to remain so,"};
constexpr Message AUTOSAVE_OFF_2{
    "press ENTER, but for automatical saving data at regular intervals - SPACEBAR"};
constexpr Message AUTOSAVE_MINUTES_1{
    "type minutes number (1-%most), after such intervals data will be saved",
    {{{"most", NUMBER_WIDTH}}}};
constexpr Message AUTOSAVE_MINUTES_2{
    "automatically, then press ENTER (canceling command - ESC):  "};
constexpr Message REWRITTEN{
    "file number %file is rewritten using %option option. Now type formula and -ENTER",
    {{{"file", NUMBER_WIDTH}, {"option", 1}}}};

} // namespace files::text
