// Alt+F4: its three-line question, a typed new beginning (the group moves up or down, the
// cells it moves onto checked first), the Up and Down steps that go on until ESC, and the
// refusals that wait for ESC at the next turn with nothing moved.
#include "cells/commands/commands_support.h"

#include <gtest/gtest.h>

using commands_testing::answerLine;
using commands_testing::cellText;
using commands_testing::DONE;
using commands_testing::Harness;
using commands_testing::INPUT_HINT;
using commands_testing::redraw;
using commands_testing::setCell;

namespace {

const std::string TOP =
    "to cancel shift -ESC; to shift down from the upper cell, - \"arrow up\"; to shift";
const std::string MIDDLE =
    "low-placed cells to empty upper cell - \"arrow down\"; to transfer up or down";
const std::string PAST_500 =
    "error: after such shift the number of last cell would exceed  500. Press ESC";

std::string notFree(const char* cell) {
    return std::string("one cannot shift: cell number") + cell +
           " is not empty or there is sign (!). Press ESC";
}

// Cells first.. hold "c<n>" (their own numbers), from `first` to `last`.
void fill(Harness& h, int first, int last) {
    for (int c = first; c <= last; ++c)
        setCell(h, c, "c" + std::to_string(c));
}

TEST(AltF4, AsksOnThreeLinesWithTheGroupDownToTheLastFilledCell) {
    struct Case {
        int lastFilled; // 0: none
        const char* line24;
    };
    for (Case c : {Case{14, "group of cells (1-st is  10) type their number (1-  5) and ENTER: "},
                   // Nothing filled below the first cell shown: the group is K.
                   Case{0, "group of cells (1-st is  10) type their number (1-491) and ENTER: "},
                   Case{5, "group of cells (1-st is  10) type their number (1-491) and ENTER: "}}) {
        Harness h;
        h.start();
        if (c.lastFilled) fill(h, c.lastFilled, c.lastFilled);
        h.run("<F3>10<Enter><M-F4>");
        EXPECT_EQ(h.line(22), TOP) << c.lastFilled;
        EXPECT_EQ(h.line(23), MIDDLE) << c.lastFilled;
        EXPECT_EQ(h.line(24), answerLine(c.line24)) << c.lastFilled;
    }
    // ESC gives it up: the three lines go, nothing moves.
    Harness h;
    h.start();
    fill(h, 1, 3);
    h.run("<M-F4><Esc>");
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(cellText(h, 1), "c1");
}

TEST(AltF4, ATypedNewBeginningMovesTheGroup) {
    struct Case {
        const char* keys; // after scrolling to cell 10
        std::vector<std::pair<int, std::string>> cells;
    };
    // Cells 10..12 hold c10..c12.
    for (const Case& c : {
             // Overlapping, down: 13 and 14 must be free; 10 and 11 are emptied.
             Case{"3<Enter>12<Enter>", {{10, ""}, {11, ""}, {12, "c10"}, {13, "c11"}, {14, "c12"}}},
             // Far down.
             Case{"2<Enter>40<Enter>", {{10, ""}, {11, ""}, {12, "c12"}, {40, "c10"}, {41, "c11"}}},
             // Up, overlapping and apart.
             Case{"3<Enter>8<Enter>", {{8, "c10"}, {9, "c11"}, {10, "c12"}, {11, ""}, {12, ""}}},
             Case{"2<Enter>1<Enter>", {{1, "c10"}, {2, "c11"}, {10, ""}, {11, ""}, {12, "c12"}}},
         }) {
        Harness h;
        h.start();
        fill(h, 10, 12);
        h.run(std::string("<F3>10<Enter><M-F4>") + c.keys);
        for (const auto& [cell, text] : c.cells)
            EXPECT_EQ(cellText(h, cell), text) << c.keys << " cell " << cell;
        EXPECT_EQ(h.line(22), "") << c.keys;
        EXPECT_EQ(h.line(23), DONE) << c.keys;
        EXPECT_EQ(h.st.cells.rows[10][0], ':') << c.keys;
    }
}

TEST(AltF4, TheScreenShowsTheMovedRowsAndTheSecondQuestion) {
    Harness h;
    h.start();
    fill(h, 1, 2);
    redraw(h);
    Harness asked;
    asked.start();
    asked.run("<M-F4>2<Enter>");
    EXPECT_EQ(asked.line(22), "");
    EXPECT_EQ(asked.line(24),
              answerLine("type number for new beginning of group of   2 cells and - ENTER: "));
    h.run("<M-F4>2<Enter>4<Enter>");
    EXPECT_EQ(h.line(3), "  m1:");
    EXPECT_EQ(h.line(4), "  m2:");
    EXPECT_EQ(h.line(6), "  m4: c1");
    EXPECT_EQ(h.line(7), "  m5: c2");
}

TEST(AltF4, ANewBeginningAtTheFirstCellShownChangesNothing) {
    // A shift of 0 would copy each cell onto itself and then clear it.
    Harness h;
    h.start();
    fill(h, 5, 7);
    setCell(h, 6, "kept", ' ', '!');
    h.run("<F3>5<Enter><M-F4>3<Enter>5<Enter>");
    EXPECT_EQ(cellText(h, 5), "c5");
    EXPECT_EQ(cellText(h, 6), "kept");
    EXPECT_EQ(h.st.cells.rows[6][0], '!');
    EXPECT_EQ(cellText(h, 7), "c7");
    EXPECT_FALSE(h.st.cells.dirty);
    EXPECT_EQ(h.line(23), DONE);
}

TEST(AltF4, AProtectedCellInsideTheGroupMovesWithItsSign) {
    Harness h;
    h.start();
    fill(h, 1, 3);
    setCell(h, 2, "sealed", ' ', '!');
    h.run("<M-F4>3<Enter>5<Enter>");
    EXPECT_EQ(cellText(h, 6), "sealed");
    EXPECT_EQ(h.st.cells.rows[6][0], '!');
    EXPECT_EQ(h.st.cells.rows[2][0], ':');
    EXPECT_EQ(cellText(h, 2), "");
}

TEST(AltF4, RefusalsWaitForEscAtTheNextTurnAndMoveNothing) {
    struct Case {
        const char* keys;
        std::string message;
    };
    for (const Case& c : {
             // Cells 490..492 down by 10 would end past cell 500.
             Case{"<F3>490<Enter><M-F4>3<Enter>499<Enter>", PAST_500},
             // Up with the last filled cell 500.
             Case{"<F3>498<Enter><M-F4><Up>", PAST_500},
             // The cells moved onto hold text or the sign.
             Case{"<F3>490<Enter><M-F4>3<Enter>492<Enter>", notFree(" 494")},
             Case{"<F3>490<Enter><M-F4>2<Enter>488<Enter>", notFree(" 488")},
         }) {
        Harness h;
        h.start();
        fill(h, 490, 492);
        setCell(h, 494, "x");
        setCell(h, 488, "", ' ', '!');
        setCell(h, 500, "last");
        h.run(c.keys);
        EXPECT_EQ(h.line(23), c.message) << c.keys;
        EXPECT_EQ(h.line(24), answerLine("")) << c.keys;
        EXPECT_TRUE(h.st.screen.turn.shiftError) << c.keys;
        EXPECT_EQ(cellText(h, 490), "c490") << c.keys;
        EXPECT_EQ(cellText(h, 492), "c492") << c.keys;
        EXPECT_EQ(cellText(h, 500), "last") << c.keys;
        // Other keys are ignored; ESC brings the input hint back.
        h.run("7<Enter><Esc>");
        EXPECT_FALSE(h.st.screen.turn.shiftError) << c.keys;
        EXPECT_EQ(h.line(23).substr(0, 10), std::string(c.keys).find("<Up>") == std::string::npos
                                                ? INPUT_HINT.substr(0, 10)
                                                : MIDDLE.substr(0, 10))
            << c.keys;
        EXPECT_EQ(h.workingText(), "") << c.keys;
    }
}

TEST(AltF4, UpStepsGoOnUntilEsc) {
    Harness h;
    h.start();
    fill(h, 1, 3);
    h.run("<M-F4><Up>");
    EXPECT_EQ(cellText(h, 1), "");
    EXPECT_EQ(cellText(h, 4), "c3");
    // The question is asked again at once, with the group one larger.
    EXPECT_EQ(h.line(22), TOP);
    EXPECT_EQ(h.line(24),
              answerLine("group of cells (1-st is   1) type their number (1-  4) and ENTER: "));
    Harness g;
    g.start();
    fill(g, 1, 3);
    g.run("<M-F4><Up><Up><Esc>7");
    EXPECT_EQ(cellText(g, 2), "");
    EXPECT_EQ(cellText(g, 3), "c1");
    EXPECT_EQ(cellText(g, 5), "c3");
    EXPECT_EQ(g.line(22), "");
    EXPECT_EQ(g.line(23), INPUT_HINT);
    EXPECT_EQ(g.st.prompt.arrowStep, 0);
    // Typing goes to the working line again.
    EXPECT_EQ(g.workingText(), "7");
}

TEST(AltF4, DownClosesTheGroupUpToTheEmptyCellAboveIt) {
    struct Case {
        const char* keys;
        const char* cells; // cells 1..6, "." for an empty one
    };
    for (Case c : {// Cells 4..6 move to 3..5; 6 is emptied.
                   Case{"<M-F4><Down><Esc>", "..456."}, Case{"<M-F4><Down><Down><Esc>", ".456.."},
                   Case{"<M-F4><Down><Down><Down><Esc>", "456..."},
                   // The first cell shown has text: nothing moves.
                   Case{"<M-F4><Down><Down><Down><Down><Esc>", "456..."}}) {
        Harness h;
        h.start();
        setCell(h, 4, "4");
        setCell(h, 5, "5");
        setCell(h, 6, "6");
        h.run(c.keys);
        std::string shown;
        for (int cell = 1; cell <= 6; ++cell)
            shown += cellText(h, cell).empty() ? "." : cellText(h, cell);
        EXPECT_EQ(shown, c.cells) << c.keys;
    }
    // A protected empty cell above the first with text refuses the step.
    Harness h;
    h.start();
    setCell(h, 4, "4");
    setCell(h, 3, "", ' ', '!');
    h.run("<M-F4><Down>");
    EXPECT_EQ(h.line(23), notFree("   3"));
    EXPECT_EQ(cellText(h, 4), "4");
}

} // namespace
