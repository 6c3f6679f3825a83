// Cell references and the assignment: every message of a label with the position it
// names, the text the replacement leaves in the working line, the values that come of
// it, the columns of a cell, and the limits of replacements and of the line.
#include "eval/evaluator.h"
#include "eval_support.h"
#include "message_texts.h"
#include "screen/fault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eval_test::Evaluator;
using eval_test::Outcome;
namespace msg = eval_test::msg;

struct Cell {
    int number;
    std::string text;
};

// While a cycle runs, i is the cell of the current step.
enum class Cycle {
    None,
    AtCell7,         // step 2 writes into cell 7
    BeforeFirstStep, // step 0: the list has no entry for it
    AssignmentOnly,  // at cell 7, and only the formula's own := writes
};

void setUp(ProgramState& st, const std::vector<Cell>& cells, Cycle cycle) {
    for (const Cell& c : cells)
        eval_test::setCell(st, c.number, c.text);
    if (cycle == Cycle::None) return;
    st.cycles.cycleMode = cycles::CycleMode::Running;
    st.cycles.stepCount = cycle == Cycle::BeforeFirstStep ? 0 : 2;
    st.cycles.cycleCells[2] = 7;
    st.cycles.assignmentOnly = cycle == Cycle::AssignmentOnly;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string cellRange(const char* value) { return msg::cellRange(value); }
std::string columnRange(const char* value) { return msg::columnRange(value, 24); }
std::string pipes(const char* column, const char* cell) { return msg::pipes(column, cell); }
std::string shiftRange(const char* cell) {
    return std::string("error: taking into account term of summation cell number (") + cell +
           ") вышел";
}

struct MessageCase {
    std::string formula;
    std::vector<Cell> cells;
    std::string line23;
    std::string line24;
    int position;
    Cycle cycle = Cycle::None;
};

TEST(CellReferenceMessages, EachMessageNamesItsPositionAndShowsItsPage) {
    const std::vector<Cell> table = {{5, "1|2"}, {1, "3"}};
    // The 610th label of a cell that names itself: each replacement adds 5 characters.
    const int cyclesAt = 1 + 5 * 609;
    const MessageCase cases[] = {
        // Cell numbers out of range, with the first digit named.
        {"m0", {}, cellRange("    0"), msg::RANGE_2, 2},
        {"m012", {}, cellRange("    0"), msg::RANGE_2, 2},
        {"m501", {}, cellRange("  501"), msg::RANGE_2, 2},
        {"2+M1234", {}, cellRange(" 1234"), msg::RANGE_2, 4},
        {"2+m1{c}2{d}3{e}4", {}, cellRange(" 1234"), msg::RANGE_2, 4}, // comments between digits
        {"m[0]", {}, cellRange("    0"), msg::RANGE_2, 3},
        {"m[ 501 ]", {}, cellRange("  501"), msg::RANGE_2, 4},
        {"m[12,25]", {}, columnRange("   25"), msg::RANGE_2, 6},
        {"m[1,1234]", {}, columnRange(" 1234"), msg::RANGE_2, 5},
        // What may follow an m, a "[", a number and a label.
        {"m", {}, msg::NO_CELL_1, msg::NO_CELL_2, 2},
        {"2*m x", {}, msg::NO_CELL_1, msg::NO_CELL_2, 5},
        {"m 12", {}, msg::NO_CELL_1, msg::NO_CELL_2, 3},
        {"m{c} 12", {}, msg::NO_CELL_1, msg::NO_CELL_2, 6}, // a blank after the comment
        {"m[i]", {}, msg::SQUARE_1, msg::SQUARE_2, 3},      // no cycle runs
        {"m[ x]", {}, msg::SQUARE_1, msg::SQUARE_2, 4},
        {"m[]", {}, msg::SQUARE_1, msg::SQUARE_2, 3},
        {"m[5,]", {}, msg::COMMA_1, msg::COMMA_2, 5},
        {"m[5, {c} x]", {}, msg::COMMA_1, msg::COMMA_2, 10},
        {"m[5", {}, msg::CLOSING_SQUARE_1, msg::CLOSING_SQUARE_2, 4},
        {"m[5,2", {}, msg::CLOSING_SQUARE_1, msg::CLOSING_SQUARE_2, 6},
        {"m[5 x]", {}, msg::CLOSING_SQUARE_1, msg::CLOSING_SQUARE_2, 5},
        {"m1x", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 3},
        {"m1 2", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 4},
        {"m1{c} 2", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 7}, // digits apart from a blank
        {"m1(2)", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 3},
        {"m[1]2", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 5},
        {"m[1] x", {}, msg::FOLLOWER_1, msg::FOLLOWER_2, 6},
        // Columns a cell does not have: the position after the column number.
        {"m[5,2]", table, pipes("  2", "  5"), msg::PIPES_2, 6},
        {"1+m[5 , 2 {c}]", table, pipes("  2", "  5"), msg::PIPES_2, 10},
        {"m[5,2]:=1", table, pipes("  2", "  5"), msg::PIPES_2, 6}, // a target too
        // The assignment's colon.
        {"m12: =2", {}, msg::COLON_1, msg::COLON_2, 5},
        {"m12:x", {}, msg::COLON_1, msg::COLON_2, 5},
        {"m12:{c} =2", {}, msg::COLON_1, msg::COLON_2, 9},
        {"m12:", {}, msg::COLON_1, msg::COLON_2, 5},
        // := after a label that does not start the formula is no assignment.
        {"2+m1:=5", table, msg::IMPROPER, "", 30},
        {"m1 m1:=5", table, msg::IMPROPER, "", 29},
        // An empty cell inserts empty brackets.
        {"m7", {}, msg::EMPTY_PAIR, "", 5},
        {"1+m[5,1]*m7", {{5, "1|"}}, msg::EMPTY_PAIR, "", 11},
        // Labels that lead back to themselves.
        {"m1", {{1, "m1"}}, msg::CYCLES_1, msg::cycles2(609), cyclesAt},
        {"m1", {{1, "m2"}, {2, "{back} m1"}}, msg::CYCLES_1, msg::cycles2(609), 5174},
        // The cycle variable.
        {"m[i+x]", {}, msg::SHIFT_SIGN_1, msg::SHIFT_SIGN_2, 5, Cycle::AtCell7},
        {"m[i -]", {}, msg::SHIFT_SIGN_1, msg::SHIFT_SIGN_2, 6, Cycle::AtCell7},
        {"m[x]", {}, msg::SHIFT_SIGN_2, msg::SQUARE_IN_CYCLE_2, 3, Cycle::AtCell7},
        {"m[i-7]", {}, shiftRange("    0"), msg::SHIFT_RANGE_2, 6, Cycle::AtCell7},
        {"m[I + 494 ]", {}, shiftRange("  501"), msg::SHIFT_RANGE_2, 11, Cycle::AtCell7},
        {"m[i+1234]", {}, shiftRange(" 1241"), msg::SHIFT_RANGE_2, 9, Cycle::AtCell7},
        {"m[i]", {}, shiftRange("  999"), msg::SHIFT_RANGE_2, 4, Cycle::BeforeFirstStep},
        {"2+3", {}, msg::NO_ASSIGNMENT_1, msg::NO_ASSIGNMENT_2, 4, Cycle::AssignmentOnly},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.formula);
        Evaluator ev;
        setUp(ev.st, c.cells, c.cycle);
        Outcome o = ev.evaluate(c.formula);
        EXPECT_EQ(o.kind, control::Evaluation::Error);
        EXPECT_EQ(o.line23, c.line23);
        EXPECT_EQ(o.line24, c.line24);
        EXPECT_EQ(o.errorPosition, c.position);
        int windowStart = (c.position - 1) / 73 * 73;
        EXPECT_EQ(o.windowStart, windowStart);
        EXPECT_EQ(o.cursorLine, 25);
        EXPECT_EQ(o.cursorColumn, c.position - windowStart);
        EXPECT_EQ(o.row25, eval_test::trimRight(o.text.substr(windowStart, 73)));
        EXPECT_GE(o.tones, 1u);
        EXPECT_EQ(ev.st.eval.substitutionCount, 0u); // set back however the phase ended
    }
}

