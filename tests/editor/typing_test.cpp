// Typing and deleting on the working line, seen on the screen: what line 25 shows, where
// the cursor stands, the page indicator, and how formulas keep one empty page apart.
#include "editor/editor_support.h"

#include <gtest/gtest.h>

using editor_testing::indicator;
using editor_testing::INPUT_HINT;
using editor_testing::letters;
using editor_testing::placeText;
using editor_testing::row;
using editor_testing::setText;
using editor_testing::SHIFT_LIMIT;
using editor_testing::span;
using editor_testing::TYPING_LIMIT;
using testing_support::Harness;

namespace {

// Typing goes in at the cursor: two Lefts bring column 5 back to column 3, so '*' lands between
// '2' and '+' and leaves the cursor in column 4.
TEST(Typing, CharactersAppearAtTheCursorWhichMovesRight) {
    Harness h;
    h.start();
    h.run("12+3");
    EXPECT_EQ(h.line(25), row("12+3"));
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 5);
    EXPECT_EQ(indicator(h), "page 1   : 5 ");
    EXPECT_TRUE(h.st.editor.freshFormula);

    h.run("<Left><Left>*");
    EXPECT_EQ(h.line(25), row("12*+3"));
    EXPECT_EQ(h.cursorColumn(), 4);
    EXPECT_EQ(h.workingText(), "12*+3");
}

TEST(Typing, InColumn73TheWindowScrollsByOnePosition) {
    Harness h;
    h.start();
    h.run(letters(73));
    EXPECT_EQ(h.st.editor.windowStart, 1);
    EXPECT_EQ(h.line(25), row(letters(72, 'b')));
    EXPECT_EQ(h.cursorColumn(), 73);
    EXPECT_EQ(indicator(h), "page 1- 2:73 ");
    h.run("!");
    EXPECT_EQ(h.st.editor.windowStart, 2);
    EXPECT_EQ(h.workingText(), letters(73) + "!");
}

TEST(Typing, AHyphenInColumn73BeforeMoreTextKeepsTheWindow) {
    struct Case {
        const char* key;
        int windowStart;
        const char* column73;
    };
    // Only the minus key itself splits in place; Alt+minus and other characters scroll.
    for (Case c : {Case{"-", 0, "-"}, Case{"<M-->", 1, "u"}, Case{"x", 1, "u"}}) {
        Harness h;
        h.start();
        setText(h, letters(100));
        // End puts the cursor in column 73, on the 73rd letter, 'u' (73 = 2*26 + 21). The typed
        // character takes position 73 and pushes 'u' to 74, so column 73 shows the hyphen if the
        // window stayed at 0 and 'u' if it scrolled to 1.
        h.run(std::string("<End>") + c.key);
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.key;
        EXPECT_EQ(h.fullLine(25).substr(72, 1), c.column73) << c.key;
        EXPECT_EQ(h.cursorColumn(), 73) << c.key;
        EXPECT_EQ(span(h, 73, 74), std::string(c.key[0] == 'x' ? "x" : "-") + "u") << c.key;
    }
}

// A paste that hits the limit is cut off as a whole: the first refused character gives the message
// and one tone, and the others are dropped silently. With a tone per character the scripted clock
// would run on for hours.
TEST(Typing, APasteThatReachesTheLimitStopsThereWithOneMessageAndOneTone) {
    Harness h;
    h.start();
    h.st.options.beepDuration = 0.5L;
    double before = h.con.clockSeconds();
    h.run("<paste>" + letters(100000) + "</paste>");
    EXPECT_TRUE(h.workingText() == letters(7300));
    EXPECT_EQ(h.line(23), TYPING_LIMIT);
    EXPECT_EQ(h.st.editor.windowStart, 7228);
    EXPECT_EQ(h.cursorColumn(), 73);
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_NEAR(h.con.tones()[0].lengthSeconds, 0.5, 0.02);
    // The rest of the paste cost no time: the clock moved by the one tone.
    EXPECT_LT(h.con.clockSeconds() - before, 0.6);
    EXPECT_TRUE(h.con.scriptEmpty());

    // A typed key after it is refused as typing always is: message, error tone and click.
    // After room is made, the next paste types again until the limit stops it once more.
    h.con.clearTones();
    // PgUp takes the cursor from position 7301 to 7228 (window 7155, column 73). The two Dels free
    // two places, so "12" goes in at 7228 and 7229 and '3' meets the limit again.
    h.run("x<PgUp><Del><Del><paste>12345</paste>");
    std::string full = letters(7300);
    EXPECT_TRUE(h.workingText() == full.substr(0, 7227) + "12" + full.substr(7229));
    EXPECT_EQ(h.line(23), TYPING_LIMIT);
    EXPECT_EQ(h.con.tones().size(), 3u); // x: tone and click; the paste: one tone
}

