// Scrolling the memory screen: F3's question and its refusals, the arrows, Shift+F3,
// Alt+F3 and Ctrl+F3, and the lines a scroll leaves.
#include "cells/commands/commands_support.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

using commands_testing::answerLine;
using commands_testing::DONE;
using commands_testing::Harness;
using commands_testing::INPUT_HINT;
using commands_testing::RULE;

namespace {

const std::string F3_QUESTION =
    "type cell number, that must be 1-st on screen (1-500) and press ENTER: ";
const std::string RULER =
    "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-";
const std::string CLOSING(79, '-');

TEST(F3, AsksForTheFirstCellAndScrollsToIt) {
    Harness h;
    h.start();
    h.run("12+3<Left><F3>");
    EXPECT_EQ(h.line(23), "");
    EXPECT_EQ(h.line(24), answerLine(F3_QUESTION));
    EXPECT_EQ(h.cursorLine(), 24);
    EXPECT_EQ(h.cursorColumn(), static_cast<int>(F3_QUESTION.size()) + 1);

    // A run stops where the keys run out, so the answer is typed by a second program.
    Harness g;
    g.start();
    g.run("12+3<Left><F3>120<Enter>");
    EXPECT_EQ(g.st.cells.topCell, 120);
    EXPECT_EQ(g.st.cells.previousTopCell, 1);
    EXPECT_EQ(g.line(3), "m120:");
    EXPECT_EQ(g.line(17), "m134:");
    EXPECT_EQ(g.line(18), RULER);
    EXPECT_EQ(g.line(23), DONE);
    EXPECT_EQ(g.line(24), answerLine(RULE));
    // Back on the working line where the cursor was, the text as it was.
    EXPECT_EQ(g.cursorLine(), 25);
    EXPECT_EQ(g.cursorColumn(), 4);
    EXPECT_EQ(g.workingText(), "12+3");
    EXPECT_EQ(g.st.screen.turn.keyName, "N");
    // The next key types at that place.
    Harness then;
    then.start();
    then.run("12+3<Left><F3>120<Enter>x");
    EXPECT_EQ(then.workingText(), "12+x3");
}

TEST(F3, AnAnswerOutsideTheCellsIsRefusedAndCorrectedInPlace) {
    for (const char* answer : {"0", "501"}) {
        Harness h;
        h.start();
        h.run(std::string("<F3>") + answer + "<Enter>");
        EXPECT_EQ(h.line(23),
                  "error: the number must lie in the range 1 - 500, correct and press ENTER")
            << answer;
        // The question part blank, the answer where it was.
        EXPECT_EQ(h.line(24), answerLine(std::string(F3_QUESTION.size(), ' ') + answer)) << answer;
        EXPECT_EQ(h.st.cells.topCell, 1) << answer;
        Harness g;
        g.start();
        g.run(std::string("<F3>") + answer + "<Enter><Home><Del><Del><Del>7<Enter>");
        EXPECT_EQ(g.st.cells.topCell, 7) << answer;
        EXPECT_EQ(g.line(3), "  m7:") << answer;
        EXPECT_EQ(g.line(23), DONE) << answer;
    }
}

TEST(F3, EscLeavesTheScreenAsItWas) {
    for (const char* keys : {"<F3><Esc>", "<F3>12<Esc>", "<F3>0<Enter><Esc>"}) {
        Harness h;
        h.start();
        h.run(std::string("ab<Left>") + keys);
        EXPECT_EQ(h.st.cells.topCell, 1) << keys;
        EXPECT_EQ(h.line(3), "  m1:") << keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << keys;
        EXPECT_EQ(h.cursorLine(), 25) << keys;
        EXPECT_EQ(h.cursorColumn(), 2) << keys;
        EXPECT_EQ(h.workingText(), "ab") << keys;
    }
}

TEST(ScrollKeys, EachKeyGivesItsFirstCell) {
    struct Case {
        int from; // first cell before the key (set with F3)
        const char* key;
        int top;
        int previous;
    };
    for (Case c :
         {Case{5, "<Up>", 4, 5}, Case{1, "<Up>", 1, 1}, Case{499, "<Down>", 500, 499},
          Case{500, "<Down>", 500, 500}, Case{40, "<S-F3>", 25, 40}, Case{16, "<S-F3>", 1, 16},
          Case{15, "<S-F3>", 1, 15}, Case{1, "<M-F3>", 16, 1}, Case{485, "<M-F3>", 500, 485},
          Case{486, "<M-F3>", 486, 486}, Case{500, "<M-F3>", 486, 500},
          // Ctrl+F3 swaps with the screen before the last scroll (cell 1 here).
          Case{30, "<C-F3>", 1, 30}, Case{30, "<C-F3><C-F3>", 30, 1}}) {
        Harness h;
        h.start();
        h.run("<F3>" + std::to_string(c.from) + "<Enter>" + c.key);
        EXPECT_EQ(h.st.cells.topCell, c.top) << c.from << c.key;
        EXPECT_EQ(h.st.cells.previousTopCell, c.previous) << c.from << c.key;
        EXPECT_EQ(h.line(23), DONE) << c.from << c.key;
        EXPECT_EQ(h.cursorLine(), 25) << c.from << c.key;
    }
}

TEST(ScrollKeys, NearTheEndTheScreenIsShorter) {
    Harness h;
    h.start();
    h.run("<F3>485<Enter><M-F3>");
    EXPECT_EQ(h.line(3), "m500:");
    EXPECT_EQ(h.line(4), RULER);
    EXPECT_EQ(h.line(5), "m501:");
    EXPECT_EQ(h.line(6), CLOSING);
    for (int line = 7; line <= 20; ++line)
        EXPECT_EQ(h.line(line), "") << line;
    // And back to a full screen.
    h.run("<S-F3>");
    EXPECT_EQ(h.st.cells.topCell, 485);
    EXPECT_EQ(h.line(17), "m499:");
    EXPECT_EQ(h.line(18), RULER);
    EXPECT_EQ(h.line(20), CLOSING);
}

TEST(ScrollKeys, TheArrowsKeepTheirNameAndTheLineIsNotTouched) {
    Harness h;
    h.start();
    h.run("1+2<Left><Down><Down><Down>");
    EXPECT_EQ(h.st.cells.topCell, 4);
    EXPECT_EQ(h.line(3), "  m4:");
    EXPECT_EQ(h.workingText(), "1+2");
    EXPECT_EQ(h.cursorColumn(), 3);
    // A help page covers the screen: the scrolling keys do nothing then.
    testing_support::coverWithHelp(h.st, true);
    h.run("<Up><F3><M-F3>");
    EXPECT_EQ(h.st.cells.topCell, 4);
}

} // namespace
