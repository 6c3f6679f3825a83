// Writing cells as data-file bytes: the labels of the three formats, position 0, the text
// with its end mark, pipes written as blanks, how many lines a save and the copy command
// write, and appending after the lines a file already has.
#include "data_file_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using namespace data_file_test;
using files::EncodedFile;
using files::WriteMode;
using files::WriteRequest;

// 73 characters fill the whole text, so a separator line carries no byte 0 before its CR LF.
const std::string DASHES(73, '-');

// Takes off the final 0x1A and cuts the rest at each CR LF. The byte 0 end marks stay in the
// lines, which is why the expected strings spell them out. Line n of the file is at index n - 1.
std::vector<std::string> linesOf(const std::vector<std::uint8_t>& bytes) {
    std::string s = textOf(bytes);
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\x1a') << "the file ends with 0x1A";
    s.pop_back();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Without this break npos + 2 would wrap to 1 and the loop could start over from there
        // without end.
        if (end == std::string::npos) break;
        lines.push_back(s.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

WriteRequest save(int option, int lastFilled, bool pipesKept = true) {
    WriteRequest r;
    r.saveOption = option;
    r.lastFilledCell = lastFilled;
    r.pipesKept = pipesKept;
    return r;
}

TEST(DataFileWrite, EachFormatLabelsItsLines) {
    files::CellRows rows = emptyRows();
    rows[7] = row("x");
    rows[12] = row("x", ' ', '!');
    rows[123] = row("x");
    struct Case {
        int option;
        std::string line1, line7, line12, line123;
    };
    // A label takes five positions, followed by position 0. The first format sets the number
    // right-aligned against the mark, " m12!", the second left-aligned with blanks behind it, "12
    // ", and the third writes five blanks. So the '!' of cell 12 shows in the first format only.
    const Case cases[] = {
        {1, "  m1: \0"s, "  m7: x\0"s, " m12! x\0"s, "m123: x\0"s},
        {2, "1     \0"s, "7     x\0"s, "12    x\0"s, "123   x\0"s},
        {3, "      \0"s, "      x\0"s, "      x\0"s, "      x\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EncodedFile f = files::encodeDataFile(rows, save(c.option, 123));
        std::vector<std::string> lines = linesOf(f.bytes);
        ASSERT_EQ(lines.size(), 123u);
        EXPECT_EQ(lines[0], c.line1);
        EXPECT_EQ(lines[6], c.line7);
        EXPECT_EQ(lines[11], c.line12);
        EXPECT_EQ(lines[122], c.line123);
        EXPECT_EQ(f.firstLine, 1);
        EXPECT_EQ(f.lastLine, 123);
        EXPECT_FALSE(f.appended);
    }
    // Labels at the changes of width.
    rows[9] = rows[10] = rows[99] = rows[100] = row("y");
    std::vector<std::string> lines = linesOf(files::encodeDataFile(rows, save(1, 123)).bytes);
    EXPECT_EQ(lines[8], "  m9: y\0"s);
    EXPECT_EQ(lines[9], " m10: y\0"s);
    EXPECT_EQ(lines[98], " m99: y\0"s);
    EXPECT_EQ(lines[99], "m100: y\0"s);
}

TEST(DataFileWrite, CellLineHoldsPositionZeroAndTheTextUpToItsEndMark) {
    const std::string full(73, 'q');
    const std::string fullPipes = "|" + std::string(71, 'r') + "|";
    struct Case {
        const char* what;
        cells::CellRow cell;
        bool pipesKept;
        std::string line;
    };
    // The end mark is written only if the text leaves room: 5 + 1 + 73 characters make 79, and a
    // byte 0 behind them would make 80, a length the reader refuses. CR, LF and 0x1A in a text
    // become blanks, since written as they are they would break the line or be passed over on
    // reading. A position 0 of 'z' or 0 is written as a blank, and a sign of 0 as ':'.
    const Case cases[] = {
        {"text", row("abc"), true, "  m1: abc\0"s},
        {"zero delimiter and pipes", row("a|b", '|'), true, "  m1:|a|b\0"s},
        {"pipes as blanks, zero delimiter kept", row("a|b", '|'), false, "  m1:|a b\0"s},
        {"a pipe alone as a blank", row("|"), false, "  m1:  \0"s},
        {"73 characters, no end mark", row(full), true, "  m1: " + full},
        {"73 characters with pipes as blanks", row(fullPipes), false,
         "  m1:  " + std::string(71, 'r') + " "},
        {"code page 866 bytes", row("\x80\xAF\xE0\xF1\xFF\x01\t"), true,
         "  m1: \x80\xAF\xE0\xF1\xFF\x01\t\0"s},
        {"position 0 of a cleared row", row("abc", 0), true, "  m1: abc\0"s},
        {"position 0 neither blank nor pipe", row("abc", 'z'), true, "  m1: abc\0"s},
        {"text after a gap is not written", row("ab\0cd"s), true, "  m1: ab\0"s},
        {"line and file ends in a text", row("a\rb\nc\x1a"), true, "  m1: a b c \0"s},
        {"trailing blanks", row("ab  "), true, "  m1: ab  \0"s},
        {"protected", row("abc", ' ', '!'), true, "  m1! abc\0"s},
        {"a sign that is neither mark", row("abc", ' ', 0), true, "  m1: abc\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files::CellRows rows = emptyRows();
        rows[1] = c.cell;
        EncodedFile f = files::encodeDataFile(rows, save(1, 1, c.pipesKept));
        EXPECT_EQ(textOf(f.bytes), c.line + "\r\n\x1a");
        EXPECT_LE(c.line.size(), 79u);
    }
}

TEST(DataFileWrite, EveryCellEmptyWritesExactlyOneLine) {
    files::CellRows rows = emptyRows();
    EXPECT_EQ(textOf(files::encodeDataFile(rows, save(1, 0)).bytes), "  m1: \0\r\n\x1a"s);
    EXPECT_EQ(textOf(files::encodeDataFile(rows, save(2, 0)).bytes), "1     \0\r\n\x1a"s);
    EXPECT_EQ(textOf(files::encodeDataFile(rows, save(3, 0)).bytes), "      \0\r\n\x1a"s);
    rows[1] = row("", ' ', '!');
    EXPECT_EQ(textOf(files::encodeDataFile(rows, save(1, 0)).bytes), "  m1! \0\r\n\x1a"s);
    // A format that is none of the three is written as the first.
    EXPECT_EQ(textOf(files::encodeDataFile(rows, save(7, 0)).bytes), "  m1! \0\r\n\x1a"s);
}

TEST(DataFileWrite, SaveWritesUpToTheLastFilledCellAndNeverPastCell500) {
    files::CellRows rows = emptyRows();
    rows[5] = row("e");
    rows[6] = row("   "); // blanks only, empty to scanCells: not written
    std::vector<std::string> lines = linesOf(files::encodeDataFile(rows, save(1, 5)).bytes);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "  m5: e\0"s);

    rows[500] = row("last");
    EncodedFile f = files::encodeDataFile(rows, save(1, 500));
    lines = linesOf(f.bytes);
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[499], "m500: last\0"s);
    EXPECT_EQ(f.lastLine, 500);
    // A last filled cell beyond the store stops at 500 all the same.
    EXPECT_EQ(linesOf(files::encodeDataFile(rows, save(1, 900)).bytes).size(), 500u);
}

// The first format keeps prohibition signs, so a save goes on to the last protected cell
// even when it is empty; the other formats cannot keep them and stop at the last filled.
TEST(DataFileWrite, AProhibitionSignOnAnEmptyCellIsSavedWhereTheFormatKeepsIt) {
    files::CellRows rows = emptyRows();
    rows[3] = row("c");
    rows[12] = row("", ' ', '!');
    rows[20] = row("   ", '|'); // not empty to scanCells: saved when it is the last filled
    struct Case {
        int option, lastFilled;
        std::size_t lines;
    };
    // Cell 12 is empty but protected, so in the first format a last filled cell of 3 or of 0 gives
    // 12 lines, while the other formats stop at 3. With 20 the filled cell lies beyond the sign
    // and decides: the larger of the two wins.
    for (Case c : {Case{1, 3, 12}, Case{2, 3, 3}, Case{3, 3, 3}, Case{1, 20, 20}, Case{1, 0, 12}}) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " last " << c.lastFilled);
        EncodedFile f = files::encodeDataFile(rows, save(c.option, c.lastFilled));
        std::vector<std::string> lines = linesOf(f.bytes);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(f.lastLine, static_cast<int>(c.lines));
        if (c.option == 1) {
            EXPECT_EQ(lines[11], " m12! \0"s);
        }
    }
    rows[500] = row("", ' ', '!');
    EXPECT_EQ(linesOf(files::encodeDataFile(rows, save(1, 3)).bytes).back(), "m500! \0"s);
}

