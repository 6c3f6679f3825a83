// The evaluator's edge cases: values of formulas whose result is known exactly, the
// refusals around them, degrees, and the sum and auth requests of the function stage.
#include "eval/evaluator.h"
#include "eval_support.h"
#include "message_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using eval_test::DEG;
using eval_test::Evaluator;
using eval_test::exponential;
using eval_test::Outcome;
using eval_test::RAD;
namespace msg = eval_test::msg;

// Builds the formulas with about a thousand terms; a count of zero gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The text is a blank or minus, one digit, the point, 14 decimals, E, a sign and four exponent
// digits. Comparing it checks 15 significant digits, not every bit of the value.
struct ValueCase {
    std::string formula;
    const char* text; // the 23-character exponential text of the result
};

// Evaluates each formula in an Evaluator of its own, so no state carries over from one row to the
// next. A failed ASSERT returns from this helper, which skips the remaining rows, but the calling
// test goes on.
void expectValues(const std::vector<ValueCase>& cases, options::AngleUnit angleUnit) {
    for (const ValueCase& c : cases) {
        // The trace is cut to 50 characters because some formulas run to thousands.
        SCOPED_TRACE(c.formula.substr(0, 50));
        Evaluator ev(angleUnit);
        Outcome o = ev.evaluate(c.formula);
        ASSERT_EQ(o.kind, control::Evaluation::Complete) << o.line23;
        EXPECT_EQ(exponential(o.value), c.text);
    }
}

// The position counts from 1 and refers to the text as it stands when evaluation stops, which may
// already have values written in place of brackets. Rows that leave out the angle unit run in
// radians.
struct RefusalCase {
    std::string formula;
    std::string line23;
    int position;
    options::AngleUnit angleUnit = RAD;
};

// The kind of outcome is asserted first, since message and position mean something only after an
// error.
void expectRefusals(const std::vector<RefusalCase>& cases) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.formula.substr(0, 50));
        Evaluator ev(c.angleUnit);
        Outcome o = ev.evaluate(c.formula);
        ASSERT_EQ(o.kind, control::Evaluation::Error);
        EXPECT_EQ(o.line23, c.line23);
        EXPECT_EQ(o.errorPosition, c.position);
    }
}

// Equal operators work from left to right, so "8/2/2" is 2 and "2*3/4*2" is 3. Powers bind tighter
// than products, and a chain of powers needs brackets. Zero to any power tested here gives 0, also
// for the exponents 0 and -1.
TEST(EvaluatorValues, OperatorsBindAndAssociateAsWritten) {
    // Results too small to represent become 0 instead of an error, as in 1e-3000*1e-3000. Comments
    // in braces may be nested and are skipped. The sum of 996 ones is the longest accepted here;
    // with 997 terms it is refused. A value in exponential form needs its leading blank or minus,
    // so the blank after "5-" matters.
    expectValues(
        {
            {"2*(3+4)-sin(0)", " 1.40000000000000E+0001"},
            {"1+2*3-4/2", " 5.00000000000000E+0000"},
            {"3-2-1", " 0.00000000000000E+0000"},
            {"8/2/2", " 2.00000000000000E+0000"},
            {"2*3/4*2", " 3.00000000000000E+0000"},
            {"2*3^2", " 1.80000000000000E+0001"},
            {"2^3*4", " 3.20000000000000E+0001"},
            {"2*3*4^2/8", " 1.20000000000000E+0001"},
            {"(2^3)^2", " 6.40000000000000E+0001"},
            {"2^(3^2)", " 5.12000000000000E+0002"},
            {"2^(0-3)", " 1.25000000000000E-0001"},
            {"0-2^2", "-4.00000000000000E+0000"},
            {"-3*2", "-6.00000000000000E+0000"},
            {"2*(-3)", "-6.00000000000000E+0000"},
            {"2+(-3)", "-1.00000000000000E+0000"},
            {"-(-3)", " 3.00000000000000E+0000"},
            {"(3+4)", " 7.00000000000000E+0000"},
            {"-(3+4)", "-7.00000000000000E+0000"},
            {"((((1+1))))*2", " 4.00000000000000E+0000"},
            {"0^0", " 0.00000000000000E+0000"},
            {"0^(-1)", " 0.00000000000000E+0000"},
            {"1e-3000*1e-3000", " 0.00000000000000E+0000"},
            {"1e-3000/1e3000", " 0.00000000000000E+0000"},
            {"10^(0-5000)", " 0.00000000000000E+0000"},
            {"5- 1.00000000000000E+0000", " 4.00000000000000E+0000"},
            {"{a{b}c} 5", " 5.00000000000000E+0000"},
            {"2 {a} * {b} 3", " 6.00000000000000E+0000"},
            {repeat("1+", 995) + "1", " 9.96000000000000E+0002"},
            // A text that fills all 7300 positions is still a formula.
            {"1" + std::string(7297, ' ') + "+1", " 2.00000000000000E+0000"},
        },
        RAD);
}

