// The shortcut pass over "(" value sign number ")" must leave the evaluator exactly as the
// general pass does: every field, every slot, the line and any refusal, pass after pass.
#include "control/main_loop.h"
#include "eval/evaluator.h"
#include "line/line_state.h"
#include "support/extended_bits.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::sameBits;

void expectSameState(const ProgramState& a, const ProgramState& b, const std::string& where) {
    const eval::EvalState& x = a.eval;
    const eval::EvalState& y = b.eval;
    SCOPED_TRACE(where);
    EXPECT_EQ(x.scan.position, y.scan.position);
    EXPECT_EQ(x.scan.commentStart, y.scan.commentStart);
    EXPECT_EQ(x.scan.blanksAfterComments, y.scan.blanksAfterComments);
    EXPECT_EQ(x.scan.blanksBeforeComments, y.scan.blanksBeforeComments);
    for (std::size_t k = 0; k < x.termTable.size(); ++k)
        if (!sameBits(x.termTable[k], y.termTable[k])) {
            ADD_FAILURE() << "slot " << k << ": " << static_cast<double>(x.termTable[k])
                          << " against " << static_cast<double>(y.termTable[k]);
            break;
        }
    EXPECT_EQ(x.slotCount, y.slotCount);
    EXPECT_EQ(x.currentSlot, y.currentSlot);
    for (std::size_t k = 0; k < x.window.size(); ++k) {
        EXPECT_EQ(x.window[k].code, y.window[k].code) << "window " << k;
        EXPECT_EQ(x.window[k].position, y.window[k].position) << "window " << k;
        EXPECT_EQ(x.window[k].itemStart, y.window[k].itemStart) << "window " << k;
    }
    EXPECT_EQ(x.windowItems, y.windowItems);
    EXPECT_EQ(x.additiveSign, y.additiveSign);
    EXPECT_EQ(x.termSign, y.termSign);
    EXPECT_EQ(x.firstItem, y.firstItem);
    EXPECT_EQ(x.seriesStart, y.seriesStart);
    EXPECT_EQ(x.regionEnd, y.regionEnd);
    EXPECT_EQ(x.nameStart, y.nameStart);
    EXPECT_EQ(x.regionShift, y.regionShift);
    EXPECT_TRUE(sameBits(x.seriesValue, y.seriesValue))
        << static_cast<double>(x.seriesValue) << " against " << static_cast<double>(y.seriesValue);
    EXPECT_EQ(x.reductionPending, y.reductionPending);
    EXPECT_EQ(x.passCount, y.passCount);
    EXPECT_EQ(x.seriesState, y.seriesState);
    EXPECT_EQ(x.closedTextEnd, y.closedTextEnd);
    EXPECT_EQ(x.bracketSearchFrom, y.bracketSearchFrom);
    EXPECT_EQ(x.writtenValueAt, y.writtenValueAt);
    EXPECT_EQ(x.lineClearFrom, y.lineClearFrom);
    EXPECT_EQ(std::string_view(x.functionName), std::string_view(y.functionName));
    EXPECT_EQ(x.functionError, y.functionError);
    EXPECT_EQ(x.authShown, y.authShown);
    EXPECT_EQ(x.sumRequested, y.sumRequested);
    EXPECT_EQ(x.sumCount, y.sumCount);
    EXPECT_EQ(x.sumColumnStart, y.sumColumnStart);
    EXPECT_EQ(x.reducedClearFrom, y.reducedClearFrom);
    EXPECT_EQ(x.assignmentPending, y.assignmentPending);
    EXPECT_EQ(x.assignmentCell, y.assignmentCell);
    EXPECT_EQ(x.assignmentColumn, y.assignmentColumn);
    EXPECT_EQ(x.assignmentPosition, y.assignmentPosition);
    EXPECT_EQ(x.substitutionCount, y.substitutionCount);
    EXPECT_EQ(x.formulaStart, y.formulaStart);
    EXPECT_EQ(x.groupOpen, y.groupOpen);
    EXPECT_EQ(a.screen.turn.errorFlag, b.screen.turn.errorFlag);
    EXPECT_EQ(a.screen.turn.errorPosition, b.screen.turn.errorPosition);
    EXPECT_EQ(a.line.endPosition, b.line.endPosition);
    EXPECT_TRUE(a.line.text == b.line.text);
}