// bytesOf passes on a pointer and a length for the existing text, so keep that string alive until
// encodeDataFile has returned. Pass a temporary only within the same expression, and a named
// string where the request is stored first, as `blanks` does with `old`.
WriteRequest copy(WriteMode mode, int topCell, int count, const std::string& existing = {},
                  int option = 1) {
    WriteRequest r;
    r.mode = mode;
    r.saveOption = option;
    r.topCell = topCell;
    r.count = count;
    r.existing = bytesOf(existing);
    return r;
}

TEST(DataFileWrite, CopyRewriteNumbersTheLinesFromOneAndStopsAtCell500) {
    files::CellRows rows = emptyRows();
    rows[10] = row("ten");
    rows[11] = row("eleven", ' ', '!');
    rows[12] = row("twelve");
    rows[13] = row("not copied");
    rows[499] = row("a");
    rows[500] = row("b");
    struct Case {
        int topCell, count;
        std::vector<std::string> lines;
    };
    // The cells are renumbered: 10 to 12 become m1 to m3 and keep their marks. From 499 a count of
    // 5 finds only cells 499 and 500, so two lines are written.
    const Case cases[] = {
        {10, 3, {"  m1: ten\0"s, "  m2! eleven\0"s, "  m3: twelve\0"s}},
        {499, 5, {"  m1: a\0"s, "  m2: b\0"s}},
        {500, 1, {"  m1: b\0"s}},
        // A count below 1 (no filled cell from topCell on) still writes one line.
        {12, -9, {"  m1: twelve\0"s}},
        {12, 0, {"  m1: twelve\0"s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topCell);
        EncodedFile f =
            files::encodeDataFile(rows, copy(WriteMode::CopyRewrite, c.topCell, c.count));
        EXPECT_EQ(linesOf(f.bytes), c.lines);
        EXPECT_EQ(f.lastLine, static_cast<int>(c.lines.size()));
    }
}

// Lines in the third format, without end marks and without the 0x1A. An append in another format
// leaves them as they are, so old and new lines are easy to tell apart in the result.
std::string linesFile(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "      line " + std::to_string(i) + "\r\n";
    return s;
}

TEST(DataFileWrite, CopyAppendWritesASeparatorThenTheCellsAfterTheOldLines) {
    files::CellRows rows = emptyRows();
    rows[4] = row("four", ' ', '!');
    rows[5] = row("five");
    rows[6] = row("six|x");
    const std::string old = linesFile(10);
    EncodedFile f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 5, 2, old + "\x1a"));
    EXPECT_TRUE(f.appended);
    EXPECT_EQ(f.firstLine, 11);
    EXPECT_EQ(f.lastLine, 13);
    // The separator carries the mark of the cell before the first copied one.
    EXPECT_EQ(textOf(f.bytes),
              old + " m11! " + DASHES + "\r\n" + " m12: five\0\r\n"s + " m13: six|x\0\r\n\x1a"s);

    // Pipes in the text turn into blanks but the one in position 0 stays, so the row gives "12   |
    // a ". The second format has no mark, so its separator shows none.
    WriteRequest blanks = copy(WriteMode::CopyAppend, 1, 1, old, 2);
    blanks.pipesKept = false;
    rows[1] = row("|a|", '|');
    f = files::encodeDataFile(rows, blanks);
    EXPECT_EQ(textOf(f.bytes), old + "11    " + DASHES + "\r\n" + "12   | a \0\r\n\x1a"s);
}