// An exponent may start with zeros only in the form in which values are written back, a sign and
// four digits: "1e+0005" is read, while "1e+05" and "1e05" are refused. Single blanks and comments
// may stand between digits, so "1.5{x} 2" is 1.52.
TEST(EvaluatorValues, NumbersInEveryWrittenForm) {
    // At the edges of the range, 1e4900 is accepted and 1e-4901 turns into 0. A one followed by
    // 4900 zeros is the same 1e4900, whereas one more zero is refused as too great.
    expectValues(
        {
            {"1e5", " 1.00000000000000E+0005"},
            {"1E+5", " 1.00000000000000E+0005"},
            {"1e-0005", " 1.00000000000000E-0005"},
            {"1e+0005", " 1.00000000000000E+0005"},
            {"1{x}e5", " 1.00000000000000E+0005"},
            {"2.5e3", " 2.50000000000000E+0003"},
            {"1e4900", " 1.00000000000000E+4900"},
            {"1e-4900", " 1.00000000000000E-4900"},
            {"1e-4901", " 0.00000000000000E+0000"},
            {"1e-12345", " 0.00000000000000E+0000"},
            {"0 +1", " 1.00000000000000E+0000"},
            {"0{zero} +1", " 1.00000000000000E+0000"},
            {"0.5", " 5.00000000000000E-0001"},
            {"0{x}.5", " 5.00000000000000E-0001"},
            {"12 345.6", " 1.23456000000000E+0004"},
            {"1 000 000", " 1.00000000000000E+0006"},
            {"0.000 001", " 1.00000000000000E-0006"},
            {"1.5{x} 2", " 1.52000000000000E+0000"},
            {"1{thousand}000", " 1.00000000000000E+0003"},
            {"1{a} 000", " 1.00000000000000E+0003"},
            {"1 {a}000", " 1.00000000000000E+0003"},
            {" 1.50000000000000E+0003", " 1.50000000000000E+0003"},
            {"-2.00000000000000E-0001", "-2.00000000000000E-0001"},
            {"pi", " 3.14159265358979E+0000"},
            {"PI", " 3.14159265358979E+0000"},
            {"Pi", " 3.14159265358979E+0000"},
            {"pI", " 3.14159265358979E+0000"},
            {"p{note}i", " 3.14159265358979E+0000"},
            // Digits beyond those that can count: the value stays finite.
            {"0.5" + std::string(5000, '0'), " 5.00000000000000E-0001"},
            {"0." + std::string(4999, '0') + "1", " 0.00000000000000E+0000"},
            {"1" + std::string(4900, '0'), " 1.00000000000000E+4900"},
        },
        RAD);
}

