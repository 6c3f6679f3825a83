// Every message table entry, filled through its fault as lines 23 and 24 show it and as
// the non-interactive mode prints it: the exact texts, blanks included, and how each is
// shown. The expected texts are written out here apart from the tables.
#include "cells/messages.h"
#include "editor/messages.h"
#include "eval/messages.h"
#include "result/messages.h"
#include "screen/fault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = screen::FaultKind;

// One table entry together with the values its placeholders need and everything that must come out
// of it. A new message is covered by adding a row, and the same message may stand in several rows
// with different values to show how its fields are padded.
struct Case {
    // Refers to the table entry itself, so the text under test is the one in the table and not a
    // copy made for the test. The entry must live at least as long as the row.
    const screen::Message& message;
    // Fields are filled by name, so a name here must be the one in the message text: a placeholder
    // with no matching value stays as it stands and the comparison fails. A message without fields
    // has an empty list.
    std::vector<screen::Value> values;
    std::string first;
    std::string second;
    // Listed apart from the texts because equal texts can have different kinds: the failed
    // conversion reads the same in eval and in result, but is Formula in the first and
    // FormulaUntilExit in the second.
    K kind;
};

// Builds the fault for one row and compares both texts, the kind and the line lengths with what
// the row expects.
void expectTexts(const Case& c) {
    // Position 7 is arbitrary, as no check below reads it. The fault starts without values because
    // the row keeps them in a vector, while the other calls of makeFault here pass a braced list;
    // they are put in by hand next.
    screen::Fault f = screen::makeFault(c.message, 7, {});
    // The count is both the next free place and the number of values in use, so it has to be 0
    // before the loop.
    f.valueCount = 0;
    // Keeps the order of the row: with lefts and rights, the first goes to index 0, the second to
    // index 1, and the count ends at 2. Nothing here limits the index, so a row must not list more
    // values than a fault can hold; the rows below have two at most.
    for (const screen::Value& v : c.values)
        f.values[static_cast<std::size_t>(f.valueCount++)] = v;
    EXPECT_EQ(screen::firstText(f), c.first);
    // The first text is printed with a failure because it identifies the row; the loops leave no
    // other trace of which one was being checked.
    EXPECT_EQ(screen::secondText(f), c.second) << c.first;
    // Read from the table entry directly; the kind as the fault reports it has its own check in
    // the last test.
    EXPECT_EQ(c.message.kind, c.kind) << c.first;
    // A message may take 79 of the 80 columns, which leaves the last one free. Measuring the
    // expected text is enough, since the comparison above ties it to the real one. Bytes count as
    // columns because code page 866 has one byte per character: the five escaped letters in
    // SHIFT_RANGE count as five.
    EXPECT_LE(c.first.size(), 79u) << c.first;
    EXPECT_LE(c.second.size(), 79u) << c.second;
}