TEST(DataFileWrite, CopyAppendStopsAtLine500) {
    files::CellRows rows = emptyRows();
    rows[1] = row("one");
    rows[2] = row("two");
    // 498 old lines leave room for two more: the separator takes 499 and cell 1 takes 500, so cell
    // 2 is dropped although 5 cells were asked for.
    EncodedFile f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 1, 5, linesFile(498)));
    std::vector<std::string> lines = linesOf(f.bytes);
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[498], "m499: " + DASHES);
    EXPECT_EQ(lines[499], "m500: one\0"s);
    EXPECT_EQ(f.lastLine, 500);

    // With 500 lines there is no room even for the separator. The file only gets its 0x1A, and a
    // firstLine of 501 above a lastLine of 500 tells that nothing was added.
    f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 1, 5, linesFile(500)));
    EXPECT_EQ(textOf(f.bytes), linesFile(500) + "\x1a");
    EXPECT_EQ(f.firstLine, 501);
    EXPECT_EQ(f.lastLine, 500);
    // A count below 1 writes the separator alone.
    f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 3, -2, linesFile(2)));
    EXPECT_EQ(textOf(f.bytes), linesFile(2) + "  m3: " + DASHES + "\r\n\x1a");
}

TEST(DataFileWrite, CopyAppendToASingleEmptyLineRewritesFromLineOne) {
    files::CellRows rows = emptyRows();
    rows[3] = row("three");
    // Each of these is one line with nothing to keep from position 6 on, "12345" too, as its five
    // characters are label positions. The result has no separator and equals what a rewrite gives.
    for (const std::string& existing :
         {""s, "\x1a"s, "  m1: \0\r\n\x1a"s, "      \0\0   \r\n\x1a"s, "12345"s}) {
        SCOPED_TRACE(existing);
        EncodedFile f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 3, 1, existing));
        EXPECT_FALSE(f.appended);
        EXPECT_EQ(f.firstLine, 1);
        EXPECT_EQ(textOf(f.bytes), "  m1: three\0\r\n\x1a"s);
    }
}