// The two sides of a limit are split between the tables: exp(-11282.7) gives 0 here, while
// exp(11282.7) is among the refusals. The square of 9.9e2439 still fits, but 1e2440 is already
// refused as an argument.
TEST(EvaluatorValues, FunctionsAtTheirBoundaries) {
    // For sqrt(2)^2 the root goes back into the text as 1.41421356237310, slightly more than the
    // true root, and its square shows as 2.00000000000001.
    expectValues(
        {
            {"2*sin(0)", " 0.00000000000000E+0000"},
            {"sin(1)", " 8.41470984807897E-0001"},
            {"sin (1)", " 8.41470984807897E-0001"},
            {"sin{angle}(1)", " 8.41470984807897E-0001"},
            {"SIN(1)", " 8.41470984807897E-0001"},
            {"Sin(1)", " 8.41470984807897E-0001"},
            {"exp(-11282.7)", " 0.00000000000000E+0000"},
            {"exp(-20000)", " 0.00000000000000E+0000"},
            {"exp(1)", " 2.71828182845905E+0000"},
            {"arcsin(1)", " 1.57079632679490E+0000"},
            {"arccos(0)", " 1.57079632679490E+0000"},
            {"arccos(1)", " 0.00000000000000E+0000"},
            {"arccos(-1)", " 3.14159265358979E+0000"},
            {"arctan(1)*4", " 3.14159265358979E+0000"},
            {"sqrt(0)", " 0.00000000000000E+0000"},
            // Each bracket's value is written back with 15 digits.
            {"sqrt(2)^2", " 2.00000000000001E+0000"},
            {"sqr(9.9e2439)", " 9.80100000000000E+4879"},
            {"sqr(-3)", " 9.00000000000000E+0000"},
            {"abs(-2.5)", " 2.50000000000000E+0000"},
            {"log(1000)", " 3.00000000000000E+0000"},
            {"ln(exp(2))", " 2.00000000000000E+0000"},
            {"tan(0)", " 0.00000000000000E+0000"},
        },
        RAD);
}

// The unit works in opposite directions: sin, cos and tan take their argument in degrees, and the
// inverse functions return degrees. So sin(30) is 0.5 and arcsin(0.5) is 30.
TEST(EvaluatorValues, DegreesConvertArgumentsAndResults) {
    expectValues(
        {
            {"sin(30)", " 5.00000000000000E-0001"},
            {"cos(60)", " 5.00000000000000E-0001"},
            {"tan(45)", " 1.00000000000000E+0000"},
            {"arcsin(0.5)", " 3.00000000000000E+0001"},
            {"arcsin(1)", " 9.00000000000000E+0001"},
            {"arcsin(-1)", "-9.00000000000000E+0001"},
            {"arccos(0)", " 9.00000000000000E+0001"},
            {"arccos(-1)", " 1.80000000000000E+0002"},
            {"arccos(0.5)", " 6.00000000000000E+0001"},
            {"arctan(1)", " 4.50000000000000E+0001"},
        },
        DEG);
}

