// The CSV reader and writer on texts: the records and fields read, the faults with their
// places, the quoting written.
#include "console/cp866.h"
#include "files/csv.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

namespace {

namespace csv = files::csv;
using Fields = std::vector<std::string>;
using namespace std::string_literals;

// Each record as its fields in UTF-8.
std::vector<Fields> fieldsOf(const csv::Reading& r) {
    // Each number in fieldEnds is the end of a field in chars, counted from the start of the
    // record, so k runs on from field to field and an empty field repeats the end before it. For
    // "d,,e" chars holds d and e, the ends are 1, 1, 2, and the fields come out as "d", "" and
    // "e".
    std::vector<Fields> out;
    for (const csv::Record& rec : r.records) {
        Fields& fields = out.emplace_back();
        std::size_t k = 0;
        for (std::size_t end : rec.fieldEnds) {
            std::string& f = fields.emplace_back();
            for (; k < end; ++k)
                console::appendUtf8(f, rec.chars[k]);
        }
    }
    return out;
}

struct ReadCase {
    std::string input;
    std::vector<Fields> records;
};

TEST(CsvRead, RecordsAndFields) {
    // Empty input and a lone byte order mark hold no record, but an empty line is a record of one
    // empty field. The last line end may be missing and starts no further record. Spaces around a
    // field belong to it, and four quotes are one quote inside a quoted field.
    const ReadCase cases[] = {
        {"", {}},
        {"\xEF\xBB\xBF", {}},
        {"a", {{"a"}}},
        {"a\r\n", {{"a"}}},
        {"a\n", {{"a"}}},
        {"a,b\r\nc\nd,,e", {{"a", "b"}, {"c"}, {"d", "", "e"}}},
        {"\xEF\xBB\xBF"
         "a,b\r\n",
         {{"a", "b"}}},
        {"\r\n\n", {{""}, {""}}},
        {"\"\"\r\n", {{""}}},
        {",", {{"", ""}}},
        {"\"a,b\",\"c\"\"d\"\r\n", {{"a,b", "c\"d"}}},
        {"\"two\r\nlines\",x\n", {{"two\r\nlines", "x"}}},
        {" a , b ", {{" a ", " b "}}},
        {"абв,€\n", {{"абв", "€"}}},
        {"\"\"\"\"", {{"\""}}},
    };
    for (const ReadCase& c : cases) {
        csv::Reading r = csv::readTable(c.input, 500);
        EXPECT_EQ(r.fault, csv::Fault::None) << c.input;
        EXPECT_EQ(fieldsOf(r), c.records) << c.input;
    }
}

TEST(CsvRead, PlacesOfCharactersSeparatorsAndRecords) {
    // The byte order mark is no column; a quoted line end starts a line of the input.
    csv::Reading r = csv::readTable("\xEF\xBB\xBF"
                                    "ab,\"c\nd\"\r\n\xD0\xB0,e",
                                    500);
    // The places are line and column, both from 1. The records are indexed below, so a wrong count
    // must end the test here.
    ASSERT_EQ(r.records.size(), 2u);
    const csv::Record& first = r.records[0];
    EXPECT_EQ(first.start, (csv::Place{1, 1}));
    EXPECT_EQ(first.places[1], (csv::Place{1, 2}));
    EXPECT_EQ(first.separators.at(0), (csv::Place{1, 3}));
    EXPECT_EQ(first.places[2], (csv::Place{1, 5})); // c, after the quote
    // places goes along with chars, which leaves out separators and enclosing quotes but keeps a
    // quoted line end: a, b, c, the line end, d. That makes d number 4.
    EXPECT_EQ(first.places[4], (csv::Place{2, 1})); // d
    const csv::Record& second = r.records[1];
    EXPECT_EQ(second.start, (csv::Place{3, 1}));
    EXPECT_EQ(second.separators.at(0), (csv::Place{3, 2})); // a two-byte letter is one column
    EXPECT_EQ(second.places[1], (csv::Place{3, 3}));
}

struct FaultCase {
    std::string input;
    csv::Fault fault;
    csv::Place place;
};

TEST(CsvRead, FaultsWithTheirPlaceAndNoRecords) {
    // Far over the bound, so the place must be where the bound is passed, not the end of the line.
    // In the quoted case it is column 1025 too, which shows that the opening quote counts towards
    // the record's bytes.
    const std::string longLine(5000, 'x');
    // An open quote is reported where it opens, not where the input ends; a broken UTF-8 sequence
    // at its first byte; a character after a closing quote at that character.
    const FaultCase cases[] = {
        {"ok\n\"open", csv::Fault::OpenQuote, {2, 1}},
        {"a,\"b\nc", csv::Fault::OpenQuote, {1, 3}},
        {"a\rb", csv::Fault::LoneCr, {1, 2}},
        {"a\r", csv::Fault::LoneCr, {1, 2}},
        {"ab\"c", csv::Fault::QuoteInField, {1, 3}},
        {"\"ab\"c", csv::Fault::AfterQuote, {1, 5}},
        {"x\n\xFF", csv::Fault::NotUtf8, {2, 1}},
        {"\xD0", csv::Fault::NotUtf8, {1, 1}},
        {"a\xC0\x80", csv::Fault::NotUtf8, {1, 2}},            // overlong
        {"\xED\xA0\x80", csv::Fault::NotUtf8, {1, 1}},         // surrogate
        {"\"\xF4\x90\x80\x80\"", csv::Fault::NotUtf8, {1, 2}}, // past U+10FFFF
        {longLine, csv::Fault::RecordTooLong, {1, 1025}},
        {"\"" + longLine + "\"", csv::Fault::RecordTooLong, {1, 1025}},
        {"a\nb\nc\n", csv::Fault::TooManyRecords, {3, 1}},
    };
    for (const FaultCase& c : cases) {
        // With at most 2 records allowed, the third line of the last case is one too many, and its
        // start is the place reported.
        csv::Reading r = csv::readTable(c.input, 2);
        EXPECT_EQ(r.fault, c.fault) << c.input.substr(0, 20);
        EXPECT_EQ(r.place, c.place) << c.input.substr(0, 20);
        // A fault drops the whole table, even records complete before it, such as "ok" in the
        // first case.
        EXPECT_TRUE(r.records.empty());
    }
}

TEST(CsvRead, ARecordOfExactlyTheBoundIsRead) {
    std::string line(csv::MAX_RECORD_BYTES, 'x');
    // The line end is not counted in the bound, and after the last record it does not begin a
    // second one, which the limit of 1 would refuse.
    EXPECT_EQ(csv::readTable(line + "\r\n", 1).fault, csv::Fault::None);
    EXPECT_EQ(csv::readTable(line + "x\r\n", 1).fault, csv::Fault::RecordTooLong);
}

TEST(CsvWrite, FieldsQuotedWhereTheyMustBe) {
    // A single empty field is written as two quotes so that its line is not blank; two empty
    // fields need just the comma. A byte order mark is quoted when it begins the record, since the
    // reader would skip it at the start of the input, but not in a later field. Outer spaces need
    // no quotes because the reader keeps them.
    const std::pair<Fields, std::string> cases[] = {
        {{"a", "b"}, "a,b\r\n"},
        {{""}, "\"\"\r\n"},
        {{"", ""}, ",\r\n"},
        {{"a,b"}, "\"a,b\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"cr\r", "lf\n"}, "\"cr\r\",\"lf\n\"\r\n"},
        {{" x ", "абв"}, " x ,абв\r\n"},
        {{"\xEF\xBB\xBFx", "\xEF\xBB\xBF"}, "\"\xEF\xBB\xBFx\",\xEF\xBB\xBF\r\n"},
    };
    for (const auto& [fields, text] : cases) {
        std::string out;
        csv::appendRecord(out, {fields.begin(), fields.end()});
        EXPECT_EQ(out, text);
        // What is written reads back as the same fields.
        EXPECT_EQ(fieldsOf(csv::readTable(out, 1)), std::vector<Fields>{fields});
    }
}

} // namespace