// The old lines stay as they were, those after an old 0x1A too, without the mark; a last
// line without its line end gets one, so that the separator is a line of its own.
TEST(DataFileWrite, CopyAppendKeepsTheOldLinesOfAFileEditedByHand) {
    files::CellRows rows = emptyRows();
    rows[1] = row("new");
    const std::string added = "  m3: " + DASHES + "\r\n  m4: new\0\r\n\x1a"s;
    struct Case {
        const char* what;
        std::string existing, kept;
    };
    // A missing line end is added as CR LF whatever the other lines use. A lone CR already closes
    // its line, so nothing is added there, and since the separator begins with a blank and not LF,
    // the CR stays a line end of its own.
    const Case cases[] = {
        {"no 0x1A", "  m1: a\0\r\n  m2: b\0\r\n"s, "  m1: a\0\r\n  m2: b\0\r\n"s},
        {"last line without line end", "  m1: a\r\n  m2: b"s, "  m1: a\r\n  m2: b\r\n"s},
        {"lone LF line ends", "  m1: a\n  m2: b\n\x1a"s, "  m1: a\n  m2: b\n"s},
        {"lone CR at the end", "  m1: a\r  m2: b\r"s, "  m1: a\r  m2: b\r"s},
        {"a line after 0x1A", "  m1: a\r\n\x1a  m2: b\r\n"s, "  m1: a\r\n  m2: b\r\n"s},
        {"only line ends after 0x1A", "  m1: a\r\n  m2: b\r\n\x1a\r\n"s, "  m1: a\r\n  m2: b\r\n"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EncodedFile f = files::encodeDataFile(rows, copy(WriteMode::CopyAppend, 1, 1, c.existing));
        EXPECT_TRUE(f.appended);
        EXPECT_EQ(textOf(f.bytes), c.kept + added);
    }
}

} // namespace