// A number that is too great is reported one position after its last digit: "9e4900" has six
// characters and gives 7. A faulty operand is reported at its first digit, and a second power at
// its operator, as in "2^3^2" at 4.
TEST(EvaluatorRefusals, SignsNumbersAndOperations) {
    // For "5/(1-1)" the bracket is first replaced by its value with a leading blank, so the zero
    // is at position 4 of the new text. In "-2^2" a negative base is refused, while "0-2^2" among
    // the values is a subtraction and gives -4.
    expectRefusals({
        {"2+-3", msg::TWO_SIGNS, 2},
        {"2*-3", msg::TWO_SIGNS, 2},
        {"2--3", msg::TWO_SIGNS, 2},
        {"2^-3", msg::TWO_SIGNS, 2},
        {"(2)3", msg::NUMBER_AFTER_BRACKET, 3},
        {"()", msg::EMPTY_PAIR, 1},
        {"1e0", msg::EXP_START_1, 3},
        {"1e05", msg::EXP_START_1, 3},
        {"1e 5", msg::EXP_START_1, 3},
        {"1e{x} 5", msg::EXP_START_1, 7},
        {"1e+05", msg::EXP_DIGITS_1, 3},
        {"1e-0", msg::EXP_DIGITS_1, 3},
        {"1e+pi", msg::EXP_DIGITS_1, 3},
        {"1e+00001", msg::EXP_DIGITS_1, 3},
        {"1e+0{x} 001", msg::EXP_DIGITS_1, 3},
        {"1e1{x} 2", msg::EXP_DIGITS_1, 2},
        {"9e4900", msg::TOO_GREAT, 7},
        {"1e12345", msg::TOO_GREAT, 8},
        {"1" + std::string(4901, '0'), msg::TOO_GREAT, 4903},
        {std::string(4933, '9'), msg::TOO_GREAT, 4934},
        {"0 5", msg::ZERO_1, 1},
        {"00", msg::ZERO_1, 1},
        {"05", msg::ZERO_1, 1},
        {"0{x} .5", msg::ZERO_1, 1},
        {"2.5 e3", msg::SPACE_E_1, 5},
        {"2.5{x} e3", msg::SPACE_E_1, 8},
        {"pi5", msg::AFTER_NUMBER_1, 3},
        {"pie5", msg::AFTER_NUMBER_1, 3},
        {"1e5e5", msg::AFTER_NUMBER_1, 4},
        {"1e5 5", msg::AFTER_NUMBER_1, 5},
        {"12  345", msg::ONE_BLANK, 5},
        {"1{a}  000", msg::ONE_BLANK, 7},
        {"1 {a} 000", msg::ONE_BLANK, 7},
        {"0.1  5", msg::ONE_BLANK, 6},
        {"12 .5", msg::POINT_1, 4},
        {"12. 5", msg::POINT_1, 4},
        {"12.", msg::POINT_1, 4},
        {"12.{x} 5", msg::POINT_1, 8},
        {"p i", msg::PI, 2},
        {"p{note} i", msg::PI, 9},
        {".5", msg::WRONG, 1},
        {"*2", msg::WRONG, 1},
        {"-2^2", msg::NEGATIVE_1, 2},
        {"(-2)^2", msg::NEGATIVE_1, 2},
        {"5/0", msg::DENOMINATOR, 3},
        {"5/(1-1)", msg::DENOMINATOR, 4}, // after the blank of the written value
        {"1e3000*1e3000", msg::PRODUCT_1, 8},
        {"2^3^2", msg::POWERS_1, 4},
        {"2*3^2^2", msg::POWERS_1, 6},
        {"5-1.00000000000000E+0000", msg::GLUED_1, 2},
        {repeat("1+", 996) + "1", msg::TERMS_1, 1993},
    });
}

// These errors point at the start of the function name, not at the argument, hence 3 for
// "1+auth(41)". A number directly before a bracket, as in "2(3+4)", is refused as a wrong name and
// not read as a product.
TEST(EvaluatorRefusals, FunctionNamesAndArguments) {
    // The count for sum is rounded before it is checked, so 0.5 becomes 0 and is refused. Angles
    // are refused from about 10^16 full turns: 2*pi*10^16 is roughly 62831853071795864.8, and
    // 360*10^16 is the 36e17 of the last row.
    expectRefusals({
        {"2 sin(0)", msg::APART_1, 1},
        {"s in(1)", msg::APART_1, 1},
        {"sin{angle} (1)", msg::APART_1, 1},
        {"s{x} in(1)", msg::APART_1, 1},
        {"2(3+4)", msg::NAME_1, 1},
        {"SiN(1)", msg::NAME_1, 1},
        {"sinh(1)", msg::NAME_1, 1},
        {"Sqrtx(4)", msg::NAME_1, 1},
        {"arcsinxxy(0.5)", msg::NAME_1, 1},
        {"1+auth(41)", msg::NAME_1, 3},
        {"exp(11282.7)", msg::EXPONENT_1, 1},
        {"arcsin(1.0000001)", msg::ARGUMENT, 1},
        {"arcsin(1e2440)", msg::ARGUMENT, 1},
        {"arccos(-2)", msg::ARGUMENT, 1},
        {"ln(0)", msg::ARGUMENT, 1},
        {"log(-1)", msg::ARGUMENT, 1},
        {"sqrt(-0.0001)", msg::ARGUMENT, 1},
        {"sqr(1e2440)", msg::ARGUMENT, 1},
        {"sum(0)", msg::ARGUMENT, 1},
        {"sum(-1)", msg::ARGUMENT, 1},
        {"sum(0.5)", msg::ARGUMENT, 1},
        {"sum(501)", msg::ARGUMENT, 1},
        {"sin(62831853071795865)", msg::RADIANS_1, 1},
        {"tan(1e17)", msg::RADIANS_1, 1},
        {"sin(36e17)", msg::DEGREES_1, 1, DEG},
    });
}