// Rows without values come first and check fixed texts; the later ones check the fields as well.
// Three rows differ from plain Formula: PI_WRONG is FormulaFirstLine, EMPTY_FORMULA is
// FormulaWithoutPage and LINE_LIMIT is FormulaWithClick, so a change of any of these to Formula is
// noticed.
TEST(FaultTexts, EveryFormulaFaultOfTheEvaluator) {
    // Field widths can be read off the expected texts. BRACKET_COUNT pads to three columns, so 2
    // becomes "  2" while 100 fills the field. In SHIFT_RANGE the minus sign takes one of the five
    // columns, and -3 gives "(   -3)". In TERM_LIMIT the number 1000 fills all four columns and so
    // stands directly against the word before it.
    const Case cases[] = {
        {eval::text::NO_CLOSING_BRACE,
         {},
         "error: there is no brace corresponding to this brace, correct and press ENTER",
         "",
         K::Formula},
        {eval::text::TWO_SIGNS,
         {},
         "error : two signs of operation are located in succession, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::SIGN_BEFORE_RIGHT_BRACKET,
         {},
         "error: sign of operation and right bracket - in succession, correct and -ENTER",
         "",
         K::Formula},
        {eval::text::SIGN_AT_END,
         {},
         "error: a sign of operation - at the end of an expression, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::UNMATCHED_RIGHT_BRACKET,
         {},
         "error: the numbers of left and right brackets before cursor are equal, so this",
         "right bracket has no corresponding left bracket; correct and press ENTER. ",
         K::Formula},
        {eval::text::EMPTY_BRACKETS,
         {},
         "error: left and right brackets are typed in succession, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::RIGHT_THEN_LEFT_BRACKET,
         {},
         "error: this right and next left brackets are in succession, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::NUMBER_AFTER_RIGHT_BRACKET,
         {},
         "error: a number is written just after the right bracket, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::PI_WRONG,
         {},
         "error : the number pi is written mistakenly, correct and press ENTER. ",
         "",
         K::FormulaFirstLine},
        {eval::text::SPACE_BEFORE_E,
         {},
         "error : exponential form of number is written mistakenly- space must be removed",
         "(or spaces) before letter \"e\" (or E), then press ENTER.",
         K::Formula},
        {eval::text::NO_NUMBER_BEFORE_E,
         {},
         "error: exponential form of number is written mistakenly - there is no number",
         "before letter \"e\" (or E); insert this number and press ENTER. ",
         K::Formula},
        {eval::text::NO_POINT_AFTER_ZERO,
         {},
         "error: the decimal fraction is wrong - there is no point just after zero",
         "correct and press ENTER.",
         K::Formula},
        {eval::text::POINT,
         {},
         "error: after decimal point must be no space before fractional part of number,",
         "and the point must follow integer part with no space; correct and press ENTER.",
         K::Formula},
        {eval::text::ONE_BLANK,
         {},
         "error: only one space is allowable between adjacent digits, correct and - ENTER",
         "",
         K::Formula},
        {eval::text::EXPONENT_START,
         {},
         "error: just after character \"e\" (or E) sign \"minus\" or \"plus\" or digit, which",
         "is not equal to zero, must be written; correct and press ENTER.",
         K::Formula},
        {eval::text::EXPONENT_DIGITS,
         {},
         "error: index of a power must be integer without spaces or be standard form:",
         "sign + or - and 4 digits, including zeros before number; correct, press ENTER",
         K::Formula},
        {eval::text::NUMBER_TOO_GREAT,
         {},
         "error: the number is greater than 10^4900; correct and press ENTER.",
         "",
         K::Formula},
        {eval::text::CANNOT_CONVERT,
         {},
         "error: for some reason the program cannot convert number into string, hence",
         "this program cannot be used on your computer - press Alt+X.",
         K::Formula},
        {eval::text::AFTER_NUMBER,
         {},
         "error: sign of operation or bracket \")\" must be written after a number, and",
         "letter e (or E) may not be written just after exponent.form; correct and- ENTER",
         K::Formula},
        {eval::text::EMPTY_FORMULA,
         {},
         "error: formula is empty or there is only comment in it, correct and- ENTER ",
         "",
         K::FormulaWithoutPage},
        {eval::text::IMPROPER_CHARACTER,
         {},
         "error: improper character is used inside expression, correct and press ENTER.",
         "",
         K::Formula},
        {eval::text::WRONG_CHARACTER,
         {},
         "error: there is a wrong character in this point, correct and press ENTER.",
         "",
         K::Formula},
        {eval::text::GLUED_MINUS,
         {},
         "check it: if sign \"-\" is written in initial formula, and it is not inserted by",
         "computer, then type space after sign (in other case type missed sign) and-ENTER",
         K::Formula},
        {eval::text::POWER_OF_POWER,
         {},
         "error: to specify formula put in round brackets that raising to power, ",
         "which must be completed first, then press ENTER. ",
         K::Formula},
        {eval::text::PRODUCT_TOO_GREAT,
         {},
         "error: after multiplication the absolute value of result would exceed 10^4900;",
         "correct and press ENTER. ",
         K::Formula},
        {eval::text::QUOTIENT_TOO_GREAT,
         {},
         "error: after division the absolute value of result would exceed 10^4900",
         "or it would be less, than 10^(-4900);  correct and press ENTER. ",
         K::Formula},
        {eval::text::ZERO_DENOMINATOR,
         {},
         "error: denominator is equal to zero, correct and press ENTER.",
         "",
         K::Formula},
        {eval::text::NEGATIVE_BASE,
         {},
         "error: the number, raised to power, is negative, correct and press ENTER,",
         "or press ESC for canceling formula.  ",
         K::Formula},
        {eval::text::POWER_TOO_GREAT,
         {},
         "error: after raising to power the absolute value of result would exceed 10^4900",
         "correct and press ENTER.",
         K::Formula},
        {eval::text::NAME_APART,
         {},
         "error: between function name and bracket \"(\" there are characters, not enclosed",
         "into braces, as it is necessary for comments;  correct and press ENTER.",
         K::Formula},
        {eval::text::UNKNOWN_NAME,
         {},
         "error: either function name is incorrect or there is no sign between \"(\" or ",
         "between function name and number, written before them; correct and press ENTER.",
         K::Formula},
        {eval::text::BAD_ARGUMENT,
         {},
         "error: correct sign or absolute value of function argument and press ENTER.",
         "",
         K::Formula},
        {eval::text::EXPONENT_TOO_GREAT,
         {},
         "error: exponent must be < 11282, in order to the function be less than 10^4900,",
         "if the exponent < -11282 then function is set exp()=0; correct and press ENTER.",
         K::Formula},
        {eval::text::MODULUS_RADIANS,
         {},
         "error: argument modulus must be < 2*pi*10^16 that the result may have not less",
         "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER",
         K::Formula},
        {eval::text::MODULUS_DEGREES,
         {},
         "error: argument modulus must be < 36*10^17 that the result may have not less",
         "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER",
         K::Formula},
        {eval::text::NO_CELL_NUMBER,
         {},
         "error: close to letter \"m\" (or M) must be written cell number, or one must type",
         "bracket [, after which- this number or character \"i\" (or I), correct and- ENTER",
         K::Formula},
        {eval::text::SHIFT_WITHOUT_NUMBER,
         {},
         "error: signs + or - must be followed by number, defined shift in cell number",
         "relative to a value of \"i\" (or I), type this number and press ENTER.",
         K::Formula},
        {eval::text::CYCLE_AFTER_SQUARE,
         {},
         "relative to a value of \"i\" (or I), type this number and press ENTER.",
         "define cell number; type number or character i (or I) and press ENTER.",
         K::Formula},
        {eval::text::AFTER_SQUARE,
         {},
         "error: after bracket \"[\" only number may be written, which defines cell number,",
         "because no keys F9,...,Alt+F9 were pressed; type this number and press ENTER.",
         K::Formula},
        {eval::text::NO_COLUMN_NUMBER,
         {},
         "error: after comma there is no column number; insert this number (it is zero,",
         "if to the left there are no symbols | in the 1-st,2-nd,.. positions) and- ENTER",
         K::Formula},
        {eval::text::NO_CLOSING_SQUARE,
         {},
         "error: there is no bracket \"]\" after number or character i (or I), which define",
         "cell number; type this bracket and press ENTER.  ",
         K::Formula},
        {eval::text::AFTER_LABEL,
         {},
         "error: cell number must be followed by right bracket \")\", sign of operation,",
         "assignment operator or other cell identifier; correct and press ENTER",
         K::Formula},
        {eval::text::COLON,
         {},
         "error: after character \":\" must be written character \"=\" or closely or just",
         "after brackets {..}, left of which must be closely to \":\"; correct and - ENTER",
         K::Formula},
        {eval::text::NO_ASSIGNMENT,
         {},
         "error: there is no assignment operator, even though only it must copy results;",
         "put operator into this or other formula (then -ESC), or cancel repetition (F9).",
         K::Formula},
        // With values.
        {eval::text::BRACKET_COUNT,
         {{"lefts", 2}, {"rights", 1}},
         "error: number of left brackets=  2, number of right ones=  1, correct and-ENTER",
         "",
         K::Formula},
        {eval::text::BRACKET_COUNT,
         {{"lefts", 100}, {"rights", 99}},
         "error: number of left brackets=100, number of right ones= 99, correct and-ENTER",
         "",
         K::Formula},
        {eval::text::TERM_LIMIT,
         {{"limit", 1000}},
         "the number of terms during summation equals the upper limit1000; cut the number",
         "by putting part of terms in braces {} and by summing them later and press ENTER",
         K::Formula},
        {eval::text::CYCLES,
         {{"count", 609}},
         "probably, program went in cycles, because there is no way to cell, contained",
         "only number, and count of substitutions exceeds   609 - correct and- ENTER",
         K::Formula},
        // "went out" in five Cyrillic letters of code page 866.
        {eval::text::SHIFT_RANGE,
         {{"cell", -3}, {"highest", 500}},
         "error: taking into account term of summation cell number (   -3) \xA2\xEB\xE8\xA5\xAB",
         "is beyond allowable values (1-500), correct and press ENTER.",
         K::Formula},
        {eval::text::CELL_RANGE,
         {{"value", 501}, {"highest", 500}},
         "error: cell number (  501) less than 1 or greater, than 500",
         "correct and press ENTER.",
         K::Formula},
        {eval::text::COLUMN_RANGE,
         {{"value", 25}, {"highest", 24}},
         "error: column number (   25) less than zero or greater, than  24",
         "correct and press ENTER.",
         K::Formula},
        {eval::text::PIPES,
         {{"column", 2}, {"cell", 5}},
         "error: column number (  2) exceeds the number of pipes | in cell number   5",
         "calculated from 1-st position. Specify other column or cell number and- ENTER.",
         K::Formula},
        {eval::text::INSERT_TOO_LONG,
         {{"limit", 7301}},
         "error: if to insert this term, then expression lenght exceeds allowable value,",
         "which is equal  7301; correct and press ENTER.",
         K::Formula},
        {eval::text::LINE_LIMIT,
         {{"limit", 7301}},
         "after this shift the number of characters would exceed the upper limit 7301",
         "",
         K::FormulaWithClick},
    };
    // A failing row does not end the loop, since expectTexts uses only EXPECT checks; one run
    // therefore shows all rows whose text or kind has changed.
    for (const Case& c : cases)
        expectTexts(c);
}