TEST(Typing, TheLineHolds7300CharactersAndRefusesTheNext) {
    Harness h;
    h.start();
    h.run(letters(7300) + "!");
    EXPECT_EQ(h.workingText(), letters(7300));
    EXPECT_EQ(h.line(23), TYPING_LIMIT);
    EXPECT_EQ(h.line(24), std::string(77, ' ') + "]");
    // The cursor stands just after the full text, at 7228 + 73 = 7301, which is the first position
    // of page 101.
    EXPECT_EQ(h.st.editor.windowStart, 7228);
    EXPECT_EQ(h.cursorColumn(), 73);
    EXPECT_EQ(h.fullLine(21).substr(66, 14), "page100-101:73");
    ASSERT_EQ(h.con.tones().size(), 2u); // the error tone, then the short fixed tone
    EXPECT_EQ(h.con.tones()[1].hertz, 1000);
}

// The refused character leaves text, cursor and prompt as they were, so "2" follows "1" directly.
// The click differs from the error tone of a full line by its length and by coming without a
// message.
TEST(Typing, ACharacterThatCodePage866LacksIsRefusedWithTheShortTone) {
    Harness h;
    h.start();
    h.run("1<NoCp866>2");
    EXPECT_EQ(h.workingText(), "12");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 3);
    EXPECT_EQ(h.line(23), INPUT_HINT) << "a click, no message";
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_EQ(h.con.tones()[0].hertz, 1000);
    EXPECT_LT(h.con.tones()[0].lengthSeconds, 0.05);
}

// The limit message outlives the deletion that makes room; it goes away with the next character
// that is accepted.
TEST(Typing, AfterADeletionTheNextAcceptedCharacterRestoresThePrompt) {
    struct Case {
        const char* keys;
        const std::string& line23;
    };
    // Each run restarts the key loop, so every case is one transcript from the start.
    for (Case c : {Case{"<C-PgDn>x", TYPING_LIMIT}, Case{"<C-PgDn>x<Del>", TYPING_LIMIT},
                   Case{"<C-PgDn>x<Del>y", INPUT_HINT}}) {
        Harness h;
        h.start();
        setText(h, letters(7300));
        h.run(c.keys);
        EXPECT_EQ(h.line(23), c.line23) << c.keys;
    }
    Harness h;
    h.start();
    setText(h, letters(7300));
    // Ctrl+PgDn leaves the cursor on the last character, so Del removes position 7300 and 'y'
    // takes its place.
    h.run("<C-PgDn>x<Del>y");
    EXPECT_TRUE(h.workingText() == letters(7299) + "y");
}

// Pages are 73 positions long, and formulas must keep one empty page between them. The mark in
// column 71 makes Ctrl+Home land just after the 70 letters: "xyz" fills page 1 up to 73, and "w"
// at 74 enters the separator, which sends the next formula from 147 to 220.
TEST(Typing, GrowingAFormulaIntoItsSeparatorMovesTheNextFormulaByAPage) {
    Harness h;
    h.start();
    setText(h, letters(70));
    placeText(h, 147, "m1+m2");
    h.st.editor.markColumn = 71;
    h.run("<C-Home>xyzw");
    // Page 2 now holds the "w"; page 3 is the separator; the second formula is on page 4.
    EXPECT_EQ(span(h, 71, 74), "xyzw");
    EXPECT_EQ(span(h, 75, 219), std::string(145, ' '));
    EXPECT_EQ(span(h, 220, 225), "m1+m2~");

    // The move is undone as soon as the text fits page 1 again: without "w" the next formula
    // returns from 220 to 147, leaving one separator page, not two.
    h.run("<BS>");
    EXPECT_EQ(span(h, 71, 74), "xyz ");
    EXPECT_EQ(span(h, 74, 146), std::string(73, ' '));
    EXPECT_EQ(span(h, 147, 152), "m1+m2~");
    EXPECT_EQ(h.line(25), row(letters(68, 'c') + "xyz"));
}

TEST(Typing, ASelectionInTheNextFormulaStaysOnItsCharacters) {
    struct Case {
        const char* keys;
        int start, end;
    };
    // Typing in the first formula moves the second only by whole pages.
    for (Case c : {Case{"<Home>X", 148, 149}, Case{"<C-Home>xyzw", 221, 222}}) {
        // The selection covers "1+" of "m1+m2". "X" makes the first formula 71 characters long,
        // still within page 1, so nothing moves; "xyzw" makes it 74 long, and both ends go up by
        // 73.
        Harness h;
        h.start();
        setText(h, letters(70));
        placeText(h, 147, "m1+m2");
        h.st.editor.markColumn = 71;
        h.st.editor.selectionStart = 148;
        h.st.editor.selectionEnd = 149;
        h.run(c.keys);
        EXPECT_EQ(h.st.editor.selectionStart, c.start) << c.keys;
        EXPECT_EQ(h.st.editor.selectionEnd, c.end) << c.keys;
        EXPECT_EQ(span(h, c.start, c.end), "1+") << c.keys;
    }
}

