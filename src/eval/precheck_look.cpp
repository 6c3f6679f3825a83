// The pre-check's quick look: a formula of brackets, signs and other characters, with no
// blank or comment, whose every pair of neighbours is one the steps pass and whose brackets
// balance, is passed at once; any other is left to the steps. Sixteen characters are
// looked at together where the processor has the instructions for it.
#include "eval/evaluator.h"
#include "eval/scan_support.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eval {
namespace {

// What a character is to the quick look of the pre-check.
enum PlainClass : std::uint8_t {
    PLAIN_OTHER, // no bracket, sign, blank, brace or end
    PLAIN_LEFT,
    PLAIN_RIGHT,
    PLAIN_SIGN,
    PLAIN_END,
    PLAIN_STOP,  // a blank or a brace: the steps must look
    PLAIN_START, // before the first character
    PLAIN_CLASSES
};

constexpr std::array<std::uint8_t, 256> PLAIN_CLASS = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<std::uint8_t>(c);
        std::uint8_t k = PLAIN_OTHER;
        if (u == '(') k = PLAIN_LEFT;
        if (u == ')') k = PLAIN_RIGHT;
        if (isOperator(u)) k = PLAIN_SIGN;
        if (u == END_MARK) k = PLAIN_END;
        if (u == ' ' || u == '{' || u == '}') k = PLAIN_STOP;
        table[static_cast<std::size_t>(c)] = k;
    }
    return table;
}();

constexpr std::uint8_t bit(PlainClass k) { return static_cast<std::uint8_t>(1U << k); }

// For each class, the classes that may follow it with no fault for a step to find: no
// sign before a sign, a ")" or the end, no "()", no ")(" and nothing but a ")", a sign or
// the end after a ")". Every other pair is left to the steps, which name its fault.
constexpr std::array<std::uint8_t, PLAIN_CLASSES> FINE_AFTER = [] {
    std::array<std::uint8_t, PLAIN_CLASSES> a{};
    a[PLAIN_START] = bit(PLAIN_OTHER) | bit(PLAIN_LEFT) | bit(PLAIN_SIGN);
    a[PLAIN_LEFT] = bit(PLAIN_OTHER) | bit(PLAIN_LEFT) | bit(PLAIN_SIGN);
    a[PLAIN_OTHER] =
        bit(PLAIN_OTHER) | bit(PLAIN_LEFT) | bit(PLAIN_RIGHT) | bit(PLAIN_SIGN) | bit(PLAIN_END);
    a[PLAIN_SIGN] = bit(PLAIN_OTHER) | bit(PLAIN_LEFT);
    a[PLAIN_RIGHT] = bit(PLAIN_RIGHT) | bit(PLAIN_SIGN) | bit(PLAIN_END);
    return a;
}();

// What a character of each class adds to the bracket depth after one of each class: +1
// for "(", -1 for ")", and far below any depth for a pair the steps must look at, so
// that the lowest depth shows it.
constexpr int LOOK_AGAIN = -128;
constexpr std::array<std::int8_t, PLAIN_CLASSES* PLAIN_CLASSES> DEPTH_STEP = [] {
    std::array<std::int8_t, PLAIN_CLASSES * PLAIN_CLASSES> a{};
    for (int before = 0; before < PLAIN_CLASSES; ++before)
        for (int k = 0; k < PLAIN_CLASSES; ++k) {
            int step = k == PLAIN_LEFT ? 1 : k == PLAIN_RIGHT ? -1 : 0;
            if ((FINE_AFTER[static_cast<std::size_t>(before)] & (1U << k)) == 0) step = LOOK_AGAIN;
            a[static_cast<std::size_t>(before * PLAIN_CLASSES + k)] =
                static_cast<std::int8_t>(step);
        }
    return a;
}();

// The look one character at a time from `p` on, after a character whose class's row in
// DEPTH_STEP is `before`, at the bracket depth `depth` with nothing lower met; on the end
// mark that ends it `p` stands there. No branch on each character's pair: a bad one drops
// the lowest depth below zero, and that is looked at once at the end.
bool lookOn(const std::uint8_t* t, int& p, int before, int depth) {
    int lowest = 0;
    std::uint8_t k = PLAIN_START;
    for (;; ++p) {
        k = PLAIN_CLASS[t[p]];
        depth += DEPTH_STEP[static_cast<std::size_t>(before + k)];
        lowest = std::min(lowest, depth);
        if (k >= PLAIN_END) break;
        before = k * PLAIN_CLASSES;
    }
    return k == PLAIN_END && lowest >= 0 && depth == 0;
}