// TOO_LONG_FOR_CELL and PROTECTED have two rows each, to show the padding with numbers of
// different length. In a field of four columns 3 is written "   3" and 500 is written " 500"; in a
// field of three 42 is written " 42" and 7 is written "  7".
TEST(FaultTexts, EveryFaultOfTheResultDisplayAndTheCells) {
    // PROTECTED and PROTECTED_ADVICE both tell the user to press ESC, yet one is
    // CommandWaitsForEsc and the other Formula. The kind cannot be inferred from the wording, so
    // each row states it.
    const Case cases[] = {
        {result::text::CONVERSION_FAILED,
         {},
         "error: for some reason the program cannot convert number into string, hence",
         "this program cannot be used on your computer - press Alt+X.",
         K::FormulaUntilExit},
        {result::text::TOO_LONG_FOR_CELL,
         {{"cell", 3}},
         "error: the result of calculation is too long for    3 cell, press ESC, then",
         "displace the result to the left or a pipe to the right, or change number format",
         K::CommandLater},
        {result::text::TOO_LONG_FOR_CELL,
         {{"cell", 500}},
         "error: the result of calculation is too long for  500 cell, press ESC, then",
         "displace the result to the left or a pipe to the right, or change number format",
         K::CommandLater},
        {cells::text::PROTECTED,
         {{"cell", 42}},
         "it is forbidden to copy to cell or to delete it: identifier  42 cell ",
         "has prohibition sign !, press ESC.",
         K::CommandWaitsForEsc},
        {cells::text::PROTECTED,
         {{"cell", 7}},
         "it is forbidden to copy to cell or to delete it: identifier   7 cell ",
         "has prohibition sign !, press ESC.",
         K::CommandWaitsForEsc},
        {cells::text::PROTECTED_ADVICE,
         {{"cell", 500}},
         "after pressing ESC displace cell number 500 to the top of screen",
         "(F3 or scrolling), and delete prohibition sign ! , using Ctrl+F8. Now press ESC",
         K::Formula},
        {cells::text::TOO_LONG,
         {{"cell", 7}},
         "error: the expression is too long for cell number    7, press ESC. ",
         "",
         K::CommandLater},
        {cells::text::TOO_LONG_AFTER_COPY,
         {},
         "error: the expression would be too long after copying.",
         "for command canceling press ESC.",
         K::Command},
    };
    for (const Case& c : cases)
        expectTexts(c);
}

