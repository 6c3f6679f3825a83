// One reduction pass over the working line: find the innermost bracket pair (or take the
// whole formula), sum its series of terms with ^ before * and / before + and -, let the
// function stage apply a name written before the bracket, and write the value back as
// 23-character exponential text. No syntax tree is built: the text is the state.
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/number_forms.h"
#include "eval/scan_support.h"
#include "eval/term_limits.h"
#include "line/byte_words.h"
#include "line/line_text.h"
#include "result/format.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace eval {
namespace {

constexpr Extended LN_LIMIT = 11282.7L; // 4900 x ln 10, as the program rounds it
constexpr int CODE_NONE = 0;
constexpr int CODE_MULTIPLY = 2;
constexpr int CODE_DIVIDE = 3;
constexpr int CODE_POWER = 4;
constexpr int BACKWARD_STEPS_COUNTED = 3;
// After the sign (or blank) of a written value come 22 characters, digits, ".", "E" and the
// exponent's sign: none a blank, brace or bracket, each one that may stand in a series.
constexpr int WRITTEN_VALUE_LAST = result::EXPONENTIAL_LENGTH - 1;
static_assert(WRITTEN_LENGTH == result::EXPONENTIAL_LENGTH);

bool isTermStart(std::uint8_t c) {
    return c == '+' || c == '-' || isDigit(c) || c == 'p' || c == 'P';
}
bool isItemStart(std::uint8_t c) { return isDigit(c) || c == 'p' || c == 'P'; }
// S_EXPRESSION: what may stand in a series besides blanks and comments.
constexpr std::array<bool, 256> EXPRESSION_CHARS = [] {
    std::array<bool, 256> table{};
    for (char c : std::string_view("*+-./0123456789EIP^eip"))
        table[static_cast<std::uint8_t>(c)] = true;
    return table;
}();
bool isExpressionChar(std::uint8_t c) { return EXPRESSION_CHARS[c]; }

int operatorCode(std::uint8_t c) {
    switch (c) {
    case '*':
        return CODE_MULTIPLY;
    case '/':
        return CODE_DIVIDE;
    case '^':
        return CODE_POWER;
    default:
        return CODE_NONE;
    }
}

// A "-" that starts a negative number in the program's own 23-character form.
bool startsWrittenNegative(const ProgramState& st, int minus) {
    if (minus + SIGN_TO_EXPONENT_SIGN > LINE_END) return false;
    std::uint8_t sign = charAt(st, minus + SIGN_TO_EXPONENT_SIGN);
    return charAt(st, minus + SIGN_TO_E) == 'E' && (sign == '+' || sign == '-');
}

// The window entry `from` takes the place of `to` and the entries above move down.
void closeWindowGap(EvalState& ev, int to) {
    for (int k = to; k < ev.windowItems; ++k)
        ev.window[static_cast<std::size_t>(k)] = ev.window[static_cast<std::size_t>(k + 1)];
    ev.window[static_cast<std::size_t>(ev.windowItems)] = OperatorEntry{};
    --ev.windowItems;
    --ev.slotCount;
}

void termLimitReached(ProgramState& st) {
    reportError(st, text::TERM_LIMIT, st.eval.scan.position, {{"limit", TERM_LIMIT_SHOWN}});
}

// Reads one item into the next slot; the unary minus, if any, is already in termSign.
bool readItem(ProgramState& st) {
    EvalState& ev = st.eval;
    if (!skipBlanksAndComments(st)) return false;
    ++ev.windowItems;
    ++ev.slotCount;
    if (ev.slotCount >= TERM_LIMIT_SLOT) {
        termLimitReached(st);
        return false;
    }
    slot(st, ev.slotCount) = 0;
    if (!isItemStart(currentChar(st))) {
        reportError(st, text::WRONG_CHARACTER, ev.scan.position);
        return false;
    }
    ev.window[static_cast<std::size_t>(ev.windowItems)].itemStart = ev.scan.position;
    ev.currentSlot = ev.slotCount;
    readNumber(st);
    if (failed(st)) return false;
    // A product by 1 is the value itself: only a minus needs the multiplication.
    if (ev.termSign != 1) slot(st, ev.slotCount) *= ev.termSign;
    ev.termSign = 1;
    return true;
}

// A unary minus after an operator: it goes into termSign.
bool takeUnaryMinus(ProgramState& st) {
    if (currentChar(st) != '-') return true;
    st.eval.termSign = -1;
    stepForward(st);
    return skipBlanksAndComments(st);
}

// The signs in front of an additive term (the character at scanPosition).
bool readTermSigns(ProgramState& st) {
    EvalState& ev = st.eval;
    std::uint8_t c = currentChar(st);
    if (c != '+' && c != '-') --ev.scan.position;
    ev.additiveSign = c == '-' ? -1 : 1;
    if (c == '-' && ev.firstItem) {
        int minus = ev.scan.position;
        stepForward(st);
        if (!skipBlanksAndComments(st)) return false;
        if (currentChar(st) != '-') {
            // A leading minus negates the first number.
            ev.additiveSign = 1;
            ev.termSign = -1;
            ev.scan.position = minus + 1;
            return true;
        }
        ev.scan.position = minus;
    }
    if (c == '-' && startsWrittenNegative(st, ev.scan.position)) {
        ev.additiveSign = 1;
        ev.termSign = -1;
        stepForward(st);
        return true;
    }
    stepForward(st);
    if (!skipBlanksAndComments(st)) return false;
    return takeUnaryMinus(st);
}

} // namespace