// Inserting and deleting shift characters within the formula being edited, and the gap behind it
// takes up the difference. The second formula must stay at 147, where its page begins.
TEST(Typing, EditingOneFormulaLeavesTheNextInPlace) {
    Harness h;
    h.start();
    setText(h, "abcdef");
    placeText(h, 147, "xyz");
    h.run("<Home><Right>Q<Del><Del>");
    EXPECT_EQ(span(h, 1, 7), "aQdef  ");
    EXPECT_EQ(span(h, 147, 150), "xyz~");
    EXPECT_EQ(h.line(25), row("aQdef"));
    EXPECT_EQ(h.cursorColumn(), 3);
}

// Ctrl+Home goes to the mark in column 10, past the end of "abc". Typing there has to fill
// positions 4 to 9 with blanks, since end marks left in the gap would cut the text off before "x".
TEST(Typing, ACursorPastTheEndTypesAfterBlanksNotAfterEndMarks) {
    Harness h;
    h.start();
    setText(h, "abc");
    h.st.editor.markColumn = 10;
    h.run("<C-Home>x<Home>y");
    EXPECT_EQ(h.workingText(), "yabc      x");
    EXPECT_EQ(h.line(25), row("yabc      x"));
}

TEST(Deleting, BackSpaceRemovesTheCharacterBeforeTheCursorOrATrailingBlank) {
    struct Case {
        const char* keys;
        const char* text;
        int column;
    };
    // Right at the end of the text appends a blank, and BackSpace or Left takes such a blank away
    // again. So "ab" with two Rights and a BackSpace keeps one blank, while Right and Left give
    // "ab" back. In column 1 BackSpace does nothing.
    for (Case c : {Case{"abc<BS>", "ab", 3}, Case{"abc<Home><Right><BS>", "bc", 1},
                   Case{"abc<Home><BS>", "abc", 1}, Case{"ab<Right><Right><BS>", "ab ", 4},
                   Case{"ab<Right><Left>", "ab", 3}}) {
        Harness h;
        h.start();
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
        EXPECT_EQ(h.cursorColumn(), c.column) << c.keys;
    }
}

// Right adds a blank and moves the end along with the cursor, so the second Del again finds
// nothing under it.
TEST(Deleting, DeleteAtOrAfterTheFormulaEndChangesNothing) {
    Harness h;
    h.start();
    h.run("ab<Del><Right><Del>");
    EXPECT_EQ(h.workingText(), "ab ");
    EXPECT_EQ(h.cursorColumn(), 4);
}

// The window at 73 covers positions 74 to 146. These 73 characters go and the rest closes up,
// while a selection that lies before them keeps its positions.
TEST(Deleting, CtrlYInTheMiddleOfALongTextRemovesExactlyTheWindow) {
    Harness h;
    h.start();
    setText(h, letters(300));
    h.st.editor.selectionStart = 3;
    h.st.editor.selectionEnd = 5;
    h.run("<PgDn><C-y>");
    std::string expected = letters(300).substr(0, 73) + letters(300).substr(146);
    EXPECT_EQ(h.workingText(), expected);
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.line(25), row(expected.substr(73, 73)));
    EXPECT_EQ(h.st.editor.selectionStart, 3);
    EXPECT_EQ(h.st.editor.selectionEnd, 5);
}

TEST(Deleting, CtrlYMovesASelectionAfterTheWindowAndDropsOneInsideIt) {
    struct Case {
        int start, end;       // before Ctrl+Y on window 73..146 of 300 characters
        int newStart, newEnd; // 7311: cancelled
    };
    // Ends behind the window move down by 73 (160 to 87), and ends inside it are clipped to the
    // cut: 100 becomes 73 as an end and 74 as a start. The end is not compared for a cancelled
    // selection, so the 90 in that row has no effect.
    for (Case c : {Case{160, 170, 87, 97}, Case{80, 90, 7311, 90}, Case{60, 100, 60, 73},
                   Case{100, 200, 74, 127}}) {
        Harness h;
        h.start();
        setText(h, letters(300));
        h.st.editor.selectionStart = c.start;
        h.st.editor.selectionEnd = c.end;
        h.run("<PgDn><C-y>");
        EXPECT_EQ(h.st.editor.selectionStart, c.newStart) << c.start;
        if (c.newStart != 7311) {
            EXPECT_EQ(h.st.editor.selectionEnd, c.newEnd) << c.start;
        }
    }
}

// Page 2 holds just 27 letters here, fewer than a window, so the cut runs to the end of the text
// and must not reach past it.
TEST(Deleting, CtrlYOnTheLastPageEndsTheTextBeforeTheWindow) {
    Harness h;
    h.start();
    setText(h, letters(100));
    h.run("<PgDn><C-y>");
    EXPECT_EQ(h.workingText(), letters(73));
    EXPECT_EQ(h.line(25), row(""));
    EXPECT_EQ(h.cursorColumn(), 1);
}

} // namespace
