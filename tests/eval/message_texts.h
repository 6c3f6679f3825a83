// The evaluator's messages as the user reads them on lines 23 and 24 (trailing blanks
// are invisible there and left out), taken from the program's own table with the values
// these tests provoke written in. The exact words of every entry are pinned once, apart
// from the table, by FaultTexts (tests/screen/fault_table_test.cpp).
#pragma once

#include "eval/messages.h"
#include "line/messages.h"
#include "screen/fault.h"
#include "screen/messages.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace eval_test::msg {

// Applied to the expected texts because the screen line they are compared with has its trailing
// blanks cut as well. The test for an empty string must come first, since back() on an empty
// string is undefined; a text of blanks alone ends as "".
inline std::string visible(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}
// The values replace the named places of the entry, so each name in the list has to be one the
// entry uses. The position given to the fault is 0 because only the text is wanted here; the tests
// compare the position separately through errorPosition.
inline std::string first(const screen::Message& m, std::initializer_list<screen::Value> v = {}) {
    return visible(screen::firstText(screen::makeFault(m, 0, v)));
}
inline std::string second(const screen::Message& m, std::initializer_list<screen::Value> v = {}) {
    return visible(screen::secondText(screen::makeFault(m, 0, v)));
}

// One text serves both directions of the search: "{a{b} 5" is reported at the opening brace,
// position 1, and "2*x}(3)" at the closing one, position 4.
inline const std::string NO_BRACE = first(eval::text::NO_CLOSING_BRACE);
// The position that goes with this text is that of the first of the two signs: in "((((2**3" it is
// 6, not 7.
inline const std::string TWO_SIGNS = first(eval::text::TWO_SIGNS);
inline const std::string SIGN_BRACKET = first(eval::text::SIGN_BEFORE_RIGHT_BRACKET);
inline const std::string SIGN_END = first(eval::text::SIGN_AT_END);
// Equal numbers of brackets do not prevent this message: "2)+(3" has one of each and still fails
// at position 2, where a right bracket comes before its left one.
inline const std::string NO_LEFT_1 = first(eval::text::UNMATCHED_RIGHT_BRACKET);
inline const std::string NO_LEFT_2 = second(eval::text::UNMATCHED_RIGHT_BRACKET);
inline const std::string EMPTY_PAIR = first(eval::text::EMPTY_BRACKETS);
inline const std::string RIGHT_LEFT = first(eval::text::RIGHT_THEN_LEFT_BRACKET);
inline const std::string NUMBER_AFTER_BRACKET = first(eval::text::NUMBER_AFTER_RIGHT_BRACKET);
// The limit comes from the program's constant, so the expected text follows a change there. The
// written-back value counts towards it: in "(1)", 7276 blanks and "+1", 7281 characters, putting
// 23 characters for the 3 of "(1)" would give 7301, one more than the line holds.
inline const std::string UPPER_LIMIT =
    first(eval::text::LINE_LIMIT, {{"limit", line::text::LIMIT_SHOWN}});
