// Reading data-file bytes into cells: round trips through every format, the line count,
// the checks that refuse a file edited by hand, and the bytes such a file may hold.
#include "data_file_support.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace std::string_literals;
using namespace data_file_test;
using files::LoadedFile;
using files::LoadFault;

// A refusal records a failure and gives back a default LoadedFile, so the caller's own checks
// still run. ADD_FAILURE is used because an ASSERT macro returns without a value and does not
// compile in a function that has a result.
LoadedFile loaded(const std::string& file) {
    auto result = files::decodeDataFile(bytesOf(file));
    if (const LoadFault* f = std::get_if<LoadFault>(&result)) {
        ADD_FAILURE() << "refused in line " << f->line;
        return {};
    }
    return std::get<LoadedFile>(result);
}

LoadFault refused(const std::string& file) {
    auto result = files::decodeDataFile(bytesOf(file));
    if (!std::holds_alternative<LoadFault>(result)) {
        ADD_FAILURE() << "loaded";
        return {LoadFault::Kind::FormatError, 0};
    }
    return std::get<LoadFault>(result);
}

TEST(DataFileRead, CellsComeBackThroughEveryFormat) {
    // The rows mix what could get lost on the way: a text of the full 73 characters, pipes in
    // position 0 and in the text, protected cells, high bytes and outer blanks. Cell 7 is not set,
    // so an empty cell between filled ones makes the trip too.
    files::CellRows cells = emptyRows();
    cells[1] = row("1+2 {sum}");
    cells[2] = row("", '|');
    cells[3] = row("a|b||c", '|', '!');
    cells[4] = row(std::string(73, '7'));
    cells[5] = row("|" + std::string(72, 'x'), ' ', '!');
    cells[6] = row("\x80\xA0\xE0\xF0\xFF \x01\x1b\x7f");
    cells[8] = row("  lead and trail  ");
    cells[9] = row("", ' ', '!'); // empty, but before the last filled cell: written
    cells[10] = row("end");
    struct Case {
        int option;
        bool pipesKept;
    };
    for (Case c : {Case{1, true}, Case{1, false}, Case{2, true}, Case{2, false}, Case{3, true},
                   Case{3, false}}) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " pipes " << c.pipesKept);
        files::WriteRequest r;
        r.saveOption = c.option;
        r.pipesKept = c.pipesKept;
        r.lastFilledCell = 10;
        LoadedFile back = loaded(textOf(files::encodeDataFile(cells, r).bytes));
        EXPECT_EQ(back.saveOption, c.option);
        for (int n = 1; n <= cells::AUX_CELL; ++n) {
            cells::CellRow expected = cells[n];
            // Only the first format has a place for the mark, so cells 3, 5 and 9 lose their '!'
            // in the other two and load with ':'.
            if (c.option != 1) expected[0] = ':';
            // Position 0 is index 1 and keeps its pipe, so the replacement starts at index 2, the
            // first character of the text. In cell 3 the leading '|' stays and a|b||c comes back
            // as "a b  c".
            if (!c.pipesKept)
                for (int i = 2; i < cells::ROW_BYTES; ++i)
                    if (expected[i] == '|') expected[i] = ' ';
            ASSERT_EQ(back.rows[n], expected) << "cell " << n;
        }
    }
}

