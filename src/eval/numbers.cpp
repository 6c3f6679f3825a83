// Reading one number of a formula at scanPosition into the current slot of the term
// table. The written form is strict so that every mistake gets its own message: digit
// groups apart by single blanks, no blank around the point, no leading zero except in
// 0.xxx, pi, and an exponent that is a short integer or a sign with four digits (the
// form the program writes back after every bracket).
#include "eval/evaluator.h"
#include "eval/fraction_digits.h"
#include "eval/messages.h"
#include "eval/number_forms.h"
#include "eval/powers_of_ten.h"
#include "eval/scan_support.h"
#include "line/byte_words.h"
#include "screen/screen.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace eval {
namespace {

constexpr Extended LOG10_OF_E = 0.434294L; // the range test's own six-digit value
constexpr Extended DECIMAL_EXPONENT_LIMIT = 4900;
constexpr Extended NEAR_EXPONENT_LIMIT = 1e4899L;         // below it the range test cannot fail
constexpr Extended SAFE_EXPONENT = SAFE_WRITTEN_EXPONENT; // with a mantissa within 10^+-100
constexpr Extended SAFE_MANTISSA = 1e100L;
// Beyond this scale a further fraction digit changes nothing and the scale itself would
// overflow, turning the fraction into a NaN.
constexpr Extended FRACTION_SCALE_LIMIT = 1e4900L;
constexpr int STANDARD_EXPONENT_DIGITS = EXPONENT_TEXT_DIGITS;
// While the integer part stays below 2^64, adding a digit in Extended arithmetic is exact:
// the same sum in a 64-bit integer is the same value, and cheaper.
constexpr std::uint64_t EXACT_WHOLE_LIMIT = (UINT64_MAX - 9) / 10;
constexpr int STANDARD_EXPONENT_STEPS = STANDARD_EXPONENT_DIGITS + 1; // four digits and the stop

void pointError(ProgramState& st) { reportError(st, text::POINT, st.eval.scan.position); }

void oneBlankError(ProgramState& st) { reportError(st, text::ONE_BLANK, st.eval.scan.position); }

void noPointAfterZero(ProgramState& st, int zero) {
    reportError(st, text::NO_POINT_AFTER_ZERO, zero);
}

// L of the range test: the decimal exponent the number would have, from the program's
// six-digit log10 e.
Extended decimalMagnitude(Extended mantissa, Extended exponent) {
    return logl(fabsl(mantissa)) * LOG10_OF_E + exponent;
}

void numberTooGreat(ProgramState& st) {
    reportError(st, text::NUMBER_TOO_GREAT, st.eval.scan.position);
}

// One digit more of a fraction: past the scale limit a digit changes nothing.
void addDigitWithinLimit(Extended& fraction, Extended& scale, int digit) {
    if (scale <= FRACTION_SCALE_LIMIT) {
        fraction = addFractionDigit(fraction, scale, digit);
        scale *= 10;
    }
}

// The digits that directly follow `position`, with no blank or comment among them, added
// to the fraction as the steps of readFraction add each digit; the position of the last.
// The steps' checks pass on every such digit, so only the sum and the position need
// doing. In locals, the sum stays in a register from one digit to the next.
// A run that starts the fraction takes the sum of its first digits from the table: the
// steps' serial chain of divisions is the most of a number's time.
int addDigitRun(const std::uint8_t* text, int position, Extended& fraction, Extended& scale) {
    Extended f = fraction;
    Extended s = scale;
    if (s == prefixScale(0)) {
        int count = 0;
        int digits = 0;
        while (count < PREFIX_DIGITS && isDigit(text[position + 1])) {
            ++position;
            ++count;
            digits = digits * 10 + (text[position] - '0');
        }
        if (count > 0) {
            f = prefixFraction(count, digits);
            s = prefixScale(count);
        }
    }
    while (isDigit(text[position + 1])) {
        ++position;
        addDigitWithinLimit(f, s, text[position] - '0');
    }
    fraction = f;
    scale = s;
    return position;
}

// The fraction after the point at `point`; F accumulates digit by digit.
void readFraction(ProgramState& st, int point, Extended& fraction) {
    EvalState& ev = st.eval;
    Extended scale = 10;
    for (;;) {
        // The step after the run sets the comment fields afresh.
        ev.scan.position = addDigitRun(st.line.text.data(), ev.scan.position, fraction, scale);
        if (!stepAndSkipComments(st)) return;
        std::uint8_t c = currentChar(st);
        if (ev.scan.position == point + 1 || ev.scan.commentStart == point + 1) {
            if (ev.scan.blanksAfterComments > 0 || !isDigit(c)) {
                pointError(st);
                return;
            }
        }
        if (!(c != ' ' && ev.scan.blanksAfterComments <= 1)) {
            if (ev.scan.blanksAfterComments > 1 && isDigit(c)) {
                oneBlankError(st);
                return;
            }
            if (c == ' ') {
                int b1 = ev.scan.position;
                skipBlanksForward(st);
                int b2 = ev.scan.position;
                skipCommentsForward(st);
                if (failed(st)) return;
                c = currentChar(st);
                if (!isDigit(c)) return; // the number ends here
                if (b2 > b1 + 1 || ev.scan.blanksAfterComments > 0) {
                    oneBlankError(st);
                    return;
                }
            }
        }
        if (!isDigit(c)) return;
        addDigitWithinLimit(fraction, scale, c - '0');
    }
}

// readWrittenNumber and readPlainNumber, inline in the number reader: their values go
// into the slots from the registers, not through memory, where an 80-bit move is costly.
[[gnu::always_inline]] inline bool writtenNumberAt(const std::uint8_t* text, int position,
                                                   WrittenNumber& out) {
    if (position + WRITTEN_AFTER > LINE_END) return false;
    const std::uint8_t* t = text + position;
    if (t[0] < '1' || t[0] > '9' || t[WRITTEN_POINT] != '.' || t[WRITTEN_E] != 'E' ||
        (t[WRITTEN_SIGN] != '+' && t[WRITTEN_SIGN] != '-') || !mayFollowNumber(t[WRITTEN_AFTER]))
        return false;
    // The fourteen digits as two words that overlap.
    static_assert(WRITTEN_E - WRITTEN_FRACTION == 14);
    if (!line::words::allDigits(line::words::load(t + WRITTEN_FRACTION)) ||
        !line::words::allDigits(line::words::load(t + WRITTEN_E - line::words::SIZE)))
        return false;
    // The exponent's four digits and the four the table sums, as words.
    static_assert(WRITTEN_AFTER - WRITTEN_EXPONENT == 4 && PREFIX_DIGITS == 4);
    const std::uint32_t exponentChars = line::words::load4(t + WRITTEN_EXPONENT);
    if (!line::words::allDigits4(exponentChars)) return false;
    const int exponentDigits = line::words::fourDigitsValue(exponentChars);
    if (exponentDigits > SAFE_WRITTEN_EXPONENT) return false;

    // The digits after the point are one run, which the "E" ends: the first from the
    // table, the other ten by the steps.
    const int prefix = line::words::fourDigitsValue(line::words::load4(t + WRITTEN_FRACTION));
    writtenValue(
        t[0] - '0', prefix,
        [t](int i) { return DIGIT_CHAR_VALUES[t[WRITTEN_FRACTION + PREFIX_DIGITS + i]]; },
        t[WRITTEN_SIGN] == '-', exponentDigits, out);
    return true;
}

[[gnu::always_inline]] inline bool plainNumberAt(const std::uint8_t* t, int p, int& end,
                                                 Extended& value) {
    constexpr int MOST_WHOLE_DIGITS = 18; // their value is below 2^64
    const bool zeroFirst = t[p] == '0';
    if (zeroFirst && t[p + 1] != '.') return false;
    int q = p;
    std::uint64_t whole = 0;
    while (isDigit(t[q])) {
        if (q - p == MOST_WHOLE_DIGITS) return false;
        whole = whole * 10 + static_cast<std::uint64_t>(t[q] - '0');
        ++q;
    }
    const int point = t[q] == '.' ? q : 0;
    // The first digits after the point, which the table sums, as an integer.
    int count = 0;
    int firstDigits = 0;
    if (point != 0) {
        if (!isDigit(t[q + 1])) return false;
        ++q;
        for (; isDigit(t[q]); ++q)
            if (count < PREFIX_DIGITS) {
                firstDigits = firstDigits * 10 + (t[q] - '0');
                ++count;
            }
    }
    if (!mayFollowNumber(t[q])) return false;

    // As addDigitRun sums the run after the point.
    Extended fraction = 0;
    if (point != 0) {
        fraction = prefixFraction(count, firstDigits);
        Extended scale = prefixScale(count);
        for (int i = point + 1 + count; i < q; ++i)
            addDigitWithinLimit(fraction, scale, t[i] - '0');
    }
    // "0.5" is its fraction alone; whole + 0 is the whole itself.
    value = zeroFirst ? fraction : static_cast<Extended>(whole) + fraction;
    end = q;
    return true;
}

// A number in the program's written-back form, or a plain decimal, read in one go to the
// same value and the same fields as readDecimal and readExponent reach step by step over
// it (there is nothing for their checks to find). False, with nothing changed, for every
// other number: the steps read it.
bool readWrittenForm(ProgramState& st) {
    EvalState& ev = st.eval;
    WrittenNumber n;
    if (!writtenNumberAt(st.line.text.data(), ev.scan.position, n)) return false;
    // The slots the steps leave behind: the exponent's digits and its factor.
    slot(st, SCRATCH_SLOT) = static_cast<Extended>(n.exponentDigits);
    slot(st, ev.currentSlot + 1) = n.factor;
    slot(st, ev.currentSlot) = n.value;
    ev.scan.position += WRITTEN_AFTER;
    ev.scan.commentStart = 0;
    ev.scan.blanksAfterComments = 0;
    ev.scan.blanksBeforeComments = 0;
    return true;
}

bool readPlainDecimal(ProgramState& st) {
    EvalState& ev = st.eval;
    int end = 0;
    Extended value = 0;
    if (!plainNumberAt(st.line.text.data(), ev.scan.position, end, value)) return false;
    slot(st, ev.currentSlot) = value;
    ev.scan.position = end;
    ev.scan.commentStart = 0;
    ev.scan.blanksAfterComments = 0;
    return true;
}

} // namespace

