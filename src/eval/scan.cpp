// Stepping over blanks and comments, closing the holes of the working line, and the
// pre-check of signs and brackets that runs once per ENTER before the first series.
#include "editor/messages.h"
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/scan_support.h"
#include "screen/screen.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eval {

std::string inField(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

void showUpperLimitMessage(ProgramState& st, int position) {
    // The working line's own limit message, reported as a formula error.
    std::string first = editor::text::LIMIT_SHIFT +
                        inField(editor::text::LIMIT_SHOWN, editor::text::LIMIT_FIELD);
    reportError(st, first, "", position);
    screen::shortTone(st);
}

void skipBlanksForward(ProgramState& st) {
    int& p = st.eval.scan.position;
    while (charAt(st, p) == ' ' && p < LINE_END)
        ++p;
}

void skipBlanksBackward(ProgramState& st) {
    int& p = st.eval.scan.position;
    while (p > 1 && charAt(st, p) == ' ')
        --p;
}

void skipCommentsForward(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    ev.scan.commentStart = 0;
    ev.scan.blanksAfterComments = 0;
    while (charAt(st, p) == '{' && p < LINE_END) {
        int open = p;
        if (ev.scan.commentStart == 0) ev.scan.commentStart = open;
        int depth = 1;
        for (;;) {
            ++p;
            std::uint8_t c = charAt(st, p);
            if (c == END_MARK) {
                reportError(st, text::NO_CLOSING_BRACE, "", open);
                return;
            }
            if (p >= LINE_END) {
                // Only a line that lost its closing end mark gets here.
                p = LINE_END;
                showUpperLimitMessage(st, open);
                return;
            }
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (depth == 1) break;
                --depth;
            }
        }
        ++p; // past the closing brace
        int afterBrace = p;
        skipBlanksForward(st);
        ev.scan.blanksAfterComments += p - afterBrace;
    }
}

void skipCommentsBackward(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    ev.scan.blanksBeforeComments = 0;
    while (p > 1 && charAt(st, p) == '}') {
        int close = p;
        int depth = 1;
        while (p > 1) {
            --p;
            std::uint8_t c = charAt(st, p);
            if (c == '}') {
                ++depth;
            } else if (c == '{') {
                if (depth == 1) break;
                --depth;
            }
        }
        if (charAt(st, p) != '{') {
            reportError(st, text::NO_CLOSING_BRACE, "", close);
            return;
        }
        if (p == 1) return; // the comment opens the line: nothing before it
        --p;
        int beforeBrace = p;
        skipBlanksBackward(st);
        ev.scan.blanksBeforeComments += beforeBrace - p;
    }
}

void closeHoles(ProgramState& st) {
    editor::EditorState& ed = st.editor;
    std::uint8_t* t = ed.line.text.data();
    // Position 7301 is the end mark by construction, so the search starts below it. The
    // line is mostly end marks above the text: step over them a block at a time, then
    // eight positions at a time, then one.
    int last = editor::LINE_LENGTH;
#if defined(__SSE2__)
    constexpr int BLOCK = 64;
    const __m128i none = _mm_setzero_si128();
    while (last >= BLOCK) {
        const std::uint8_t* b = t + last - BLOCK + 1;
        __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16))),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 32)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 48))));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, none)) != 0xFFFF) break;
        last -= BLOCK;
    }
#endif
    while (last >= 8) {
        std::uint64_t word;
        std::memcpy(&word, t + last - 7, sizeof word);
        if (word != 0) break;
        last -= 8;
    }
    while (last >= 1 && t[last] == END_MARK)
        --last;
    ed.line.endPosition = last + 1;
    for (int p = 1; p < ed.line.endPosition;) {
        void* hole =
            std::memchr(t + p, END_MARK, static_cast<std::size_t>(ed.line.endPosition - p));
        if (hole == nullptr) break;
        *static_cast<std::uint8_t*>(hole) = ' ';
        p = static_cast<int>(static_cast<std::uint8_t*>(hole) - t) + 1;
    }
}

namespace {

// What one step of the pre-check met before the character it stopped at.
struct PrecheckStep {
    int leftBracket = 0;
    int rightBracket = 0;
    int sign = 0;
};

// Reports the first fault of a step, in the order the user is best helped by.
bool stepIsFaulty(ProgramState& st, const PrecheckStep& s, int lefts, int rights) {
    std::uint8_t c = currentChar(st);
    if (s.sign != 0) {
        if (isOperator(c)) {
            reportError(st, text::TWO_SIGNS, "", s.sign);
            return true;
        }
        if (c == ')') {
            reportError(st, text::SIGN_BEFORE_RIGHT_BRACKET, "", s.sign);
            return true;
        }
        if (c == END_MARK) {
            reportError(st, text::SIGN_AT_END, "", s.sign);
            return true;
        }
    }
    if (rights > lefts) {
        reportError(st, text::UNMATCHED_RIGHT_BRACKET_1, text::UNMATCHED_RIGHT_BRACKET_2,
                    s.rightBracket);
        return true;
    }
    if (s.leftBracket != 0 && s.rightBracket != 0) {
        reportError(st, text::EMPTY_BRACKETS, "", s.leftBracket);
        return true;
    }
    if (s.rightBracket != 0 && s.sign == 0) {
        if (c == '(') {
            reportError(st, text::RIGHT_THEN_LEFT_BRACKET, "", s.rightBracket);
            return true;
        }
        if (isDigit(c)) {
            reportError(st, text::NUMBER_AFTER_RIGHT_BRACKET, "", s.rightBracket);
            return true;
        }
    }
    return false;
}

} // namespace

void precheckFormula(ProgramState& st) {
    EvalState& ev = st.eval;
    int lefts = 0;
    int rights = 0;
    ev.scan.position = 0;
    do {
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
    } while (currentChar(st) != END_MARK && ev.scan.position != LINE_END);

    if (lefts != rights) {
        std::string first = text::BRACKET_COUNT_1 + inField(lefts, text::BRACKET_COUNT_WIDTH) +
                            text::BRACKET_COUNT_2 + inField(rights, text::BRACKET_COUNT_WIDTH) +
                            text::BRACKET_COUNT_3;
        reportError(st, first, "", st.editor.line.endPosition);
    }
}

} // namespace eval
