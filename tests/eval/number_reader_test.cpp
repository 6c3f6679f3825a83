// The number reader, whose integer part now adds up in a 64-bit integer and whose exponent
// factor comes from a table of exact powers of ten, against the reader as it was: the same
// bits in every slot it writes, the same position after the number, the same message at
// the same place. The numbers: integers of every length up to past 2^64, fractions,
// exponents short and in standard form over their whole range, the exponential texts the
// program writes back, digit groups and comments, and the refused shapes.
#include "eval/evaluator.h"
#include "eval/powers_of_ten.h"
#include "eval/previous_number_reader.h"
#include "result/format.h"
#include "support/extended_bits.h"
#include "support/harness.h"
#include "support/sample_share.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

using testing_support::samples;

using testing_support::sameBits;
using testing_support::showBits;

TEST(PowersOfTen, EveryExponentTextAsTheStandardConversionReadsIt) {
    for (bool negative : {false, true}) {
        for (int e = 0; e <= eval::EXPONENT_TEXT_MAX; ++e) {
            char text[16];
            std::snprintf(text, sizeof text, "1E%c%04d", negative ? '-' : '+', e);
            const Extended expected = std::strtold(text, nullptr);
            const Extended got = eval::powerOfTen(negative, e);
            ASSERT_TRUE(sameBits(got, expected))
                << text << ": " << showBits(got) << " for " << showBits(expected);
        }
    }
}

// A number placed at position 1 of the working line, read by one of the two readers.
class Reader : public testing_support::Harness {
  public:
    struct Outcome {
        bool errorFlag = false;
        int position = 0;
        int errorPosition = 0;
        Extended slots[3] = {}; // the number's slot, the exponent's and the scratch slot
        line::ScanCursor scan;  // the comment fields as the reader leaves them
        std::string line23, line24;
    };

    Outcome read(std::string_view number, void (*reader)(ProgramState&)) {
        std::size_t n = number.size();
        for (std::size_t i = 0; i < n; ++i)
            st.line.text[i + 1] = static_cast<std::uint8_t>(number[i]);
        for (std::size_t i = n + 1; i <= written_; ++i)
            st.line.text[i] = 0;
        written_ = n;
        st.line.endPosition = static_cast<int>(n) + 1;
        st.screen.turn.errorFlag = false;
        st.eval.scan.position = 1;
        st.eval.currentSlot = FIRST;
        for (int s : {FIRST, FIRST + 1, eval::SCRATCH_SLOT})
            st.eval.termTable[static_cast<std::size_t>(s)] = UNTOUCHED;
        st.eval.scan.commentStart = UNTOUCHED_FIELD;
        st.eval.scan.blanksAfterComments = UNTOUCHED_FIELD;
        st.eval.scan.blanksBeforeComments = UNTOUCHED_FIELD;
        Outcome o;
        reader(st);
        o.scan = st.eval.scan;
        o.errorFlag = st.screen.turn.errorFlag;
        o.position = st.eval.scan.position;
        o.slots[0] = st.eval.termTable[FIRST];
        o.slots[1] = st.eval.termTable[FIRST + 1];
        o.slots[2] = st.eval.termTable[eval::SCRATCH_SLOT];
        if (o.errorFlag) {
            editor::showFault(st); // as the main loop shows the fault a pass ends with
            o.errorPosition = st.screen.turn.errorPosition;
            o.line23 = line(23);
            o.line24 = line(24);
        }
        return o;
    }

  private:
    static constexpr int FIRST = 1;
    static constexpr Extended UNTOUCHED = -7.25L;
    static constexpr int UNTOUCHED_FIELD = 77;
    std::size_t written_ = 0;
};

