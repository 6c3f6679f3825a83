/*
 * Checks the text that result::formatResult makes from a value and the digit options, and the
 * verdict of checkExponentialShape on exponential texts. Four tests are tables: expectAll walks
 * the rows, and resultText builds the options, formats and expects success. Texts are compared
 * whole, including the first position, which holds a minus or a blank. Another test compares
 * grouped with ungrouped output over many values and counts. The last two cover failure, first
 * with values that are not finite, then with hand-made texts given straight to the shape check.
 */
#include "result/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using result::DigitMode;
using result::ResultForm;
using result::ResultState;

constexpr DigitMode AFTER = DigitMode::AfterPoint;
constexpr DigitMode SIGNIFICANT = DigitMode::Significant;

// The form is fixed to decimal here, so a test of the exponential form has to change resultForm
// afterwards.
ResultState options(DigitMode mode, int count, bool groups) {
    ResultState o;
    o.resultForm = ResultForm::Decimal;
    o.digitMode = mode;
    o.digitCount = count;
    o.digitGroups = groups;
    return o;
}

std::string text(const result::ResultBuffer& b) { return std::string(b.chars.data(), b.length); }

std::string resultText(Extended value, DigitMode mode, int count, bool groups) {
    // EXPECT is used because a fatal ASSERT needs a function returning void; after a failure the
    // text is still returned and compared.
    result::FormatOutcome f = result::formatResult(options(mode, count, groups), value);
    EXPECT_TRUE(f.ok);
    return text(f.resultText);
}

struct Case {
    Extended value;
    DigitMode mode;
    int count;
    const char* text;
};

// Takes a pointer pair so that tables of different lengths share one loop. A failing row does not
// stop the later ones; its message shows the value narrowed to double, so the last digits printed
// may differ from the table.
void expectAll(const Case* begin, const Case* end, bool groups) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(resultText(c->value, c->mode, c->count, groups), c->text)
            << static_cast<double>(c->value) << (c->mode == AFTER ? " after " : " significant ")
            << c->count;
}

// The value is first rounded to fifteen significant digits and only then cut. 2/3 becomes
// 6.66666666666667E-0001, and a count of 2 keeps 0.66, not 0.67. The count gives way when it would
// leave only zeros: 0.5 with a count of 0 still shows 0.5.
TEST(DecimalText, DigitsAfterThePointAreCutNeverRoundedOrPadded) {
    const Case cases[] = {
        {0.0L, AFTER, 15, " 0"},
        {0.0L, AFTER, 0, " 0"},
        {7.0L, AFTER, 15, " 7"},
        {-3.0L, AFTER, 2, "-3"},
        {-0.5L, AFTER, 15, "-0.5"},
        {12.5L, AFTER, 0, " 12"},
        {12.9L, AFTER, 0, " 12"},
        {12.5L, AFTER, 5, " 12.5"},
        {123.456L, AFTER, 2, " 123.45"},
        {1234.5L, AFTER, 15, " 1234.5"},
        {2.0L / 3.0L, AFTER, 2, " 0.66"},
        {0.05L, AFTER, 1, " 0.05"}, // one digit would show no significant digit
        {0.123L, AFTER, 1, " 0.1"},
        {0.5L, AFTER, 0, " 0.5"},
        {-0.00125L, AFTER, 15, "-0.00125"},
        {0.00125L, AFTER, 3, " 0.001"},
        {125000.0L, AFTER, 15, " 125000"},
        {125000.0L, AFTER, 0, " 125000"},
        {123456789012345.0L, AFTER, 2, " 123456789012345"},
        {1.5e-15L, AFTER, 15, " 0.000000000000001"},
        {1.23456789012345e-5L, AFTER, 15, " 0.000012345678901"},
        {0.9999999999999999L, AFTER, 15, " 1"}, // rounds to 1.00000000000000E+0000
    };
    expectAll(std::begin(cases), std::end(cases), false);
}

// The count limits fraction digits only, and zeros before the first significant digit are not
// counted. 12345.678 with 2 keeps all five integer digits and drops the fraction, with 7 it has
// room for two more digits, and 0.00125 with 2 gives 0.0012.
TEST(DecimalText, SignificantDigitsNeverReplaceIntegerDigitsByZeros) {
    const Case cases[] = {
        {0.0L, SIGNIFICANT, 1, " 0"},
        {2.0L / 3.0L, SIGNIFICANT, 3, " 0.666"},
        {12345.678L, SIGNIFICANT, 2, " 12345"},
        {12345.678L, SIGNIFICANT, 7, " 12345.67"},
        {12.5L, SIGNIFICANT, 1, " 12"},
        {12.5L, SIGNIFICANT, 15, " 12.5"},
        {125000.0L, SIGNIFICANT, 2, " 125000"},
        {125000.0L, SIGNIFICANT, 15, " 125000"},
        {0.00125L, SIGNIFICANT, 2, " 0.0012"},
        {-0.5L, SIGNIFICANT, 15, "-0.5"},
        {1.23456789012345e-5L, SIGNIFICANT, 11, " 0.000012345678901"},
    };
    expectAll(std::begin(cases), std::end(cases), false);
}

