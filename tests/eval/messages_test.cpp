// Every message of the pre-check, the number reader, the series and the functions: the
// formula that provokes it, both message lines, the position named, the page shown on
// line 25 and the cursor on the fault.
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval_support.h"
#include "message_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eval_test::DEG;
using eval_test::Evaluator;
using eval_test::Outcome;
using eval_test::RAD;
namespace msg = eval_test::msg;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

struct MessageCase {
    std::string formula;
    std::string line23;
    std::string line24; // "" for a cleared line
    int position;
    options::AngleUnit angleUnit = RAD;
};

// The page of the working line that holds `position`, as line 25 shows it.
std::string pageText(const std::string& formula, int windowStart) {
    std::string page = formula.substr(static_cast<std::size_t>(windowStart), 73);
    return eval_test::trimRight(page);
}

TEST(EvaluatorMessages, EachMessageNamesItsPositionAndShowsItsPage) {
    const std::string longSum = repeat("1+", 40) + "2+-3"; // the fault on page 2
    const std::string terms997 = repeat("1+", 996) + "1";
    const MessageCase cases[] = {
        // Pre-check.
        {longSum, msg::TWO_SIGNS, "", 82},
        {"(2+)", msg::SIGN_BRACKET, "", 3},
        {"2+", msg::SIGN_END, "", 2},
        {"2)+(3", msg::NO_LEFT_1, msg::NO_LEFT_2, 2},
        {"2*( )", msg::EMPTY_PAIR, "", 3},
        {"(2)(3)", msg::RIGHT_LEFT, "", 3},
        {"(2)3", msg::NUMBER_AFTER_BRACKET, "", 3},
        {"((2)", msg::bracketCount(2, 1), "", 5},
        // The same faults at the end of a run of left brackets, which is taken at once.
        {"((((+)", msg::SIGN_BRACKET, "", 5},
        {"((((2**3", msg::TWO_SIGNS, "", 6},
        {"(((()", msg::EMPTY_PAIR, "", 4},
        {"(((( )", msg::EMPTY_PAIR, "", 4},
        {"((((2)(3", msg::RIGHT_LEFT, "", 6},
        {"((((2)3", msg::NUMBER_AFTER_BRACKET, "", 6},
        {"(((1))))", msg::NO_LEFT_1, msg::NO_LEFT_2, 8},
        {"((((2)", msg::bracketCount(4, 1), "", 7},
        {"(({c}((2", msg::bracketCount(4, 0), "", 9},
        {"{a{b} 5", msg::NO_BRACE, "", 1},
        {"2*x}(3)", msg::NO_BRACE, "", 4}, // found going back from the bracket
        // Numbers.
        {"2*p i", msg::PI, msg::INPUT_RULE, 4},
        {"2.5 e3", msg::SPACE_E_1, msg::SPACE_E_2, 5},
        {"1+0 5", msg::ZERO_1, msg::ZERO_2, 3},
        {"12 .5", msg::POINT_1, msg::POINT_2, 4},
        {"12  345", msg::ONE_BLANK, "", 5},
        {"1e0", msg::EXP_START_1, msg::EXP_START_2, 3},
        {"1e+05", msg::EXP_DIGITS_1, msg::EXP_DIGITS_2, 3},
        {"9e4900", msg::TOO_GREAT, "", 7},
        {"pi2", msg::AFTER_NUMBER_1, msg::AFTER_NUMBER_2, 3},
        // Series.
        {"2*x", msg::IMPROPER, "", 3},
        {"2*m", msg::NO_CELL_1, msg::NO_CELL_2, 4}, // an m begins a label
        // Cell labels on empty cells (their own messages are in references_test.cpp).
        {"m12", msg::EMPTY_PAIR, "", 6}, // {m12}()
        {"2*m[12,3]", msg::pipes("3", "12"), msg::PIPES_2, 9},
        {"{m1} sum{x}+M {y} 7", msg::NO_CELL_1, msg::NO_CELL_2, 19}, // not the m of sum
        {"2*.5", msg::WRONG, "", 3},
        {terms997, msg::TERMS_1, msg::TERMS_2, 1993},
        {"5-1.00000000000000E+0000", msg::GLUED_1, msg::GLUED_2, 2},
        {"2^3^2", msg::POWERS_1, msg::POWERS_2, 4},
        {"1e3000*1e3000", msg::PRODUCT_1, msg::PRODUCT_2, 8},
        {"1e3000/1e-3000", msg::QUOTIENT_1, msg::QUOTIENT_2, 8},
        {"5/0", msg::DENOMINATOR, "", 3},
        {"-2^2", msg::NEGATIVE_1, msg::NEGATIVE_2, 2},
        {"10^5000", msg::POWER_1, msg::POWER_2, 3},
        {"(1)" + std::string(7276, ' ') + "+1", msg::UPPER_LIMIT, "", 1},
        // Functions.
        {"2 sin(0)", msg::APART_1, msg::APART_2, 1},
        {"7*SiN(1)", msg::NAME_1, msg::NAME_2, 3},
        {"1+ln(0)", msg::ARGUMENT, "", 3},
        {"exp(11282.7)", msg::EXPONENT_1, msg::EXPONENT_2, 1},
        {"sin(1e17)", msg::RADIANS_1, msg::MODULUS_2, 1},
        {"cos(4e18)", msg::DEGREES_1, msg::MODULUS_2, 1, DEG},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.formula.substr(0, 40));
        Evaluator ev(c.angleUnit);
        Outcome o = ev.evaluate(c.formula);
        EXPECT_EQ(o.kind, control::Evaluation::Error);
        EXPECT_TRUE(ev.st.screen.turn.errorFlag);
        EXPECT_EQ(o.line23, c.line23);
        EXPECT_EQ(o.line24, c.line24);
        EXPECT_EQ(o.errorPosition, c.position);
        int windowStart = (c.position - 1) / 73 * 73;
        EXPECT_EQ(o.windowStart, windowStart);
        EXPECT_EQ(o.cursorLine, 25);
        EXPECT_EQ(o.cursorColumn, c.position - windowStart);
        EXPECT_EQ(o.row25, pageText(o.text, windowStart));
        EXPECT_GE(o.tones, 1u);
    }
}

