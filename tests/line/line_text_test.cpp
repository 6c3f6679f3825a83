#include "line/line_text.h"
#include "line/scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

using line::LineText;

// `text` from position 1 on; '~' stands for the end mark (a hole when text follows it).
LineText lineOf(std::string_view text) {
    LineText t;
    for (std::size_t i = 0; i < text.size(); ++i)
        t.text[i + 1] = text[i] == '~' ? line::END_MARK : static_cast<std::uint8_t>(text[i]);
    t.endPosition = 1;
    return t;
}

// Positions 1..to with end marks as '~'.
std::string positions(const LineText& t, int to) {
    std::string s;
    for (int p = 1; p <= to; ++p)
        s.push_back(t.text[p] == line::END_MARK ? '~' : static_cast<char>(t.text[p]));
    return s;
}

TEST(CloseHoles, EndMarksInsideTheTextBecomeBlanksAndTheEndFollowsTheLastCharacter) {
    struct Case {
        const char* text;
        const char* closed; // positions 1..8
        int end;
    };
    for (Case c : {Case{"", "~~~~~~~~", 1}, Case{"abc", "abc~~~~~", 4}, Case{"a~b", "a b~~~~~", 4},
                   Case{"~~x", "  x~~~~~", 4}, Case{"ab~~~c~~", "ab   c~~", 7}}) {
        LineText t = lineOf(c.text);
        line::closeHoles(t);
        EXPECT_EQ(positions(t, 8), c.closed) << c.text;
        EXPECT_EQ(t.endPosition, c.end) << c.text;
    }
}

TEST(CloseHoles, TextFarFromTheFirstEndMarkAndAFullLine) {
    LineText t = lineOf("x");
    t.text[5000] = 'y';
    line::closeHoles(t);
    EXPECT_EQ(t.endPosition, 5001);
    EXPECT_EQ(positions(t, 5000), "x" + std::string(4998, ' ') + "y");

    LineText full = lineOf(std::string(line::LINE_LENGTH, 'f'));
    full.text[300] = line::END_MARK;
    line::closeHoles(full);
    EXPECT_EQ(full.endPosition, line::END_SLOT);
    EXPECT_EQ(full.text[300], ' ');

    // normalise also puts back the end mark that position 7301 must hold.
    full.text[line::END_SLOT] = 'q';
    line::normalise(full);
    EXPECT_EQ(full.text[line::END_SLOT], line::END_MARK);
    EXPECT_EQ(full.endPosition, line::END_SLOT);
}

TEST(CloseHoles, BelowAKnownClearPartReadsOnlyThePositionsUnderIt) {
    struct Case {
        const char* text; // '~' an end mark
        int clearFrom;    // positions from here on hold end marks
    };
    for (Case c : {Case{"", 1}, Case{"abc", 4}, Case{"abc", 40}, Case{"a~b", 4}, Case{"~~x", 4},
                   Case{"ab~~~c~~", 7}, Case{"ab~~~c~~", 9}, Case{"x~~~~~~~~y", 11}}) {
        LineText bounded = lineOf(c.text);
        LineText whole = lineOf(c.text);
        line::closeHolesBelow(bounded, c.clearFrom);
        line::closeHoles(whole);
        EXPECT_EQ(positions(bounded, 12), positions(whole, 12)) << c.text;
        EXPECT_EQ(bounded.endPosition, whole.endPosition) << c.text;
    }
    // Above the bound nothing is read: a character there is left as it stands.
    LineText t = lineOf("a~b");
    t.text[100] = 'z';
    line::closeHolesBelow(t, 10);
    EXPECT_EQ(t.endPosition, 4);
    EXPECT_EQ(t.text[2], ' ');
    EXPECT_EQ(t.text[100], 'z');
    // A line full up to the bound.
    LineText full = lineOf(std::string(line::LINE_LENGTH, 'f'));
    full.text[300] = line::END_MARK;
    line::closeHolesBelow(full, line::END_SLOT);
    EXPECT_EQ(full.endPosition, line::END_SLOT);
    EXPECT_EQ(full.text[300], ' ');
}

TEST(LoadFormula, OverALineClearAboveAPositionClearsOnlyBelowIt) {
    struct Case {
        const char* before; // the line's text before, end marks above it
        const char* formula;
    };
    for (Case c : {Case{"", "1+2"}, Case{"a long old text", "1"}, Case{"ab~~cd", "(1)*(2)"},
                   Case{"x", "a formula longer than the old"}}) {
        int clearFrom = static_cast<int>(std::string_view(c.before).size()) + 1;
        LineText over = lineOf(c.before);
        LineText whole = lineOf(c.before);
        line::loadFormulaOver(over, c.formula, clearFrom);
        line::loadFormula(whole, c.formula);
        EXPECT_TRUE(over.text == whole.text) << c.before;
        EXPECT_EQ(over.endPosition, whole.endPosition) << c.before;
    }
}