void multiplyTerms(ProgramState& st, int a, int secondFactorStart) {
    if (combinationCannotFail(slot(st, a), slot(st, a + 1), false)) {
        slot(st, a) = combinedTerms(slot(st, a), slot(st, a + 1), false);
        return;
    }
    Extended x = fabsl(slot(st, a));
    Extended y = fabsl(slot(st, a + 1));
    Extended logSum = (x > 0 && y > 0 && !bothModerate(x, y)) ? logl(x) + logl(y) : 0;
    if (x > 0 && y > 0 && logSum > LN_LIMIT) {
        reportError(st, text::PRODUCT_TOO_GREAT, secondFactorStart);
        return;
    }
    if (x == 0 || y == 0 || logSum < -LN_LIMIT)
        slot(st, a) = 0;
    else
        slot(st, a) *= slot(st, a + 1);
}

void divideTerms(ProgramState& st, int a, int divisorStart) {
    if (combinationCannotFail(slot(st, a), slot(st, a + 1), true)) {
        slot(st, a) = combinedTerms(slot(st, a), slot(st, a + 1), true);
        return;
    }
    Extended x = fabsl(slot(st, a));
    Extended y = fabsl(slot(st, a + 1));
    Extended logDifference = (x > 0 && y > 0 && !bothModerate(x, y)) ? logl(x) - logl(y) : 0;
    if (x > 0 && y > 0 && logDifference > LN_LIMIT) {
        reportError(st, text::QUOTIENT_TOO_GREAT, divisorStart);
        return;
    }
    if (y == 0) {
        reportError(st, text::ZERO_DENOMINATOR, divisorStart);
        return;
    }
    if (x == 0 || logDifference < -LN_LIMIT)
        slot(st, a) = 0;
    else
        slot(st, a) /= slot(st, a + 1);
}

void raiseTerm(ProgramState& st, int a, int caretPosition, int baseStart) {
    Extended base = slot(st, a);
    if (base == 0) return; // 0 to any power is 0 here
    if (base < 0) {
        reportError(st, text::NEGATIVE_BASE, baseStart);
        screen::letEscClearFormula(st); // as the message's second line says
        return;
    }
    Extended d = logl(base) * slot(st, a + 1);
    if (d > LN_LIMIT) {
        reportError(st, text::POWER_TOO_GREAT, caretPosition);
        return;
    }
    slot(st, a) = d < -LN_LIMIT ? 0 : expl(d);
}