// A name of letters alone is taken in one go; one with a comment in it, letter by letter.
// Both ways reach the same name, the same comment fields after it and the same refusals:
// comments inside, after and between names, pipes and blanks, names of seven, eight and
// nine letters (the first eight count), each spelling, and the name of no function.
TEST(EvaluatorValues, FunctionNamesWithAndWithoutComments) {
    // A bracket inside a comment does not open an argument, as "ln{(}(2)" shows. Blanks between
    // name and bracket are accepted, but a blank that follows a comment there is refused. The name
    // no_fun hands its argument through unchanged.
    expectValues(
        {
            {"si{c}n(1)", " 8.41470984807897E-0001"},
            {"s{c}{d}in(1)", " 8.41470984807897E-0001"},
            {"sin {c}(1)", " 8.41470984807897E-0001"},
            {"ln{x}{y}(2)", " 6.93147180559945E-0001"},
            {"l{x}n(2)", " 6.93147180559945E-0001"},
            {"ln{(}(2)", " 6.93147180559945E-0001"},
            {"LN(2)", " 6.93147180559945E-0001"},
            {"Ln(2)", " 6.93147180559945E-0001"},
            {"2*ln(2)", " 1.38629436111989E+0000"},
            {"(ln(2))", " 6.93147180559945E-0001"},
            {"1+sin  (1)", " 1.84147098480790E+0000"},
            {"ABS(0-2)", " 2.00000000000000E+0000"},
            {"Sqr(3)", " 9.00000000000000E+0000"},
            {"no_fun(3)", " 3.00000000000000E+0000"},
        },
        RAD);
    // Three spellings of a name are known: all small, all capitals, or a capital first letter.
    // "lN" and "auTh" therefore fail, and NO_FUN shows that no_fun has the small spelling alone.
    // Removing the comment from "exp{a}p" leaves "expp", which is no function.
    expectRefusals({
        {"s|in(1)", msg::APART_1, 1},
        {"sin|(1)", msg::APART_1, 1},
        {"sin{c} (1)", msg::APART_1, 1},
        {"|sin(1)", msg::NAME_1, 1},
        {"arcsinx(0.5)", msg::NAME_1, 1},
        {"arcsinxy(0.5)", msg::NAME_1, 1},
        {"arcsinxyz(0.5)", msg::NAME_1, 1},
        {"NO_FUN(3)", msg::NAME_1, 1},
        {"lN(2)", msg::NAME_1, 1},
        {"sqrtt(4)", msg::NAME_1, 1},
        {"e(1)", msg::NAME_1, 1},
        {"exp{a}p(1)", msg::NAME_1, 1},
        {"auTh(42)", msg::NAME_1, 1},
    });
}