// Counting ends at 501, one more than the 500 cells, which is enough to know a file is too long. A
// line end closes its line without opening another, so a, b and c each followed by LF are 3 lines.
// The empty flag ignores the label positions and what lies beyond position 80: "abcde" is empty, a
// pipe in position 6 or an x in position 80 is not.
TEST(DataFileRead, LineCountStopsAt501AndTellsASingleEmptyLine) {
    std::string many;
    for (int i = 0; i < 600; ++i)
        many += "x\r\n";
    struct Case {
        const char* what;
        std::string file;
        int count;
        bool empty;
    };
    const Case cases[] = {
        {"no bytes", "", 1, true},
        {"0x1A alone", "\x1a", 1, true},
        {"a saved empty file", "  m1: \0\r\n\x1a"s, 1, true},
        {"one filled line", "  m1: abc\0\r\n\x1a"s, 1, false},
        {"the label is not looked at", "abcde", 1, true},
        {"a zero delimiter is not empty", "  m1:|", 1, false},
        {"two empty lines", "\r\n\r\n", 2, false},
        {"text beyond position 80 is not read", std::string(80, ' ') + "x", 1, true},
        {"text at position 80", std::string(79, ' ') + "x", 1, false},
        {"600 lines", many, 501, false},
        {"lines after 0x1A count on", "a\r\n\x1a" + many, 501, false},
        {"only line ends after 0x1A", "a\r\n\x1a\r\n\n\x1a", 1, true},
        {"lone LF", "a\nb\nc\n", 3, false},
        {"lone CR", "a\rb\rc", 3, false},
        {"CR CR LF is two line ends", "a\r\r\nb", 3, false},
        {"LF CR is two line ends", "a\n\rb", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files::LineCount n = files::countLines(bytesOf(c.file));
        EXPECT_EQ(n.count, c.count);
        EXPECT_EQ(n.singleEmptyLine, c.empty);
    }
}

TEST(DataFileRead, FileOfExactly500LinesFillsEveryCellAnd501AreTooMany) {
    std::string file;
    for (int n = 1; n <= 500; ++n)
        file += "      cell " + std::to_string(n) + "\r\n";
    LoadedFile f = loaded(file + "\x1a");
    EXPECT_EQ(f.saveOption, 3);
    EXPECT_EQ(cellText(f.rows[1]), "cell 1");
    EXPECT_EQ(cellText(f.rows[500]), "cell 500");
    EXPECT_EQ(f.rows[cells::AUX_CELL], row("", 0));
    EXPECT_EQ(refused(file + "x\x1a"), (LoadFault{LoadFault::Kind::TooManyLines, 501}));
    // The count comes first: a wrong line 1 in a file that is too long is not looked at.
    EXPECT_EQ(refused("junk\r\n" + file), (LoadFault{LoadFault::Kind::TooManyLines, 501}));
}

TEST(DataFileRead, CellsAfterTheLastLineAreEmptyAndTheAuxCellCleared) {
    LoadedFile f = loaded("  m1! one\0\r\n  m2:|\0\r\n\x1a"s);
    EXPECT_EQ(f.rows[1], row("one", ' ', '!'));
    EXPECT_EQ(f.rows[2], row("", '|'));
    for (int c = 3; c <= cells::CELL_COUNT; ++c)
        ASSERT_EQ(f.rows[c], row("")) << c;
    EXPECT_EQ(f.rows[cells::AUX_CELL], row("", 0));
}

TEST(DataFileRead, FormatErrorsNameTheirLine) {
    const std::string ok = "  m1: a\r\n";
    struct Case {
        const char* what;
        std::string file;
        int line;
    };
    const Case cases[] = {
        {"first label of another cell", "  m2: a\r\n", 1},
        {"first label m10", " m10: a\r\n", 1},
        {"capital M", "  M1: a\r\n", 1},
        {"line 1 is no label", "hello world\r\n", 1},
        {"option 2 with a digit after the 1", "12   a\r\n", 1},
        {"option 1 without a mark", "  m1", 1},
        {"option 1 with a wrong mark", "  m1; a\r\n", 1},
        {"wrong mark in line 3", ok + "  m2: b\r\n  m3? c\r\n", 3},
        {"an empty line in option 1", ok + "\r\n" + ok, 2},
        {"option 2 with a mark", "1     a\r\n2   ! b\r\n", 2},
        {"option 3 with a mark", "      a\r\n    : b\r\n", 2},
        {"position 6 neither blank nor pipe", ok + "  m2:xb\r\n", 2},
        {"a line of 80 characters",
         ok + "  m2: b\r\n  m3: c\r\n  m4: " + std::string(74, 'x') + "\r\n", 4},
        {"80 characters ending in a byte 0", "  m1: " + std::string(73, 'x') + "\0"s, 1},
        {"a line of 100 000 characters", "  m1: " + std::string(100000, 'x'), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refused(c.file), (LoadFault{LoadFault::Kind::FormatError, c.line}));
    }
}

// What a file edited by hand may hold, each read as the plain file with CR LF, byte 0
// end marks and 0x1A reads.
TEST(DataFileRead, FilesEditedByHandReadAsTheirPlainForm) {
    // The s suffix matters wherever a literal holds \0: without it std::string stops at the first
    // byte 0 and the rest of the file is lost.
    const std::string plain = "  m1: one\0\r\n  m2! two  x\0\r\n  m3:|\0\r\n\x1a"s;
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"no byte 0 end marks", "  m1: one\r\n  m2! two  x\r\n  m3:|\r\n\x1a"},
        {"lone LF line ends", "  m1: one\0\n  m2! two  x\0\n  m3:|\0\n\x1a"s},
        {"lone CR line ends", "  m1: one\0\r  m2! two  x\0\r  m3:|\0\r\x1a"s},
        {"mixed line ends", "  m1: one\n  m2! two  x\r  m3:|\r\n"},
        {"no 0x1A", "  m1: one\0\r\n  m2! two  x\0\r\n  m3:|\0\r\n"s},
        {"no line end after the last line", "  m1: one\r\n  m2! two  x\r\n  m3:|"},
        {"the last line after 0x1A", "  m1: one\r\n  m2! two  x\r\n\x1a  m3:|\r\n\x1a"},
        {"line ends and blanks after 0x1A",
         "  m1: one\r\n  m2! two  x\r\n  m3:|\r\n\x1a\r\n \0\x1a\n"s},
        {"byte 0 gaps become blanks", "  m1: one\0\0\0\r\n  m2! two\0\0x\0\0\r\n  m3:|\0\0\r\n"s},
        {"byte 0 for empty label positions", "\0\0m1: one\r\n\0\0m2! two  x\r\n\0\0m3:|"s},
        {"CR right before 0x1A", "  m1: one\r\n  m2! two  x\r\n  m3:|\r\x1a"},
    };
    // The plain form is checked against rows written by hand first. If it were only compared with
    // its variants, a fault common to all of them would pass.
    const LoadedFile expected = loaded(plain);
    EXPECT_EQ(expected.rows[1], row("one"));
    EXPECT_EQ(expected.rows[2], row("two  x", ' ', '!'));
    EXPECT_EQ(expected.rows[3], row("", '|'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedFile f = loaded(c.file);
        EXPECT_EQ(f.saveOption, 1);
        EXPECT_EQ(f.rows, expected.rows);
    }
}