// The line keeps the replacements made up to an error, so the user reads which cell gave
// what: here the cell's text has an unclosed comment.
TEST(CellReferenceMessages, AnErrorInACellsTextIsShownWhereTheTextWasInserted) {
    Evaluator ev;
    eval_test::setCell(ev.st, 3, "2*{rate");
    Outcome o = ev.evaluate("1+m3");
    EXPECT_EQ(o.line23, msg::NO_BRACE);
    EXPECT_EQ(o.text, "1+{m3}(2*{rate)");
    EXPECT_EQ(o.errorPosition, 10);
}

struct TextCase {
    std::string formula;
    std::vector<Cell> cells;
    std::string text; // the working line after the replacement
};

// The replacement phase turns c.formula into c.text, with no report.
void expectReplacement(const TextCase& c) {
    Evaluator ev;
    setUp(ev.st, c.cells, Cycle::None);
    control::loadFormula(ev.st, c.formula);
    eval::substituteCellReferences(ev.st);
    EXPECT_FALSE(ev.st.screen.turn.errorFlag) << ev.line(23);
    EXPECT_EQ(ev.workingText(), c.text);
    EXPECT_EQ(ev.st.line.endPosition, static_cast<int>(c.text.size()) + 1);
    EXPECT_EQ(ev.st.eval.substitutionCount, 0u);
}

