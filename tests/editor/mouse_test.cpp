// The mouse in the key loop: the wheel as the arrows, a click on a cell row typing the
// cell's label, a click on the working line placing the cursor, and the places and times
// where a report does nothing.
#include "editor/editor_support.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

#include <string>

using editor_testing::row;
using testing_support::Harness;

namespace {

void guardOn(Harness& h) {
    h.st.options.repeatGuard = true;
    h.st.options.repeatInterval = 0.5L;
}

TEST(Mouse, TheWheelScrollsTheMemoryScreenAsTheArrowsDo) {
    struct Case {
        const char* wheel;
        const char* arrows;
    };
    for (Case c :
         {Case{"<WheelDown><WheelDown><WheelDown>", "<Down><Down><Down>"},
          Case{"<WheelDown><WheelDown><WheelUp>", "<Down><Down><Up>"}, Case{"<WheelUp>", "<Up>"}}) {
        SCOPED_TRACE(c.wheel);
        Harness wheel;
        wheel.start();
        wheel.run(std::string("1+2<Left>") + c.wheel);
        Harness arrows;
        arrows.start();
        arrows.run(std::string("1+2<Left>") + c.arrows);
        EXPECT_EQ(wheel.st.cells.topCell, arrows.st.cells.topCell);
        EXPECT_EQ(wheel.st.cells.previousTopCell, arrows.st.cells.previousTopCell);
        for (int line = 1; line <= 25; ++line)
            EXPECT_EQ(wheel.fullLine(line), arrows.fullLine(line)) << line;
        EXPECT_EQ(wheel.cursorColumn(), arrows.cursorColumn());
        EXPECT_EQ(wheel.st.screen.turn.keyName, arrows.st.screen.turn.keyName);
        EXPECT_EQ(wheel.workingText(), "1+2");
    }
    Harness h;
    h.start();
    h.run("<WheelDown><WheelDown><WheelDown>");
    EXPECT_EQ(h.st.cells.topCell, 4);
    EXPECT_EQ(h.line(3), "  m4:");
}

TEST(Mouse, UnderAHelpPageTheWheelAndCellRowsDoNothingAndMakeNoSound) {
    Harness h;
    h.start();
    h.run("12");
    testing_support::coverWithHelp(h.st, true);
    h.con.clearTones();
    h.run("<WheelDown><WheelUp><click 10,5><click 10,9>");
    EXPECT_EQ(h.st.cells.topCell, 1);
    EXPECT_EQ(h.workingText(), "12");
    EXPECT_TRUE(h.con.tones().empty());
    // The working line is not covered: a click there still places the cursor.
    h.run("<click 1,25>");
    EXPECT_EQ(h.cursorColumn(), 1);
}

TEST(Mouse, AClickOnACellRowTypesItsLabelAtTheCursor) {
    struct Case {
        const char* keys;
        const char* text;
        int column; // of the cursor afterwards
    };
    const Case cases[] = {
        {"12+<click 10,9>", "12+m7", 6},               // line 9: the seventh row
        {"12+<click 1,3>", "12+m1", 6},                // any column of the row
        {"12+<click 80,17>", "12+m15", 7},             // the last cell row
        {"1+3<Left><click 40,5>", "1+m33", 5},         // at the cursor, before the text there
        {"<click 10,11><click 10,11>*2", "m9m9*2", 7}, // typing goes on after it
        {"<F3>120<Enter><click 1,3>", "m120", 5},      // the cell the row shows now
        {"<F3>495<Enter><click 1,8>", "m500", 5},      // a shorter screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h;
        h.start();
        guardOn(h); // a label is not typing: the repeat guard never cuts "m11" short
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text);
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), c.column);
    }
    Harness h;
    h.start();
    guardOn(h);
    h.run("<F3>11<Enter><click 1,3>");
    EXPECT_EQ(h.workingText(), "m11");
}

TEST(Mouse, AClickOnTheWorkingLineMovesTheCursorThereAndTypingFollows) {
    // Each run enters the key loop anew, which places the cursor itself: one run per case.
    Harness h;
    h.start();
    h.run("12+3<click 30,25>");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 30);
    EXPECT_EQ(h.workingText(), "12+3");
    Harness typed;
    typed.start();
    typed.run("12+3<click 30,25>x<click 2,25>y");
    const std::string text = "1y2+3" + std::string(25, ' ') + "x";
    EXPECT_EQ(typed.workingText(), text);
    EXPECT_EQ(typed.line(25), row(text));
    EXPECT_EQ(typed.cursorColumn(), 3);
    Harness last;
    last.start();
    last.run("12+3<click 73,25>");
    EXPECT_EQ(last.cursorColumn(), 73);
}

TEST(Mouse, ClicksAnywhereElseDoNothing) {
    // Line 1 (the menu), 2 (the header), the ruler, the aux cell, the closing rule, the
    // lines below, the message lines, and the working line's edge and beyond.
    for (const char* click : {"<click 5,1>", "<click 5,2>", "<click 5,18>", "<click 5,19>",
                              "<click 5,20>", "<click 5,21>", "<click 5,22>", "<click 5,23>",
                              "<click 5,24>", "<click 74,25>", "<click 80,25>"}) {
        SCOPED_TRACE(click);
        Harness h;
        h.start();
        h.run(std::string("12+3<Left>") + click);
        EXPECT_EQ(h.workingText(), "12+3");
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), 4);
        EXPECT_TRUE(h.con.tones().empty());
    }
    // Rows past the last cell on a shorter screen are the ruler and what follows.
    Harness h;
    h.start();
    h.run("<F3>495<Enter><click 1,9><click 1,10>");
    EXPECT_EQ(h.workingText(), "");
}

TEST(Mouse, AQuestionOnTheAnswerLineIgnoresTheMouse) {
    Harness h;
    h.start();
    h.run("<F3><click 10,9><WheelDown><click 30,24>12<Enter>");
    EXPECT_EQ(h.st.cells.topCell, 12);
    EXPECT_EQ(h.workingText(), "");
}

} // namespace