inline const std::string PI = first(eval::text::PI_WRONG);
inline const std::string SPACE_E_1 = first(eval::text::SPACE_BEFORE_E);
inline const std::string SPACE_E_2 = second(eval::text::SPACE_BEFORE_E);
inline const std::string NO_NUMBER_E_1 = first(eval::text::NO_NUMBER_BEFORE_E);
inline const std::string NO_NUMBER_E_2 = second(eval::text::NO_NUMBER_BEFORE_E);
inline const std::string ZERO_1 = first(eval::text::NO_POINT_AFTER_ZERO);
inline const std::string ZERO_2 = second(eval::text::NO_POINT_AFTER_ZERO);
inline const std::string POINT_1 = first(eval::text::POINT);
inline const std::string POINT_2 = second(eval::text::POINT);
inline const std::string ONE_BLANK = first(eval::text::ONE_BLANK);
inline const std::string EXP_START_1 = first(eval::text::EXPONENT_START);
inline const std::string EXP_START_2 = second(eval::text::EXPONENT_START);
inline const std::string EXP_DIGITS_1 = first(eval::text::EXPONENT_DIGITS);
inline const std::string EXP_DIGITS_2 = second(eval::text::EXPONENT_DIGITS);
// The fault lies just after the last digit, so "9e4900" gives position 7; only on a completely
// filled line is it held at 7300.
inline const std::string TOO_GREAT = first(eval::text::NUMBER_TOO_GREAT);
inline const std::string AFTER_NUMBER_1 = first(eval::text::AFTER_NUMBER);
inline const std::string AFTER_NUMBER_2 = second(eval::text::AFTER_NUMBER);
inline const std::string EMPTY = first(eval::text::EMPTY_FORMULA);
inline const std::string IMPROPER = first(eval::text::IMPROPER_CHARACTER);
inline const std::string WRONG = first(eval::text::WRONG_CHARACTER);
// The 1000 is written out here, so it must be kept equal to the number the program shows. It is
// not the count that provokes the message: a sum of 997 ones already does, at its last number,
// position 1993.
inline const std::string TERMS_1 = first(eval::text::TERM_LIMIT, {{"limit", 1000}});
inline const std::string TERMS_2 = second(eval::text::TERM_LIMIT);
inline const std::string GLUED_1 = first(eval::text::GLUED_MINUS);
inline const std::string GLUED_2 = second(eval::text::GLUED_MINUS);
inline const std::string POWERS_1 = first(eval::text::POWER_OF_POWER);
inline const std::string POWERS_2 = second(eval::text::POWER_OF_POWER);
// Position 8 in "1e3000*1e3000" is the start of the second factor, not the operator; the quotient
// below is reported in the same way.
inline const std::string PRODUCT_1 = first(eval::text::PRODUCT_TOO_GREAT);
inline const std::string PRODUCT_2 = second(eval::text::PRODUCT_TOO_GREAT);
inline const std::string QUOTIENT_1 = first(eval::text::QUOTIENT_TOO_GREAT);
inline const std::string QUOTIENT_2 = second(eval::text::QUOTIENT_TOO_GREAT);
inline const std::string DENOMINATOR = first(eval::text::ZERO_DENOMINATOR);
// A leading minus belongs to the base, so "-2^2" is refused at position 2 instead of giving -4.
inline const std::string NEGATIVE_1 = first(eval::text::NEGATIVE_BASE);
inline const std::string NEGATIVE_2 = second(eval::text::NEGATIVE_BASE);
inline const std::string POWER_1 = first(eval::text::POWER_TOO_GREAT);
inline const std::string POWER_2 = second(eval::text::POWER_TOO_GREAT);
inline const std::string APART_1 = first(eval::text::NAME_APART);
inline const std::string APART_2 = second(eval::text::NAME_APART);
inline const std::string NAME_1 = first(eval::text::UNKNOWN_NAME);
inline const std::string NAME_2 = second(eval::text::UNKNOWN_NAME);
inline const std::string ARGUMENT = first(eval::text::BAD_ARGUMENT);
// The argument can be modest while the result is not: exp(11282.7) is about 10 to the power
// 4900.01.
inline const std::string EXPONENT_1 = first(eval::text::EXPONENT_TOO_GREAT);
inline const std::string EXPONENT_2 = second(eval::text::EXPONENT_TOO_GREAT);
inline const std::string RADIANS_1 = first(eval::text::MODULUS_RADIANS);
inline const std::string DEGREES_1 = first(eval::text::MODULUS_DEGREES);
// Taken from the radians entry but also expected for the degrees case, so the tests rely on both
// entries having the same second line.
inline const std::string MODULUS_2 = second(eval::text::MODULUS_RADIANS);
inline const std::string CYCLES_1 = first(eval::text::CYCLES);
inline const std::string NO_CELL_1 = first(eval::text::NO_CELL_NUMBER);
inline const std::string NO_CELL_2 = second(eval::text::NO_CELL_NUMBER);
inline const std::string SHIFT_SIGN_1 = first(eval::text::SHIFT_WITHOUT_NUMBER);
inline const std::string SHIFT_SIGN_2 = second(eval::text::SHIFT_WITHOUT_NUMBER);
inline const std::string SQUARE_IN_CYCLE_2 = second(eval::text::CYCLE_AFTER_SQUARE);
inline const std::string SQUARE_1 = first(eval::text::AFTER_SQUARE);
inline const std::string SQUARE_2 = second(eval::text::AFTER_SQUARE);
inline const std::string COMMA_1 = first(eval::text::NO_COLUMN_NUMBER);
inline const std::string COMMA_2 = second(eval::text::NO_COLUMN_NUMBER);
inline const std::string CLOSING_SQUARE_1 = first(eval::text::NO_CLOSING_SQUARE);
inline const std::string CLOSING_SQUARE_2 = second(eval::text::NO_CLOSING_SQUARE);
inline const std::string FOLLOWER_1 = first(eval::text::AFTER_LABEL);
inline const std::string FOLLOWER_2 = second(eval::text::AFTER_LABEL);
// Here the highest number stands in the second line, whereas CELL_RANGE has it in the first; the
// value is passed for the line that shows it.
inline const std::string SHIFT_RANGE_2 = second(eval::text::SHIFT_RANGE, {{"highest", 500}});
inline const std::string RANGE_2 = second(eval::text::CELL_RANGE);
inline const std::string PIPES_2 = second(eval::text::PIPES);
inline const std::string INSERT_1 = first(eval::text::INSERT_TOO_LONG);
inline const std::string INSERT_2 =
    second(eval::text::INSERT_TOO_LONG, {{"limit", eval::text::INSERT_LIMIT_SHOWN}});
