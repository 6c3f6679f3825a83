// Formula texts of the non-interactive mode turned into working-line characters, and the
// bounded reading of standard input lines.
#include "control/batch_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using control::FormulaFault;
using control::LineRead;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(FormulaText, CharactersBecomeCp866AndFaultsNameTheirPosition) {
    struct Case {
        std::string utf8;
        FormulaFault fault;
        int position;      // of the fault
        std::string cp866; // without a fault
    };
    const Case cases[] = {
        {"2*3", FormulaFault::None, 0, "2*3"},
        {"1\t+\t2", FormulaFault::None, 0, "1 + 2"},
        {"1+1{ж№░\u00A0}", FormulaFault::None, 0, "1+1{\xA6\xFC\xB0\xFF}"},
        {"", FormulaFault::None, 0, ""},
        // Malformed sequences.
        {"2*\xC0\x33", FormulaFault::NotUtf8, 3, ""},       // overlong NUL lead
        {"1\xC0\xAB\x32", FormulaFault::NotUtf8, 2, ""},    // overlong "+"
        {"1\xC1\xBF", FormulaFault::NotUtf8, 2, ""},        // overlong DEL
        {"\xE0\x80\xAB", FormulaFault::NotUtf8, 1, ""},     // overlong in three bytes
        {"\xF0\x80\x80\xAB", FormulaFault::NotUtf8, 1, ""}, // overlong in four bytes
        {"1\xED\xA0\x80", FormulaFault::NotUtf8, 2, ""},    // a surrogate
        {"\xF4\x90\x80\x80", FormulaFault::NotUtf8, 1, ""}, // beyond U+10FFFF
        {"\xF5\x80\x80\x80", FormulaFault::NotUtf8, 1, ""},
        {"1\xB0\x32", FormulaFault::NotUtf8, 2, ""}, // a lone continuation byte
        {"\xFF", FormulaFault::NotUtf8, 1, ""},
        {"1+\xD0", FormulaFault::NotUtf8, 3, ""}, // cut short at the end
        {"\xE2\x96", FormulaFault::NotUtf8, 1, ""},
        {"\xD0x", FormulaFault::NotUtf8, 1, ""},          // continuation missing
        {"жж\xE2\x96\x31", FormulaFault::NotUtf8, 3, ""}, // positions count characters
        // Well formed, but not in code page 866.
        {"1+€", FormulaFault::NoCp866, 3, ""},
        {"\xF0\x9F\x98\x80", FormulaFault::NoCp866, 1, ""},
        {"\xC2\x85", FormulaFault::NoCp866, 1, ""}, // a C1 control
        // Control characters other than TAB.
        {std::string("1+\0\x32", 4), FormulaFault::Control, 3, ""},
        {"1\r", FormulaFault::Control, 2, ""},
        {"\x1B[A", FormulaFault::Control, 1, ""},
        {"12\x7F", FormulaFault::Control, 3, ""},
        // Length, counted in characters and checked first.
        {repeat("x", 7300), FormulaFault::None, 0, repeat("x", 7300)},
        {repeat("ж", 7300), FormulaFault::None, 0, repeat("\xA6", 7300)},
        {repeat("x", 7301), FormulaFault::TooLong, 7301, ""},
        {repeat("ж", 7301), FormulaFault::TooLong, 7301, ""},
        {"\xC0" + repeat("x", 7300), FormulaFault::TooLong, 7301, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8.substr(0, 20));
        control::FormulaText f = control::toFormula(c.utf8);
        EXPECT_EQ(f.fault, c.fault);
        EXPECT_EQ(f.position, c.position);
        EXPECT_EQ(f.cp866, c.cp866);
        // The short cut past toFormula is taken only where toFormula keeps the text as it is.
        if (control::isPlainFormula(c.utf8)) {
            EXPECT_EQ(f.fault, FormulaFault::None);
            EXPECT_EQ(f.cp866, c.utf8);
        }
    }
    for (const std::string& plain : {std::string("1+2"), std::string(" ~}"), repeat("x", 7300)})
        EXPECT_TRUE(control::isPlainFormula(plain)) << plain.substr(0, 20);
    for (const std::string& other :
         {std::string("1\t2"), std::string("\x1F"), std::string("1\x7F"), std::string("ж"),
          repeat("x", 7301), repeat("x", 40) + "\x80",
          // inside a word of eight, where the test takes them eight at a time
          repeat("x", 9) + "\x7F" + repeat("x", 9), repeat("x", 9) + "\x1F" + repeat("x", 9),
          repeat("x", 9) + "\t" + repeat("x", 9), repeat("x", 9) + "\xFF" + repeat("x", 9)})
        EXPECT_FALSE(control::isPlainFormula(other)) << other.substr(0, 20);
    EXPECT_EQ(control::toFormula(std::string("\0", 1)).control, 0);
    EXPECT_EQ(control::toFormula("\x01").control, 1);
    EXPECT_EQ(control::toFormula("ab\x7F").control, 0x7F);
}