// `formula` loaded into both evaluators, to be reduced from its first pass.
void startBoth(testing_support::Harness& quick, testing_support::Harness& general,
               const std::string& formula) {
    for (ProgramState* st : {&quick.st, &general.st}) {
        control::loadFormula(*st, formula);
        eval::startFormula(*st);
        st->eval.passCount = 0;
    }
}

// The passes of `formula` in two evaluators, one allowed the shortcut and one not, compared
// after every pass and every replacement; the shortcut passes taken.
int comparePasses(const std::string& formula) {
    testing_support::Harness quick;
    testing_support::Harness general;
    startBoth(quick, general, formula);
    int shortcuts = 0;
    for (int pass = 1; pass < 200; ++pass) {
        quick.st.eval.authShown = general.st.eval.authShown = false;
        if (eval::reduceWrittenBracket(quick.st))
            ++shortcuts;
        else
            eval::reduceAnyPass(quick.st);
        eval::reduceAnyPass(general.st);
        expectSameState(quick.st, general.st, formula + ", pass " + std::to_string(pass));
        if (general.st.screen.turn.errorFlag || general.st.eval.sumRequested) break;
        if (general.st.eval.reductionPending == 1) {
            eval::replaceRegion(quick.st);
            eval::replaceRegion(general.st);
            expectSameState(quick.st, general.st,
                            formula + ", replacement " + std::to_string(pass));
            if (general.st.screen.turn.errorFlag) break;
        }
        if (general.st.eval.reductionPending == 0) break;
    }
    return shortcuts;
}

TEST(WrittenPass, LeavesWhatTheGeneralPassLeavesOnEveryShape) {
    struct Case {
        std::string formula;
        bool shortcut; // at least one pass takes it
    };
    const Case cases[] = {
        // Each sign, with the value positive and negative.
        {"((1+2)*3)", true},
        {"((1+2)/3)", true},
        {"((1+2)+3.25)", true},
        {"((1+2)-3.25)", true},
        {"((1-5)*2)", true},
        {"((1-5)/2)", true},
        {"((1-5)+2)", true},
        {"((1-5)-2)", true},
        {"((0.1-0.3)-0.2)", true},
        // A zero operand gives a plain 0, whatever the signs.
        {"((1+2)*0.0)", true},
        {"((1-2)*0.0)", true},
        {"((1-2)-0.0)", true},
        {"((1-2)/0.5)", true},
        // The bracket opens the line, or follows a sign or another bracket.
        {"((2+3)*4)+1", true},
        {"2*((2+3)*4)", true},
        {"1-((2+3)-5)", true},
        {"(((2+3)*4)/7)-1", true},
        // An assignment's target is recognised before the passes and kept through them.
        {"m1:=(((1+2)*3)*2)", true},
        // A name before the bracket is the general pass's.
        {"sin((1+2)*3)", false},
        {"ln((1+2)*3)", false},
        {"sum((1+1)*1)", false},
        // Blanks, comments, other signs and numbers of other forms.
        {"((1+2)* 3)", false},
        {"((1+2)*3 )", false},
        {"((1+2) *3)", false},
        {"((1+2)*3{c})", false},
        {"((1+2){c}*3)", false},
        {"((1+2)^2)", false},
        {"((1+2)*-3)", false},
        {"((1+2)*3e2)", false},
        {"((1+2)*pi)", false},
        {"((1+2)*0)", false},
        {"((1+2)*007)", false},
        {"((1+2)*1 000)", false},
        {"((1+2)*3.)", false},
        {"((1+2)*1234567890123456789)", false},
        // A bracket around the value alone.
        {"((1+2)*((3)))", true},
        {"((1-2))", true},
        {"sin((1+2))", false},
        {"((3))*2", true},
        {"sin((3))", false},
        {"( (1+2))", false},
        {"((1+2) )", false},
        {"((1+2)){c}", true},
        {"((1-1)*2)", false}, // a written zero is read by the steps
        // Refusals: a zero divisor, a glued minus, a product or quotient out of range.
        {"((1+2)/0.0)", false},
        {"((1+2)/0.000)", false},
        {"((1+1)-2)*1.23456789012E+0000", false},
        {"((1E+4000*1)*2)", false},
        {"((1E+4000*1)/0.5)", false},
        {"((1E-4000*1)*2)", false},
        {"((1E-4000*1)/2)", false},
        {"((1E+4800*1)*2)", false},
        {"((1E+2399*10)*100000000000000000)", true},
        {"((1E+2399*1)/0.00000001)", true},
        {"((1E+4899*1)*1E+0010)", false},
        {"((1E+4899*9)*9)", false},
        // Values next to the written form's limits.
        {"((99999999999999.5+0)*1)", true},
        {"((0.000000000000001*1)*3)", true},
        {"((1E-2400*1)*1)", true},
    };
    for (const Case& c : cases) {
        const int taken = comparePasses(c.formula);
        if (c.shortcut)
            EXPECT_GT(taken, 0) << c.formula;
        else
            EXPECT_EQ(taken, 0) << c.formula;
    }
}