// A file the program wrote, of `lines` lines "x", ending in its 0x1A.
std::string savedFile(int lines) {
    // Mode, format and pipes stay at the defaults of the request. The tests that append m labels
    // to this file need that default format to be the first. The 0x1A is the last byte, with no
    // line end, so text a test adds follows the mark directly.
    files::CellRows rows = emptyRows();
    for (int c = 1; c <= lines; ++c)
        rows[c] = row("x");
    files::WriteRequest r;
    r.lastFilledCell = lines;
    return textOf(files::encodeDataFile(rows, r).bytes);
}

// Lines added after the 0x1A of a saved file are lines of the file like any other: what
// is in the format loads, what is not is refused by its line, and the line count holds
// them too. Nothing after the mark but line ends and blanks is nothing to read.
TEST(DataFileRead, WhatFollowsAnEndMarkIsReadOnNeverDropped) {
    struct Loads {
        const char* what;
        std::string file;
        std::vector<std::string> cells;
    };
    const Loads loads[] = {
        {"a line appended", "  m1: a\0\r\n\x1a  m2: b\r\n"s, {"a", "b"}},
        {"appended twice", "  m1: a\0\r\n\x1a  m2: b\r\n\x1a  m3: c\r\n\x1a"s, {"a", "b", "c"}},
        {"two saved files one after the other", "  m1: a\0\r\n\x1a  m2! b\0\r\n\x1a"s, {"a", "b"}},
        {"a mark inside a line", "  m1: a\x1a b\r\n  m2: c"s, {"a b", "c"}},
        {"an editor's line end after the mark", "  m1: a\0\r\n\x1a\n"s, {"a"}},
        {"blanks, byte 0 and marks after the mark", "  m1: a\0\r\n\x1a \0\x1a\r\n"s, {"a"}},
    };
    for (const Loads& c : loads) {
        SCOPED_TRACE(c.what);
        LoadedFile f = loaded(c.file);
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(cellText(f.rows[i + 1]), c.cells[i]) << "cell " << i + 1;
        EXPECT_EQ(f.rows[c.cells.size() + 1], row(""));
    }
    EXPECT_EQ(loaded("  m1: a\0\r\n\x1a  m2! b\r\n"s).rows[2][0], '!');

    struct Refused {
        const char* what;
        std::string file;
        LoadFault fault;
        int lines; // as countLines counts them
    };
    const Refused refusals[] = {
        {"a line of no format appended to 29",
         savedFile(29) + "  m30: 3+4\r\n",
         {LoadFault::Kind::FormatError, 30},
         30},
        {"text that is no line", "  m1: a\0\r\n\x1aGarbage"s, {LoadFault::Kind::FormatError, 2}, 2},
        {"a line end, then text",
         "  m1: a\0\r\n\x1a\r\n  m2: b\r\n"s,
         {LoadFault::Kind::FormatError, 2},
         3},
        {"one line more than 500",
         savedFile(500) + "m501: x\r\n",
         {LoadFault::Kind::TooManyLines, 501},
         501},
    };
    for (const Refused& c : refusals) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refused(c.file), c.fault);
        EXPECT_EQ(files::countLines(bytesOf(c.file)).count, c.lines);
    }
    EXPECT_EQ(loaded(savedFile(499) + "m500: y\r\n").rows[500], row("y"));
}