TEST(CellReferences, EachLabelIsKeptAsACommentBeforeItsText) {
    const std::vector<Cell> digits = {{1, "3"}, {2, "4"}, {3, "5"}, {5, "1|2|3"}, {12, "9"}};
    const TextCase cases[] = {
        {"m1+m2", digits, "{m1}(3)+{m2}(4)"},
        {"M1*(m2)", digits, "{M1}(3)*({m2}(4))"},
        {"m12 + 1", digits, "{m12 }(9)+ 1"}, // the blanks after the number belong to it
        // Labels side by side make one group: their texts join into one number.
        {"m1 m2", digits, "{m1 }(3{m2}4)"},
        {"m1m2", digits, "{m1}(3{m2}4)"},
        {"m1 m2 m3-1", digits, "{m1 }(3{m2 }4{m3}5)-1"},
        {"m1 {c} m[2]", digits, "{m1 {c} }(3{m[2]}4)"},
        // Brackets, columns and comments inside a label.
        {"m[5,2]", digits, "{m[5,2]}(3)"},
        {"m[5,0]*m[5 , 1]", digits, "{m[5,0]}(1)*{m[5 , 1]}(2)"},
        {"M[ 5 {c} ]", digits, "{M[ 5 {c} ]}(1|2|3)"},
        {"m{c}1{d}2", digits, "{m{c}1{d}2}(9)"},
        {"m[{c}1{d}2]", digits, "{m[{c}1{d}2]}(9)"},
        {"m[5,3]", {{5, "1|2|3|"}}, "{m[5,3]}()"},
        // Chains: the inserted texts are scanned again.
        {"2*m1", {{1, "m2+1"}, {2, "m3"}, {3, "5"}}, "2*{m1}({m2}({m3}(5))+1)"},
        // Not labels: in comments, and the m of sum.
        {"{m1} 2", digits, "{m1} 2"},
        {"sum(2)+Sum(1)+SUM(3)", digits, "sum(2)+Sum(1)+SUM(3)"},
        {"m1+sum(2)", digits, "{m1}(3)+sum(2)"},
        // Assignments: the target and := become a comment.
        {"m12:=2+3", digits, "{m12:=}2+3"},
        {"{note}  M7 := 1", digits, "{note}  {M7 :=} 1"},
        {"m[5,1] := 2", digits, "{m[5,1] :=} 2"},
        {"m12:{c}=4", digits, "{m12:{c}=}4"},
        {"m1:=m1+m2", digits, "{m1:=}{m1}(3)+{m2}(4)"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.formula);
        expectReplacement(c);
    }
}