#if defined(__SSE2__)

constexpr int CHUNK = 16;

// The characters of a chunk of each class, one bit each, the first lowest.
struct ChunkClasses {
    unsigned left, right, sign, end, stop;
};

ChunkClasses classesOf(__m128i x) {
    const auto is = [x](char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(c)); };
    const auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    static_assert(END_MARK == 0);
    return {bits(is('(')), bits(is(')')),
            bits(_mm_or_si128(_mm_or_si128(is('+'), is('-')),
                              _mm_or_si128(_mm_or_si128(is('*'), is('/')), is('^')))),
            bits(is(0)), bits(_mm_or_si128(is(' '), _mm_or_si128(is('{'), is('}'))))};
}

// The lowest bracket depth after each character of a chunk with no end in it, relative to
// the depth before it, and the depth after the chunk: from prefix sums of the bytes.
void chunkDepths(__m128i x, int& lowest, int& total) {
    // +1 for "(" and -1 for ")": the compare gives -1 for a match.
    __m128i d =
        _mm_sub_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(')')), _mm_cmpeq_epi8(x, _mm_set1_epi8('(')));
    d = _mm_add_epi8(d, _mm_slli_si128(d, 1));
    d = _mm_add_epi8(d, _mm_slli_si128(d, 2));
    d = _mm_add_epi8(d, _mm_slli_si128(d, 4));
    d = _mm_add_epi8(d, _mm_slli_si128(d, 8));
    total = static_cast<std::int8_t>(_mm_extract_epi16(d, 7) >> 8);
    // The lowest as an unsigned byte: the sign bit turned over keeps the order.
    __m128i m = _mm_xor_si128(d, _mm_set1_epi8(static_cast<char>(0x80)));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 1));
    lowest = (_mm_cvtsi128_si32(m) & 0xFF) - 0x80;
}

#endif

} // namespace

bool precheckPlainFormula(ProgramState& st) {
    const std::uint8_t* t = st.line.text.data();
    int p = 1;
    int depth = 0;
    int before = PLAIN_START * PLAIN_CLASSES;
#if defined(__SSE2__)
    // The class of the character before the chunk, as bits; the start is as a "(".
    unsigned afterLeft = 1;
    unsigned afterRight = 0;
    unsigned afterSign = 0;
    constexpr unsigned ALL = (1U << CHUNK) - 1;
    for (; p + CHUNK - 1 <= LINE_END; p += CHUNK) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + p));
        const ChunkClasses c = classesOf(x);
        // The chunk that holds the end, or a blank or brace, is looked at character by
        // character: once a formula.
        if ((c.end | c.stop) != 0) break;
        const unsigned other = ~(c.left | c.right | c.sign) & ALL;
        const unsigned leftBefore = ((c.left << 1) | afterLeft) & ALL;
        const unsigned rightBefore = ((c.right << 1) | afterRight) & ALL;
        const unsigned signBefore = ((c.sign << 1) | afterSign) & ALL;
        // The pairs FINE_AFTER leaves to the steps: a ")" after a "(" or a sign, a sign
        // after a sign, and a "(" or another character after a ")".
        if (((leftBefore & c.right) | (signBefore & (c.right | c.sign)) |
             (rightBefore & (other | c.left))) != 0)
            return false;
        int lowest = 0;
        int total = 0;
        chunkDepths(x, lowest, total);
        if (depth + lowest < 0) return false;
        depth += total;
        afterLeft = c.left >> (CHUNK - 1);
        afterRight = c.right >> (CHUNK - 1);
        afterSign = c.sign >> (CHUNK - 1);
    }
    if (p > 1) before = PLAIN_CLASS[t[p - 1]] * PLAIN_CLASSES;
#endif
    if (!lookOn(t, p, before, depth)) return false;
    // Where the steps end: on the end mark, no comment met.
    st.eval.scan.position = p;
    st.eval.scan.commentStart = 0;
    st.eval.scan.blanksAfterComments = 0;
    return true;
}

} // namespace eval
