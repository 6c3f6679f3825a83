/*
 * Drives the screen code through a Harness, whose state and virtual console are built afresh for
 * each scenario, and then reads lines, cursor and tones back from them. Calls go either to the
 * console primitives or to the screen functions that work on the shared state. Settings such as
 * the tone length or the clock have to be in place before the call that uses them.
 */
#include "screen/screen.h"

#include "support/harness.h"

#include <gtest/gtest.h>

using testing_support::Harness;

namespace {

TEST(MessageLines, ClearedLine24CarriesTheEdgeMarkAndALongMessageHidesIt) {
    Harness h;
    screen::clearSecondMessageLine(h.st);
    EXPECT_EQ(h.fullLine(24).substr(77, 1), "]");
    EXPECT_EQ(h.cursorColumn(), 1);
    EXPECT_EQ(h.cursorLine(), 24);
    std::string text79(79, 'x');
    // The mark stands in column 78, so a text of 79 characters overwrites it.
    h.showFormulaError("first", text79, 5);
    EXPECT_EQ(h.line(24), text79);
    EXPECT_EQ(h.line(23), "first");
}

TEST(ScreenModel, TextRunsOnToTheNextLineButNeverScrollsTheScreen) {
    Harness h;
    console::Screen& s = h.con.screen();
    console::gotoXY(s, 78, 3);
    console::writeText(s, "abcde");
    EXPECT_EQ(h.fullLine(3).substr(77), "abc");
    EXPECT_EQ(h.line(4), "de");
    EXPECT_EQ(h.cursorColumn(), 3);
    console::gotoXY(s, 79, 25);
    // x goes to column 79 and y to column 80; z then has nowhere to run on to and replaces y.
    console::writeText(s, "xyz");
    EXPECT_EQ(h.fullLine(25).substr(78), "xz"); // the last cell keeps the last character
    EXPECT_EQ(h.cursorColumn(), 80);
    EXPECT_EQ(h.line(4), "de");
}

TEST(MessageLines, InputHintFillsLines23And24) {
    Harness h;
    screen::showInputHint(h.st);
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
    EXPECT_EQ(h.fullLine(24).substr(0, 73),
              std::string(26, ' ') + std::string(20, '-') + std::string(27, ' '));
    EXPECT_EQ(h.fullLine(24).substr(77, 1), "]");
}

TEST(ErrorPage, PositionPicksThePageAndTheCursorColumn) {
    struct Case {
        int position;
        int windowStart;
        int column;
    };
    // Pages hold 73 characters. Position 74 opens the second page, so its window starts at 73 and
    // the cursor is in column 1; 7300 is the last place of the page that starts at 7227.
    for (Case c : {Case{1, 0, 1}, Case{73, 0, 73}, Case{74, 73, 1}, Case{7300, 7227, 73}}) {
        Harness h;
        for (int p = 1; p <= editor::LINE_LENGTH; ++p)
            h.st.line.text[p] = static_cast<std::uint8_t>('a' + (p - 1) / 73 % 26);
        h.showFormulaError("e", "", c.position);
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.position;
        EXPECT_EQ(h.cursorColumn(), c.column) << c.position;
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_TRUE(h.st.screen.turn.errorFlag);
        std::string page(73, static_cast<char>('a' + (c.windowStart / 73) % 26));
        EXPECT_EQ(h.fullLine(25).substr(0, 74), page + "]") << c.position;
    }
}

TEST(Tone, LastsTheConfiguredLengthOnTheVirtualClockAndAcrossMidnight) {
    Harness h;
    h.st.screen.turn.toneLength = 1.5L;
    screen::beep(h.st);
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_EQ(h.con.tones()[0].hertz, 1000);
    EXPECT_GT(h.con.tones()[0].lengthSeconds, 1.5 - 1e-9);
    EXPECT_LT(h.con.tones()[0].lengthSeconds, 1.53);

    // The tone starts in the last second of the day, so the time of day falls back before it ends.
    h.con.setClock(23, 59, 59, 50);
    h.st.screen.turn.toneLength = 1;
    screen::beep(h.st);
    EXPECT_GT(h.con.tones()[1].lengthSeconds, 1 - 1e-9);
    EXPECT_LT(h.con.tones()[1].lengthSeconds, 1.03);
}

TEST(Tone, ZeroLengthIsOneClockTick) {
    Harness h;
    h.st.screen.turn.toneLength = 0;
    screen::beep(h.st);
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_GT(h.con.tones()[0].lengthSeconds, 0);
    EXPECT_LE(h.con.tones()[0].lengthSeconds, 0.011);
}

TEST(Questions, OnlyTheNamedKeysAnswerAndTypeAheadIsDropped) {
    Harness h;
    // The early ENTER would be a valid answer but is dropped; x and F3 are not in the list, so
    // SPACEBAR answers.
    h.con.type("<ahead><Enter>x<F3><Space>");
    int answer = screen::askQuestion(h.st, "question", "ENTER or SPACEBAR", "\r ");
    EXPECT_EQ(answer, ' ');
    EXPECT_EQ(h.line(1).substr(0, 30), "attention: only keys indicated");
    EXPECT_TRUE(h.con.scriptEmpty());
}

} // namespace
