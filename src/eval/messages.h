// Every text the evaluator shows. They are the program's own words and are written as
// they stand here, blanks included; the two message lines are 80 columns wide, so none
// is longer than 79 characters.
#pragma once

namespace eval::text {

// Scanning and the pre-check of signs and brackets.
constexpr const char* NO_CLOSING_BRACE =
    "error: there is no brace corresponding to this brace, correct and press ENTER";
constexpr const char* TWO_SIGNS =
    "error : two signs of operation are located in succession, correct and - ENTER";
constexpr const char* SIGN_BEFORE_RIGHT_BRACKET =
    "error: sign of operation and right bracket - in succession, correct and -ENTER";
constexpr const char* SIGN_AT_END =
    "error: a sign of operation - at the end of an expression, correct and - ENTER";
constexpr const char* UNMATCHED_RIGHT_BRACKET_1 =
    "error: the numbers of left and right brackets before cursor are equal, so this";
constexpr const char* UNMATCHED_RIGHT_BRACKET_2 =
    "right bracket has no corresponding left bracket; correct and press ENTER. ";
constexpr const char* EMPTY_BRACKETS =
    "error: left and right brackets are typed in succession, correct and - ENTER";
constexpr const char* RIGHT_THEN_LEFT_BRACKET =
    "error: this right and next left brackets are in succession, correct and - ENTER";
constexpr const char* NUMBER_AFTER_RIGHT_BRACKET =
    "error: a number is written just after the right bracket, correct and - ENTER";
// "error: number of left brackets=  2, number of right ones=  1, correct and-ENTER"
constexpr const char* BRACKET_COUNT_1 = "error: number of left brackets=";
constexpr const char* BRACKET_COUNT_2 = ", number of right ones=";
constexpr const char* BRACKET_COUNT_3 = ", correct and-ENTER";
constexpr int BRACKET_COUNT_WIDTH = 3;

// Numbers.
constexpr const char* PI_WRONG =
    "error : the number pi is written mistakenly, correct and press ENTER. ";
constexpr const char* SPACE_BEFORE_E_1 =
    "error : exponential form of number is written mistakenly- space must be removed";
constexpr const char* SPACE_BEFORE_E_2 =
    "(or spaces) before letter \"e\" (or E), then press ENTER.";
constexpr const char* NO_NUMBER_BEFORE_E_1 =
    "error: exponential form of number is written mistakenly - there is no number";
constexpr const char* NO_NUMBER_BEFORE_E_2 =
    "before letter \"e\" (or E); insert this number and press ENTER. ";
constexpr const char* NO_POINT_AFTER_ZERO_1 =
    "error: the decimal fraction is wrong - there is no point just after zero";
constexpr const char* NO_POINT_AFTER_ZERO_2 = "correct and press ENTER.";
constexpr const char* POINT_1 =
    "error: after decimal point must be no space before fractional part of number,";
constexpr const char* POINT_2 =
    "and the point must follow integer part with no space; correct and press ENTER.";
constexpr const char* ONE_BLANK =
    "error: only one space is allowable between adjacent digits, correct and - ENTER";
constexpr const char* EXPONENT_START_1 =
    "error: just after character \"e\" (or E) sign \"minus\" or \"plus\" or digit, which";
constexpr const char* EXPONENT_START_2 =
    "is not equal to zero, must be written; correct and press ENTER.";
constexpr const char* EXPONENT_DIGITS_1 =
    "error: index of a power must be integer without spaces or be standard form:";
constexpr const char* EXPONENT_DIGITS_2 =
    "sign + or - and 4 digits, including zeros before number; correct, press ENTER";
constexpr const char* NUMBER_TOO_GREAT =
    "error: the number is greater than 10^4900; correct and press ENTER.";
constexpr const char* CANNOT_CONVERT_1 =
    "error: for some reason the program cannot convert number into string, hence";
constexpr const char* CANNOT_CONVERT_2 =
    "this program cannot be used on your computer - press Alt+X.";
constexpr const char* AFTER_NUMBER_1 =
    "error: sign of operation or bracket \")\" must be written after a number, and";
constexpr const char* AFTER_NUMBER_2 =
    "letter e (or E) may not be written just after exponent.form; correct and- ENTER";

// The series of terms.
constexpr const char* EMPTY_FORMULA =
    "error: formula is empty or there is only comment in it, correct and- ENTER ";
constexpr const char* IMPROPER_CHARACTER =
    "error: improper character is used inside expression, correct and press ENTER.";
constexpr const char* WRONG_CHARACTER =
    "error: there is a wrong character in this point, correct and press ENTER.";
// "the number of terms during summation equals the upper limit1000; cut the number"
constexpr const char* TERM_LIMIT_1 = "the number of terms during summation equals the upper limit";
constexpr const char* TERM_LIMIT_1_END = "; cut the number";
constexpr int TERM_LIMIT_WIDTH = 4;
constexpr const char* TERM_LIMIT_2 =
    "by putting part of terms in braces {} and by summing them later and press ENTER";
constexpr const char* GLUED_MINUS_1 =
    "check it: if sign \"-\" is written in initial formula, and it is not inserted by";
constexpr const char* GLUED_MINUS_2 =
    "computer, then type space after sign (in other case type missed sign) and-ENTER";
constexpr const char* POWER_OF_POWER_1 =
    "error: to specify formula put in round brackets that raising to power, ";
constexpr const char* POWER_OF_POWER_2 = "which must be completed first, then press ENTER. ";
constexpr const char* PRODUCT_TOO_GREAT_1 =
    "error: after multiplication the absolute value of result would exceed 10^4900;";
constexpr const char* PRODUCT_TOO_GREAT_2 = "correct and press ENTER. ";
constexpr const char* QUOTIENT_TOO_GREAT_1 =
    "error: after division the absolute value of result would exceed 10^4900";
constexpr const char* QUOTIENT_TOO_GREAT_2 =
    "or it would be less, than 10^(-4900);  correct and press ENTER. ";
constexpr const char* ZERO_DENOMINATOR =
    "error: denominator is equal to zero, correct and press ENTER.";
constexpr const char* NEGATIVE_BASE_1 =
    "error: the number, raised to power, is negative, correct and press ENTER,";
constexpr const char* NEGATIVE_BASE_2 = "or press ESC for canceling formula.  ";
constexpr const char* POWER_TOO_GREAT_1 =
    "error: after raising to power the absolute value of result would exceed 10^4900";
constexpr const char* POWER_TOO_GREAT_2 = "correct and press ENTER.";

// Functions.
constexpr const char* NAME_APART_1 =
    "error: between function name and bracket \"(\" there are characters, not enclosed";
constexpr const char* NAME_APART_2 =
    "into braces, as it is necessary for comments;  correct and press ENTER.";
constexpr const char* UNKNOWN_NAME_1 =
    "error: either function name is incorrect or there is no sign between \"(\" or ";
constexpr const char* UNKNOWN_NAME_2 =
    "between function name and number, written before them; correct and press ENTER.";
constexpr const char* BAD_ARGUMENT =
    "error: correct sign or absolute value of function argument and press ENTER.";
constexpr const char* EXPONENT_TOO_GREAT_1 =
    "error: exponent must be < 11282, in order to the function be less than 10^4900,";
constexpr const char* EXPONENT_TOO_GREAT_2 =
    "if the exponent < -11282 then function is set exp()=0; correct and press ENTER.";
constexpr const char* MODULUS_RADIANS_1 =
    "error: argument modulus must be < 2*pi*10^16 that the result may have not less";
constexpr const char* MODULUS_DEGREES_1 =
    "error: argument modulus must be < 36*10^17 that the result may have not less";
constexpr const char* MODULUS_2 =
    "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER";

// Cell labels and the assignment.
// "probably, ..." / "only number, ... exceeds   609 - correct and- ENTER": the count in 5.
constexpr const char* CYCLES_1 =
    "probably, program went in cycles, because there is no way to cell, contained";
constexpr const char* CYCLES_2 = "only number, and count of substitutions exceeds ";
constexpr const char* CYCLES_2_END = " - correct and- ENTER";
constexpr int CYCLES_WIDTH = 5;
constexpr const char* NO_CELL_NUMBER_1 =
    "error: close to letter \"m\" (or M) must be written cell number, or one must type";
constexpr const char* NO_CELL_NUMBER_2 =
    "bracket [, after which- this number or character \"i\" (or I), correct and- ENTER";
constexpr const char* SHIFT_WITHOUT_NUMBER_1 =
    "error: signs + or - must be followed by number, defined shift in cell number";
constexpr const char* SHIFT_WITHOUT_NUMBER_2 =
    "relative to a value of \"i\" (or I), type this number and press ENTER.";
// After "[" while a cycle runs, and while none does.
constexpr const char* CYCLE_AFTER_SQUARE_1 = SHIFT_WITHOUT_NUMBER_2;
constexpr const char* CYCLE_AFTER_SQUARE_2 =
    "define cell number; type number or character i (or I) and press ENTER.";
constexpr const char* AFTER_SQUARE_1 =
    "error: after bracket \"[\" only number may be written, which defines cell number,";
constexpr const char* AFTER_SQUARE_2 =
    "because no keys F9,...,Alt+F9 were pressed; type this number and press ENTER.";
constexpr const char* NO_COLUMN_NUMBER_1 =
    "error: after comma there is no column number; insert this number (it is zero,";
constexpr const char* NO_COLUMN_NUMBER_2 =
    "if to the left there are no symbols | in the 1-st,2-nd,.. positions) and- ENTER";
constexpr const char* NO_CLOSING_SQUARE_1 =
    "error: there is no bracket \"]\" after number or character i (or I), which define";
constexpr const char* NO_CLOSING_SQUARE_2 = "cell number; type this bracket and press ENTER.  ";
constexpr const char* AFTER_LABEL_1 =
    "error: cell number must be followed by right bracket \")\", sign of operation,";
constexpr const char* AFTER_LABEL_2 =
    "assignment operator or other cell identifier; correct and press ENTER";
// "error: taking into account term of summation cell number (  999) " and five Cyrillic
// letters of code page 866 (went out); "is beyond allowable values (1-500), correct ...".
constexpr const char* SHIFT_RANGE_1 = "error: taking into account term of summation cell number (";
constexpr const char* SHIFT_RANGE_1_END = ") \xA2\xEB\xE8\xA5\xAB";
constexpr const char* SHIFT_RANGE_2 = "is beyond allowable values (1-";
constexpr const char* SHIFT_RANGE_2_END = "), correct and press ENTER.";
constexpr int SHIFT_RANGE_WIDTH = 5;
constexpr int CELL_COUNT_WIDTH = 3;
// "error: cell number (  501) less than 1 or greater, than 500"
constexpr const char* CELL_RANGE_1 = "error: cell number (";
constexpr const char* CELL_RANGE_1_MIDDLE = ") less than 1 or greater, than ";
constexpr const char* RANGE_2 = "correct and press ENTER.";
constexpr int RANGE_VALUE_WIDTH = 5;
// "error: column number (   25) less than zero or greater, than  24"
constexpr const char* COLUMN_RANGE_1 = "error: column number (";
constexpr const char* COLUMN_RANGE_1_MIDDLE = ") less than zero or greater, than ";
constexpr int COLUMN_LIMIT_WIDTH = 3;
// "error: column number (  2) exceeds the number of pipes | in cell number   5"
constexpr const char* PIPES_1 = "error: column number (";
constexpr const char* PIPES_1_MIDDLE = ") exceeds the number of pipes | in cell number ";
constexpr int PIPES_WIDTH = 3;
constexpr const char* PIPES_2 =
    "calculated from 1-st position. Specify other column or cell number and- ENTER.";
// "which is equal  7301; correct and press ENTER."
constexpr const char* INSERT_TOO_LONG_1 =
    "error: if to insert this term, then expression lenght exceeds allowable value,";
constexpr const char* INSERT_TOO_LONG_2 = "which is equal ";
constexpr const char* INSERT_TOO_LONG_2_END = "; correct and press ENTER.";
constexpr int INSERT_LIMIT_SHOWN = 7301;
constexpr int INSERT_LIMIT_WIDTH = 5;
constexpr const char* COLON_1 =
    "error: after character \":\" must be written character \"=\" or closely or just";
constexpr const char* COLON_2 =
    "after brackets {..}, left of which must be closely to \":\"; correct and - ENTER";
constexpr const char* NO_ASSIGNMENT_1 =
    "error: there is no assignment operator, even though only it must copy results;";
constexpr const char* NO_ASSIGNMENT_2 =
    "put operator into this or other formula (then -ESC), or cancel repetition (F9).";

// The auth pseudo-function: three lines about the program on lines 22, 23 and 24.
constexpr const char* ABOUT_1 =
    "quorbel - a calculator with 500 memory cells for the 80x25 text screen.";
constexpr const char* ABOUT_2 =
    "Formulas in 80-bit extended precision; cells, tables, notes and numbered files.";
constexpr const char* ABOUT_3 = "Written by the quorbel developers. Press any key to continue.";

} // namespace eval::text