TEST(CellReferences, TheTargetOfAnAssignmentIsHandedToTheMainLoop) {
    struct Case {
        std::string formula;
        int cell;
        int column;
        int position;
    };
    const Case cases[] = {
        {"m12:=2+3", 12, 0, 1}, {"  {c} M7 := 1", 7, 0, 7}, {"m[5,1]:=2", 5, 1, 1},
        {"m[5,0]:=2", 5, 0, 1}, {"m[ 5 ]:=2", 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Evaluator ev;
        eval_test::setCell(ev.st, 5, "1|2|3");
        control::loadFormula(ev.st, c.formula);
        eval::substituteCellReferences(ev.st);
        ASSERT_TRUE(ev.st.eval.assignmentPending);
        EXPECT_EQ(ev.st.eval.assignmentCell, c.cell);
        EXPECT_EQ(ev.st.eval.assignmentColumn, c.column);
        EXPECT_EQ(ev.st.eval.assignmentPosition, c.position);
        eval::AssignmentTarget target = eval::takeAssignment(ev.st);
        EXPECT_EQ(target.cell, c.cell);
        EXPECT_EQ(target.column, c.column);
        EXPECT_FALSE(ev.st.eval.assignmentPending);
    }
    // The first label only, and only at the formula's start.
    for (const char* formula : {"2+m1:=5", "m1 m2:=5", "m1+m2"}) {
        Evaluator ev;
        eval_test::setCell(ev.st, 1, "(1)");
        eval_test::setCell(ev.st, 2, "(2)");
        control::loadFormula(ev.st, formula);
        eval::substituteCellReferences(ev.st);
        EXPECT_FALSE(ev.st.eval.assignmentPending) << formula;
    }
}

struct ValueCase {
    std::string formula;
    std::vector<Cell> cells;
    const char* value;
    Cycle cycle = Cycle::None;
};

TEST(CellReferences, FormulasCalculateWithTheirCellsTexts) {
    const ValueCase cases[] = {
        {"m1 m2", {{1, "1"}, {2, "2"}}, " 1.20000000000000E+0001"},
        {"m1*m2", {{1, "1.5"}, {2, "-2"}}, "-3.00000000000000E+0000"},
        {"m[5,2]*2", {{5, "1|2|3"}}, " 6.00000000000000E+0000"},
        {"m[5,1]+m[5,0]", {{5, "10 | 0.5 |note"}}, " 1.05000000000000E+0001"},
        {"2*m1", {{1, "m2+1"}, {2, "5"}}, " 1.20000000000000E+0001"},
        {"sqrt(m1)", {{1, "16"}}, " 4.00000000000000E+0000"},
        {"m1:=m1+1", {{1, "4"}}, " 5.00000000000000E+0000"},
        {"m[i]*m[i-1]+m[ I + 1 ,1]",
         {{6, "2"}, {7, "3"}, {8, "x|4"}},
         " 1.00000000000000E+0001",
         Cycle::AtCell7},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.formula);
        Evaluator ev;
        setUp(ev.st, c.cells, c.cycle);
        Outcome o = ev.evaluate(c.formula);
        ASSERT_EQ(o.kind, control::Evaluation::Complete) << o.line23;
        EXPECT_EQ(eval_test::exponential(o.value), c.value);
    }
}

struct SpanCase {
    std::string cell;
    int column;
    int first; // 0: the column does not exist
    int length;
};