class Comparison {
  public:
    void check(const std::string& number) {
        ++checked_;
        const Reader::Outcome now = present_.read(number, eval::readNumber);
        const Reader::Outcome before = previous_.read(number, previous_reader::readNumber);
        std::string what;
        if (now.errorFlag != before.errorFlag || now.errorPosition != before.errorPosition ||
            now.line23 != before.line23 || now.line24 != before.line24)
            what = "message \"" + now.line23 + "\" at " + std::to_string(now.errorPosition) +
                   ", before \"" + before.line23 + "\" at " + std::to_string(before.errorPosition);
        else if (now.position != before.position)
            what = "position " + std::to_string(now.position) + ", before " +
                   std::to_string(before.position);
        else if (!now.errorFlag &&
                 (now.scan.commentStart != before.scan.commentStart ||
                  now.scan.blanksAfterComments != before.scan.blanksAfterComments ||
                  now.scan.blanksBeforeComments != before.scan.blanksBeforeComments))
            what = "comment fields " + std::to_string(now.scan.commentStart) + "/" +
                   std::to_string(now.scan.blanksAfterComments) + "/" +
                   std::to_string(now.scan.blanksBeforeComments) + ", before " +
                   std::to_string(before.scan.commentStart) + "/" +
                   std::to_string(before.scan.blanksAfterComments) + "/" +
                   std::to_string(before.scan.blanksBeforeComments);
        for (int s = 0; s < 3 && what.empty(); ++s)
            if (!sameBits(now.slots[s], before.slots[s]))
                what = "slot " + std::to_string(s) + " " + showBits(now.slots[s]) + ", before " +
                       showBits(before.slots[s]);
        if (now.errorFlag) ++refused_;
        if (!what.empty() && ++differences_ <= 10)
            first_ += "\"" + number.substr(0, 80) + "\": " + what + "\n";
    }
    void expectClean(long minimumRead, long minimumRefused = 0) const {
        EXPECT_EQ(differences_, 0) << first_;
        EXPECT_GE(checked_ - refused_, minimumRead);
        EXPECT_GE(refused_, minimumRefused);
    }

  private:
    Reader present_, previous_;
    long checked_ = 0, refused_ = 0, differences_ = 0;
    std::string first_;
};

class Numbers {
  public:
    explicit Numbers(unsigned seed) : random_(seed) {}
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    std::string digits(int count) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s.push_back(static_cast<char>('0' + below(10)));
        return s;
    }
    // An integer part without a leading zero, of 1 .. `longest` digits.
    std::string whole(int longest) {
        return std::string(1, static_cast<char>('1' + below(9))) + digits(below(longest));
    }
    std::string fraction(int longest) { return "." + digits(1 + below(longest)); }
    // Short form (1e5, 1e-12) or standard form (1e+0005, 1e-0300).
    std::string exponent(int largest) {
        const int e = 1 + below(largest);
        const char* sign = below(3) == 0 ? "" : below(2) == 0 ? "-" : "+";
        if (*sign != '\0' && below(2) == 0) {
            char text[12]; // room for any int, so the compiler sees no truncation
            std::snprintf(text, sizeof text, "%04d", e);
            return std::string(below(2) == 0 ? "e" : "E") + sign + text;
        }
        return std::string("e") + sign + std::to_string(e);
    }
    std::uint64_t raw() { return random_(); }

  private:
    std::mt19937_64 random_;
};

TEST(NumberReader, IntegersOfEveryLengthAndAround2To64) {
    Numbers r(11);
    Comparison c;
    for (int i = 0; i < samples(300000); ++i)
        c.check(r.whole(45));
    // Where the 64-bit sum hands over to the Extended one: 2^64 - 1 = 18446744073709551615.
    for (const char* base : {"18446744073709551", "1844674407370955", "99999999999999999",
                             "10000000000000000", "18446744073709552"}) {
        for (int tail = 0; tail < 1000; ++tail) {
            char t[8];
            std::snprintf(t, sizeof t, "%03d", tail);
            const std::string n = std::string(base) + t;
            c.check(n);
            c.check(n + "7");
            c.check(n + r.digits(1 + r.below(20)));
        }
    }
    c.expectClean(samples(300000) + 15000);
}

TEST(NumberReader, FractionsAndExponents) {
    Numbers r(12);
    Comparison c;
    for (int i = 0; i < samples(150000); ++i) {
        std::string n = r.below(4) == 0 ? "0" + r.fraction(30) : r.whole(25) + r.fraction(30);
        c.check(n);
        c.check(n + r.exponent(r.below(2) == 0 ? 40 : 9999));
        c.check(r.whole(25) + r.exponent(r.below(2) == 0 ? 40 : 9999));
    }
    c.expectClean(samples(150000) * 2);
}