TEST(EvaluatorMessages, EmptyFormulaPutsTheCursorAtPositionOneWithoutTone) {
    for (const char* formula : {"", "   ", "{only a comment}", "{a} {b}   "}) {
        SCOPED_TRACE(formula);
        Evaluator ev;
        ev.st.editor.windowStart = 146; // left over from an earlier page
        Outcome o = ev.evaluate(formula);
        EXPECT_EQ(o.kind, control::Evaluation::Error);
        EXPECT_EQ(o.line23, msg::EMPTY);
        EXPECT_EQ(o.line24, "");
        EXPECT_EQ(o.errorPosition, 1);
        EXPECT_EQ(o.windowStart, 0);
        EXPECT_EQ(o.tones, 0u);
    }
}

TEST(EvaluatorMessages, UpperLimitAddsTheShortToneAndLeavesTheTextAlone) {
    Evaluator ev;
    std::string formula = "(1)" + std::string(7276, ' ') + "+1";
    Outcome o = ev.evaluate(formula);
    EXPECT_EQ(o.line23, msg::UPPER_LIMIT);
    EXPECT_EQ(o.tones, 2u);
    EXPECT_EQ(o.text, formula);
    // One blank less and the value fits: the text may end at position 7300.
    Evaluator fits;
    Outcome ok = fits.evaluate("(1)" + std::string(7275, ' ') + "+1");
    EXPECT_EQ(ok.kind, control::Evaluation::Complete);
    EXPECT_EQ(eval_test::exponential(ok.value), " 2.00000000000000E+0000");
}

// A pass records its fault and draws nothing; the main loop shows it after the evaluation,
// and the non-interactive mode prints it from the record alone.
TEST(EvaluatorMessages, TheFaultIsRecordedByTheEvaluationAndShownAfterIt) {
    Evaluator ev;
    control::loadFormula(ev.st, "2*(3+)");
    screen::showInputHint(ev.st);
    const std::string hint = ev.line(23);
    ev.con.clearTones();
    EXPECT_EQ(control::computeFormula(ev.st), control::Evaluation::Error);
    const screen::Fault& f = ev.st.screen.fault;
    EXPECT_TRUE(f.is(eval::text::SIGN_BEFORE_RIGHT_BRACKET));
    EXPECT_EQ(f.position, 5);
    EXPECT_EQ(screen::firstText(f), msg::SIGN_BRACKET);
    EXPECT_EQ(ev.st.screen.turn.errorPosition, 5);
    EXPECT_EQ(ev.line(23), hint);
    EXPECT_TRUE(ev.con.tones().empty());

    editor::showFault(ev.st);
    EXPECT_EQ(ev.line(23), msg::SIGN_BRACKET);
    EXPECT_EQ(eval_test::line24Message(ev), "");
    EXPECT_EQ(ev.cursorLine(), 25);
    EXPECT_EQ(ev.cursorColumn(), 5);
    EXPECT_EQ(ev.con.tones().size(), 1u);
}

// The reader's message for an "e" with no number before it cannot be provoked from a
// series, which always reads a digit first; the reader refuses it when called there.
TEST(EvaluatorMessages, ExponentLetterWithoutANumberBeforeIt) {
    struct Case {
        const char* text;
        int start;
        int position;
    };
    for (Case c : {Case{"e5", 1, 2}, Case{"+e5", 2, 2}}) {
        Evaluator ev;
        ev.evaluate("0"); // a clean state with the prompt lines drawn
        control::loadFormula(ev.st, c.text);
        ev.st.eval.scan.position = c.start;
        ev.st.eval.currentSlot = 1;
        eval::readNumber(ev.st);
        editor::showFault(ev.st); // as the main loop shows the fault a pass ends with
        EXPECT_TRUE(ev.st.screen.turn.errorFlag) << c.text;
        EXPECT_EQ(ev.line(23), msg::NO_NUMBER_E_1) << c.text;
        EXPECT_EQ(eval_test::line24Message(ev), msg::NO_NUMBER_E_2) << c.text;
        EXPECT_EQ(ev.st.screen.turn.errorPosition, c.position) << c.text;
    }
}

} // namespace