// An input file with `content`, read from the start.
class Input {
  public:
    explicit Input(const std::string& content) : file_(std::tmpfile()) {
        std::fwrite(content.data(), 1, content.size(), file_);
        std::fflush(file_);
        lseek(fileno(file_), 0, SEEK_SET);
        reader.fd = fileno(file_);
        reader.beforeWait = [this] { ++waits; };
    }
    ~Input() { std::fclose(file_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    control::LineReader reader;
    int waits = 0;

  private:
    std::FILE* file_;
};

struct Expected {
    LineRead kind;
    std::string text; // of a Line
    long long lineNumber;
};

void expectLines(const std::string& content, const std::vector<Expected>& lines) {
    SCOPED_TRACE(content.substr(0, 20));
    Input in(content);
    std::string line;
    for (const Expected& e : lines) {
        LineRead got = control::readLine(in.reader, line);
        EXPECT_EQ(got, e.kind) << e.lineNumber;
        if (e.kind == LineRead::Line) {
            EXPECT_EQ(line, e.text) << e.lineNumber;
        }
        EXPECT_LE(line.size(), control::LINE_BYTES_KEPT);
        EXPECT_EQ(in.reader.lineNumber, e.lineNumber);
    }
    EXPECT_EQ(in.reader.error, 0);
    EXPECT_EQ(in.waits, 0); // a file's lines are all there: nothing to hand over before them
}

TEST(InputLines, SplitAtLineFeedsWithoutTheCrOfCrLf) {
    expectLines("1+1\r\n\n2*3", {{LineRead::Line, "1+1", 1},
                                 {LineRead::Line, "", 2},
                                 {LineRead::Line, "2*3", 3},
                                 {LineRead::End, "", 3},
                                 {LineRead::End, "", 3}});
    expectLines("a\rb\n\r\n",
                {{LineRead::Line, "a\rb", 1}, {LineRead::Line, "", 2}, {LineRead::End, "", 2}});
    expectLines("", {{LineRead::End, "", 0}});
}

TEST(InputLines, AtMost7300CharactersWhateverTheirBytes) {
    const std::string x7300 = repeat("x", 7300), zh7300 = repeat("ж", 7300);
    expectLines(x7300 + "\r\n" + zh7300 + "\n" + repeat("\xF0\x9F\x98\x80", 7300),
                {{LineRead::Line, x7300, 1},
                 {LineRead::Line, zh7300, 2},
                 {LineRead::Line, repeat("\xF0\x9F\x98\x80", 7300), 3},
                 {LineRead::End, "", 3}});
    expectLines(x7300 + "x\n1\n" + x7300 + "x\r\n2\n" + zh7300 + "ж", {{LineRead::TooLong, "", 1},
                                                                       {LineRead::Line, "1", 2},
                                                                       {LineRead::TooLong, "", 3},
                                                                       {LineRead::Line, "2", 4},
                                                                       {LineRead::TooLong, "", 5},
                                                                       {LineRead::End, "", 5}});
    // ASCII and other characters mixed, with the limit inside or just after a run of ASCII.
    const std::string mixed1 = "ж" + repeat("x", 7299), mixed2 = repeat("x", 7293) + "жжжжжжж";
    expectLines(mixed1 + "\n" + mixed1 + "x\n" + mixed2 + "\n" + mixed2 + "ж\n" + mixed2 + "x",
                {{LineRead::Line, mixed1, 1},
                 {LineRead::TooLong, "", 2},
                 {LineRead::Line, mixed2, 3},
                 {LineRead::TooLong, "", 4},
                 {LineRead::TooLong, "", 5},
                 {LineRead::End, "", 5}});
}

TEST(InputLines, TheRestOfAVeryLongLineIsPassedOverInChunks) {
    // A megabyte without a line end, zeros, and a run of continuation bytes that no
    // character count ever stops: each is refused with only its first bytes kept.
    expectLines(repeat("1", 1000000) + "\n2\n" + std::string(300000, '\0') + "\n" +
                    std::string(100000, '\x80') + "\n3",
                {{LineRead::TooLong, "", 1},
                 {LineRead::Line, "2", 2},
                 {LineRead::TooLong, "", 3},
                 {LineRead::TooLong, "", 4},
                 {LineRead::Line, "3", 5},
                 {LineRead::End, "", 5}});
}

TEST(InputLines, AFailedReadEndsTheInputWithItsReason) {
    control::LineReader reader;
    reader.fd = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(reader.fd, 0);
    std::string line;
    EXPECT_EQ(control::readLine(reader, line), LineRead::End);
    EXPECT_EQ(reader.error, EISDIR);
    EXPECT_EQ(control::readLine(reader, line), LineRead::End);
    close(reader.fd);
}

// Each read of a packet socket takes one packet, as a terminal's read takes one line: the
// reader must not hand over its output before every read, only before one that waits.
TEST(InputLines, HandsOverOnlyWhenNothingMoreHasArrived) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
    auto send = [&](std::string_view packet) {
        ASSERT_EQ(write(fds[1], packet.data(), packet.size()), static_cast<ssize_t>(packet.size()));
    };
    send("1\n");
    send("2+");
    send("2\n3");
    control::LineReader reader;
    reader.fd = fds[0];
    int waits = 0;
    // A coprocess answering the hand-over: the next line, then the end of the input.
    reader.beforeWait = [&] {
        if (++waits == 1)
            send("\n4\n");
        else
            close(fds[1]);
    };
    struct Step {
        LineRead kind;
        std::string text;
        int waits; // hand-overs so far
    };
    const Step steps[] = {{LineRead::Line, "1", 0},
                          {LineRead::Line, "2+2", 0},
                          {LineRead::Line, "3", 1},
                          {LineRead::Line, "4", 1},
                          {LineRead::End, "", 2}};
    std::string line;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(control::readLine(reader, line), step.kind);
        EXPECT_EQ(line, step.text);
        EXPECT_EQ(waits, step.waits);
    }
    close(fds[0]);
}

} // namespace