// Nested formulas of random depth, signs and numbers, as deep nesting is written.
TEST(WrittenPass, LeavesWhatTheGeneralPassLeavesOnRandomNesting) {
    std::mt19937 random(20261222);
    const char signs[] = "+-*/";
    auto number = [&] {
        std::string s;
        switch (random() % 6) {
        case 0:
            s = std::to_string(random() % 10) + "." + std::to_string(random() % 100);
            break;
        case 1:
            s = std::to_string(random() % 100000);
            break;
        case 2:
            s = "0." + std::to_string(random() % 1000);
            break;
        case 3:
            s = std::to_string(random()) + "." + std::to_string(random() % 1000000007);
            break;
        case 4:
            s = "0.00000" + std::to_string(random() % 97);
            break;
        default:
            s = std::to_string(1 + random() % 9);
        }
        return s;
    };
    int shortcuts = 0;
    for (int n = 0; n < 400; ++n) {
        const int depth = 1 + static_cast<int>(random() % 40);
        std::string f(static_cast<std::size_t>(depth), '(');
        f += number() + signs[random() % 4] + number() + ")";
        for (int d = 1; d < depth; ++d)
            f += std::string(1, signs[random() % 4]) + number() + ")";
        shortcuts += comparePasses(f);
        if (::testing::Test::HasFailure()) break;
    }
    // Most passes of such formulas are of the shortcut's shape.
    EXPECT_GT(shortcuts, 2000);
}

// The passes of `formula` in two evaluators, one taking as many levels at once as the
// shortcut will and one only general passes: after each replacement of the first, the
// second has made as many passes and replacements, and both must stand alike. A pass of
// one level is compared before its replacement too. The most levels one pass took.
int compareLevels(const std::string& formula) {
    testing_support::Harness quick;
    testing_support::Harness general;
    startBoth(quick, general, formula);
    int most = 0;
    for (int pass = 1; pass < 10000; ++pass) {
        const std::string where = formula.substr(0, 60) + ", pass " + std::to_string(pass);
        quick.st.eval.authShown = false;
        int levels = eval::reduceWrittenBrackets(quick.st, line::LINE_LENGTH);
        if (levels == 0) eval::reduceAnyPass(quick.st);
        most = std::max(most, levels);
        for (int k = 0; k < std::max(levels, 1); ++k) {
            general.st.eval.authShown = false;
            eval::reduceAnyPass(general.st);
            if (k + 1 < levels) {
                EXPECT_FALSE(general.st.screen.turn.errorFlag) << where;
                EXPECT_EQ(general.st.eval.reductionPending, 1) << where;
                if (general.st.screen.turn.errorFlag) return most;
                eval::replaceRegion(general.st);
            }
        }
        if (levels <= 1) expectSameState(quick.st, general.st, where);
        if (general.st.screen.turn.errorFlag || general.st.eval.sumRequested) break;
        if (general.st.eval.reductionPending == 1) {
            eval::replaceRegion(quick.st);
            eval::replaceRegion(general.st);
            expectSameState(quick.st, general.st, where + ", replaced");
            if (general.st.screen.turn.errorFlag) break;
        }
        if (general.st.eval.reductionPending == 0) break;
        if (::testing::Test::HasFailure()) break;
    }
    return most;
}