// Mantissas far from 1 with exponents near the limits: the range test, the silent 0, the
// subnormal factors, and the factor that overflows and cannot be converted.
TEST(NumberReader, ExponentsAtTheEdgesOfTheRange) {
    Numbers r(13);
    Comparison c;
    for (int i = 0; i < samples(100000); ++i) {
        const int zeros = r.below(160);
        std::string mantissa =
            r.below(2) == 0 ? r.whole(3) + std::string(static_cast<std::size_t>(zeros), '0')
                            : "0." + std::string(static_cast<std::size_t>(zeros), '0') + r.whole(3);
        const int e = 4750 + r.below(400);
        char text[16];
        std::snprintf(text, sizeof text, "e%c%04d", r.below(2) == 0 ? '-' : '+', e);
        c.check(mantissa + text);
    }
    c.check("0." + std::string(120, '0') + "1e+5000"); // the factor is infinite
    c.check("1" + std::string(60, '0') + "e-4960");    // the factor is 0
    c.check("1" + std::string(60, '0') + "e-4945");    // a subnormal factor
    c.expectClean(samples(100000) / 2, samples(100000) / 10);
}

TEST(NumberReader, ExponentialTextsAsTheProgramWritesThem) {
    Numbers r(14);
    Comparison c;
    for (int i = 0; i < samples(150000); ++i) {
        Extended v;
        if (i % 2 == 0) {
            // Over the whole range, bit pattern by bit pattern.
            const std::uint64_t mantissa = r.raw() | 1ULL << 63;
            const auto field = static_cast<std::uint16_t>(1 + r.below(0x7ffe));
            unsigned char bytes[sizeof(Extended)] = {};
            std::memcpy(bytes, &mantissa, sizeof mantissa);
            std::memcpy(bytes + sizeof mantissa, &field, sizeof field);
            std::memcpy(&v, bytes, sizeof v);
        } else {
            // The values of everyday results.
            v = std::ldexp(static_cast<Extended>(r.raw() >> 11), r.below(200) - 150);
        }
        char text[result::EXPONENTIAL_LENGTH];
        result::exponentialText(v, text);
        // The sign position is the series' business; the number starts at its digit.
        c.check(std::string(text + 1, result::EXPONENTIAL_LENGTH - 1));
    }
    c.expectClean(samples(150000) / 2);
}

TEST(NumberReader, DigitGroupsCommentsAndRefusedShapes) {
    Numbers r(15);
    Comparison c;
    const char* const separators[] = {" ", "{c}", "{c} ", "  ", " {c}"};
    for (int i = 0; i < samples(100000); ++i) {
        std::string n = r.whole(3);
        for (int g = r.below(8); g > 0; --g)
            n += separators[r.below(r.below(4) == 0 ? 5 : 3)] + r.digits(3);
        if (r.below(2) == 0) {
            n += "." + r.digits(3);
            for (int g = r.below(5); g > 0; --g)
                n += separators[r.below(r.below(4) == 0 ? 5 : 3)] + r.digits(3);
        }
        if (r.below(3) == 0) n += r.exponent(r.below(2) == 0 ? 40 : 9999);
        c.check(n);
    }
    const char* const refused[] = {
        "12  345", "12 .5",       "12. 5",       "12.",      "05",        "0 5",       "00",
        "1e0",     "1e05",        "1e+05",       "1e-0",     "1e 5",      "1 e5",      "9e4900",
        "1e12345", "1e-12345",    "p i",         "1e+00051", "1e+0005 1", "1{a}  000", "0{a} .5",
        "1e{a} 5", "1e+{a} 0005", "1e+00{a} 05", "2.5e3e1",  "1.{a}5",    "1 000 .5"};
    for (const char* n : refused)
        c.check(n);
    c.expectClean(samples(100000) / 2, 20);
}

} // namespace