TEST(LocateFormula, FormulasAreSeparatedByEmptyPages) {
    LineText t = lineOf(std::string("abc") + std::string(143, ' ') + "def");
    t.endPosition = 150; // "def" stands at 147..149, on page 3
    struct Case {
        int position;
        int start, end, textEnd;
    };
    for (Case c : {Case{2, 0, 74, 4}, Case{75, 0, 74, 4}, Case{148, 146, 220, 150}}) {
        line::FormulaSpan s = line::locateFormula(t, c.position);
        EXPECT_EQ(s.start, c.start) << c.position;
        EXPECT_EQ(s.end, c.end) << c.position;
        EXPECT_EQ(s.textEnd, c.textEnd) << c.position;
    }
}

TEST(ReplaceSpan, TheTextAfterTheSpanMovesAndTheEndFollows) {
    LineText grown = lineOf("1+(2)*3");
    grown.endPosition = 8;
    line::replaceSpan(grown, 3, 3, "<value>", 7);
    EXPECT_EQ(positions(grown, 14), "1+<value>*3~~~");
    EXPECT_EQ(grown.endPosition, 12);

    LineText shrunk = lineOf("1+(2+3+4)*3");
    shrunk.endPosition = 12;
    line::replaceSpan(shrunk, 3, 7, "v", 1);
    EXPECT_EQ(positions(shrunk, 12), "1+v*3~~~~~~~");
    EXPECT_EQ(shrunk.endPosition, 6);
}

// The span closed first and room opened after: each step on its own is plainly right.
void replaceSpanInTwoMoves(LineText& t, int first, int length, const char* value, int n) {
    std::uint8_t* text = t.text.data();
    int oldEnd = t.endPosition;
    std::memmove(text + first, text + first + length,
                 static_cast<std::size_t>(oldEnd - length - first + 1));
    std::memset(text + oldEnd - length + 1, line::END_MARK, static_cast<std::size_t>(length));
    t.endPosition = oldEnd - length;
    std::memmove(text + first + n, text + first,
                 static_cast<std::size_t>(t.endPosition - first + 1));
    std::memcpy(text + first, value, static_cast<std::size_t>(n));
    t.endPosition += n;
}

TEST(ReplaceSpan, EveryPositionOfTheLineIsAsClosingAndReopeningLeavesIt) {
    struct Case {
        const char* text;
        int first, length;
        const char* value;
    };
    // Values shorter, as long and longer than the span; spans at the start, in the middle,
    // up to the end; a character left past the end mark by an earlier text.
    for (Case c : {Case{"((2+3)*4)", 2, 5, " 5.00000000000000E+0000"},
                   Case{"(1.5)", 1, 5, "-1.50000000000000E+0000"},
                   Case{"1+(2+3+4+5+6+7+8+9+10+11+12+13+14)*3", 3, 34, " 1.04000000000000E+0002"},
                   Case{"ab(cd)ef", 3, 4, "<xy>"}, Case{"ab(cd)ef", 3, 4, "v"},
                   Case{"(2)~~~~~~z", 1, 3, " 2.00000000000000E+0000"},
                   Case{"(2+3+4+5+6)~~z", 1, 11, "v"}}) {
        LineText one = lineOf(c.text);
        one.endPosition = static_cast<int>(std::string_view(c.text).find('~'));
        if (one.endPosition < 0) one.endPosition = static_cast<int>(std::strlen(c.text));
        ++one.endPosition;
        LineText two = one;
        const int n = static_cast<int>(std::strlen(c.value));
        line::replaceSpan(one, c.first, c.length, c.value, n);
        replaceSpanInTwoMoves(two, c.first, c.length, c.value, n);
        EXPECT_EQ(one.text, two.text) << c.text << " <- " << c.value;
        EXPECT_EQ(one.endPosition, two.endPosition) << c.text << " <- " << c.value;
    }
}

