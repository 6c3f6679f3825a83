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
constexpr int MAX_FIELDS = 2;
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

} // namespace files::text
