// Tables as comma-separated values (RFC 4180), UTF-8 text: fields separated by commas, a
// field quoted when it holds a comma, a quote, a CR or an LF, a quote inside one doubled.
// Pure: the caller reads and writes the bytes.
//
// Read by these rules, so that any bytes give records or one fault with its place:
// - A record ends at CR LF or at a lone LF, so that files of either kind, and files whose
//   lines were added with another editor, read alike; a last record without a line end is
//   still a record, and a line end after the last record starts none.
// - An empty line is a record of one empty field, as is "".
// - A UTF-8 byte order mark at the very start is passed over; the first character after
//   it is column 1.
// - A record of more than MAX_RECORD_BYTES bytes is refused at the byte that passes the
//   bound, so that a line without end is never kept whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace files::csv {

// No record of a cell's table comes near: 73 characters of 3 bytes, each field quoted.
constexpr std::size_t MAX_RECORD_BYTES = 1024;

struct Place {
    long long line = 1;   // 1.. in the input, a line ending at each LF
    long long column = 1; // 1.., in characters, the byte order mark not counted
    bool operator==(const Place&) const = default;
};

struct Record {
    Place start;                        // of its first character
    std::vector<char32_t> chars;        // the fields' characters, one field after another
    std::vector<Place> places;          // where each of `chars` stands in the input
    std::vector<std::size_t> fieldEnds; // end of each field in `chars`; at least one field
    std::vector<Place> separators;      // the comma after each field but the last
};

enum class Fault {
    None,
    NotUtf8,        // a byte that starts no UTF-8 character, or one cut short
    LoneCr,         // a CR outside quotes that no LF follows
    QuoteInField,   // a quote inside a field that does not start with one
    AfterQuote,     // a character other than a comma or a line end after a closing quote
    OpenQuote,      // the input ends inside quotes; the place is the opening quote's
    RecordTooLong,  // more than MAX_RECORD_BYTES
    TooManyRecords, // more than the records asked for; the place is the first one too many
};

struct Reading {
    std::vector<Record> records; // all of them when there is no fault
    Fault fault = Fault::None;
    Place place; // of the fault
};

// The records of `input`, at most `maxRecords`.
Reading readTable(std::string_view input, std::size_t maxRecords);

// One record and its CR LF. A record of one empty field is written "" so that no reader
// takes it for a blank line to skip; a first field at the start of `out` that begins with
// U+FEFF is quoted, so that it is not read as the byte order mark.
void appendRecord(std::string& out, const std::vector<std::string_view>& fields);

} // namespace files::csv
