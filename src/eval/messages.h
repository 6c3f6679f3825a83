// Every text the evaluator shows. They are the program's own words and are written as
// they stand here, blanks included; the two message lines are 80 columns wide, so none
// is longer than 79 characters. Each entry is a formula fault: its two lines, with a
// "%name" field where a value goes, and how it is shown (screen/fault.h).
#pragma once

#include "line/messages.h"
#include "screen/fault.h"

namespace eval::text {

using screen::FaultKind;
using screen::Message;

// Scanning and the pre-check of signs and brackets.
inline constexpr Message NO_CLOSING_BRACE{
    "error: there is no brace corresponding to this brace, correct and press ENTER"};
inline constexpr Message TWO_SIGNS{
    "error : two signs of operation are located in succession, correct and - ENTER"};
inline constexpr Message SIGN_BEFORE_RIGHT_BRACKET{
    "error: sign of operation and right bracket - in succession, correct and -ENTER"};
inline constexpr Message SIGN_AT_END{
    "error: a sign of operation - at the end of an expression, correct and - ENTER"};
// The text points at a place: in "(1))" the brackets before the last one are one left and one
// right, so that last bracket has no partner. BRACKET_COUNT gives totals instead, which suits
// "((1)", where each right bracket has its left one.
inline constexpr Message UNMATCHED_RIGHT_BRACKET{
    "error: the numbers of left and right brackets before cursor are equal, so this",
    "right bracket has no corresponding left bracket; correct and press ENTER. "};
inline constexpr Message EMPTY_BRACKETS{
    "error: left and right brackets are typed in succession, correct and - ENTER"};
// The grammar has no implied multiplication, so "(2)(3)" needs a sign between the brackets. "(2)3"
// has its own text, NUMBER_AFTER_RIGHT_BRACKET, and a number followed by "(" fails in
// checkAfterNumber.
inline constexpr Message RIGHT_THEN_LEFT_BRACKET{
    "error: this right and next left brackets are in succession, correct and - ENTER"};
inline constexpr Message NUMBER_AFTER_RIGHT_BRACKET{
    "error: a number is written just after the right bracket, correct and - ENTER"};
// The source string is longer than the 79 characters a line may hold, but each field fills only
// three columns: 31 + 3 + 23 + 3 + 19 = 79. One more character in the wording would break the
// limit.
inline constexpr Message BRACKET_COUNT{
    "error: number of left brackets=%3lefts, number of right ones=%3rights, correct and-ENTER"};
// The working line's own limit, met while a value is written back into it.
inline constexpr Message LINE_LIMIT{line::text::LIMIT_SHIFT, "", FaultKind::FormulaWithClick};

// Numbers.
inline constexpr Message PI_WRONG{
    "error : the number pi is written mistakenly, correct and press ENTER. ", "",
    FaultKind::FormulaFirstLine};
// readNumber walks back from the letter over comments and blanks and reports this at the letter if
// it then meets a digit, as in "12 E5". With nothing but a comment between digit and letter, the
// exponent is read.
inline constexpr Message SPACE_BEFORE_E{
    "error : exponential form of number is written mistakenly- space must be removed",
    "(or spaces) before letter \"e\" (or E), then press ENTER."};
// Raised when the letter stands at position 1, or when the walk back from it ends on something
// other than a digit, as in "2+E5". The position is one past where that walk stopped.
inline constexpr Message NO_NUMBER_BEFORE_E{
    "error: exponential form of number is written mistakenly - there is no number",
    "before letter \"e\" (or E); insert this number and press ENTER. "};
// Shown at the zero itself. "05" and "0 .5" both end here, while a zero followed, even after
// blanks, by the end, ")" or a sign is simply the value 0.
inline constexpr Message NO_POINT_AFTER_ZERO{
    "error: the decimal fraction is wrong - there is no point just after zero",
    "correct and press ENTER."};
// Covers both sides of the point: "3 .5" fails in readDecimal, "3. 5" and a bare "3." in
// readFraction, which demands a digit directly after the point or after a comment there.
inline constexpr Message POINT{
    "error: after decimal point must be no space before fractional part of number,",
    "and the point must follow integer part with no space; correct and press ENTER."};
// Digit groups may be split by one blank, so "1 234" is 1234 and "1  234" is refused. The rule
// holds in the fraction too, and blanks on both sides of a comment count together.
inline constexpr Message ONE_BLANK{
    "error: only one space is allowable between adjacent digits, correct and - ENTER"};
// An unsigned exponent must begin with 1 to 9, so "1E05" and "1E0" are refused here, while
// "1E+0005" passes because a sign allows leading zeros.
inline constexpr Message EXPONENT_START{
    "error: just after character \"e\" (or E) sign \"minus\" or \"plus\" or digit, which",
    "is not equal to zero, must be written; correct and press ENTER."};
// After a sign, a leading zero commits the exponent to exactly four digits: "E+0012" is read,
// "E+012" is not, and "E+12" is a plain short integer. A sign with no digit after it also ends
// here.
inline constexpr Message EXPONENT_DIGITS{
    "error: index of a power must be integer without spaces or be standard form:",
    "sign + or - and 4 digits, including zeros before number; correct, press ENTER"};
// Tested on the decimal logarithm of the whole number: "2E4900" gives about 4900.3 and is refused,
// "1E4900" gives 4900 and passes. Below -4900 there is no message, the number becomes 0. More than
// four exponent digits are refused too, unless the number has already become 0.
inline constexpr Message NUMBER_TOO_GREAT{
    "error: the number is greater than 10^4900; correct and press ENTER."};
// Reported when the factor from powerOfTen is not finite. The range test before it weighs mantissa
// and exponent together, so it does not bound the factor alone: a mantissa of 10^-60 with E4950
// passes at about 4890.
inline constexpr Message CANNOT_CONVERT{
    "error: for some reason the program cannot convert number into string, hence",
    "this program cannot be used on your computer - press Alt+X."};
// readNumber stops after one exponent without judging what follows, so in "1E5E3" it is
// checkAfterNumber that meets the second "E" and reports it.
inline constexpr Message AFTER_NUMBER{
    "error: sign of operation or bracket \")\" must be written after a number, and",
    "letter e (or E) may not be written just after exponent.form; correct and- ENTER"};

// The series of terms.
inline constexpr Message EMPTY_FORMULA{
    "error: formula is empty or there is only comment in it, correct and- ENTER ", "",
    FaultKind::FormulaWithoutPage};
inline constexpr Message IMPROPER_CHARACTER{
    "error: improper character is used inside expression, correct and press ENTER."};
inline constexpr Message WRONG_CHARACTER{
    "error: there is a wrong character in this point, correct and press ENTER."};
// No blank stands before the field because the first line is full: 59 + 4 + 16 = 79 columns.
inline constexpr Message TERM_LIMIT{
    "the number of terms during summation equals the upper limit%4limit; cut the number",
    "by putting part of terms in braces {} and by summing them later and press ENTER"};
// Worded as a question to the user because a negative value written back carries its own "-"
// directly before its first digit, so a typed sign and an inserted one can look the same.
inline constexpr Message GLUED_MINUS{
    "check it: if sign \"-\" is written in initial formula, and it is not inserted by",
    "computer, then type space after sign (in other case type missed sign) and-ENTER"};
// The grouping changes the result: 2 to the power 3 to the power 2 is 64 from the left and 512
// from the right, so the user has to choose.
inline constexpr Message POWER_OF_POWER{
    "error: to specify formula put in round brackets that raising to power, ",
    "which must be completed first, then press ENTER. "};
inline constexpr Message PRODUCT_TOO_GREAT{
    "error: after multiplication the absolute value of result would exceed 10^4900;",
    "correct and press ENTER. "};
inline constexpr Message QUOTIENT_TOO_GREAT{
    "error: after division the absolute value of result would exceed 10^4900",
    "or it would be less, than 10^(-4900);  correct and press ENTER. "};
inline constexpr Message ZERO_DENOMINATOR{
    "error: denominator is equal to zero, correct and press ENTER."};
inline constexpr Message NEGATIVE_BASE{
    "error: the number, raised to power, is negative, correct and press ENTER,",
    "or press ESC for canceling formula.  "};
inline constexpr Message POWER_TOO_GREAT{
    "error: after raising to power the absolute value of result would exceed 10^4900",
    "correct and press ENTER."};

// Functions.
inline constexpr Message NAME_APART{
    "error: between function name and bracket \"(\" there are characters, not enclosed",
    "into braces, as it is necessary for comments;  correct and press ENTER."};
inline constexpr Message UNKNOWN_NAME{
    "error: either function name is incorrect or there is no sign between \"(\" or ",
    "between function name and number, written before them; correct and press ENTER."};
inline constexpr Message BAD_ARGUMENT{
    "error: correct sign or absolute value of function argument and press ENTER."};
// The bound is 4900 * ln 10, about 11282.7, cut to an integer: e^11282 is about 10^4899.7, still
// under the limit of 10^4900.
inline constexpr Message EXPONENT_TOO_GREAT{
    "error: exponent must be < 11282, in order to the function be less than 10^4900,",
    "if the exponent < -11282 then function is set exp()=0; correct and press ENTER."};
inline constexpr Message MODULUS_RADIANS{
    "error: argument modulus must be < 2*pi*10^16 that the result may have not less",
    "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER"};
// The same bound as MODULUS_RADIANS in other units: 36*10^17 / 360 and 2*pi*10^16 / (2*pi) are
// both 10^16 turns. An 80-bit value holds about 19 decimal digits, so 16 spent on whole turns
// leave about three. Change both together.
inline constexpr Message MODULUS_DEGREES{
    "error: argument modulus must be < 36*10^17 that the result may have not less",
    "than 2-3 valid figures; accuracy is better at lessening argument; correct-ENTER"};

// Cell labels and the assignment.
inline constexpr Message CYCLES{
    "probably, program went in cycles, because there is no way to cell, contained",
    "only number, and count of substitutions exceeds %5count - correct and- ENTER"};
inline constexpr Message NO_CELL_NUMBER{
    "error: close to letter \"m\" (or M) must be written cell number, or one must type",
    "bracket [, after which- this number or character \"i\" (or I), correct and- ENTER"};
inline constexpr Message SHIFT_WITHOUT_NUMBER{
    "error: signs + or - must be followed by number, defined shift in cell number",
    "relative to a value of \"i\" (or I), type this number and press ENTER."};
// After "[", while a cycle runs and while none does.
inline constexpr Message CYCLE_AFTER_SQUARE{
    "relative to a value of \"i\" (or I), type this number and press ENTER.",
    "define cell number; type number or character i (or I) and press ENTER."};
inline constexpr Message AFTER_SQUARE{
    "error: after bracket \"[\" only number may be written, which defines cell number,",
    "because no keys F9,...,Alt+F9 were pressed; type this number and press ENTER."};
// A column is numbered by the pipes to its left, so the first is 0 and the one after two pipes is
// 2.
inline constexpr Message NO_COLUMN_NUMBER{
    "error: after comma there is no column number; insert this number (it is zero,",
    "if to the left there are no symbols | in the 1-st,2-nd,.. positions) and- ENTER"};
inline constexpr Message NO_CLOSING_SQUARE{
    "error: there is no bracket \"]\" after number or character i (or I), which define",
    "cell number; type this bracket and press ENTER.  "};
inline constexpr Message AFTER_LABEL{
    "error: cell number must be followed by right bracket \")\", sign of operation,",
    "assignment operator or other cell identifier; correct and press ENTER"};
// The cell number ends with a blank and five Cyrillic letters of code page 866 (went out).
inline constexpr Message SHIFT_RANGE{
    "error: taking into account term of summation cell number (%5cell) \xA2\xEB\xE8\xA5\xAB",
    "is beyond allowable values (1-%3highest), correct and press ENTER."};
inline constexpr Message CELL_RANGE{
    "error: cell number (%5value) less than 1 or greater, than %3highest",
    "correct and press ENTER."};
// Zero is a valid column, unlike a cell number, which starts at 1.
inline constexpr Message COLUMN_RANGE{
    "error: column number (%5value) less than zero or greater, than %3highest",
    "correct and press ENTER."};
// A cell text with n pipes has columns 0 to n: with two pipes, m[12,3] is refused even though 3 is
// within the general column range.
inline constexpr Message PIPES{
    "error: column number (%3column) exceeds the number of pipes | in cell number %3cell",
    "calculated from 1-st position. Specify other column or cell number and- ENTER."};
inline constexpr Message INSERT_TOO_LONG{
    "error: if to insert this term, then expression lenght exceeds allowable value,",
    "which is equal %5limit; correct and press ENTER."};
constexpr int INSERT_LIMIT_SHOWN = 7301;
// Comments in braces may stand between ":" and "=", blanks may not.
inline constexpr Message COLON{
    "error: after character \":\" must be written character \"=\" or closely or just",
    "after brackets {..}, left of which must be closely to \":\"; correct and - ENTER"};
inline constexpr Message NO_ASSIGNMENT{
    "error: there is no assignment operator, even though only it must copy results;",
    "put operator into this or other formula (then -ESC), or cancel repetition (F9)."};

// The auth pseudo-function: three lines about the program on lines 22, 23 and 24.
constexpr const char* ABOUT_1 =
    "quorbel - a calculator with 500 memory cells for the 80x25 text screen.";
// These lines are plain strings and not Message entries, so they carry no FaultKind.
constexpr const char* ABOUT_2 =
    "Formulas in 80-bit extended precision; cells, tables, notes and numbered files.";
constexpr const char* ABOUT_3 = "Written by the quorbel developers. Press any key to continue.";

} // namespace eval::text
