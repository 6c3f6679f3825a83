// The pre-check's quick look one character at a time, kept as it was apart from its
// namespace: the reference for the present one.
#include "eval/previous_precheck.h"
#include "eval/scan_support.h"

#include <algorithm>
#include <array>

namespace previous_precheck {
using namespace eval;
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

} // namespace

bool precheckPlainFormula(ProgramState& st) {
    const std::uint8_t* t = st.line.text.data();
    int before = PLAIN_START * PLAIN_CLASSES; // the row of the class before
    int depth = 0;
    int lowest = 0;
    // The end mark at 7301 ends the look. No branch on each character's pair: a bad one
    // drops the lowest depth below zero, and that is looked at once at the end.
    int p = 1;
    std::uint8_t k = PLAIN_START;
    for (;; ++p) {
        k = PLAIN_CLASS[t[p]];
        depth += DEPTH_STEP[static_cast<std::size_t>(before + k)];
        lowest = std::min(lowest, depth);
        if (k >= PLAIN_END) break;
        before = k * PLAIN_CLASSES;
    }
    if (k != PLAIN_END || lowest < 0 || depth != 0) return false;
    // Where the steps end: on the end mark, no comment met.
    st.eval.scan.position = p;
    st.eval.scan.commentStart = 0;
    st.eval.scan.blanksAfterComments = 0;
    return true;
}

} // namespace previous_precheck
