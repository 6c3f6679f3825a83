/*
 * Turns comma-separated text into records and fields back into text. `readTable` drives one
 * `Scanner` over the input and has `readRecord` take a record at a time, until the bytes run out
 * or a fault stops it. Beneath it, `takeCharacter` moves past content and `passMark` past quotes
 * and commas; both keep the byte index and the line and column in step. `appendRecord` works the
 * other way, quoting the fields that would not read back unquoted.
 */
#include "files/csv.h"

namespace files::csv {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t TYPICAL_RECORD = 80; // characters room is made for at once

struct Scanner {
    std::string_view in;
    std::size_t i = 0;           // the next byte
    Place at;                    // of the next byte
    std::size_t recordStart = 0; // byte of the record's start
};

// The code point of the UTF-8 character at `i` and its length; 0 when it is malformed,
// cut short, a surrogate, overlong or past U+10FFFF.
int decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[i + k]); };
    std::uint8_t first = b(0);
    // 0x80..0xBF are continuation bytes, 0xC0 and 0xC1 could start only overlong forms, and from
    // 0xF5 on the value would pass U+10FFFF, so none of them starts a character.
    int length = first < 0x80                    ? 1
                 : first >= 0xC2 && first < 0xE0 ? 2
                 : first >= 0xE0 && first < 0xF0 ? 3
                 : first >= 0xF0 && first < 0xF5 ? 4
                                                 : 0;
    if (length == 0 || s.size() - i < static_cast<std::size_t>(length)) return 0;
    if (length == 1) {
        cp = first;
        return 1;
    }
    // The mask keeps the payload bits of the first byte. For E2 82 AC the length is 3 and the mask
    // 0x0F: cp goes 0x2, 0x82, 0x20AC.
    cp = first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((b(static_cast<std::size_t>(k)) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(static_cast<std::size_t>(k)) & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// The character at the scanner into the record as a field's content.
Fault takeCharacter(Scanner& s, Record& r) {
    if (s.i - s.recordStart >= MAX_RECORD_BYTES) return Fault::RecordTooLong;
    char32_t cp = 0;
    int length = decodeUtf8(s.in, s.i, cp);
    if (length == 0) return Fault::NotUtf8;
    r.chars.push_back(cp);
    r.places.push_back(s.at);
    s.i += static_cast<std::size_t>(length);
    // An LF gets here only from inside quotes, since `readRecord` handles the others as line ends.
    // The record goes on, but later places need the new line number.
    if (cp == U'\n') {
        ++s.at.line;
        s.at.column = 1;
    } else {
        ++s.at.column;
    }
    return Fault::None;
}

// Past one byte that is no content (a quote, a comma) within the bound.
Fault passMark(Scanner& s) {
    if (s.i - s.recordStart >= MAX_RECORD_BYTES) return Fault::RecordTooLong;
    ++s.i;
    ++s.at.column;
    return Fault::None;
}

// The fields of one record; `place` is the fault's, or the record's end.
Fault readRecord(Scanner& s, Record& r, Place& place) {
    const std::string_view in = s.in;
    s.recordStart = s.i;
    r.start = s.at;
    r.chars.reserve(TYPICAL_RECORD);
    r.places.reserve(TYPICAL_RECORD);
    for (;;) { // one field
        bool quoted = false;
        bool closed = false;
        // Kept because an unclosed quote is noticed only at the end of the input, far from where
        // it was opened.
        Place quotePlace = s.at;
        Fault f = Fault::None;
        if (s.i < in.size() && in[s.i] == '"') {
            quoted = true;
            if ((f = passMark(s)) != Fault::None) return place = s.at, f;
        }
        for (;;) {
            if (s.i == in.size()) {
                // Input that ends just after a comma still closes a field here, so "a," gives two
                // fields, the second empty.
                if (quoted && !closed) return place = quotePlace, Fault::OpenQuote;
                r.fieldEnds.push_back(r.chars.size());
                return Fault::None;
            }
            const char c = in[s.i];
            if (quoted && !closed) {
                // The first quote of a pair is passed as a mark and the second taken as content,
                // so "a""b" in quotes yields a"b. This test must come before the one for a closing
                // quote.
                if (c == '"' && s.i + 1 < in.size() && in[s.i + 1] == '"') {
                    if ((f = passMark(s)) != Fault::None) return place = s.at, f;
                    f = takeCharacter(s, r);
                } else if (c == '"') {
                    closed = true;
                    f = passMark(s);
                } else {
                    f = takeCharacter(s, r);
                }
                if (f != Fault::None) return place = s.at, f;
                continue;
            }
            // `fieldEnds` holds running totals: ab,c gives 2 and 3, with one separator at column
            // 3.
            if (c == ',') {
                r.fieldEnds.push_back(r.chars.size());
                r.separators.push_back(s.at);
                if ((f = passMark(s)) != Fault::None) return place = s.at, f;
                break;
            }
            if (c == '\n' || (c == '\r' && s.i + 1 < in.size() && in[s.i + 1] == '\n')) {
                // The line end is stepped over without `passMark`, so it does not count towards
                // the record's bound.
                s.i += c == '\n' ? 1 : 2;
                ++s.at.line;
                s.at.column = 1;
                r.fieldEnds.push_back(r.chars.size());
                return Fault::None;
            }
            // Tested before `closed`, so a lone CR after a closing quote is reported as LoneCr and
            // not as AfterQuote.
            if (c == '\r') return place = s.at, Fault::LoneCr;
            if (closed) return place = s.at, Fault::AfterQuote;
            if (c == '"') return place = s.at, Fault::QuoteInField;
            if ((f = takeCharacter(s, r)) != Fault::None) return place = s.at, f;
        }
    }
}

} // namespace

Reading readTable(std::string_view input, std::size_t maxRecords) {
    Reading result;
    Scanner s;
    s.in = input;
    if (input.starts_with(BYTE_ORDER_MARK)) s.i = BYTE_ORDER_MARK.size();
    while (s.i < input.size()) {
        // Tested only while bytes remain, so input with exactly `maxRecords` records is no fault.
        if (result.records.size() == maxRecords) {
            result.fault = Fault::TooManyRecords;
            result.place = s.at;
            break;
        }
        Record& r = result.records.emplace_back();
        result.fault = readRecord(s, r, result.place);
        if (result.fault != Fault::None) break;
    }
    // A fault in a late record drops the earlier ones too, so the caller gets the whole table or
    // nothing.
    if (result.fault != Fault::None) result.records.clear();
    return result;
}

void appendRecord(std::string& out, const std::vector<std::string_view>& fields) {
    if (fields.size() == 1 && fields[0].empty()) {
        out += "\"\"\r\n";
        return;
    }
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += ',';
        std::string_view f = fields[k];
        // A mark at the very start would be read as the byte order mark and passed over.
        const bool markFirst = out.empty() && f.starts_with(BYTE_ORDER_MARK);
        if (!markFirst && f.find_first_of(",\"\r\n") == std::string_view::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

} // namespace files::csv
