// The program as a user meets it: start-up screen, formulas typed and evaluated, errors,
// and leaving, all on the headless console.
#include "cells/memory_screen.h"
#include "eval/message_texts.h"
#include "support/harness.h"
#include "support/screen_texts.h"

#include <gtest/gtest.h>

using testing_support::Harness;
namespace msg = eval_test::msg;

namespace {

// Nothing is typed here, so start() alone has to draw each row checked below. line() gives a row
// without its trailing blanks, which is why "  m1:" matches a whole row; fullLine() keeps them, so
// columns can be cut out by position.
TEST(StartUp, DrawsTheWholeScreenOfAnEmptyStore) {
    Harness h;
    h.start();
    EXPECT_EQ(h.line(1),
              "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit");
    EXPECT_EQ(h.fullLine(2).substr(0, 77),
              "--------------------------------------------- file number - 1 (qrb001.txt)   ");
    EXPECT_EQ(h.line(3), "  m1:");
    EXPECT_EQ(h.line(12), " m10:");
    EXPECT_EQ(h.line(17), " m15:");
    EXPECT_EQ(h.line(18),
              "-----|0--------|10-------|20-------|30-------|40-------|50-------|60-------|70-");
    EXPECT_EQ(h.line(20), std::string(79, '-'));
    // The offsets count from 0 while cursorColumn() counts from 1: offset 26 is screen column 27.
    EXPECT_EQ(h.fullLine(21).substr(26, 12), "Alt+R:[rad.]");
    EXPECT_EQ(h.fullLine(21).substr(39, 12), "Alt+N:[save]");
    EXPECT_EQ(h.fullLine(21).substr(52, 13), "Alt+D:[decim]");
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
    EXPECT_EQ(h.fullLine(24).substr(26, 20), std::string(20, '-'));
    EXPECT_EQ(h.fullLine(24)[77], ']');
    // The working line shows 73 columns of text, and the bracket in column 74 closes it. Later
    // tests cut 74 characters to check both at once.
    EXPECT_EQ(h.fullLine(25).substr(0, 74), std::string(73, ' ') + "]");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 1);
}

TEST(Formula, TypedFormulaGivesItsResultOnLines21To25) {
    Harness h;
    h.start();
    h.run("2*(3+4)-sin(0)<Enter>");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 1.40000000000000E+0001");
    EXPECT_EQ(h.line(22), "2*(3+4)-sin(0)");
    EXPECT_EQ(h.workingText(), " 14");
    EXPECT_EQ(h.fullLine(25).substr(0, 4), " 14 ");
    EXPECT_EQ(h.fullLine(25)[73], ']');
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
}

TEST(Formula, WithAFullMemoryScreenLines21And22AreOverwritten) {
    Harness h;
    h.start();
    // With the default option the first result, " 2", stays in the working line, so ESC empties it
    // before 2/3 is typed.
    h.run("1+1<Enter><Esc>2/3<Enter>");
    EXPECT_EQ(h.line(19), "m501: 2/3"); // the aux row, holding the formula, stays where it is
    EXPECT_EQ(h.line(20), std::string(79, '-'));
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 6.66666666666667E-0001");
    EXPECT_EQ(h.line(22), "2/3");
    // The short form groups the decimals in threes and here ends in a blank, which workingText()
    // keeps.
    EXPECT_EQ(h.workingText(), " 0.666 666 666 666 667 ");
}

TEST(Formula, BelowAShortMemoryScreenEachResultPushesThePreviousOneUp) {
    Harness h;
    h.start();
    h.st.cells.topCell = 494; // cells 494..500: the screen ends on line 11
    h.st.cells.screenCells[1] = 494;
    cells::rebuildScreenCells(h.st);
    cells::drawMemoryScreen(h.st);
    h.run("1+1<Enter><Esc>2/3<Enter>");
    // The first result and its formula have moved up two lines, from 21 and 22 to 19 and 20. Under
    // a full memory screen those two lines hold the aux row and the dashes, so there is no room
    // for this.
    EXPECT_EQ(h.fullLine(19).substr(0, 23), " 2.00000000000000E+0000");
    EXPECT_EQ(h.line(20), "1+1");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 6.66666666666667E-0001");
    EXPECT_EQ(h.line(22), "2/3");
}

TEST(Formula, ClearingOptionEmptiesTheLineBeforeTheNextKey) {
    Harness h;
    h.start();
    h.st.options.afterResult = options::AfterResult::Clear;
    h.run("7*6<Enter>");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 4.20000000000000E+0001");
    EXPECT_EQ(h.workingText(), "");
    EXPECT_EQ(h.fullLine(25).substr(0, 74), std::string(73, ' ') + "]");
    h.run("1+1<Enter>");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 2.00000000000000E+0000");
    EXPECT_EQ(h.line(22), "1+1");
}

TEST(Formula, ErrorPutsTheCursorOnTheFaultAndEscClearsOnlyTheMessage) {
    Harness h;
    h.start();
    h.run("5/0<Enter>");
    EXPECT_EQ(h.line(23), msg::DENOMINATOR);
    // Column 3 is the 0 of 5/0, the divisor itself and not the sign before it.
    EXPECT_EQ(h.cursorColumn(), 3);
    EXPECT_EQ(h.workingText(), "5/0");
    EXPECT_FALSE(h.con.tones().empty());
    h.run("<Esc>");
    EXPECT_EQ(h.workingText(), "5/0");
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
    h.run("<Esc>");
    EXPECT_EQ(h.workingText(), "");
}

