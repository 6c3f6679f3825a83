// The non-interactive mode's evaluation: the formula is reduced and its result text left in
// the working line, while the screen model stays as it was; and the passes that pick up the
// bracket search where the last replacement ended find what a search from the start finds.
#include "control/main_loop.h"
#include "eval/evaluator.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using control::Evaluation;
using testing_support::Harness;

struct ScreenShot {
    std::vector<std::string> lines;
    int cursorLine = 0;
    int cursorColumn = 0;
    bool operator==(const ScreenShot&) const = default;
};

ScreenShot shoot(const Harness& h) {
    ScreenShot s;
    for (int n = 1; n <= 25; ++n)
        s.lines.push_back(h.fullLine(n));
    s.cursorLine = h.cursorLine();
    s.cursorColumn = h.cursorColumn();
    return s;
}

// As the batch evaluates one formula.
Evaluation evaluatePrinted(Harness& h, std::string_view formula) {
    control::loadFormula(h.st, formula);
    eval::trustLoadedLine(h.st);
    return control::computeFormula(h.st);
}

struct Case {
    const char* formula;
    Evaluation kind;
    const char* text;  // the working line afterwards, for a complete evaluation
    int errorPosition; // for an error
};

// Comments holding brackets and braces before, between and after the brackets that are
// replaced one by one; the positions of the errors are those of the reduced line, as a
// search from position 1 on every pass gives them.
const Case CASES[] = {
    {"2*(3+4)-sin(0)", Evaluation::Complete, " 14", 0},
    {"{)} (1+2)*{(} (3+4){)}", Evaluation::Complete, " 21", 0},
    {"sin{)}(0)+((1+2)*(3-1))", Evaluation::Complete, " 6", 0},
    {"{a(b)c} ((1)) + ln(0-1)", Evaluation::Error, "", 35},
    {"((2)){)}*(ln{(}(0))", Evaluation::Error, "", 29},
    {"auth(42)", Evaluation::Message, "", 0},
};

TEST(PrintOnly, EvaluatesWithoutTouchingTheScreen) {
    for (const Case& c : CASES) {
        Harness h;
        h.start();
        h.st.control.presentation = control::Presentation::PrintOnly;
        ScreenShot before = shoot(h);
        EXPECT_EQ(evaluatePrinted(h, c.formula), c.kind) << c.formula;
        EXPECT_TRUE(shoot(h) == before) << c.formula;
        if (c.kind == Evaluation::Complete) {
            EXPECT_EQ(h.workingText(), c.text) << c.formula;
        }
        if (c.kind == Evaluation::Error) {
            EXPECT_EQ(h.st.screen.turn.errorPosition, c.errorPosition) << c.formula;
        }
    }
}

TEST(PrintOnly, TheScreenEvaluationGivesTheSameOutcomes) {
    for (const Case& c : CASES) {
        if (c.kind == Evaluation::Message) continue; // the auth lines wait for a key
        Harness h;
        h.start();
        control::loadFormula(h.st, c.formula);
        EXPECT_EQ(control::computeFormula(h.st), c.kind) << c.formula;
        if (c.kind == Evaluation::Complete) {
            EXPECT_EQ(h.workingText(), c.text) << c.formula;
        }
        if (c.kind == Evaluation::Error) {
            EXPECT_EQ(h.st.screen.turn.errorPosition, c.errorPosition) << c.formula;
        }
    }
}

// After a trusted reduction every position from the reach it names holds an end mark,
// whether the brackets' values made the text longer or shorter, or a pass failed.
TEST(PrintOnly, TheReductionsReachBoundsWhatItWrote) {
    const std::string growing = "((1))+((2))+((3))+((4))+((5))+((6))+((7))+((8))";
    const std::string longComment = "1+2 {" + std::string(3000, 'c') + "}";
    for (const std::string& formula :
         {growing, growing + "+ln(0)", longComment, std::string("(((1.5)))"),
          std::string("((2.25) {x} * sin(1))"), std::string("1+2"), std::string("1/0")}) {
        Harness h;
        h.start();
        control::loadFormula(h.st, formula);
        eval::trustLoadedLine(h.st);
        eval::reduceFormula(h.st);
        int reach = eval::clearFromAfterReduction(h.st);
        ASSERT_GT(reach, 0) << formula;
        for (int p = reach; p <= line::END_SLOT; ++p)
            ASSERT_EQ(h.st.line.text[static_cast<std::size_t>(p)], line::END_MARK)
                << formula << " at " << p;
    }
}

} // namespace
