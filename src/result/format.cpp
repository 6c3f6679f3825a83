#include "result/format.h"

#include "result/exact_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace result {
namespace {

// The 15 digits of the text out of the 18 to the nearest: the last three are dropped.
constexpr std::uint64_t DROPPED_DIGITS_SCALE = 1000;
constexpr std::uint64_t FIRST_DIGIT_SCALE = LOWEST_18_DIGITS / DROPPED_DIGITS_SCALE; // 10^14
// "00" "01" .. "99": the decimal digits of every number below a hundred.
constexpr std::array<char, 200> DIGIT_PAIRS = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Two digits of a number below a hundred.
[[gnu::always_inline]] inline void writePair(char* out, std::uint32_t v) {
    std::memcpy(out, &DIGIT_PAIRS[2 * v], 2); // one move of two bytes
}

constexpr std::uint64_t SEVEN_DIGITS_SCALE = 10000000;

// The seven digits of a number below 10^7; inline, as a call would cost about as much.
[[gnu::always_inline]] inline void writeSevenDigits(char* out, std::uint32_t v) {
    out[0] = static_cast<char>('0' + v / 1000000);
    const std::uint32_t six = v % 1000000;
    writePair(out + 1, six / 10000);
    writePair(out + 3, six / 100 % 100);
    writePair(out + 5, six % 100);
}

// The 15 digits of the text, for a finite value: 18 significant digits to the nearest,
// then one rounding to 15 on the 16th digit. Inline in both of its callers.
[[gnu::always_inline]] inline TextDigits roundedDigits(const Extended& value) {
    TextDigits d;
    if (value != 0) {
        // The value itself, not a copy just made: its bytes are read where it lies.
        DecimalDigits nearest;
        if (!exactDigits(value, nearest)) nearest = printedDigits(std::fabs(value));
        d.exponent = nearest.exponent;
        d.digits = nearest.digits / DROPPED_DIGITS_SCALE;
        // The 16th digit is 5 or more where the three dropped digits are 500 or more: their
        // remainder follows from the quotient, where the digit alone would need a
        // division of its own. Added, not branched on: it is as often below as not, and a
        // wrong guess here holds up everything that waits for the digits.
        const std::uint64_t dropped = nearest.digits - d.digits * DROPPED_DIGITS_SCALE;
        d.digits += static_cast<std::uint64_t>(dropped >= DROPPED_DIGITS_SCALE / 2);
        if (d.digits == FIRST_DIGIT_SCALE * 10) {
            d.digits = FIRST_DIGIT_SCALE; // the carry ran out of the first digit
            ++d.exponent;
        }
    }
    return d;
}

} // namespace

bool textDigits(const Extended& value, TextDigits& out) {
    if (!std::isfinite(value)) return false;
    out = roundedDigits(value);
    return true;
}

