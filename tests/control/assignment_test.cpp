// The assignment m12:=... as the user meets it on the headless console: the result goes
// into its cell or column and shows on the memory screen, a cell without room or with the
// prohibition sign refuses it, and a target waits through a corrected error but not
// through a cleared line.
#include "cells/memory_screen.h"
#include "eval/eval_support.h"
#include "eval/message_texts.h"
#include "screen/screen.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::Harness;
namespace msg = eval_test::msg;

namespace {

const char* INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";

// Started, with cells set and shown.
void startWith(Harness& h, std::initializer_list<std::pair<int, std::string>> cells) {
    h.start();
    for (const auto& [c, text] : cells)
        eval_test::setCell(h.st, c, text);
    cells::drawMemoryScreen(h.st);
}

struct WriteCase {
    std::string keys;
    std::string before; // cell 5 before the formula
    std::string after;  // cell 5 afterwards
};

TEST(Assignment, TheResultGoesIntoTheCellOrColumnFromItsFirstPosition) {
    const WriteCase cases[] = {
        {"m5 := 2+3<Enter>", "", " 5"},
        {"m5:=2+3<Enter>", "old text that is longer", " 5"},
        {"M[5]:=7<Enter>", "ab|c", " 7|c"}, // no column: up to the first pipe
        // A column closed by a pipe keeps its width; the last column runs to the row's end.
        {"m[5,1]:=7<Enter>", "a|bb|c", "a| 7|c"},
        {"m[5,0]:=1<Enter>", "abc|d", " 1 |d"},
        {"m[5,2]:=12<Enter>", "a|b|", "a|b| 12"},
        {"m[5,1]:=-1.5<Enter>", "x|long old column|y", "x|-1.500         |y"},
        // The target reads the cell before it is written.
        {"m5:=m5*2<Enter>", "21", " 42"},
        {"  {total} m[5,1]:=100+m[5,1]<Enter>", "x|5", "x| 105"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h;
        startWith(h, {{5, c.before}});
        h.run(c.keys);
        EXPECT_EQ(eval_test::cellText(h.st, 5), c.after);
        EXPECT_EQ(h.line(7), eval_test::trimRight("  m5: " + c.after)); // its row, redrawn
        EXPECT_FALSE(h.st.eval.assignmentPending);
        EXPECT_EQ(h.line(23), INPUT_HINT);
    }
}

TEST(Assignment, ResultAndFormulaShowAsForAnyFormula) {
    Harness h;
    startWith(h, {});
    h.run("m12 := 2+3<Enter>");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 5.00000000000000E+0000");
    EXPECT_EQ(h.line(22), "m12 := 2+3"); // as typed
    EXPECT_EQ(h.workingText(), " 5");
    EXPECT_EQ(h.line(14), " m12:  5");
}

TEST(Assignment, AResultLongerThanTheColumnIsRefusedUntilEsc) {
    Harness whole;
    startWith(whole, {{5, "ab|c"}});
    whole.run("m5:=100<Enter>"); // without a column: up to the first pipe
    EXPECT_EQ(whole.line(23), "error: the expression is too long for cell number    5, press ESC.");
    EXPECT_EQ(eval_test::cellText(whole.st, 5), "ab|c");

    Harness h;
    startWith(h, {{5, "a|b|c"}});
    h.run("m[5,1]:=10<Enter>");
    EXPECT_EQ(h.line(23), "error: the expression is too long for cell number    5, press ESC.");
    EXPECT_EQ(eval_test::cellText(h.st, 5), "a|b|c");
    EXPECT_EQ(h.line(7), "  m5: a|b|c");
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 1.00000000000000E+0001"); // the result stands
    h.run("x<Esc>");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(eval_test::cellText(h.st, 5), "a|b|c");
}

TEST(Assignment, AProtectedCellRefusesTheResult) {
    const char* keys[] = {"m12:=1<Enter>", "m12:=1<Enter><Esc>", "m12:=1<Enter><Esc>x<Esc>"};
    Harness h[3];
    for (int i = 0; i < 3; ++i) {
        startWith(h[i], {{12, "keep"}});
        h[i].st.cells.rows[12][0] = cells::SIGN_PROTECTED;
        cells::drawMemoryScreen(h[i].st);
        h[i].run(keys[i]);
        EXPECT_EQ(eval_test::cellText(h[i].st, 12), "keep");
        EXPECT_EQ(h[i].line(14), " m12! keep");
        EXPECT_FALSE(h[i].st.eval.assignmentPending);
    }
    EXPECT_EQ(h[0].line(23),
              "it is forbidden to copy to cell or to delete it: identifier  12 cell");
    EXPECT_EQ(eval_test::line24Message(h[0]), "has prohibition sign !, press ESC.");
    EXPECT_EQ(h[1].line(23), "after pressing ESC displace cell number  12 to the top of screen");
    EXPECT_EQ(eval_test::line24Message(h[1]),
              "(F3 or scrolling), and delete prohibition sign ! , using Ctrl+F8. Now press ESC");
    EXPECT_EQ(h[2].line(23), INPUT_HINT);
    EXPECT_EQ(h[2].fullLine(21).substr(0, 23), " 1.00000000000000E+0000");
}

// The target is a comment after the first ENTER; the corrected formula still writes it.
TEST(Assignment, TheTargetWaitsThroughACorrectedError) {
    Harness h;
    startWith(h, {});
    h.run("m12:=5/0<Enter>");
    EXPECT_EQ(h.line(23), msg::DENOMINATOR);
    EXPECT_EQ(h.workingText(), "{m12:=}5/0");
    EXPECT_EQ(h.cursorColumn(), 10);
    EXPECT_TRUE(h.st.eval.assignmentPending);
    h.run("<Del>2<Enter>");
    EXPECT_EQ(h.line(22), "{m12:=}5/2");
    EXPECT_EQ(eval_test::cellText(h.st, 12), " 2.500");
    EXPECT_EQ(h.line(14), " m12:  2.500");
    // Written once: the next result goes nowhere.
    h.run("<Esc>7<Enter>");
    EXPECT_EQ(eval_test::cellText(h.st, 12), " 2.500");
}

TEST(Assignment, ClearingTheLineGivesUpTheTarget) {
    Harness h;
    startWith(h, {});
    // The first ESC takes the error message away, the second clears the line.
    h.run("m12:=5/0<Enter><Esc><Esc>7<Enter>");
    EXPECT_EQ(h.workingText(), " 7");
    EXPECT_EQ(eval_test::cellText(h.st, 12), "");
    EXPECT_EQ(h.line(14), " m12:");
}

TEST(Assignment, AcknowledgingACommandErrorGivesUpTheTarget) {
    Harness h;
    startWith(h, {});
    h.run("m12:=5/0<Enter>");
    ASSERT_TRUE(h.st.eval.assignmentPending);
    // A command error left for the next turn, as a cell command leaves one.
    screen::showCommandErrorLater(h.st, "error: a command error, press ESC.", "");
    h.run("<Esc><Del>2<Enter>");
    EXPECT_FALSE(h.st.eval.assignmentPending);
    EXPECT_EQ(h.line(22), "{m12:=}5/2");
    EXPECT_EQ(eval_test::cellText(h.st, 12), "");
}

// auth(42) empties the line for its message: the target goes with it.
TEST(Assignment, TheAboutMessageGivesUpTheTarget) {
    Harness h;
    startWith(h, {});
    h.run("m12:=auth(42)<Enter>x7<Enter>");
    EXPECT_EQ(h.workingText(), " 7");
    EXPECT_EQ(eval_test::cellText(h.st, 12), "");
}

} // namespace

// A formula among others in the line, evaluated apart from them, reads and writes cells as
// it would alone; the others keep their places.
TEST(Assignment, AFormulaAmongOthersWritesItsTarget) {
    Harness h;
    startWith(h, {{1, "4"}});
    h.run("1+1<PgDn><PgDn>m5:=m1+1<Enter>");
    EXPECT_EQ(eval_test::cellText(h.st, 5), " 5");
    EXPECT_EQ(h.line(22), "   m5:=m1+1"); // typed in the column the cursor kept
    EXPECT_EQ(h.workingText().substr(0, 3), "1+1");
    EXPECT_EQ(h.workingText().substr(146, 2), " 5");
}