namespace {

// The first ")", "{" or end mark from `p` on. The end mark at 7301 ends every search; the
// words before it are tested eight characters at a time.
int nextCloseOrComment(const std::uint8_t* text, int p) {
    namespace w = line::words;
    for (; p + w::SIZE <= LINE_END + 1; p += w::SIZE) {
        const std::uint64_t x = w::load(text + p);
        const std::uint64_t stops = w::bytesEqual(x, ')') | w::bytesEqual(x, '{') | w::zeroBytes(x);
        if (stops != 0) return p + w::firstFlagged(stops);
    }
    while (text[p] != ')' && text[p] != '{' && text[p] != END_MARK)
        ++p;
    return p;
}

} // namespace

void locateInnermostBracket(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    p = ev.bracketSearchFrom;
    ev.bracketSearchFrom = 1;
    const char* chars = reinterpret_cast<const char*>(st.line.text.data());
    for (;;) {
        // Blanks and every other character are stepped over alike: only a comment, a
        // closing bracket or the end mark stops the scan. The end mark at 7301 ends the
        // search as it ends a C string.
        p = nextCloseOrComment(st.line.text.data(), p);
        if (currentChar(st) != '{') break;
        skipCommentsForward(st);
        if (failed(st)) return;
    }
    if (p >= LINE_END && currentChar(st) != END_MARK) {
        // Only a line that lost its closing end mark gets here.
        reportLineLimit(st, line::LINE_LENGTH);
        return;
    }
    if (currentChar(st) == END_MARK) line::setEnd(st.line, p);
    ev.regionEnd = p;

    int steps = 0;
    const auto* t = reinterpret_cast<const std::uint8_t*>(chars);
    for (;;) {
        stepBack(st);
        if (!skipBlanksAndCommentsBack(st)) return;
        if (steps < BACKWARD_STEPS_COUNTED) ++steps;
        if (currentChar(st) == '(' || p == 1) break;
        // Each character before this one that is no blank, "}" or "(" (and not the first
        // of the line) is a step that only counts: take them at once, and let the next
        // step land on the first that stops.
        int q = p - 1;
        auto passes = [t](int at) { return t[at] != ' ' && t[at] != '}' && t[at] != '('; };
        // Inside the value the last pass wrote, no character stops: from its last one go to
        // its sign at once.
        const int written = ev.writtenValueAt;
        if (written > 0 && q > written) {
            const int valueLast = written + WRITTEN_VALUE_LAST;
            while (q > valueLast && passes(q))
                --q;
            if (q <= valueLast) q = written;
        }
        while (q > 1 && passes(q))
            --q;
        if (q < p - 1) {
            steps = std::min(steps + (p - 1 - q), BACKWARD_STEPS_COUNTED);
            st.eval.scan.blanksBeforeComments = 0;
            p = q + 1;
        }
    }
    std::uint8_t first = charAt(st, 1);
    if (steps == 1 && p == 1 &&
        (first == END_MARK || first == ' ' || first == '{' || first == '|')) {
        // No tone and no error page: the key loop shows the first page.
        reportError(st, text::EMPTY_FORMULA, 1);
        return;
    }
    ev.seriesStart = p;
}

void checkExpressionCharacters(ProgramState& st) {
    EvalState& ev = st.eval;
    if (ev.regionEnd == 1) return;
    ev.scan.position = ev.seriesStart;
    if (charAt(st, ev.seriesStart) == '(') stepForward(st);
    const std::uint8_t* t = st.line.text.data();
    for (;;) {
        if (!skipBlanksAndComments(st)) return;
        if (ev.scan.position >= ev.regionEnd) return;
        if (!isExpressionChar(currentChar(st))) {
            reportError(st, text::IMPROPER_CHARACTER, ev.scan.position);
            return;
        }
        // Up to the next blank, comment or other character the steps only pass on; in the
        // value the last pass wrote there is none. It ends before the region does, as it
        // holds no ")" or end mark.
        int p = ev.scan.position + 1;
        const int written = ev.writtenValueAt;
        if (written > 0 && (p == written + 1 || p == written + 2))
            p = written + WRITTEN_VALUE_LAST + 1;
        while (p < ev.regionEnd && isExpressionChar(t[p]))
            ++p;
        ev.scan.position = p;
    }
}