// With the first format every label is the cell of its line: one that names another cell
// is refused by its line and that cell, one that names none like any format error. The
// other formats do not look at positions 1 to 4 after line 1.
TEST(DataFileRead, AFirstFormatLabelNamesTheCellOfItsLine) {
    const std::string nine = savedFile(9).substr(0, savedFile(9).size() - 1);
    struct Case {
        const char* what;
        std::string file;
        LoadFault fault;
    };
    const Case cases[] = {
        {"m5 in line 2", "  m1: 1\r\n  m5: 5\r\n", {LoadFault::Kind::WrongLabel, 2, 5}},
        {"m12 in line 3",
         "  m1: 1\r\n  m2: 2\r\n m12! c\r\n",
         {LoadFault::Kind::WrongLabel, 3, 12}},
        {"m123 in line 2", "  m1: 1\r\nm123: 5\r\n", {LoadFault::Kind::WrongLabel, 2, 123}},
        {"m1 in line 10", nine + "  m1: x\r\n", {LoadFault::Kind::WrongLabel, 10, 1}},
        {"m1 twice", "  m1: 1\r\n  m1: 5\r\n", {LoadFault::Kind::WrongLabel, 2, 1}},
        {"no cell number", "  m1: 1\r\n  mx: 5\r\n", {LoadFault::Kind::FormatError, 2}},
        {"no m", "  m1: 1\r\n   2: 5\r\n", {LoadFault::Kind::FormatError, 2}},
        {"blanks for the label", "  m1: 1\r\n    : 5\r\n", {LoadFault::Kind::FormatError, 2}},
        {"the digit before the m", "  m1: 1\r\n  2m: 5\r\n", {LoadFault::Kind::FormatError, 2}},
        {"a capital M", "  m1: 1\r\n  M2: 5\r\n", {LoadFault::Kind::FormatError, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refused(c.file), c.fault);
    }
    struct Loads {
        std::string file;
        int cell; // holds "5"
    };
    const Loads loads[] = {
        {"  m1: 1\r\n\0\0m2! 5\r\n"s, 2},
        {"  m1: 1\r\n  m2: 5"s, 2},
        {nine + " m10: 5\r\n", 10},
        {"1     1\r\n5     5\r\n"s, 2},
        {"      1\r\n  m5  5\r\nxyzw  5\r\n"s, 3},
    };
    for (const Loads& c : loads) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(cellText(loaded(c.file).rows[c.cell]), "5");
    }
}

TEST(DataFileRead, BytesOfAnyValueAreKeptInTheText) {
    std::string text;
    // Byte 0 is left out because it ends a text or becomes a blank, the other three because they
    // end lines or mark the end. The remaining 252 bytes make three pieces of 73 and one of 33.
    // With six blanks in front, a full piece gives the longest line, 79.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != 0x1a) text.push_back(static_cast<char>(b));
    std::string file;
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < text.size(); i += 73)
        pieces.push_back(text.substr(i, 73));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        file += "      " + pieces[i] + "\r\n";
    LoadedFile f = loaded(file);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(cellText(f.rows[i + 1]), pieces[i]) << i;
}

TEST(DataFileRead, EmptyAndDegenerateFilesLoadAsEmptyCells) {
    // No line is one line without characters: all label positions empty, the blank format.
    for (const std::string& file : {""s, "\x1a"s, "\x1a\x1a  \r\n"s, "\0\0\0"s}) {
        SCOPED_TRACE(file.size());
        LoadedFile f = loaded(file);
        EXPECT_EQ(f.saveOption, 3);
        EXPECT_EQ(f.rows, emptyRows());
    }
    // A file of many empty lines is refused as too long, not read line by line.
    EXPECT_EQ(refused(std::string(1000000, '\n')), (LoadFault{LoadFault::Kind::TooManyLines, 501}));
}

TEST(DataFileRead, FormatIsDetectedFromLineOneOnly) {
    struct Case {
        std::string file;
        int option; // 0: format error in line 1
    };
    // Byte 0 and positions past the end of the line count as blanks, so "1" alone is the second
    // format and four blanks are the third. The 1 must stand in position 1: after a blank it is
    // refused.
    const Case cases[] = {
        {"  m1: a\r\n", 1}, {"  m1! a\r\n", 1},
        {"\0 m1:"s, 1},     {"1    a\r\n", 2},
        {"1", 2},           {"1\0\0\0"s, 2},
        {"      a\r\n", 3}, {"", 3},
        {"    ", 3},        {"  m2: a\r\n", 0},
        {" 1   a\r\n", 0},  {"  m1: a\r\n  m2x b\r\n", 1}, // line 2 is not looked at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto d = files::detectSaveOption(bytesOf(c.file));
        if (c.option == 0)
            EXPECT_EQ(std::get<LoadFault>(d), (LoadFault{LoadFault::Kind::FormatError, 1}));
        else
            EXPECT_EQ(std::get<int>(d), c.option);
    }
    std::string many(501, '\n');
    EXPECT_EQ(std::get<LoadFault>(files::detectSaveOption(bytesOf("  m1: a" + many))),
              (LoadFault{LoadFault::Kind::TooManyLines, 501}));
}

} // namespace