// applyFunction on values that a formula cannot hand it unrounded.
TEST(EvaluatorFunctions, ExactResultsAndLimits) {
    // Both constants have more digits than an 80-bit value can hold, so they round to the nearest
    // one and the results can be compared exactly.
    constexpr Extended HALF_PI = 1.570796326794896619231321691639751442L;
    constexpr Extended PI = 3.141592653589793238462643383279502884L;
    // The field r counts only for rows without an error; in refused rows it is a filler.
    struct Case {
        const char* name;
        Extended x;
        options::AngleUnit unit;
        eval::FunctionError error;
        Extended r;
    };
    using E = eval::FunctionError;
    // Very small arguments must give exactly 0 or 90, not a value near them. In the cos row the
    // expected angle is divided by 180 before it is multiplied by PI; at this size neighbouring
    // values lie about 0.004 apart, so another order of rounding could change the cosine.
    const Case cases[] = {
        {"arcsin", 1, RAD, E::None, HALF_PI},
        {"arcsin", -1, RAD, E::None, -HALF_PI},
        {"arcsin", 1, DEG, E::None, 90},
        {"arcsin", 1e-2441L, RAD, E::None, 0},
        {"arccos", 0, RAD, E::None, HALF_PI},
        {"arccos", 1e-2441L, DEG, E::None, 90},
        {"arccos", 1, RAD, E::None, 0},
        {"arccos", -1, RAD, E::None, PI},
        {"exp", 11282.69L, RAD, E::None, expl(11282.69L)},
        {"exp", -11282.7L, RAD, E::None, 0},
        {"exp", 11282.7L, RAD, E::Exponent, 0},
        {"sqr", 9.9e2439L, RAD, E::None, 9.9e2439L * 9.9e2439L},
        {"sqr", -1e2440L, RAD, E::Argument, 0},
        {"sin", 62831853071795864.0L, RAD, E::None, sinl(62831853071795864.0L)},
        {"cos", 3.5e18L, DEG, E::None, cosl(3.5e18L / 180 * PI)},
        {"cos", -36e17L, DEG, E::Modulus, 0},
        {"arcsinxx", 0.5L, RAD, E::Name, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<double>(c.x)));
        Evaluator ev(c.unit);
        // The name and the argument go straight into the evaluator's state, without a formula
        // being read. applyFunction replaces seriesValue with the result and reports through
        // functionError.
        ev.st.eval.functionName = c.name;
        ev.st.eval.seriesValue = c.x;
        eval::applyFunction(ev.st);
        EXPECT_EQ(ev.st.eval.functionError, c.error);
        if (c.error == E::None)
            EXPECT_EQ(ev.st.eval.seriesValue, c.r);
        else
            EXPECT_EQ(ev.st.eval.seriesValue, c.x); // the value in the formula is not changed
    }
}

TEST(EvaluatorFunctions, SumAsksForRoundedCountOfCells) {
    struct Case {
        const char* formula;
        int count;
    };
    // Halves round to the even neighbour: 2.5 asks for 2 cells and 3.5 for 4. The count 500 is the
    // largest accepted, as 501 is refused in the table of arguments.
    for (Case c : {Case{"sum(1)", 1}, Case{"sum(2.5)", 2}, Case{"sum(3.5)", 4},
                   Case{"SUM(500)", 500}, Case{"Sum(0.6)", 1}}) {
        SCOPED_TRACE(c.formula);
        Evaluator ev;
        Outcome o = ev.evaluate(c.formula);
        // The evaluator does not add up cells itself. It stops with Handed and leaves the count in
        // the state for its caller.
        EXPECT_EQ(o.kind, control::Evaluation::Handed);
        EXPECT_TRUE(ev.st.eval.sumRequested);
        EXPECT_EQ(ev.st.eval.sumCount, c.count);
        EXPECT_EQ(ev.st.eval.sumColumnStart, 1);
        EXPECT_EQ(o.text, ""); // the line is emptied for the cells' texts
    }
}