namespace {

// Random texts of the pieces that matter to the reader: whatever is read, written back it
// reads as the same fields, and a fault leaves no records.
TEST(CsvRead, AnyTextReadsAsFieldsThatWriteBackTheSame) {
    // Doubled quotes and CR LF are pieces of their own so that well-formed quoting and line ends
    // come up often enough among the faults.
    const std::string pieces[] = {"a",    ",", "\"", "\"\"", "\r",          "\n",
                                  "\r\n", " ", "а",  "|",    "\xEF\xBB\xBF"};
    std::uint32_t seed = 12345;
    // The seed is fixed, so each run tries the same texts. The unsigned product wraps by design,
    // and the upper 16 bits are taken because the low bits of such a generator repeat after a
    // short period.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string input;
        // The length is drawn once, from 0 to 15 pieces, so empty input is tried as well and
        // neither the record limit nor the byte bound is ever reached.
        for (std::uint32_t n = next() % 16; n > 0; --n)
            input += pieces[next() % std::size(pieces)];
        csv::Reading r = csv::readTable(input, 500);
        if (r.fault != csv::Fault::None) {
            EXPECT_TRUE(r.records.empty());
            continue;
        }
        ++read;
        std::vector<Fields> fields = fieldsOf(r);
        std::string written;
        for (const Fields& f : fields)
            csv::appendRecord(written, {f.begin(), f.end()});
        // Fields are compared, not texts: a record read from "a\n" is written as "a\r\n", so the
        // written text may rightly differ from the input.
        csv::Reading again = csv::readTable(written, 500);
        ASSERT_EQ(again.fault, csv::Fault::None) << input;
        ASSERT_EQ(fieldsOf(again), fields) << input;
    }
    // Without this count the test would also pass if the reader refused each input.
    EXPECT_GT(read, 1000); // the alphabet gives tables, not only faults
}

} // namespace