bool readWrittenNumber(const std::uint8_t* text, int position, WrittenNumber& out) {
    return writtenNumberAt(text, position, out);
}

bool readWrittenDigits(std::uint64_t digits, bool negativeExponent, int exponentDigits,
                       WrittenNumber& out) {
    return writtenDigitsAt(digits, negativeExponent, exponentDigits, out);
}

bool readPlainNumber(const std::uint8_t* t, int p, int& end, Extended& value) {
    return plainNumberAt(t, p, end, value);
}

void readDecimal(ProgramState& st) {
    EvalState& ev = st.eval;
    std::uint64_t exactWhole = 0; // the integer part while it is below 2^64
    bool pastExact = false;       // then in `whole`, digit by digit as before
    Extended whole = 0;
    Extended fraction = 0;
    int& p = ev.scan.position;

    if (currentChar(st) == '0') {
        int zero = p;
        if (!stepAndSkipComments(st)) return;
        if (currentChar(st) != '.') {
            if (!skipBlanksAndComments(st)) return;
            if (mayFollowNumber(currentChar(st))) {
                slot(st, ev.currentSlot) = 0;
                p = zero + 1; // the caller steps over the blanks and comments again
                return;
            }
            noPointAfterZero(st, zero);
            return;
        }
        // 0.xxx: the point must follow the zero with no blank, even after a comment.
        p = zero;
        if (!stepAndSkipComments(st)) return;
        if (ev.scan.blanksAfterComments > 0) {
            noPointAfterZero(st, zero);
            return;
        }
        readFraction(st, p, fraction);
        if (!failed(st)) slot(st, ev.currentSlot) = fraction;
        return;
    }

    auto addDigit = [&](std::uint8_t c) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (!pastExact && exactWhole <= EXACT_WHOLE_LIMIT) {
            exactWhole = exactWhole * 10 + digit;
        } else {
            if (!pastExact) whole = static_cast<Extended>(exactWhole);
            pastExact = true;
            whole = whole * 10 + static_cast<Extended>(digit);
        }
    };
    const std::uint8_t* text = st.line.text.data();
    for (;;) {
        addDigit(currentChar(st));
        // Digits that follow directly go on the same way: the step after each would find
        // no comment, no blank and a digit. The step after the last sets the fields afresh.
        // In a local: a store through the position on each digit would be read back.
        int q = p;
        while (isDigit(text[q + 1]))
            addDigit(text[++q]);
        p = q;
        if (!stepAndSkipComments(st)) return;
        std::uint8_t c = currentChar(st);
        if (c == '.' && ev.scan.blanksAfterComments >= 1) {
            pointError(st);
            return;
        }
        bool nextGroup = false; // decided where the digits go on
        if (c != ' ' && ev.scan.commentStart > 0 && ev.scan.blanksAfterComments <= 1)
            nextGroup = true;
        if (!nextGroup && isDigit(c) && ev.scan.blanksAfterComments > 1) {
            oneBlankError(st);
            return;
        }
        if (!nextGroup && c != ' ' && ev.scan.commentStart == 0) nextGroup = true;
        if (!nextGroup) {
            if (c == ' ' && isDigit(charAt(st, p + 1))) {
                ++p; // one blank between two digit groups
            } else if (c == ' ') {
                int b1 = p;
                skipBlanksForward(st);
                int b2 = p;
                skipCommentsForward(st);
                if (failed(st)) return;
                c = currentChar(st);
                if (c == '.') {
                    pointError(st);
                    return;
                }
                if (isDigit(c) && (b2 > b1 + 1 || ev.scan.blanksAfterComments > 0)) {
                    oneBlankError(st);
                    return;
                }
            }
        }
        c = currentChar(st);
        if (isDigit(c)) continue;
        if (c == '.') {
            readFraction(st, p, fraction);
            if (failed(st)) return;
        }
        break;
    }
    if (!pastExact) whole = static_cast<Extended>(exactWhole);
    slot(st, ev.currentSlot) = whole + fraction;
}