void evaluateSeries(ProgramState& st) {
    EvalState& ev = st.eval;
    checkExpressionCharacters(st);
    if (failed(st)) return;
    ev.seriesValue = 0;
    ev.slotCount = 0;
    ev.firstItem = true;
    ev.scan.position = charAt(st, ev.seriesStart) == '(' ? ev.seriesStart : 0;
    std::uint8_t end = END_MARK;

    for (;;) { // one additive term
        stepForward(st);
        if (!skipBlanksAndComments(st)) return;
        if (ev.firstItem && !isTermStart(currentChar(st))) {
            reportError(st, text::WRONG_CHARACTER, ev.scan.position);
            return;
        }
        ev.window.fill(OperatorEntry{});
        ev.windowItems = 0;
        ev.termSign = 1;
        if (!readTermSigns(st)) return;
        ev.firstItem = false;

        for (;;) { // one item of the term
            if (!readItem(st)) return;
            if (!skipBlanksAndComments(st)) return;
            checkAfterNumber(st);
            if (failed(st)) return;
            std::uint8_t c = currentChar(st);
            if (c == '-' && ev.scan.position + SIGN_TO_E <= LINE_END &&
                charAt(st, ev.scan.position + SIGN_TO_E) == 'E') {
                reportError(st, text::GLUED_MINUS, ev.scan.position);
                return;
            }
            int n = ev.windowItems;
            OperatorEntry& last = ev.window[static_cast<std::size_t>(n)];
            last.code = operatorCode(c);
            last.position = last.code != CODE_NONE ? ev.scan.position : 0;
            const OperatorEntry& before = ev.window[static_cast<std::size_t>(n - 1)];
            if (n >= 2 && before.code == CODE_POWER && last.code == CODE_POWER) {
                reportError(st, text::POWER_OF_POWER, last.position);
                return;
            }
            if (!(n == 2 && last.code == CODE_POWER)) {
                if (ev.windowItems >= 2 &&
                    ev.window[static_cast<std::size_t>(ev.windowItems - 1)].code == CODE_POWER) {
                    const OperatorEntry& base =
                        ev.window[static_cast<std::size_t>(ev.windowItems - 1)];
                    raiseTerm(st, ev.slotCount - 1, base.position, base.itemStart);
                    if (failed(st)) return;
                    closeWindowGap(ev, ev.windowItems - 1);
                }
                int firstCode = ev.window[1].code;
                if (ev.windowItems >= 2 &&
                    (firstCode == CODE_MULTIPLY || firstCode == CODE_DIVIDE) &&
                    ev.window[2].code != CODE_POWER) {
                    int second = ev.window[2].itemStart;
                    if (firstCode == CODE_MULTIPLY)
                        multiplyTerms(st, ev.slotCount - 1, second);
                    else
                        divideTerms(st, ev.slotCount - 1, second);
                    if (failed(st)) return;
                    closeWindowGap(ev, 1);
                }
            }
            if (c == '+' || c == '-' || c == ')' || c == END_MARK) {
                if (c == '+' || c == '-') --ev.scan.position;
                if (ev.additiveSign != 1) slot(st, ev.slotCount) *= ev.additiveSign;
                end = c;
                break;
            }
            // An operator * / ^: the next item follows, perhaps with a unary minus.
            stepForward(st);
            if (!skipBlanksAndComments(st) || !takeUnaryMinus(st)) return;
        }
        if (end == ')' || end == END_MARK) break;
    }

    ev.reductionPending = (ev.seriesStart == 1 && end == END_MARK) ? 0 : 1;
    Extended sum = 0;
    for (int k = 1; k <= ev.slotCount; ++k)
        sum += slot(st, k);
    ev.seriesValue = sum;
}