// The choice depends on the rounded value and on the places needed. 999999999999999.9 rounds up to
// 1e15, which has sixteen integer digits. 1.23456789012345e-5 has four zeros after the point, so
// fifteen significant digits would need 19 places, while the eleven asked for in the previous test
// need exactly 15.
TEST(DecimalText, OutsideTheDecimalRangeTheExponentialTextStands) {
    const Case cases[] = {
        {1e15L, AFTER, 15, " 1.00000000000000E+0015"},
        {-2.5e20L, SIGNIFICANT, 3, "-2.50000000000000E+0020"},
        {999999999999999.9L, AFTER, 15, " 1.00000000000000E+0015"},
        {999999999999999.9L, SIGNIFICANT, 15, " 1.00000000000000E+0015"},
        {1e-15L, AFTER, 15, " 1.00000000000000E-0015"},
        {1e-16L, AFTER, 15, " 1.00000000000000E-0016"},
        // 14 zeros and 2 digits would make a fraction of 16 digits.
        {1.5e-15L, SIGNIFICANT, 3, " 1.50000000000000E-0015"},
        {1.23456789012345e-5L, SIGNIFICANT, 15, " 1.23456789012345E-0005"},
    };
    expectAll(std::begin(cases), std::end(cases), false);
    // Groups are never applied to an exponential text.
    expectAll(std::begin(cases), std::end(cases), true);
}

// Integer digits are grouped from the point leftwards, fraction digits from the point rightwards,
// and a last incomplete fraction group is filled with zeros. 1234.5678 has the fraction 5678,
// which becomes 567 800. A group complete without padding is followed by a blank even at the end,
// so 0.123 ends in a blank and 0.500 does not. Cutting comes before padding: 0.125 with a count of
// 1 is cut to 0.1 and shown as 0.100.
TEST(DecimalText, GroupsOfThreeOnBothSidesOfThePoint) {
    const Case cases[] = {
        {0.0L, AFTER, 15, " 0"},
        {0.5L, AFTER, 15, " 0.500"},
        {12.25L, AFTER, 15, " 12.250"},
        {1234.5678L, AFTER, 15, " 1 234.567 800"},
        {0.123L, AFTER, 15, " 0.123 "},
        {-1234567.0L, AFTER, 15, "-1 234 567"},
        {0.125L, AFTER, 1, " 0.100"},
        {1234.0L, AFTER, 15, " 1 234"},
        {123456.0L, AFTER, 15, " 123 456"},
        {-123.0L, AFTER, 15, "-123"},
        {0.123456789012345L, AFTER, 15, " 0.123 456 789 012 345 "},
        {2.0L / 3.0L, AFTER, 15, " 0.666 666 666 666 667 "},
        {123456789012345.0L, AFTER, 15, " 123 456 789 012 345"},
        {1.5e-15L, AFTER, 15, " 0.000 000 000 000 001 "},
        {12345.678L, SIGNIFICANT, 2, " 12 345"},
        {2.0L / 3.0L, SIGNIFICANT, 4, " 0.666 600"},
        {1234.5678L, SIGNIFICANT, 6, " 1 234.560"},
        {0.00125L, SIGNIFICANT, 2, " 0.001 200"},
        {125000.0L, SIGNIFICANT, 1, " 125 000"},
        {-0.5L, SIGNIFICANT, 15, "-0.500"},
    };
    expectAll(std::begin(cases), std::end(cases), true);
}

TEST(DecimalText, ExponentialFormIgnoresTheDigitOptions) {
    // With these options the decimal form would give 12.500, so a digit option leaking into the
    // exponential form would show.
    ResultState o = options(AFTER, 2, true);
    o.resultForm = ResultForm::Exponential;
    result::FormatOutcome f = result::formatResult(o, 12.5L);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(text(f.resultText), " 1.25000000000000E+0001");
    EXPECT_EQ(text(f.exponential), " 1.25000000000000E+0001");
}

TEST(DecimalText, CountsOutsideTheirRangeAreReadAsTheNearestAllowed) {
    // A significant count of 0 would show "0." with no digit; it is read as 1.
    EXPECT_EQ(resultText(0.5L, SIGNIFICANT, 0, false), " 0.5");
    // A count of 40 must not ask for more digits than the value has been rounded to; 12.25 needs
    // only two places and comes out whole.
    EXPECT_EQ(resultText(12.25L, AFTER, 40, false), " 12.25");
}

