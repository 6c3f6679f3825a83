// How a cycle stops (F9, a key during Ctrl+F9, a question given up) and what it refuses (a
// count or position out of range, protected cells, a result too long for its column, a
// formula that fails in the middle of an automatic cycle), and what the cells keep.
#include "cycles/cycle_support.h"

#include <gtest/gtest.h>

namespace {

using namespace cycle_testing;

TEST(Stop, AKeyDuringTheAutomaticCycleStopsItAfterTheCurrentStep) {
    for (char key : {'x', '\r'}) {
        Harness h;
        startWith(h, {"1"});
        h.con.type("<F3>2<Enter><C-F9>5<Enter>1<Enter>m[i-1]+1<Enter>");
        pressDuringCycle(h, key);
        h.run("");
        EXPECT_EQ(cellsText(h, 1, 4), "1/ 2//") << int(key);
        EXPECT_FALSE(cycleRuns(h)) << int(key);
        EXPECT_EQ(h.line(22), "") << int(key);
        EXPECT_EQ(h.line(23), INPUT_HINT) << int(key);
        // The key only stopped the cycle: it was neither typed nor taken for ENTER.
        EXPECT_EQ(h.workingText(), "m[i-1]+1") << int(key);
        // Nothing of the automatic steps was shown on line 21.
        EXPECT_EQ(h.line(21).substr(0, 23), std::string(23, ' ')) << int(key);
    }
}

TEST(Stop, F9InTheMiddleEndsTheCycleAndTheWrittenCellsStay) {
    Harness h;
    startWith(h);
    h.run("<F9>3<Enter>1<Enter>7<Enter><F9>");
    EXPECT_FALSE(cycleRuns(h));
    EXPECT_EQ(cellsText(h, 1, 3), " 7//");
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.cursorLine(), 25);
    // The next formula is an ordinary one.
    h.run("8<Enter>");
    EXPECT_EQ(cellsText(h, 1, 3), " 7//");
    EXPECT_EQ(h.st.cycles.cycleCells[1], 999);
}

TEST(Stop, AQuestionGivenUpStartsNoCycle) {
    for (const char* keys :
         {"<F9><Esc>", "<F9>2<Enter><Esc>", "<S-F9><Esc>", "<S-F9><Enter>2<Enter><Esc>",
          "<C-F9>3<Enter>3<Esc>", "<M-F9>501<Enter><Esc>"}) {
        Harness h;
        startWith(h);
        h.run(std::string("5") + keys);
        EXPECT_FALSE(cycleRuns(h)) << keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << keys;
        // The line and the cells are as they were.
        EXPECT_EQ(h.workingText(), "5") << keys;
        h.run("<Enter>");
        EXPECT_EQ(cellText(h, 1), "") << keys;
    }
}

TEST(Refusal, AnAnswerOutOfRangeIsCorrectedInPlace) {
    struct Case {
        const char* keys;
        const char* line23;
    };
    const Case cases[] = {
        {"<F9>501<Enter>",
         "error: the number must lie in the range 1 - 500, correct and press ENTER"},
        {"<F3>10<Enter><C-F9>492<Enter>",
         "error: the number must lie in the range 1 - 491, correct and press ENTER"},
        {"<F9>0<Enter>",
         "error: the number must lie in the range 1 - 500, correct and press ENTER"},
        {"<F9>2<Enter>74<Enter>",
         "error: the number must lie in the range 1 -  73, correct and press ENTER"},
        {"<S-F9><Enter>2<Enter><Enter>",
         "error: negative number or wrong character is given, correct it and press ENTER."},
        {"<F9>2<Enter>3|<Enter>",
         "error: the column number exceeds the pipes (|) number - correct and press ENTER"},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        h.run(c.keys);
        EXPECT_EQ(h.line(23), c.line23) << c.keys;
        EXPECT_EQ(h.st.cycles.stepCount, 0) << c.keys;
    }
    // Corrected, the answer is taken.
    Harness h;
    startWith(h);
    h.run("<F9>501<Enter><End><BS><BS><BS>2<Enter>74<Enter><End><BS><BS>1<Enter>4<Enter>");
    EXPECT_EQ(cellsText(h, 1, 2), " 4/");
    EXPECT_EQ(h.st.cycles.stepCount, 2);
}