namespace {

// A line loaded apart holds only end marks after its text: they need not be read.
void closeLineHoles(ProgramState& st) {
    if (st.eval.lineClearFrom > 0)
        line::closeHolesBelow(st.line, st.eval.lineClearFrom);
    else
        line::closeHoles(st.line);
}

bool mayHoldLabel(const line::LineText& t, int clearFrom) {
    const auto length = static_cast<std::size_t>(clearFrom - 1);
    return std::memchr(t.text.data() + 1, 'm', length) != nullptr ||
           std::memchr(t.text.data() + 1, 'M', length) != nullptr;
}

} // namespace

void reducePass(ProgramState& st) {
    if (reduceWrittenBrackets(st, line::LINE_LENGTH) == 0) reduceAnyPass(st);
}

void reduceAnyPass(ProgramState& st) {
    EvalState& ev = st.eval;
    ev.seriesState = true;
    ev.regionShift = 0;
    // Between the passes of one ENTER only replaceRegion writes the line, and it leaves
    // no holes and end marks above the text: closing the holes again would change
    // nothing, and would scan all 7300 positions once per bracket.
    bool unchanged = ev.passCount > 0 && ev.closedTextEnd == st.line.endPosition;
    ev.closedTextEnd = 0;
    if (!unchanged) {
        closeLineHoles(st);
        ev.bracketSearchFrom = 1;
        ev.writtenValueAt = 0;
    }
    if (ev.passCount == 0) {
        // A cell's text put in for a label may reach anywhere: a line without an m has
        // no label, and only its bound is kept.
        if (ev.lineClearFrom > 0 && mayHoldLabel(st.line, ev.lineClearFrom)) ev.lineClearFrom = 0;
        substituteCellReferences(st);
        if (st.screen.turn.runState == screen::RunState::Exit || failed(st)) return;
    }
    locateInnermostBracket(st);
    if (st.screen.turn.runState == screen::RunState::Exit || failed(st)) return;
    ++ev.passCount;
    if (ev.passCount == 1) {
        closeLineHoles(st);
        precheckFormula(st);
        if (failed(st)) return;
    }
    evaluateSeries(st);
    if (failed(st)) return;
    findFunctionName(st);
    if (failed(st)) return;
    applyFunction(st);
    reportFunctionError(st);
}

void replaceRegion(ProgramState& st) {
    EvalState& ev = st.eval;
    line::LineText& working = st.line;
    char value[result::EXPONENTIAL_LENGTH];
    result::exponentialText(ev.seriesValue, value);
    // Levels taken at once are replaced with the last one.
    int length = ev.regionEnd + ev.regionShift - ev.nameStart + 1;
    ev.regionShift = 0;
    // The text after the replacement; a formula evaluated apart from others in the line
    // may grow only as far as they leave room.
    int newLength = working.endPosition - 1 - length + result::EXPONENTIAL_LENGTH;
    if (newLength > st.line.room) {
        reportLineLimit(st, ev.nameStart);
        return;
    }
    int oldEnd = working.endPosition;
    line::replaceSpan(working, ev.nameStart, length, value, result::EXPONENTIAL_LENGTH);
    int end = working.endPosition;
    // The replacement writes no further than the longer of the two texts.
    if (ev.lineClearFrom > 0) ev.lineClearFrom = std::max({ev.lineClearFrom, oldEnd + 1, end + 1});
    if (working.text[end] == END_MARK && working.text[end - 1] != END_MARK) ev.closedTextEnd = end;
    // The pass found its ")" after everything before the region, which the value leaves as
    // it was, and the value holds no ")": the next pass need not look there again. With a
    // cell's label before each bracket, that scan would grow with every pass.
    ev.bracketSearchFrom = ev.nameStart;
    // Only a finite value has the written form's characters.
    ev.writtenValueAt = std::isfinite(ev.seriesValue) ? ev.nameStart : 0;
}

} // namespace eval