// Across many values and every option: groups only add blanks and padding zeros, never
// stand directly after the sign, and a text never passes 23 characters.
TEST(DecimalText, GroupedTextIsTheUngroupedOneWithBlanksAndPadding) {
    const Extended values[] = {0.0L,      1.0L,       -9.0L,      10.0L,       99.5L,
                               1234.5678L, -0.001234L, 2.0L / 3.0L, 1.0L / 7.0L, 314159.2653L,
                               1e14L,     -1e-14L,    4.5e-10L,   123456.789L, 999999999999999.0L};
    // The significant counts start at 1 because 0 is read as 1 and would only repeat that case.
    for (Extended v : values)
        for (DigitMode mode : {AFTER, SIGNIFICANT})
            for (int n = mode == AFTER ? 0 : 1; n <= 15; ++n) {
                std::string plain = resultText(v, mode, n, false);
                std::string grouped = resultText(v, mode, n, true);
                // 23 is the length of an exponential text and also of the longest grouped
                // fraction: sign, 0 and point, then fifteen digits and five blanks.
                EXPECT_LE(grouped.size(), 23u);
                // Fatal, because the next lines index position 1 and cut the text from there.
                ASSERT_GE(grouped.size(), 2u);
                EXPECT_NE(grouped[1], ' ') << grouped;
                std::string stripped(1, grouped[0]); // the sign position stays
                for (char c : grouped.substr(1))
                    if (c != ' ')
                        stripped.push_back(c);
                // Padding is taken off only where the ungrouped text has a decimal fraction, and
                // only down to its length, so zeros belonging to the number stay. 1234.567800
                // loses two zeros and equals 1234.5678; a surplus zero on an integer is left in
                // and fails the comparison.
                std::string unpadded = stripped;
                if (plain.find('.') != std::string::npos && plain.find('E') == std::string::npos)
                    while (unpadded.size() > plain.size() && unpadded.back() == '0')
                        unpadded.pop_back();
                EXPECT_EQ(unpadded, plain) << grouped;
            }
}

TEST(ShapeCheck, OnlyValuesThatAreNotFiniteFail) {
    const Extended bad[] = {std::numeric_limits<Extended>::infinity(),
                            -std::numeric_limits<Extended>::infinity(),
                            std::numeric_limits<Extended>::quiet_NaN()};
    for (Extended v : bad) {
        result::FormatOutcome f = result::formatResult(options(AFTER, 15, true), v);
        EXPECT_FALSE(f.ok);
        // No digit within the first 62 positions: the check stops at 63.
        EXPECT_EQ(f.failPosition, 62);
    }
    // The ends of the finite range must pass too, down to the smallest subnormal value.
    for (Extended v : {0.0L, 1e4900L, -1e-4900L, std::numeric_limits<Extended>::max(),
                       std::numeric_limits<Extended>::denorm_min()})
        EXPECT_TRUE(result::formatResult(options(AFTER, 15, true), v).ok);
}

TEST(ShapeCheck, ReportsWhereTheTextWentWrong) {
    struct ShapeCase {
        const char* text;
        bool ok;
        int failPosition;
    };
    // Positions count from 1, and failPosition is the last one before the mismatch: in a good text
    // E stands at 18 and its sign at 19, so a wrong sign reports 18. With one mantissa digit
    // missing, E already stands at 17, which gives 16. For the empty text and the missing E the
    // number lies beyond the end of the text, because the search runs on past it.
    const ShapeCase cases[] = {
        {" 1.23450000000000E+0003", true, 0},
        {"", false, 62},
        {" 1.2345000000000E+0003", false, 16},    // one mantissa digit short
        {" 1.23450000000000X+0003", false, 66},   // no "E"
        {" 1.23450000000000E*0003", false, 18},   // no exponent sign
        {" 1.23450000000000E+003", false, 22},    // three exponent digits
        {" 1.23450000000000E+00031", false, 23},  // five exponent digits
    };
    for (const ShapeCase& c : cases) {
        // Filled by hand so that malformed texts reach the check; the loop relies on a new buffer
        // having length 0.
        result::ResultBuffer b;
        for (const char* p = c.text; *p; ++p)
            b.chars[b.length++] = *p;
        result::ShapeCheck check = result::checkExponentialShape(b);
        EXPECT_EQ(check.ok, c.ok) << c.text;
        EXPECT_EQ(check.failPosition, c.failPosition) << c.text;
    }
}

} // namespace