// Digits that follow one another directly are read as one run; the run must stop, and
// the steps take over, wherever a blank, a comment or anything else comes between them.
TEST(NumberReader, DigitRunsEndWhereBlanksAndCommentsBegin) {
    Comparison c;
    const char* const numbers[] = {
        "1.{c}5",
        "1.{c} 5",
        "1. {c}5",
        "0.{c}25",
        "0.25{c}",
        "12.345 678",
        "12.345  678",
        "12.345 {c}678",
        "12.345{c} 678",
        "12.345{c}678",
        "12.345{c}  678",
        "12 345.5",
        "12  345.5",
        "12{c}345.5",
        "12{c} 345.5",
        "12 {c}345.5",
        "1234567 8.9",
        "1.2345678901234567890123456789",
        "9.99999999999999E+0003",
        "1.23456789012345E-0012",
        "1.5 ",
        "1.5 {c}",
        "1.5{c} ",
        "123{c}",
        "1.5 e3",
        "1.5{c}e3",
        "1.5e{c}3",
        "15{a{b}}.5",
        "1.5{a{b}}5",
        "18446744073709551615 1",
        "184467440737095516151.5",
        "1.5.5",
        "1..5",
        "0.5 5 5",
        "0.{c}{d}5",
        "1{c}{d}2.3",
        "1.2{c}{d} 3",
        "7.",
        "7.{c}",
    };
    for (const char* n : numbers)
        c.check(n);
    c.expectClean(30, 9);
}

// The form a pass writes back is read in one go only where the steps would find nothing
// to refuse; every neighbour of it, before what may follow it and beside the exponent's
// limits, reads as the steps read it.
TEST(NumberReader, WrittenBackFormBeforeEveryFollowerAndAtItsLimits) {
    Comparison c;
    const char* const mantissas[] = {
        "1.23456789012345",  "9.99999999999999",    "1.00000000000000",
        "0.00000000000000",  "0.12345678901234",    "5.0000000000000",
        "5.000000000000000", "1.2345{c}6789012345", "1.23456 78901234"};
    const char* const exponents[] = {"E+0001",  "E-0001", "E+0000", "E-0000", "E+4700",   "E-4700",
                                     "E+4701",  "E-4701", "E+4899", "E-4950", "E+9999",   "E-9999",
                                     "E+00001", "E+001",  "e+0001", "E 0001", "E+{c}0001"};
    const char* const followers[] = {"",   ")", "+",   "-",     "*", "/", "^",   " ", " 5", " +",
                                     ".5", ".", "{c}", "{c} 5", "5", "e", "E+1", "|", "a"};
    for (const char* m : mantissas)
        for (const char* e : exponents)
            for (const char* f : followers)
                c.check(std::string(m) + e + f);
    c.expectClean(500, 500);
}

// Plain numbers are read in one go where nothing but the end, ")" or a sign follows them;
// before anything else, and in every shape the steps refuse, they read as the steps do.
TEST(NumberReader, PlainNumbersBeforeEveryFollower) {
    Comparison c;
    const char* const numbers[] = {"0.5",
                                   "12",
                                   "12.25",
                                   "0.1234567",
                                   "9.99",
                                   "123456789012345678",
                                   "1234567890123456789",
                                   "18446744073709551616",
                                   "0",
                                   "00.5",
                                   "05",
                                   "0.",
                                   "7.",
                                   "1.2.3",
                                   ".5",
                                   "0.00001",
                                   "3.14159265358979323846264338"};
    const char* const followers[] = {"",   ")",      "+",   "-",    "*",  "/", "^", " ", " 5",
                                     "e5", "E+0001", "{c}", "{c}+", ".5", "|", "a", "5"};
    for (const char* n : numbers)
        for (const char* f : followers)
            c.check(std::string(n) + f);
    c.expectClean(150, 60);
}

// The sums of the first digits after a point come from a table: every prefix it holds, and
// one digit more, as the steps sum them.
TEST(NumberReader, EveryShortFractionAsTheStepsSumIt) {
    Comparison c;
    long count = 0;
    for (int length = 1; length <= 5; ++length) {
        int limit = 1;
        for (int i = 0; i < length; ++i)
            limit *= 10;
        for (int v = 0; v < limit; ++v) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%0*d", length, v);
            c.check(std::string("0.") + digits);
            if (v % 7 == 0) c.check(std::string("3.") + digits + " 25");
            ++count;
        }
    }
    c.expectClean(count);
}