inline const std::string COLON_1 = first(eval::text::COLON);
inline const std::string COLON_2 = second(eval::text::COLON);
inline const std::string NO_ASSIGNMENT_1 = first(eval::text::NO_ASSIGNMENT);
inline const std::string NO_ASSIGNMENT_2 = second(eval::text::NO_ASSIGNMENT);
inline const std::string CONVERT_1 = first(eval::text::CANNOT_CONVERT);
inline const std::string CONVERT_2 = second(eval::text::CANNOT_CONVERT);

// The messages with values, as a formula with these values shows them.
inline std::string bracketCount(int lefts, int rights) {
    // Left brackets come first, and swapped arguments would still compile. The counts cover the
    // formula outside comments: "(({c}((2" gives 4 and 0.
    return first(eval::text::BRACKET_COUNT, {{"lefts", lefts}, {"rights", rights}});
}
inline std::string cycles2(int count) { return second(eval::text::CYCLES, {{"count", count}}); }
// The value is passed as text, so the caller chooses its exact spelling. The view need only last
// for the call, as the result is a string of its own.
inline std::string cellRange(std::string_view value, int highest = 500) {
    return first(eval::text::CELL_RANGE, {{"value", value}, {"highest", highest}});
}
// Unlike cellRange(), this has no default for the highest number, so each caller has to state the
// one it expects.
inline std::string columnRange(std::string_view value, int highest) {
    return first(eval::text::COLUMN_RANGE, {{"value", value}, {"highest", highest}});
}
// The column comes first, the reverse of the order in the label: "2*m[12,3]" is checked with
// pipes("3", "12").
inline std::string pipes(std::string_view column, std::string_view cell) {
    return first(eval::text::PIPES, {{"column", column}, {"cell", cell}});
}

// The input hint's rule, which line 24 keeps under the pi message.
inline const std::string INPUT_RULE = visible(screen::text::INPUT_RULE);

} // namespace eval_test::msg