void exponentialText(const Extended& value, char (&out)[EXPONENTIAL_LENGTH]) {
    if (!std::isfinite(value)) {
        for (char& c : out)
            c = ' ';
        // No digits to show: the shape check refuses this text.
        const char* bad = std::isnan(value) ? " nan" : (value < 0 ? "-inf" : " inf");
        for (int i = 0; bad[i]; ++i)
            out[i] = bad[i];
        return;
    }
    const TextDigits d = roundedDigits(value);
    const std::uint64_t digits = d.digits; // d0 .. d14 as one number
    const int exponent = d.exponent;
    const bool negative = value < 0;
    out[0] = negative ? '-' : ' ';
    // d0, the point, then d1..d14 as two halves of seven digits whose divisions do not
    // wait for each other; each half's pairs come from one remainder too.
    out[1] = static_cast<char>('0' + digits / FIRST_DIGIT_SCALE);
    const std::uint64_t rest = digits % FIRST_DIGIT_SCALE;
    out[2] = '.';
    writeSevenDigits(out + 3, static_cast<std::uint32_t>(rest / SEVEN_DIGITS_SCALE));
    writeSevenDigits(out + 10, static_cast<std::uint32_t>(rest % SEVEN_DIGITS_SCALE));
    out[17] = 'E';
    out[18] = exponent < 0 ? '-' : '+';
    const auto x = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
    writePair(out + 19, x / 100);
    writePair(out + 21, x % 100);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The character at position p, or 0 beyond the text (as the working line holds there).
char at(const ResultBuffer& t, int p) {
    return p >= 1 && p <= RESULT_TEXT_LENGTH ? t.chars[p - 1] : 0;
}

void append(ResultBuffer& t, char c) {
    if (t.length < RESULT_TEXT_LENGTH) t.chars[t.length++] = c;
}

ShapeCheck stoppedAt(int position) { return ShapeCheck{false, position - 1}; }

// What the decimal text is made of, read from an exponential text.
struct Mantissa {
    char sign;               // ' ' or '-'
    char digits[MAX_DIGITS]; // d0 .. d14
    int significant;         // S: 15 less the trailing zeros of d1 .. d14, at least 1
    int exponent;            // X: the absolute value of the decimal exponent
    bool negativeExponent;
};

Mantissa readMantissa(const ResultBuffer& e) {
    Mantissa m{};
    m.sign = at(e, 1);
    m.digits[0] = at(e, 2);
    for (int i = 1; i < MAX_DIGITS; ++i)
        m.digits[i] = at(e, 3 + i);
    m.significant = MAX_DIGITS;
    while (m.significant > 1 && m.digits[m.significant - 1] == '0')
        --m.significant;
    m.negativeExponent = at(e, 19) == '-';
    m.exponent = 0;
    for (int p = 20; p <= 23; ++p)
        m.exponent = m.exponent * 10 + (at(e, p) - '0');
    return m;
}

// Appends the decimal digits of a value of magnitude below 10^15 that is not too small;
// false when the case asks for the exponential text instead.
bool appendDecimal(const ResultState& options, const Mantissa& m, ResultBuffer& t) {
    const int s = m.significant;
    const int x = m.exponent;
    const bool afterPoint = options.digitMode == DigitMode::AfterPoint;
    // The dialogue keeps the count in range; a stored count outside it is read as the
    // nearest allowed one, so that no case can lose its last digit or its point.
    const int n = std::clamp(options.digitCount, afterPoint ? 0 : 1, MAX_DIGITS);

    if (!m.negativeExponent || x == 0) {
        if (s == 1 && x == 0) {
            append(t, m.digits[0]);
            return true;
        }
        if (x + 1 <= s) {
            for (int i = 0; i <= x; ++i)
                append(t, m.digits[i]);
            int available = s - x - 1;
            int kept;
            if (afterPoint)
                kept = n == 0 ? 0 : std::min(n, available);
            else
                kept = n < x + 1 ? 0 : std::min(n, s) - x - 1;
            if (kept > 0) {
                append(t, '.');
                for (int i = 1; i <= kept; ++i)
                    append(t, m.digits[x + i]);
            }
            return true;
        }
        if (x > MAX_DIGITS - 1) return false; // rounding to 15 digits reached 10^15
        for (int i = 0; i < s; ++i)
            append(t, m.digits[i]);
        for (int i = 0; i < x + 1 - s; ++i)
            append(t, '0');
        return true;
    }

    // Below one: "0.", X - 1 zeros, then the significant digits.
    int fraction; // digits after the point, zeros included
    if (afterPoint) {
        // When the requested digits could show no significant digit, up to 15 are shown.
        int limit = n >= x ? n : MAX_DIGITS;
        if (x > MAX_DIGITS) return false;
        fraction = std::min(limit, x - 1 + s);
    } else {
        int k = std::min(n, s);
        if (x - 1 + k > MAX_DIGITS) return false;
        fraction = x - 1 + k;
    }
    append(t, '0');
    append(t, '.');
    for (int i = 0; i < fraction; ++i)
        append(t, i < x - 1 ? '0' : m.digits[i - (x - 1)]);
    return true;
}

} // namespace

ShapeCheck checkExponentialShape(const ResultBuffer& text) {
    int p = 1;
    while (p <= SHAPE_DIGIT_LIMIT && !isDigit(at(text, p)))
        ++p;
    if (p > SHAPE_DIGIT_LIMIT) return stoppedAt(p);
    const int firstDigit = p;
    int e = firstDigit + 1;
    while (e <= SHAPE_EXPONENT_LIMIT && at(text, e) != 'E')
        ++e;
    if (e > SHAPE_EXPONENT_LIMIT || e - firstDigit - 1 != SHAPE_MANTISSA_GAP) return stoppedAt(e);
    p = e + 1;
    if (at(text, p) != '+' && at(text, p) != '-') return stoppedAt(p);
    for (int i = 0; i < EXPONENT_DIGITS; ++i)
        if (!isDigit(at(text, ++p))) return stoppedAt(p);
    if (at(text, ++p) != 0) return stoppedAt(p);
    return ShapeCheck{true, 0};
}

void buildResultText(const ResultState& options, Extended value, const ResultBuffer& exponential,
                     ResultBuffer& out) {
    out = exponential;
    if (options.resultForm == ResultForm::Exponential) return;
    // The range is decided by the value itself, not by its rounded text.
    Extended magnitude = std::fabs(value);
    if (magnitude >= DECIMAL_UPPER_BOUND || (magnitude <= DECIMAL_LOWER_BOUND && value != 0))
        return;
    Mantissa m = readMantissa(exponential);
    ResultBuffer decimal;
    append(decimal, m.sign);
    if (!appendDecimal(options, m, decimal)) return;
    if (options.digitGroups) groupDigits(decimal);
    out = decimal;
}

FormatOutcome formatResult(const ResultState& options, Extended value) {
    FormatOutcome f;
    char e[EXPONENTIAL_LENGTH];
    exponentialText(value, e);
    for (int i = 0; i < EXPONENTIAL_LENGTH; ++i)
        f.exponential.chars[i] = e[i];
    f.exponential.length = EXPONENTIAL_LENGTH;
    ShapeCheck shape = checkExponentialShape(f.exponential);
    f.ok = shape.ok;
    f.failPosition = shape.failPosition;
    if (f.ok)
        buildResultText(options, value, f.exponential, f.resultText);
    else
        f.resultText = f.exponential;
    return f;
}

} // namespace result
