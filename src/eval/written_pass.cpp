// The pass over brackets that hold the value the last pass wrote, alone or with a sign and
// a plain number: "(" W ")" and "(" W op N ")". Deep nesting is made of these, one per
// level, and for them the general pass spends most of its time on steps whose outcome the
// shape already fixes: the bracket search, the character check, the term window and the
// name search; and each level's replacement moves the rest of the line again. Here the
// shape of each level is checked first, with nothing changed; then the numbers are read
// by the same functions and combined by the same arithmetic, and the next level reads the
// value from the digits of the text the replacement would write, by the arithmetic that
// reads that text, without the text being written. The levels taken at
// once are replaced together: the rest of the line moves once, and every field the last
// level's general pass would leave is set as it leaves it.
#include "eval/evaluator.h"
#include "eval/number_forms.h"
#include "eval/scan_support.h"
#include "eval/term_limits.h"
#include "line/byte_words.h"
#include "result/format.h"

#include <algorithm>
#include <bit>

namespace eval {
namespace {

static_assert(WRITTEN_LENGTH == result::EXPONENTIAL_LENGTH);

// The value text a level read, as numbers: two texts are the same where these are.
struct ValueText {
    bool negative = false; // a "-" before the number, else a blank
    result::TextDigits digits;
    bool negativeExponent = false; // "E-", apart from the exponent for an "E-0000"
    bool operator==(const ValueText&) const = default;
};

// The text exponentialText writes for `value`, as numbers; false where it is not finite.
bool valueText(const Extended& value, ValueText& out) {
    if (!result::textDigits(value, out.digits)) return false;
    out.negative = value < 0;
    out.negativeExponent = out.digits.exponent < 0;
    return true;
}

// The same for a text in the line that readWrittenNumber has read: its sign at `sign`.
ValueText lineText(const std::uint8_t* sign, const WrittenNumber& read) {
    const std::uint8_t* t = sign + 1;
    ValueText v;
    v.negative = sign[0] == '-';
    std::uint64_t digits = static_cast<std::uint64_t>(t[0] - '0');
    for (int i = WRITTEN_FRACTION; i < WRITTEN_E; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(t[i] - '0');
    v.digits.digits = digits;
    v.negativeExponent = t[WRITTEN_SIGN] == '-';
    v.digits.exponent = v.negativeExponent ? -read.exponentDigits : read.exponentDigits;
    return v;
}

// What one level leaves, in the positions of the line as it stands before the first.
struct Level {
    int close = 0;        // its ")"
    int itemStart = 0;    // where the last item of its series began
    bool bare = true;     // "(" W ")": no sign and number after the value
    bool product = false; // the sign is * or /
    int additiveSign = 1;
    WrittenNumber first;   // the value the level below wrote, as read
    ValueText read;        // the text it was read from (kept where the level is bare)
    Extended combined = 0; // slot 1
    Extended second = 0;   // slot 2 after a sign: the number, with an additive sign in it
    Extended value = 0;    // the level's series value
};

// The level whose value is written with a "-" before it where `negative`, and is followed
// in the line by position `after`; `readFirst(first)` reads that value, false where the
// reading would refuse it. False where the general pass must do it: another shape, or a
// refusal it could meet.
template <class ReadFirst>
[[gnu::always_inline]] inline bool readLevel(const std::uint8_t* t, bool negative, int after,
                                             ReadFirst readFirst, Level& level) {
    const std::uint8_t sign = t[after];
    const bool bare = sign == ')';
    // The shape after the value first: a refusal then costs no reading.
    Extended second = 0;
    if (!bare) {
        if (sign != '+' && sign != '-' && sign != '*' && sign != '/') return false;
        // A "-" that starts a number in the written form is a glued minus after a number,
        // which the general pass refuses.
        if (sign == '-' && after + SIGN_TO_E <= LINE_END && t[after + SIGN_TO_E] == 'E')
            return false;
        if (!isDigit(t[after + 1])) return false;
        if (!readPlainNumber(t, after + 1, level.close, second) || t[level.close] != ')')
            return false;
    }
    if (!readFirst(level.first)) return false;
    // A minus before the value negates it, as the general pass multiplies by its sign.
    Extended a = level.first.value;
    if (negative) a *= -1;
    level.bare = bare;
    // The value's sum starts from 0, and 0 + a is a itself: no value read or combined here
    // is 0 or -0 (the written form has no zero, and a zero factor gives a plain 0).
    if (bare) {
        level.close = after;
        level.product = false;
        level.additiveSign = 1;
        level.combined = a;
        level.value = a;
        return true;
    }
    const bool product = sign == '*' || sign == '/';
    if (product && !combinationCannotFail(a, second, sign == '/')) return false;
    level.itemStart = after + 1;
    level.product = product;
    // The arithmetic of multiplyTerms and divideTerms where they cannot refuse, and the
    // sum of the slots in their order.
    if (product) {
        level.combined = combinedTerms(a, second, sign == '/');
        level.value = level.combined;
        level.additiveSign = 1;
    } else {
        level.combined = a;
        level.additiveSign = sign == '-' ? -1 : 1;
        if (level.additiveSign != 1) second *= level.additiveSign;
        level.value = a + second;
    }
    level.second = second;
    return true;
}

// Before the bracket: the line's start, another bracket or a sign, so no name.
bool noNameBefore(const std::uint8_t* t, int bracket) {
    return bracket == 1 || t[bracket - 1] == '(' || isOperator(t[bracket - 1]);
}

// How many times `c` stands at `p` and the positions before it (after it), eight at a
// time; position 0 and the end slot hold the end mark, which ends every run.
int runBack(const std::uint8_t* t, int p, std::uint8_t c) {
    namespace w = line::words;
    int q = p;
    for (; q >= w::SIZE - 1; q -= w::SIZE) {
        const std::uint64_t other = w::load(t + q - (w::SIZE - 1)) ^ (w::ONES * c);
        if (other != 0) return p - q + std::countl_zero(other) / w::SIZE;
    }
    while (t[q] == c)
        --q;
    return p - q;
}

int runOn(const std::uint8_t* t, int p, std::uint8_t c) {
    namespace w = line::words;
    int q = p;
    for (; q + w::SIZE <= LINE_END + 1; q += w::SIZE) {
        const std::uint64_t other = w::load(t + q) ^ (w::ONES * c);
        if (other != 0) return q - p + std::countr_zero(other) / w::SIZE;
    }
    while (t[q] == c)
        ++q;
    return q - p;
}

} // namespace

int reduceWrittenBrackets(ProgramState& st, int mostLevels) {
    EvalState& ev = st.eval;
    const int w = ev.writtenValueAt;
    // As in the general pass: only a line that replaceRegion alone wrote since the last
    // pass keeps what that pass knew about it.
    if (ev.passCount == 0 || w < 2 || ev.bracketSearchFrom != w ||
        ev.closedTextEnd != st.line.endPosition)
        return 0;
    // Each level shortens the line: where the line fits its room, every replacement after
    // the first fits too, and none of them is refused.
    if (st.line.endPosition - 1 > st.line.room) mostLevels = 1;
    const std::uint8_t* t = st.line.text.data();
    // A value between brackets side by side, or after a name, is the general pass's: it
    // is told before anything is set up.
    if (t[w - 1] != '(' || !noNameBefore(t, w - 1)) return 0;
    // The text of the level below's value, as numbers: between the levels of the pass no
    // text is written, only the last level's value goes into the line. The first level
    // reads the line's text.
    ValueText next;
    bool textCurrent = true; // `next` holds it already (the first level: the line does)
    bool sameText = false;   // it is the text the level below read, and that one was bare
    Level pool[2];
    int levels = 0;
    int after = w + WRITTEN_LENGTH; // the first position after the level below
    int shift = 0;                  // the levels taken so far shortened the line by this
    int shiftBefore = 0;            // ... before the last of them
    int opBefore = 0;               // the last level's sign
    int lastClose = 0;              // the last level's ")"
    while (levels < mostLevels) {
        const int bracket = w - 1 - levels;
        if (t[bracket] != '(' || !noNameBefore(t, bracket)) break;
        const Level& below = pool[(levels + 1) % 2];
        Level& level = pool[levels % 2];
        if (levels == 0) {
            const bool negative = t[w] == '-';
            if (!negative && t[w] != ' ') break;
            const auto fromLine = [t, w](WrittenNumber& first) {
                return readWrittenNumber(t, w + 1, first);
            };
            if (!readLevel(t, negative, after, fromLine, level)) break;
            if (level.bare) level.read = lineText(t + w, level.first);
        } else {
            if (!textCurrent) {
                if (!valueText(below.value, next)) break;
                sameText = below.bare && next == below.read;
                textCurrent = true;
            }
            // The same text gives the same reading.
            const auto fromDigits = [&next, &below, sameText](WrittenNumber& first) {
                if (sameText) {
                    first = below.first;
                    return true;
                }
                const int exponent = next.digits.exponent;
                return writtenDigitsAt(next.digits.digits, next.negativeExponent,
                                       exponent < 0 ? -exponent : exponent, first);
            };
            if (!readLevel(t, next.negative, after, fromDigits, level)) break;
            if (level.bare) level.read = next;
        }
        // A bare level that gives back the text it read gives it to the next one too.
        textCurrent = level.bare && sameText;
        ++levels;
        shiftBefore = shift;
        opBefore = after;
        shift = (level.close - bracket + 1) - WRITTEN_LENGTH;
        lastClose = level.close;
        after = level.close + 1;
        if (!textCurrent) continue;
        // The bare levels that follow give the same value and text: only their brackets
        // need looking at, each two characters more of the region; the outermost must
        // have no name before it.
        const int from = levels;
        int run =
            std::min({runBack(t, w - 1 - levels, '('), runOn(t, after, ')'), mostLevels - levels});
        if (run > 0 && !noNameBefore(t, w - levels - run)) --run;
        if (run > 0) {
            levels += run;
            shiftBefore = shift + 2 * (run - 1);
            shift += 2 * run;
            opBefore = after + run - 1;
            lastClose = opBefore;
            after += run;
        }
        // The last level taken stands where the pool's turn puts it.
        if ((levels - from) % 2 == 1) pool[(levels + 1) % 2] = pool[levels % 2];
    }
    if (levels == 0) return 0;
    const Level& taken = pool[(levels + 1) % 2];

    // The pass, as the general one ends the last level, in the line as that level sees it.
    const int bracket = w - levels;
    ev.seriesState = true;
    ev.closedTextEnd = 0;
    ev.bracketSearchFrom = 1;
    ev.seriesStart = bracket;
    ev.regionEnd = lastClose - shiftBefore;
    ev.regionShift = shiftBefore;
    ev.passCount += levels;
    ev.seriesValue = taken.value;
    slot(st, 1) = taken.combined;
    slot(st, SCRATCH_SLOT) = static_cast<Extended>(taken.first.exponentDigits);
    ev.window.fill(OperatorEntry{});
    if (taken.bare) {
        // The value alone: its reading leaves its factor in the slot after it.
        slot(st, 2) = taken.first.factor;
        ev.slotCount = 1;
        ev.currentSlot = 1;
        ev.window[1].itemStart = bracket + 2;
    } else {
        slot(st, 2) = taken.second;
        ev.slotCount = taken.product ? 1 : 2;
        ev.currentSlot = 2;
        // The window holds the last term's one item: the number after the sign.
        ev.window[1].itemStart = opBefore + 1 - shiftBefore;
    }
    ev.additiveSign = taken.additiveSign;
    ev.windowItems = 1;
    ev.termSign = 1;
    ev.firstItem = false;
    ev.reductionPending = 1;
    // The name search found none: it ends on the bracket, or leaves the scan at the ")"
    // where the bracket opens the line.
    ev.functionName = NO_FUNCTION;
    ev.functionError = FunctionError::None;
    ev.nameStart = bracket;
    ev.scan.position = bracket > 1 ? bracket : ev.regionEnd;
    ev.scan.commentStart = 0;
    ev.scan.blanksAfterComments = 0;
    ev.scan.blanksBeforeComments = 0;
    return levels;
}

bool reduceWrittenBracket(ProgramState& st) { return reduceWrittenBrackets(st, 1) == 1; }

} // namespace eval