TEST(Refusal, AProtectedTargetRefusesTheCycleBeforeAnyCellIsWritten) {
    struct Case {
        const char* keys; // each run but the last ends where the refusal waits for ESC
        const char* line23;
    };
    const Case cases[] = {
        {"", "it is forbidden to copy to cell or to delete it: identifier   2 cell"},
        {"<Esc>", "after pressing ESC displace cell number   2 to the top of screen"},
        {"<Esc><Esc>7<Enter>", nullptr},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        setCell(h, 2, "keep", ' ', '!');
        redraw(h);
        h.run(std::string("<C-F9>3<Enter>1<Enter>") + c.keys);
        if (c.line23) {
            EXPECT_EQ(h.line(22), "") << c.keys;
            EXPECT_EQ(h.line(23), c.line23) << c.keys;
            continue;
        }
        EXPECT_FALSE(cycleRuns(h));
        EXPECT_EQ(cellsText(h, 1, 3), "/keep/");
    }
    // Only the assignment writes: the cycle's cells are not checked.
    Harness assigning;
    startWith(assigning);
    setCell(assigning, 2, "keep", ' ', '!');
    redraw(assigning);
    assigning.run("<F9>3<Enter><Enter>");
    EXPECT_TRUE(cycleRuns(assigning));
}

TEST(Refusal, AResultTooLongForItsColumnKeepsTheStep) {
    Harness h;
    startWith(h, {"abc|xyz"});
    h.run("<F9>2<Enter>1<Enter>12345<Enter>");
    EXPECT_EQ(h.line(23), TOO_LONG_FIRST + "   1 cell, press ESC, then");
    EXPECT_EQ(h.line(24).substr(0, TOO_LONG_SECOND.size()), TOO_LONG_SECOND);
    EXPECT_EQ(cellText(h, 1), "abc|xyz");
    EXPECT_EQ(h.st.cycles.stepCount, 1);
    // After ESC the same cell is asked for again.
    h.run("<Esc>");
    EXPECT_EQ(h.line(23),
              "type a formula and - ENTER: the result will be typed in cell number   1");
    h.run("<Esc>1<Enter>");
    EXPECT_EQ(cellsText(h, 1, 2), " 1 |xyz/");
    EXPECT_EQ(h.st.cycles.stepCount, 2);
}

TEST(Refusal, AnAutomaticCycleWhoseWriteFailsPutsItsFormulaBackForTheSameCell) {
    Harness h;
    startWith(h, {"", "ab|", ""});
    h.run("<C-F9>3<Enter>1<Enter>123<Enter>");
    EXPECT_EQ(h.line(23), TOO_LONG_FIRST + "   2 cell, press ESC, then");
    EXPECT_EQ(cellsText(h, 1, 3), " 123/ab|/");
    EXPECT_EQ(h.workingText(), "123");
    EXPECT_EQ(h.st.cycles.stepCount, 2);
    h.run("<Esc>");
    EXPECT_EQ(h.line(23),
              "type formula and press ENTER: results will be written in cells from   2 to   3");
    // A shorter formula fits, and the cycle goes on with it to its end.
    h.run("<C-y>7<Enter>");
    EXPECT_EQ(cellsText(h, 1, 3), " 123/ 7|/ 7");
    EXPECT_FALSE(cycleRuns(h));
    // The last cell refused: the cycle ends, the cell keeps its text, the message waits.
    Harness last;
    startWith(last, {"", "ab|"});
    last.run("<C-F9>2<Enter>1<Enter>123<Enter>");
    EXPECT_FALSE(cycleRuns(last));
    EXPECT_EQ(cellsText(last, 1, 2), " 123/ab|");
    EXPECT_EQ(last.line(23), TOO_LONG_FIRST + "   2 cell, press ESC, then");
    EXPECT_EQ(last.workingText(), "123");
}

TEST(Refusal, AFormulaFailingAtStep7Of20KeepsThatStepUntilItIsCorrected) {
    Harness h;
    std::vector<std::string> texts;
    for (int c = 1; c <= 20; ++c) {
        std::string number = std::to_string(c == 7 ? 0 : c);
        texts.push_back(std::string(2 - number.size(), ' ') + number + "|");
    }
    startWith(h, texts);
    h.run("<C-F9>20<Enter>1|<Enter>100/m[i,0]<Enter>");
    EXPECT_TRUE(cycleRuns(h));
    EXPECT_EQ(h.st.cycles.stepCount, 7);
    EXPECT_EQ(cellsText(h, 5, 8), " 5| 20/ 6| 16.666 666 666 666 700/ 0|/ 8|");
    EXPECT_EQ(cellText(h, 20), "20|");
    EXPECT_EQ(h.line(23).substr(0, 6), "error:");
    EXPECT_EQ(h.workingText().substr(0, 12), "100/{m[i,0]}");
    // The corrected line is the cycle's formula from this cell on.
    h.run("<C-y>-1<Enter>");
    EXPECT_FALSE(cycleRuns(h));
    EXPECT_EQ(cellsText(h, 6, 8), " 6| 16.666 666 666 666 700/ 0|-1/ 8|-1");
    EXPECT_EQ(cellText(h, 20), "20|-1");
}

} // namespace