void readExponent(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    auto startError = [&](int position) { reportError(st, text::EXPONENT_START, position); };
    auto digitsError = [&](int position) { reportError(st, text::EXPONENT_DIGITS, position); };

    if (!stepAndSkipComments(st)) return;
    if (ev.scan.blanksAfterComments > 0) {
        startError(p);
        return;
    }
    std::uint8_t first = currentChar(st);
    slot(st, SCRATCH_SLOT) = 0;
    bool isSign = first == '+' || first == '-';
    if (!isSign && !(first >= '1' && first <= '9')) {
        startError(p);
        return;
    }
    if (isSign) {
        if (!stepAndSkipComments(st)) return;
        if (ev.scan.blanksAfterComments > 0) {
            digitsError(p - 1);
            return;
        }
    }
    bool standardForm = isSign && currentChar(st) == '0';
    int digitsStart = p;

    // Count the digit steps; the stop at the first non-digit is a step too.
    int exponentDigits = 0;   // the value of the digits, while there are at most four
    int firstSignificant = 0; // position of the first digit that is not a leading zero
    int steps = 0;
    for (;;) {
        ++steps;
        std::uint8_t c = currentChar(st);
        if (!isDigit(c)) break;
        if (steps <= STANDARD_EXPONENT_DIGITS) exponentDigits = exponentDigits * 10 + (c - '0');
        if (firstSignificant == 0 && c != '0') firstSignificant = p;
        if (!stepAndSkipComments(st)) return;
        if (ev.scan.blanksAfterComments > 0) {
            bool early = standardForm && steps < STANDARD_EXPONENT_DIGITS;
            if (early || isDigit(currentChar(st))) {
                digitsError(digitsStart - 1);
                return;
            }
        }
    }
    if ((standardForm && steps != STANDARD_EXPONENT_STEPS) || steps == 1) {
        digitsError(digitsStart - 1);
        return;
    }
    int afterDigits = p;

    // The exponent's value for the range test, read by the number rules themselves.
    if (firstSignificant != 0) {
        int saved = ev.currentSlot;
        ev.currentSlot = SCRATCH_SLOT;
        p = firstSignificant;
        readDecimal(st);
        ev.currentSlot = saved;
        if (failed(st)) return;
    }
    p = afterDigits;

    Extended mantissa = slot(st, ev.currentSlot - 1);
    if (mantissa == 0) {
        slot(st, ev.currentSlot) = 0;
        return;
    }
    Extended exponent = first == '-' ? -slot(st, SCRATCH_SLOT) : slot(st, SCRATCH_SLOT);
    // Inside these bounds the logarithm cannot bring L near +-4900: no need to take it.
    bool plainlyInRange = fabsl(exponent) <= SAFE_EXPONENT && fabsl(mantissa) <= SAFE_MANTISSA &&
                          fabsl(mantissa) >= 1 / SAFE_MANTISSA;
    Extended magnitude = plainlyInRange ? 0 : decimalMagnitude(mantissa, exponent);
    if (magnitude < -DECIMAL_EXPONENT_LIMIT) {
        slot(st, ev.currentSlot) = 0;
        return;
    }
    if (magnitude > DECIMAL_EXPONENT_LIMIT || steps > STANDARD_EXPONENT_STEPS) {
        numberTooGreat(st);
        return;
    }

    // "1E", the sign and four digits, as the standard conversion gives it.
    Extended factor = powerOfTen(first == '-', exponentDigits);
    if (!std::isfinite(factor)) {
        reportError(st, text::CANNOT_CONVERT, p - 1);
        return;
    }
    slot(st, ev.currentSlot) = factor;
}