// LIMIT_SHIFT has the same words as LINE_LIMIT of the evaluator, but is a Command here and
// FormulaWithClick there. Using one in place of the other would pass the text checks and fail on
// the kind alone.
TEST(FaultTexts, TheRefusalsOfTheWorkingLine) {
    // REPEAT_GUARD shows that a value can be text as well as a number: the interval is handed over
    // already written, as "0.5", and is put in its place unchanged.
    const Case cases[] = {
        {editor::text::LIMIT_TYPING,
         {{"limit", 7301}},
         "the cursor may not move to the right - number of characters will exceed 7301",
         "",
         K::Command},
        {editor::text::LIMIT_SHIFT,
         {{"limit", 7301}},
         "after this shift the number of characters would exceed the upper limit 7301",
         "",
         K::Command},
        {editor::text::REPEAT_GUARD,
         {{"interval", std::string_view("0.5")}},
         "error: the same character as previous one may not be typed or repeated ",
         "automatically within 0.5 sec. This interval can be changed by pressing Alt+T",
         K::Formula},
    };
    for (const Case& c : cases)
        expectTexts(c);
}

// A fault carries what its texts need and nothing more; one that keeps line 24 has no
// second text of its own.
TEST(FaultTexts, AFaultCarriesItsMessagePositionAndValues) {
    screen::Fault f =
        screen::makeFault(eval::text::BRACKET_COUNT, 5, {{"lefts", 2}, {"rights", 1}});
    // Both messages are of kind Formula, so is() has to tell them apart by the message and not by
    // the kind.
    EXPECT_TRUE(f.is(eval::text::BRACKET_COUNT));
    EXPECT_FALSE(f.is(eval::text::TWO_SIGNS));
    // The position is kept as it was given, not turned into a page or a column.
    EXPECT_EQ(f.position, 5);
    EXPECT_EQ(f.valueCount, 2);
    // makeFault is given no kind here; the fault takes it from its message.
    EXPECT_EQ(f.kind(), K::Formula);

    // Four values are more than a fault holds: the surplus is dropped and the count stops at the
    // capacity, whether or not the message has fields for them. If MAX_FAULT_VALUES is ever raised
    // above four, this list must grow too, or the count would be 4 and the check below would fail.
    screen::Fault many =
        screen::makeFault(eval::text::TWO_SIGNS, 1, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    EXPECT_EQ(many.valueCount, screen::MAX_FAULT_VALUES);

    // The one FormulaFirstLine row above, PI_WRONG, expects an empty second text, which an entry
    // with no second text would give as well. This message has a second text, so an empty result
    // can only come from the kind.
    const screen::Message keeps{"first %n", "second %n", K::FormulaFirstLine};
    screen::Fault k = screen::makeFault(keeps, 1, {{"n", 9}});
    // "%n" has no width, so 9 takes a single column.
    EXPECT_EQ(screen::firstText(k), "first 9");
    // Without the rule for this kind the result would be "second 9", and showing it would
    // overwrite the line that the fault is meant to keep.
    EXPECT_EQ(screen::secondText(k), "");

    // A fault that was never given a message yields two empty texts, so they can be asked for
    // without first testing whether there is a message.
    screen::Fault none;
    EXPECT_EQ(screen::firstText(none), "");
    EXPECT_EQ(screen::secondText(none), "");
    // One kind from each side: CommandLater is not a formula kind, while FormulaWithoutPage is one
    // although it differs from plain Formula.
    EXPECT_FALSE(screen::isFormulaKind(K::CommandLater));
    EXPECT_TRUE(screen::isFormulaKind(K::FormulaWithoutPage));
}

} // namespace