TEST(EvaluatorFunctions, AuthWithTheTriggerShowsTheProgramAndEmptiesTheLine) {
    // The trigger is compared with a tolerance, because the argument can be a computed value:
    // 0.00009 away from 42 still counts, and 0.0002 away does not.
    for (const char* formula : {"auth(42)", "AUTH(42.00009)", "Auth(41.99991)", "auth(6*7)"}) {
        SCOPED_TRACE(formula);
        Evaluator ev;
        // The key has to be waiting before the evaluation starts, since the evaluation itself
        // shows the text and reads the key that dismisses it.
        ev.con.type("x");
        Outcome o = ev.evaluate(formula);
        EXPECT_EQ(o.kind, control::Evaluation::Message);
        EXPECT_TRUE(ev.st.eval.authShown);
        EXPECT_FALSE(ev.st.screen.turn.errorFlag);
        EXPECT_EQ(ev.con.keysRead(), 1u); // one key continues
        EXPECT_EQ(o.text, "");
        EXPECT_EQ(o.line23,
                  "type calculated formula and press ENTER key (see also Help in the upper line).");
    }
    // Before the key: three lines about the program on lines 22 to 24.
    Evaluator ev;
    // With no key waiting, the three lines are still on the screen when evaluate returns and can
    // be read here. In the loop above, the prompt had already replaced them.
    Outcome o = ev.evaluate("auth(42)");
    EXPECT_EQ(ev.line(22),
              "quorbel - a calculator with 500 memory cells for the 80x25 text screen.");
    EXPECT_EQ(ev.line(23),
              "Formulas in 80-bit extended precision; cells, tables, notes and numbered files.");
    EXPECT_EQ(eval_test::line24Message(ev),
              "Written by the quorbel developers. Press any key to continue.");
    // Without the trigger, auth is refused with the same message as an unknown name, so a near
    // miss does not reveal that it exists.
    for (const char* other : {"auth(41.9998)", "auth(0)", "aUth(42)"}) {
        Evaluator e2;
        EXPECT_EQ(e2.evaluate(other).line23, msg::NAME_1) << other;
    }
}

TEST(EvaluatorPasses, OnePassPerBracketAndTheFormulaLineKeepsTheText) {
    Evaluator ev;
    Outcome o = ev.evaluate("2*(3+4)-sin(0)");
    // Three passes: the first reduces (3+4), the second sin(0), and the third finds no bracket
    // left and computes the final value.
    EXPECT_EQ(ev.st.eval.passCount, 3);
    EXPECT_EQ(ev.st.eval.reductionPending, 0);
    EXPECT_EQ(o.text, " 14");

    // Pass by pass, without the result display: the last pass sees the values written back.
    ev.evaluate("");
    const std::string formula = "2*(3+4)-sin(0)";
    // The working line counts from 1, so the first character of the formula goes to text[1].
    for (std::size_t i = 0; i < formula.size(); ++i)
        ev.st.line.text[i + 1] = static_cast<std::uint8_t>(formula[i]);
    // The end position is one past the last character: 15 for these 14 characters.
    ev.st.line.endPosition = static_cast<int>(formula.size()) + 1;
    // Steps that evaluate would otherwise have prepared are done by hand here, so that the passes
    // start without an error and count from zero.
    ev.st.screen.turn.errorFlag = false;
    ev.st.eval.passCount = 0;
    // A pass that reduces a bracket leaves reductionPending at 1, and replaceRegion then writes
    // the value over that part of the text. The loop ends when a pass leaves 0. The ASSERT leaves
    // the test on an error, so the loop does not go on with a text that failed.
    do {
        eval::reducePass(ev.st);
        ASSERT_FALSE(ev.st.screen.turn.errorFlag);
        if (ev.st.eval.reductionPending == 1) eval::replaceRegion(ev.st);
    } while (ev.st.eval.reductionPending != 0);
    // The result 14 does not appear, because the last pass computes it without writing it into the
    // line. Both brackets show as 23-character values whose leading blank stands for the plus
    // sign.
    EXPECT_EQ(ev.workingText(), "2* 7.00000000000000E+0000- 0.00000000000000E+0000");
}

TEST(EvaluatorPasses, AnErrorLeavesThePartlyReducedText) {
    Evaluator ev;
    // Both brackets are reduced before the division fails, so the line keeps the two values and
    // not the original formula. The first takes positions 1 to 23, the slash is at 24 and the
    // second value's blank at 25. The reported position thus lies beyond the 11 characters that
    // were typed.
    Outcome o = ev.evaluate("(1+1)/(2-2)");
    EXPECT_EQ(o.line23, msg::DENOMINATOR);
    EXPECT_EQ(o.text, " 2.00000000000000E+0000/ 0.00000000000000E+0000");
    EXPECT_EQ(o.errorPosition, 26); // the divisor's first digit
}

} // namespace