void readNumber(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    std::uint8_t c = currentChar(st);
    if (c == 'p' || c == 'P') {
        if (!stepAndSkipComments(st)) return;
        c = currentChar(st);
        if ((c == 'i' || c == 'I') && ev.scan.blanksAfterComments == 0) {
            stepForward(st);
            slot(st, ev.currentSlot) = PI;
            return;
        }
        reportError(st, text::PI_WRONG, p);
        return;
    }
    if (isDigit(c)) {
        if (readWrittenForm(st) || readPlainDecimal(st)) return;
        readDecimal(st);
        if (failed(st)) return;
    }
    c = currentChar(st);
    if (c != 'e' && c != 'E') {
        // Without an exponent the digits alone must stay inside the range that
        // the exponent form enforces; a long enough digit string would overflow.
        Extended value = slot(st, ev.currentSlot);
        if (fabsl(value) >= NEAR_EXPONENT_LIMIT &&
            decimalMagnitude(value, 0) > DECIMAL_EXPONENT_LIMIT)
            numberTooGreat(st);
        return;
    }
    int letter = p;
    auto noNumberBefore = [&]() { reportError(st, text::NO_NUMBER_BEFORE_E, p + 1); };
    if (letter == 1) {
        noNumberBefore();
        return;
    }
    stepBack(st);
    skipCommentsBackward(st);
    if (failed(st)) return;
    if (isDigit(currentChar(st)) && ev.scan.blanksBeforeComments == 0) {
        p = letter;
        ++ev.currentSlot;
        readExponent(st);
        --ev.currentSlot;
        if (failed(st)) return;
        slot(st, ev.currentSlot) *= slot(st, ev.currentSlot + 1);
        return;
    }
    if (currentChar(st) == ' ') {
        skipBlanksBackward(st);
        skipCommentsBackward(st);
        if (failed(st)) return;
    }
    if (isDigit(currentChar(st))) {
        reportError(st, text::SPACE_BEFORE_E, letter);
        return;
    }
    noNumberBefore();
}

void checkAfterNumber(ProgramState& st) {
    if (!mayFollowNumber(currentChar(st)))
        reportError(st, text::AFTER_NUMBER, st.eval.scan.position);
}

} // namespace eval