TEST(Enclose, TheSpanStandsBetweenTheMarksWithItsTextAfterThemAndTheRestMoves) {
    struct Case {
        const char* text;
        int first, last;
        const char* after;
        const char* result; // positions 1..16
        int end;
    };
    for (Case c : {Case{"m12:=2*3", 1, 5, "", "{m12:=}2*3~~~~~~", 11},
                   Case{"1+m2*4", 3, 4, "(7)", "1+{m2}(7)*4~~~~~", 12},
                   Case{"m1", 1, 2, "(-5)", "{m1}(-5)~~~~~~~~", 9}}) {
        LineText t = lineOf(c.text);
        line::recomputeEnd(t);
        const std::string after = c.after;
        line::enclose(t, c.first, c.last, '{', '}',
                      reinterpret_cast<const std::uint8_t*>(after.data()),
                      static_cast<int>(after.size()));
        EXPECT_EQ(positions(t, 16), c.result) << c.text;
        EXPECT_EQ(t.endPosition, c.end) << c.text;
    }
}

TEST(BlankSpan, OnlyTheSpanBecomesBlanks) {
    LineText t = lineOf("m3:=4+5");
    t.endPosition = 8;
    line::blankSpan(t, 1, 4);
    EXPECT_EQ(positions(t, 9), "    4+5~~");
    EXPECT_EQ(t.endPosition, 8);
}

TEST(Scan, CommentsNestAndTheBlanksAfterThemAreCounted) {
    LineText t = lineOf("{a{b}c}  x {y}");
    line::ScanCursor s;
    s.position = 1;
    EXPECT_FALSE(line::skipCommentsForward(t, s));
    EXPECT_EQ(s.position, 10);
    EXPECT_EQ(s.commentStart, 1);
    EXPECT_EQ(s.blanksAfterComments, 2);

    s.position = 14; // the last "}"
    EXPECT_FALSE(line::skipCommentsBackward(t, s));
    EXPECT_EQ(s.position, 10);
    EXPECT_EQ(s.blanksBeforeComments, 1);
}

TEST(Scan, AnUnclosedCommentIsReportedAtItsBrace) {
    struct Case {
        const char* text;
        int from;
        bool forward;
        int brace;
    };
    for (Case c : {Case{"1+{2", 3, true, 3}, Case{"{{2}", 1, true, 1}, Case{"1+2}", 4, false, 4},
                   Case{"1}{2}", 5, false, 2}}) {
        LineText t = lineOf(c.text);
        line::ScanCursor s;
        s.position = c.from;
        line::ScanFault f =
            c.forward ? line::skipCommentsForward(t, s) : line::skipCommentsBackward(t, s);
        EXPECT_EQ(f.kind, line::ScanFault::UnclosedComment) << c.text;
        EXPECT_EQ(f.position, c.brace) << c.text;
    }
}

TEST(Scan, ALineWithoutItsClosingEndMarkStopsAtTheEndSlot) {
    LineText t = lineOf("{" + std::string(line::LINE_LENGTH - 1, 'c'));
    t.text[line::END_SLOT] = 'c';
    line::ScanCursor s;
    s.position = 1;
    line::ScanFault f = line::skipCommentsForward(t, s);
    EXPECT_EQ(f.kind, line::ScanFault::LineEnd);
    EXPECT_EQ(f.position, 1);
    EXPECT_EQ(s.position, line::END_SLOT);
}

} // namespace

namespace {

// The last column of the window that holds neither a blank nor an end mark, as a look at
// every column finds it.
int usedColumnsOneByOne(const LineText& t, int windowStart) {
    for (int c = line::PAGE_LENGTH; c >= 1; --c)
        if (!line::isBlank(line::charAt(t, windowStart + c))) return c;
    return 0;
}

} // namespace

// Blanks and end marks after the text are passed a word at a time: characters next to
// them (bit 5 set with others, as '!' or '0'; bytes with high bits) must still count, at
// every column and at windows up to the line's last.
TEST(UsedColumns, AgreesWithALookAtEveryColumn) {
    const std::uint8_t kinds[] = {' ', line::END_MARK, '!', '0', 'a', 0x20 | 0x80, 0x01, 0xFF};
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525 + 1013904223; };
    for (int round = 0; round < 3000; ++round) {
        LineText t;
        const int windowStart =
            round % 3 == 0 ? line::LINE_LENGTH - line::PAGE_LENGTH : static_cast<int>(next() % 200);
        // Mostly blanks and end marks, with one or two characters somewhere.
        for (int c = 1; c <= line::PAGE_LENGTH; ++c)
            t.text[static_cast<std::size_t>(windowStart + c)] = next() % 2 ? ' ' : line::END_MARK;
        for (int k = static_cast<int>(next() % 3); k > 0; --k)
            t.text[static_cast<std::size_t>(windowStart + 1 + static_cast<int>(next() % 73))] =
                kinds[next() % std::size(kinds)];
        ASSERT_EQ(line::usedColumns(t, windowStart), usedColumnsOneByOne(t, windowStart))
            << "round " << round;
    }
}