TEST(CellReferences, ColumnsAreTheTextsBetweenPipes) {
    const std::string row72 = std::string(72, 'x');
    const SpanCase cases[] = {
        {"12|abc||x", 0, 1, 2},
        {"12|abc||x", 1, 4, 3},
        {"12|abc||x", 2, 8, 0},
        {"12|abc||x", 3, 9, 1},
        {"12|abc||x", 4, 0, 0},
        {"|a|b", 0, 1, 0},
        {"|a|b", 1, 2, 1},
        {"|a|b", 2, 4, 1},
        {"|a|b", 3, 0, 0},
        {"", 0, 1, 0},
        {"", 1, 0, 0},
        {row72 + "|", 0, 1, 72}, // closed by the pipe in position 73
        {row72 + "|", 1, 74, 0}, // begins after the row
        {row72 + "y", 0, 1, 73}, // runs to position 73
        {std::string(60, 'a') + "|" + std::string(12, 'b'), 1, 62, 12},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.cell + " column " + std::to_string(c.column));
        Evaluator ev;
        eval_test::setCell(ev.st, 9, c.cell);
        std::optional<eval::CellSpan> span = eval::columnSpan(ev.st, 9, c.column, 3);
        if (c.first == 0) {
            EXPECT_FALSE(span.has_value());
            EXPECT_TRUE(ev.st.screen.turn.errorFlag);
            EXPECT_EQ(ev.st.screen.turn.errorPosition, 3);
            std::string column = "  " + std::to_string(c.column);
            EXPECT_EQ(screen::firstText(ev.st.screen.fault), pipes(column.c_str(), "  9"));
            EXPECT_EQ(screen::secondText(ev.st.screen.fault), msg::PIPES_2);
            continue;
        }
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(span->first, c.first);
        EXPECT_EQ(span->length, c.length);
        EXPECT_FALSE(ev.st.screen.turn.errorFlag);
    }
}

// 609 replacements are made; the label after them is refused with their count. Labels
// side by side keep the text short: all of them make one number of 609 digits.
TEST(CellReferences, TheReplacementsOfOneEnterAreCounted) {
    Evaluator ok;
    eval_test::setCell(ok.st, 1, "1");
    Outcome done = ok.evaluate(repeat("m1", 609));
    ASSERT_EQ(done.kind, control::Evaluation::Complete) << done.line23;
    EXPECT_EQ(eval_test::exponential(done.value), " 1.11111111111111E+0608");
    EXPECT_EQ(ok.st.eval.substitutionCount, 0u);
    // The count starts again at every ENTER.
    EXPECT_EQ(ok.evaluate(repeat("m1", 609)).kind, control::Evaluation::Complete);

    Evaluator over;
    eval_test::setCell(over.st, 1, "1");
    Outcome o = over.evaluate(repeat("m1", 610));
    EXPECT_EQ(o.line23, msg::CYCLES_1);
    EXPECT_EQ(o.line24, msg::cycles2(609));
    EXPECT_EQ(o.errorPosition, 6 + 608 * 5 + 1); // after "{m1}(1" and 608 times "{m1}1"
    EXPECT_EQ(over.st.eval.substitutionCount, 0u);
}

// The text must stay below position 7301 with room for the braces and both brackets.
TEST(CellReferences, AnInsertionThatWouldOverfillTheLineIsRefused) {
    const std::string cell = std::string(73, '1');
    for (int length : {7222, 7223}) {
        SCOPED_TRACE(length);
        Evaluator ev;
        eval_test::setCell(ev.st, 1, cell);
        std::string formula = "m1+" + std::string(static_cast<std::size_t>(length - 4), ' ') + "1";
        Outcome o = ev.evaluate(formula);
        if (length == 7222) {
            EXPECT_EQ(o.kind, control::Evaluation::Complete) << o.line23;
            continue;
        }
        EXPECT_EQ(o.line23, msg::INSERT_1);
        EXPECT_EQ(o.line24, msg::INSERT_2);
        EXPECT_EQ(o.errorPosition, 1);
        EXPECT_EQ(o.text, formula); // nothing inserted
    }
    // A long cell that names itself twice doubles the text until it no longer fits, before
    // the count of replacements is reached.
    Evaluator doubling;
    eval_test::setCell(doubling.st, 1, "m1+m1+" + std::string(67, '1'));
    Outcome o = doubling.evaluate("m1");
    EXPECT_EQ(o.line23, msg::INSERT_1);
    EXPECT_EQ(o.line24, msg::INSERT_2);
    EXPECT_LE(static_cast<int>(o.text.size()), 7300);
}

