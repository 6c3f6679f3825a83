// Texts of the non-interactive mode.
#pragma once

namespace control::text {

// After "quorbel: " and the line and position they name.
constexpr const char* BATCH_TOO_LONG = "the formula is longer than %limit characters";
constexpr const char* BATCH_NOT_UTF8 = "the formula is not valid UTF-8 here";
// Valid UTF-8 is not enough: the euro sign, for one, decodes well but has no place in code page
// 866.
constexpr const char* BATCH_NO_CP866 = "a character of the formula has no code-page-866 form";
constexpr const char* BATCH_CONTROL = "a control character (%code) cannot stand in a formula";
// ControlState::writesCells is false in this mode, so computeFormula would leave the target cell
// unwritten.
constexpr const char* BATCH_ASSIGNMENT =
    "an assignment (:=) writes into a cell, and -e writes nothing";
constexpr const char* BATCH_INTERACTIVE = "this formula needs the interactive program";
// The trailing colon and space lead into the reason, which is appended.
constexpr const char* BATCH_CANNOT_READ = "cannot read the standard input: ";
constexpr const char* BATCH_CANNOT_WRITE = "cannot write the standard output: ";

} // namespace control::text

// The tables of --export and --import, after "quorbel: " and the line and column they name.
namespace control::text {

constexpr const char* TABLE_NOT_UTF8 = "the table is not valid UTF-8 here";
// Names a CR followed by anything but LF; the pair CR LF does end a line.
constexpr const char* TABLE_LONE_CR = "a CR without its LF ends no line";
// Example: ab"c, where the quote comes after the field has begun unquoted.
constexpr const char* TABLE_QUOTE_IN_FIELD = "a quote inside a field that does not start with one";
constexpr const char* TABLE_AFTER_QUOTE = "only a comma or a line end may follow a closing quote";
constexpr const char* TABLE_OPEN_QUOTE = "this quote is never closed";
// Counted in bytes, unlike BATCH_TOO_LONG, which counts characters.
constexpr const char* TABLE_ROW_TOO_LONG = "the row is longer than %limit bytes";
// Three rows from cell 499 would need cell 501, beyond the last one, 500.
constexpr const char* TABLE_PAST_LAST_CELL = "the rows run past cell %cell";
constexpr const char* TABLE_TOO_WIDE = "the row does not fit the %width positions of a cell";
constexpr const char* TABLE_NO_CP866 = "a character of the row has no code-page-866 form";
constexpr const char* TABLE_CONTROL = "a control character (%code) cannot stand in a cell";
constexpr const char* TABLE_PROTECTED = "cell %cell carries the prohibition sign";
constexpr const char* TABLE_EMPTY = "the standard input holds no rows";
// Starts with a colon because the name of what could not be written goes before it; the reason
// goes after.
constexpr const char* TABLE_CANNOT_WRITE = ": cannot write it: ";
// The data is already written at this point; only the directory entry may not outlast a power
// loss.
constexpr const char* TABLE_NOT_SYNCED = ": written, but its directory could not be synced: ";

// The command line of the table modes, after "quorbel: ".
constexpr const char* TABLE_NEEDS_FILE = " needs a file number 1..999";
constexpr const char* TABLE_NEEDS_CELL = "--at needs a cell number 1..500";
constexpr const char* TABLE_NEEDS_CELLS = "--cells needs a range of cells A-B within 1..500";
constexpr const char* TABLE_AT_ALONE = "--at goes with --import";
constexpr const char* TABLE_CELLS_ALONE = "--cells goes with --export";
constexpr const char* TABLE_ONE_MODE = "--export, --import and -e go one at a time";

} // namespace control::text
