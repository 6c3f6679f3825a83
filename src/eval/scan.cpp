// Stepping over comments with the evaluator's reports, and the
// pre-check of signs and brackets that runs once per ENTER before the first series.
#include "line/scan.h"
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/scan_support.h"
#include "line/messages.h"

#include <array>

namespace eval {

void reportLineLimit(ProgramState& st, int position) {
    reportError(st, text::LINE_LIMIT, position, {{"limit", line::text::LIMIT_SHOWN}});
}

namespace {

void reportScanFault(ProgramState& st, const line::ScanFault& fault) {
    switch (fault.kind) {
    case line::ScanFault::None:
        break;
    case line::ScanFault::UnclosedComment:
        reportError(st, text::NO_CLOSING_BRACE, fault.position);
        break;
    case line::ScanFault::LineEnd:
        reportLineLimit(st, fault.position);
        break;
    }
}

} // namespace

void skipCommentsForward(ProgramState& st) {
    if (line::ScanFault fault = line::skipCommentsForward(st.line, st.eval.scan))
        reportScanFault(st, fault);
}

void skipCommentsBackward(ProgramState& st) {
    if (line::ScanFault fault = line::skipCommentsBackward(st.line, st.eval.scan))
        reportScanFault(st, fault);
}

namespace {

// What one step of the pre-check met before the character it stopped at.
struct PrecheckStep {
    int leftBracket = 0;
    int rightBracket = 0;
    int sign = 0;
};

// The characters that are no bracket, sign, blank, comment or end.
constexpr std::array<bool, 256> NOTHING_STARTS = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<std::uint8_t>(c);
        table[static_cast<std::size_t>(c)] =
            u != '(' && u != ')' && u != ' ' && u != '{' && u != END_MARK && !isOperator(u);
    }
    return table;
}();

// Reports the first fault of a step, in the order the user is best helped by.
bool stepIsFaulty(ProgramState& st, const PrecheckStep& s, int lefts, int rights) {
    std::uint8_t c = currentChar(st);
    if (s.sign != 0) {
        if (isOperator(c)) {
            reportError(st, text::TWO_SIGNS, s.sign);
            return true;
        }
        if (c == ')') {
            reportError(st, text::SIGN_BEFORE_RIGHT_BRACKET, s.sign);
            return true;
        }
        if (c == END_MARK) {
            reportError(st, text::SIGN_AT_END, s.sign);
            return true;
        }
    }
    if (rights > lefts) {
        reportError(st, text::UNMATCHED_RIGHT_BRACKET, s.rightBracket);
        return true;
    }
    if (s.leftBracket != 0 && s.rightBracket != 0) {
        reportError(st, text::EMPTY_BRACKETS, s.leftBracket);
        return true;
    }
    if (s.rightBracket != 0 && s.sign == 0) {
        if (c == '(') {
            reportError(st, text::RIGHT_THEN_LEFT_BRACKET, s.rightBracket);
            return true;
        }
        if (isDigit(c)) {
            reportError(st, text::NUMBER_AFTER_RIGHT_BRACKET, s.rightBracket);
            return true;
        }
    }
    return false;
}

} // namespace

void precheckFormula(ProgramState& st) {
    if (!precheckPlainFormula(st)) precheckSteps(st);
}

void precheckSteps(ProgramState& st) {
    EvalState& ev = st.eval;
    int lefts = 0;
    int rights = 0;
    ev.scan.position = 0;
    const std::uint8_t* t = st.line.text.data();
    do {
        // Each "(" that another follows at once is a step that only counts it and ends on
        // it; with no right bracket or sign in it, no fault can show. A run of them is taken
        // at once, up to the last, whose step sees what follows the run.
        int q = ev.scan.position + 1;
        while (q + 1 < LINE_END && t[q] == '(' && t[q + 1] == '(')
            ++q;
        if (q > ev.scan.position + 1) {
            lefts += q - (ev.scan.position + 1);
            ev.scan.position = q - 1;
            ev.scan.commentStart = 0;
            ev.scan.blanksAfterComments = 0;
        }
        stepForward(st);
        if (!skipBlanksAndComments(st)) return;
        PrecheckStep s;
        if (currentChar(st) == '(') {
            ++lefts;
            s.leftBracket = ev.scan.position;
            stepForward(st);
            if (!skipBlanksAndComments(st)) return;
        }
        if (currentChar(st) == ')') {
            ++rights;
            s.rightBracket = ev.scan.position;
            stepForward(st);
            if (!skipBlanksAndComments(st)) return;
        }
        if (isOperator(currentChar(st))) {
            s.sign = ev.scan.position;
            stepForward(st);
            if (!skipBlanksAndComments(st)) return;
        }
        if (stepIsFaulty(st, s, lefts, rights)) return;
        // The character that stopped this step starts the next one when it is a bracket
        // or the end: step back so that the next step's first move lands on it again.
        std::uint8_t c = currentChar(st);
        if (s.sign != 0 && c == '(') --ev.scan.position;
        if (s.leftBracket != 0 && c == '(') --ev.scan.position;
        if (s.rightBracket != 0 && (s.sign != 0 || c == ')' || c == END_MARK)) --ev.scan.position;
        // A step that starts on a character no bracket, sign, blank or comment finds
        // nothing and stops on it: the steps over a run of them are taken at once.
        // In a local: a store through the position on each character would be read back
        // at once, as the text's bytes may alias it.
        if (currentChar(st) != END_MARK && ev.scan.position != LINE_END) {
            int p = ev.scan.position;
            while (p + 1 < LINE_END && NOTHING_STARTS[t[p + 1]])
                ++p;
            ev.scan.position = p;
        }
    } while (currentChar(st) != END_MARK && ev.scan.position != LINE_END);

    if (lefts != rights)
        reportError(st, text::BRACKET_COUNT, st.line.endPosition,
                    {{"lefts", lefts}, {"rights", rights}});
}

} // namespace eval