// With no room for the two braces the target and := are blanked instead.
TEST(CellReferences, ATargetInAFullLineBecomesBlanks) {
    Evaluator ev;
    std::string formula = "m1:=1" + std::string(7291, ' ') + "+1"; // 7298 characters
    control::loadFormula(ev.st, formula);
    eval::substituteCellReferences(ev.st);
    EXPECT_TRUE(ev.st.eval.assignmentPending);
    EXPECT_EQ(ev.workingText(), "    1" + std::string(7291, ' ') + "+1");
    // One character less and the braces fit.
    Evaluator wrapped;
    control::loadFormula(wrapped.st, "m1:=1" + std::string(7290, ' ') + "+1");
    eval::substituteCellReferences(wrapped.st);
    EXPECT_EQ(wrapped.workingText().substr(0, 7), "{m1:=}1");
}

} // namespace

namespace {

// The scans that pass over runs of ordinary characters a word at a time must stop at the
// same character wherever it falls in the word: each stop at every offset of two words,
// and at the last positions of the line, where no whole word is left.
TEST(CellReferences, LabelsAreFoundAtEveryOffsetOfALongRun) {
    const std::vector<Cell> cells = {{1, "3"}};
    for (int n = 0; n <= 17; ++n) {
        SCOPED_TRACE(n);
        const std::string run = repeat("2", n);
        const std::string brackets = repeat("[", n); // stops the word test, not the scan
        const TextCase cases[] = {
            {run + "*m1", cells, run + "*{m1}(3)"},
            {run + "*M1", cells, run + "*{M1}(3)"},
            {run + "{c}+m1", cells, run + "{c}+{m1}(3)"},
            {run + " m1", cells, run + " {m1}(3)"},
            {brackets + "m1", cells, brackets + "{m1}(3)"},
            {run + brackets + "2+m1*" + run, cells, run + brackets + "2+{m1}(3)*" + run},
        };
        for (const TextCase& c : cases)
            expectReplacement(c);
    }
    // The m at `at`: its text fits in the line up to 7293; from there on the label is
    // refused, at its own position, for want of room.
    for (int at = 7288; at <= 7299; ++at) {
        SCOPED_TRACE(at);
        Evaluator ev;
        setUp(ev.st, cells, Cycle::None);
        control::loadFormula(ev.st, repeat("2", at - 2) + "+m1");
        eval::substituteCellReferences(ev.st);
        if (at <= 7293) {
            EXPECT_FALSE(ev.st.screen.turn.errorFlag) << ev.line(23);
            EXPECT_EQ(ev.workingText(), repeat("2", at - 2) + "+{m1}(3)");
        } else {
            EXPECT_TRUE(ev.st.screen.turn.errorFlag);
            EXPECT_EQ(ev.st.screen.turn.errorPosition, at);
        }
    }
}

TEST(BracketSearch, TheInnermostBracketIsFoundAtEveryOffsetOfALongRun) {
    for (int n = 1; n <= 17; ++n) {
        SCOPED_TRACE(n);
        // A power of ten: its value is the same after the pass writes it back.
        const std::string run = "1" + repeat("0", n - 1);
        const Extended value = std::stold(run);
        // The ")" that ends the innermost pair, a comment before it that holds one, and the
        // end mark.
        for (const std::string& formula : {"(" + run + ")*2", "(" + run + "{)" + run + "})*2",
                                           run + "*2", "2*(" + run + "{c})"}) {
            SCOPED_TRACE(formula);
            Evaluator ev;
            Outcome o = ev.evaluate(formula);
            ASSERT_EQ(o.kind, control::Evaluation::Complete) << o.line23;
            EXPECT_EQ(o.value, 2 * value);
        }
    }
}

} // namespace