TEST(Formula, KeysThatReturnAfterAnErrorEvaluateNothing) {
    for (options::AfterResult clearing :
         {options::AfterResult::Keep, options::AfterResult::Clear}) {
        // F1, Shift+F2, F3, F4, F5, F7, F8 and F9 ask their question first: ESC gives it up.
        for (const char* key : {"<BTab>", "<Esc>", "<F1><Esc>", "<S-F2><Esc>", "<F3><Esc>", "<Up>",
                                "<C-c>", "<F4><Esc>", "<F5><Esc>", "<F7><Esc>", "<F8><Esc>",
                                "<F9><Esc>"}) {
            // A result first, then a formula with an error that is being corrected.
            std::string keys =
                std::string(clearing == options::AfterResult::Clear ? "1+1<Enter>"
                                                                    : "1+1<Enter><Esc>") +
                "2+<Enter><End>3" + key;
            Harness h;
            h.start();
            h.st.options.afterResult = clearing;
            h.run(keys);
            EXPECT_EQ(h.fullLine(21).substr(0, 23), " 2.00000000000000E+0000") << keys;
            EXPECT_EQ(h.line(22), "1+1") << keys;
            EXPECT_EQ(h.workingText(), "2+3") << keys;
            // The corrected formula is still there when ENTER comes.
            Harness then;
            // The whole sequence is replayed on a fresh harness with ENTER added, so that ENTER
            // directly follows the key under test; 2+3 must then give 5.
            then.start();
            then.st.options.afterResult = clearing;
            then.run(keys + "<Enter>");
            EXPECT_EQ(then.fullLine(21).substr(0, 23), " 5.00000000000000E+0000") << keys;
            EXPECT_EQ(then.line(22), "2+3") << keys;
        }
    }
}

TEST(Formula, ShiftTabAtAnErrorLeavesTheCursorInColumn1) {
    Harness h;
    h.start();
    h.run("2+<Enter><End>3<BTab>1");
    EXPECT_EQ(h.workingText(), "12+3");
    EXPECT_EQ(h.cursorColumn(), 2);
    EXPECT_EQ(h.line(23), msg::SIGN_END);
}

TEST(Formula, AfterARedrawUnderTheMessageEscStillClearsOnlyTheMessage) {
    Harness h;
    h.start();
    h.run("2+<Enter><End>3<BTab>");
    EXPECT_EQ(h.line(23), msg::SIGN_END);
    EXPECT_EQ(h.cursorColumn(), 1);
    h.run("<Esc>");
    EXPECT_EQ(h.workingText(), "2+3");
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
    EXPECT_EQ(h.line(24), testing_support::answerLine(testing_support::INPUT_RULE));
    h.run("<Esc>");
    EXPECT_EQ(h.workingText(), "");
    // Corrected instead, the formula is calculated.
    Harness g;
    // A new harness is needed because the second ESC above has already emptied the line.
    g.start();
    g.run("2+<Enter><End>3<BTab><Enter>");
    EXPECT_EQ(g.fullLine(21).substr(0, 23), " 5.00000000000000E+0000");
}

TEST(Formula, EscAtTheNegativeBaseMessageClearsTheFormula) {
    const std::string hint =
        "type calculated formula and press ENTER key (see also Help in the upper line).";
    struct Case {
        const char* formula;
        std::string line23;
        std::string line24;
        const char* kept; // after ESC
    };
    // A negative base is refused even with a whole exponent, as in (1-3)^2. For this message a
    // single ESC removes both message and formula, so nothing is kept.
    for (Case c : {Case{"-2^0.5", msg::NEGATIVE_1, msg::NEGATIVE_2, ""},
                   Case{"(1-3)^2", msg::NEGATIVE_1, msg::NEGATIVE_2, ""},
                   // Other messages: the first ESC clears only the message.
                   Case{"5/0", msg::DENOMINATOR, "", "5/0"}, Case{"2+", msg::SIGN_END, "", "2+"}}) {
        Harness h;
        h.start();
        h.run(std::string(c.formula) + "<Enter>");
        EXPECT_EQ(h.line(23), c.line23) << c.formula;
        // Only as many characters as expected are compared, so the cases with an empty line24
        // check nothing there.
        EXPECT_EQ(h.line(24).substr(0, std::string(c.line24).size()), c.line24) << c.formula;
        h.run("<Esc>");
        EXPECT_EQ(h.workingText(), c.kept) << c.formula;
        EXPECT_EQ(h.line(23), hint) << c.formula;
        // The kept text is padded to the 73 visible columns before the bracket is added: "5/0" is
        // followed by 70 blanks.
        EXPECT_EQ(h.fullLine(25).substr(0, 74),
                  (std::string(c.kept) + std::string(73, ' ')).substr(0, 73) + "]")
            << c.formula;
    }
}

TEST(Formula, EscAtTheNegativeBaseMessageAsksFirstForALongFormula) {
    // The answer is read by the question: SPACEBAR is not typed, it keeps the formula.
    struct Case {
        const char* answer;
        std::string kept;
    };
    for (const Case& c : {Case{"<Space>", std::string(80, ' ') + "-2^0.5"}, Case{"<Enter>", ""}}) {
        Harness h;
        h.start();
        // 80 blanks and 6 characters make 86, more than the 73 columns shown at once. ESC then
        // asks before clearing, and the next key is taken as the answer: ENTER clears the formula,
        // SPACEBAR keeps it unchanged.
        h.run(std::string(80, ' ') + "-2^0.5<Enter><Esc>" + c.answer);
        EXPECT_EQ(h.workingText(), c.kept) << c.answer;
        EXPECT_EQ(h.line(1),
                  "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit")
            << c.answer;
    }
}

TEST(Leaving, AltXEndsTheMainLoop) {
    Harness h;
    h.start();
    // run() returns true here because the loop has ended; the unevaluated 12 in the working line
    // does not hold it up.
    EXPECT_TRUE(h.run("12<M-x>"));
}

} // namespace
