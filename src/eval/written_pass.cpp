// The pass over a bracket that holds the value the last pass wrote, a sign and a plain
// number: "(" W op N ")". Deep nesting is made of these, one per level, and for them the
// general pass spends most of its time on steps whose outcome the shape already fixes:
// the bracket search, the character check, the term window and the name search. Here the
// shape is checked first, with nothing changed; then the two numbers are read by the same
// functions, combined by the same arithmetic, and every field the general pass would
// leave is set as it leaves it.
#include "eval/evaluator.h"
#include "eval/number_forms.h"
#include "eval/scan_support.h"
#include "eval/term_limits.h"

namespace eval {

bool reduceWrittenBracket(ProgramState& st) {
    EvalState& ev = st.eval;
    const int w = ev.writtenValueAt;
    // As in the general pass: only a line that replaceRegion alone wrote since the last
    // pass keeps what that pass knew about it.
    if (ev.passCount == 0 || w < 2 || ev.bracketSearchFrom != w ||
        ev.closedTextEnd != st.line.endPosition)
        return false;
    const std::uint8_t* t = st.line.text.data();
    const int bracket = w - 1;
    // Before the bracket: the line's start, another bracket or a sign, so no name.
    if (t[bracket] != '(' || (bracket > 1 && t[bracket - 1] != '(' && !isOperator(t[bracket - 1])))
        return false;
    const bool negative = t[w] == '-';
    if (!negative && t[w] != ' ') return false;
    WrittenNumber first;
    if (!readWrittenNumber(t, w + 1, first)) return false;
    const int op = w + WRITTEN_LENGTH;
    const std::uint8_t sign = t[op];
    if (sign != '+' && sign != '-' && sign != '*' && sign != '/') return false;
    // A "-" that starts a number in the written form is a glued minus after a number,
    // which the general pass refuses.
    if (sign == '-' && op + SIGN_TO_E <= LINE_END && t[op + SIGN_TO_E] == 'E') return false;
    if (!isDigit(t[op + 1])) return false;
    int close = 0;
    Extended second = 0;
    if (!readPlainNumber(t, op + 1, close, second) || t[close] != ')') return false;
    // A minus before the value negates it, as the general pass multiplies by its sign.
    Extended a = first.value;
    if (negative) a *= -1;
    const bool product = sign == '*' || sign == '/';
    if (product && !combinationCannotFail(a, second, sign == '/')) return false;

    // The pass, as the general one ends it.
    ev.seriesState = true;
    ev.closedTextEnd = 0;
    ev.bracketSearchFrom = 1;
    ev.seriesStart = bracket;
    ev.regionEnd = close;
    ++ev.passCount;
    // The arithmetic of multiplyTerms and divideTerms where they cannot refuse, and the
    // sum of the slots in their order; the slots are filled as they leave them.
    Extended sum = 0;
    Extended combined = a;
    if (product) {
        combined = combinedTerms(a, second, sign == '/');
        sum += combined;
        ev.slotCount = 1;
        ev.additiveSign = 1;
    } else {
        ev.additiveSign = sign == '-' ? -1 : 1;
        if (ev.additiveSign != 1) second *= ev.additiveSign;
        sum += a;
        sum += second;
        ev.slotCount = 2;
    }
    ev.seriesValue = sum;
    slot(st, 1) = combined;
    slot(st, 2) = second;
    slot(st, SCRATCH_SLOT) = static_cast<Extended>(first.exponentDigits);
    ev.currentSlot = 2;
    // The window holds the last term's one item: the number after the sign.
    ev.window.fill(OperatorEntry{});
    ev.window[1].itemStart = op + 1;
    ev.windowItems = 1;
    ev.termSign = 1;
    ev.firstItem = false;
    ev.reductionPending = 1;
    // The name search found none: it ends on the bracket, or leaves the scan at the ")"
    // where the bracket opens the line.
    ev.functionName = NO_FUNCTION;
    ev.functionError = FunctionError::None;
    ev.nameStart = bracket;
    ev.scan.position = bracket > 1 ? bracket : close;
    ev.scan.commentStart = 0;
    ev.scan.blanksAfterComments = 0;
    ev.scan.blanksBeforeComments = 0;
    return true;
}

} // namespace eval
