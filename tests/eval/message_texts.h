// The evaluator's messages as the user reads them on lines 23 and 24 (trailing blanks
// are invisible there and left out). Written out here independently of the program's
// own table, so that a changed letter in either shows up.
#pragma once

namespace eval_test::msg {

inline constexpr const char* NO_BRACE =
    "error: there is no brace corresponding to this brace, correct and press ENTER";
inline constexpr const char* TWO_SIGNS =
    "error : two signs of operation are located in succession, correct and - ENTER";
inline constexpr const char* SIGN_BRACKET =
    "error: sign of operation and right bracket - in succession, correct and -ENTER";
inline constexpr const char* SIGN_END =
    "error: a sign of operation - at the end of an expression, correct and - ENTER";
inline constexpr const char* NO_LEFT_1 =
    "error: the numbers of left and right brackets before cursor are equal, so this";
inline constexpr const char* NO_LEFT_2 =
    "right bracket has no corresponding left bracket; correct and press ENTER.";
inline constexpr const char* EMPTY_PAIR =
    "error: left and right brackets are typed in succession, correct and - ENTER";
inline constexpr const char* RIGHT_LEFT =
    "error: this right and next left brackets are in succession, correct and - ENTER";
inline constexpr const char* NUMBER_AFTER_BRACKET =
    "error: a number is written just after the right bracket, correct and - ENTER";
inline constexpr const char* UPPER_LIMIT =
    "after this shift the number of characters would exceed the upper limit 7301";
inline constexpr const char* PI =
    "error : the number pi is written mistakenly, correct and press ENTER.";
inline constexpr const char* SPACE_E_1 =
    "error : exponential form of number is written mistakenly- space must be removed";
inline constexpr const char* SPACE_E_2 =
    "(or spaces) before letter \"e\" (or E), then press ENTER.";
inline constexpr const char* NO_NUMBER_E_1 =
    "error: exponential form of number is written mistakenly - there is no number";
inline constexpr const char* NO_NUMBER_E_2 =
    "before letter \"e\" (or E); insert this number and press ENTER.";
inline constexpr const char* ZERO_1 =
    "error: the decimal fraction is wrong - there is no point just after zero";
inline constexpr const char* ZERO_2 = "correct and press ENTER.";
inline constexpr const char* POINT_1 =
    "error: after decimal point must be no space before fractional part of number,";
inline constexpr const char* POINT_2 =
    "and the point must follow integer part with no space; correct and press ENTER.";
inline constexpr const char* ONE_BLANK =
    "error: only one space is allowable between adjacent digits, correct and - ENTER";
inline constexpr const char* EXP_START_1 =
    "error: just after character \"e\" (or E) sign \"minus\" or \"plus\" or digit, which";
inline constexpr const char* EXP_START_2 =
    "is not equal to zero, must be written; correct and press ENTER.";
inline constexpr const char* EXP_DIGITS_1 =
    "error: index of a power must be integer without spaces or be standard form:";
inline constexpr const char* EXP_DIGITS_2 =
    "sign + or - and 4 digits, including zeros before number; correct, press ENTER";
inline constexpr const char* TOO_GREAT =
    "error: the number is greater than 10^4900; correct and press ENTER.";
inline constexpr const char* AFTER_NUMBER_1 =
    "error: sign of operation or bracket \")\" must be written after a number, and";
inline constexpr const char* AFTER_NUMBER_2 =
    "letter e (or E) may not be written just after exponent.form; correct and- ENTER";
inline constexpr const char* EMPTY =
    "error: formula is empty or there is only comment in it, correct and- ENTER";
inline constexpr const char* IMPROPER =
    "error: improper character is used inside expression, correct and press ENTER.";
inline constexpr const char* WRONG =
    "error: there is a wrong character in this point, correct and press ENTER.";
inline constexpr const char* TERMS_1 =
    "the number of terms during summation equals the upper limit1000; cut the number";
inline constexpr const char* TERMS_2 =
    "by putting part of terms in braces {} and by summing them later and press ENTER";
inline constexpr const char* GLUED_1 =
    "check it: if sign \"-\" is written in initial formula, and it is not inserted by";
inline constexpr const char* GLUED_2 =
    "computer, then type space after sign (in other case type missed sign) and-ENTER";
inline constexpr const char* POWERS_1 =
    "error: to specify formula put in round brackets that raising to power,";
inline constexpr const char* POWERS_2 = "which must be completed first, then press ENTER.";
inline constexpr const char* PRODUCT_1 =
    "error: after multiplication the absolute value of result would exceed 10^4900;";
inline constexpr const char* PRODUCT_2 = "correct and press ENTER.";
inline constexpr const char* QUOTIENT_1 =
    "error: after division the absolute value of result would exceed 10^4900";
inline constexpr const char* QUOTIENT_2 =
    "or it would be less, than 10^(-4900);  correct and press ENTER.";
inline constexpr const char* DENOMINATOR =
    "error: denominator is equal to zero, correct and press ENTER.";
inline constexpr const char* NEGATIVE_1 =
    "error: the number, raised to power, is negative, correct and press ENTER,";
inline constexpr const char* NEGATIVE_2 = "or press ESC for canceling formula.";
inline constexpr const char* POWER_1 =
    "error: after raising to power the absolute value of result would exceed 10^4900";
inline constexpr const char* POWER_2 = "correct and press ENTER.";
inline constexpr const char* APART_1 =
    "error: between function name and bracket \"(\" there are characters, not enclosed";
inline constexpr const char* APART_2 =
    "into braces, as it is necessary for comments;  correct and press ENTER.";
inline constexpr const char* NAME_1 =
    "error: either function name is incorrect or there is no sign between \"(\" or";
inline constexpr const char* NAME_2 =
    "between function name and number, written before them; correct and press ENTER.";
inline constexpr const char* ARGUMENT =
    "error: correct sign or absolute value of function argument and press ENTER.";
inline constexpr const char* EXPONENT_1 =
    "error: exponent must be < 11282, in order to the function be less than 10^4900,";
inline constexpr const char* EXPONENT_2 =
    "if the exponent < -11282 then function is set exp()=0; correct and press ENTER.";
inline constexpr const char* RADIANS_1 =
    "error: argument modulus must be < 2*pi*10^16 that the result may have not less";
inline constexpr const char* DEGREES_1 =
    "error: argument modulus must be < 36*10^17 that the result may have not less";
inline constexpr const char* MODULUS_2 =
    "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER";
// Cell labels and the assignment; the numbers in them are written out where they are used.
inline constexpr const char* CYCLES_1 =
    "probably, program went in cycles, because there is no way to cell, contained";
inline constexpr const char* NO_CELL_1 =
    "error: close to letter \"m\" (or M) must be written cell number, or one must type";
inline constexpr const char* NO_CELL_2 =
    "bracket [, after which- this number or character \"i\" (or I), correct and- ENTER";
inline constexpr const char* SHIFT_SIGN_1 =
    "error: signs + or - must be followed by number, defined shift in cell number";
inline constexpr const char* SHIFT_SIGN_2 =
    "relative to a value of \"i\" (or I), type this number and press ENTER.";
inline constexpr const char* SQUARE_IN_CYCLE_2 =
    "define cell number; type number or character i (or I) and press ENTER.";
inline constexpr const char* SQUARE_1 =
    "error: after bracket \"[\" only number may be written, which defines cell number,";
inline constexpr const char* SQUARE_2 =
    "because no keys F9,...,Alt+F9 were pressed; type this number and press ENTER.";
inline constexpr const char* COMMA_1 =
    "error: after comma there is no column number; insert this number (it is zero,";
inline constexpr const char* COMMA_2 =
    "if to the left there are no symbols | in the 1-st,2-nd,.. positions) and- ENTER";
inline constexpr const char* CLOSING_SQUARE_1 =
    "error: there is no bracket \"]\" after number or character i (or I), which define";
inline constexpr const char* CLOSING_SQUARE_2 = "cell number; type this bracket and press ENTER.";
inline constexpr const char* FOLLOWER_1 =
    "error: cell number must be followed by right bracket \")\", sign of operation,";
inline constexpr const char* FOLLOWER_2 =
    "assignment operator or other cell identifier; correct and press ENTER";
inline constexpr const char* SHIFT_RANGE_2 =
    "is beyond allowable values (1-500), correct and press ENTER.";
inline constexpr const char* RANGE_2 = "correct and press ENTER.";
inline constexpr const char* PIPES_2 =
    "calculated from 1-st position. Specify other column or cell number and- ENTER.";
inline constexpr const char* INSERT_1 =
    "error: if to insert this term, then expression lenght exceeds allowable value,";
inline constexpr const char* INSERT_2 = "which is equal  7301; correct and press ENTER.";
inline constexpr const char* COLON_1 =
    "error: after character \":\" must be written character \"=\" or closely or just";
inline constexpr const char* COLON_2 =
    "after brackets {..}, left of which must be closely to \":\"; correct and - ENTER";
inline constexpr const char* NO_ASSIGNMENT_1 =
    "error: there is no assignment operator, even though only it must copy results;";
inline constexpr const char* NO_ASSIGNMENT_2 =
    "put operator into this or other formula (then -ESC), or cancel repetition (F9).";
// The input hint's rule, which line 24 keeps under the pi message.
inline constexpr const char* INPUT_RULE = "                          --------------------";

} // namespace eval_test::msg