TEST(WrittenPass, ManyLevelsAtOnceLeaveWhatTheGeneralPassesLeave) {
    struct Case {
        std::string formula;
        int most; // the most levels one pass takes
    };
    const std::string deepest = std::string(3639, '(') + "1" + std::string(3639, ')');
    const Case cases[] = {
        // Bare brackets, around a value that gives back its own text and one that does not.
        {"((((1))))", 3},
        {"((((1/3))))", 3},
        {"((((0.1-0.3))))", 3},
        {"(((((2/3)*3))))", 4},
        {"((((1-5)*2)-3)/7)", 3},
        {"((((1-5)*2)))/7", 3},
        // Runs of bare brackets: a name before the outermost, a sign, runs of "(" and
        // ")" of other lengths, a run that reaches the line's start.
        {"sin(((((1+2)))))", 3},
        {"sin((((1+2))))", 2},
        {"2*(((((1+2)))))", 4},
        {"(((((((1+2)))*2))))", 6},
        {"(((((1+2))))))", 0}, // refused by the pre-check
        {"((((((((((((((((((((1+2))))))))))))))))))))", 19},
        // A full line: the first value just fits, then the rest goes in one pass.
        {deepest, 3638},
        // What stops the levels: a name, a blank, a comment, a power, a function, another
        // series, a refusal, the value zero.
        {"sin((((1+2)*3)*4))", 2},
        {"(((1+2)*3) *4)", 1},
        {"(((1+2)*3){c}*4)", 1},
        {"(((1+2)*3)^2)", 1},
        {"((((1+2)*3)/0.0)*2)", 1},
        {"((((1+2)*3)*2)+(4))", 2},
        {"2*((((1+2)-3)*4)*5)", 1},
        {"(((1+1)-2)-1.00000000000000E+0000)", 1},
        {"(((1E+2399*10)*100000000000000000)*100000000000000000)", 1},
        {"((((1+2)*3)*4)*5)+((((6+7)*8)))", 3},
        {"1-((((1+2)*3)-4)/5)", 3},
        {"m1:=((((1+2)*3)*2)/2)", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareLevels(c.formula), c.most) << c.formula.substr(0, 60);
        if (::testing::Test::HasFailure()) break;
    }
}

// Random nesting with bare brackets among the levels, and formulas that fill the line.
TEST(WrittenPass, ManyLevelsAtOnceOnRandomNesting) {
    std::mt19937 random(20270104);
    const char signs[] = "+-*/";
    auto number = [&] {
        switch (random() % 5) {
        case 0:
            return std::to_string(random() % 10) + "." + std::to_string(random() % 100);
        case 1:
            return std::to_string(1 + random() % 99999);
        case 2:
            return "0." + std::to_string(random() % 1000);
        case 3:
            return std::to_string(random()) + "." + std::to_string(random() % 1000000007);
        default:
            return std::to_string(1 + random() % 9);
        }
    };
    int deep = 0;
    for (int n = 0; n < 300; ++n) {
        // Up to the line's limit: some formulas are refused when the first value does not fit.
        const int depth = 1 + static_cast<int>(random() % (n % 10 == 0 ? 1200 : 60));
        std::string head;
        std::string tail;
        for (int d = 1; d < depth; ++d) {
            head += '(';
            if (random() % 3 == 0)
                tail = ")" + tail;
            else
                tail = std::string(1, signs[random() % 4]) + number() + ")" + tail;
        }
        std::string f = head + "(" + number() + signs[random() % 4] + number() + ")";
        // The tail as the levels close, innermost first.
        std::string closing;
        for (char c : tail)
            closing += c;
        f += closing;
        if (f.size() > 7300) continue;
        deep = std::max(deep, compareLevels(f));
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(deep, 100);
}

} // namespace
