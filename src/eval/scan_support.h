// Helpers the evaluator's files share: the working line read at a position, the character
// classes of formulas, and the error test that follows every step that may report.
// Positions run 0..7301; 0 and 7301 always hold the end mark, so a scan that stops at an
// end mark never leaves the array.
#pragma once

#include "eval/evaluator.h"
#include "line/scan.h"
#include "program_state.h"
#include "screen/screen.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace eval {

constexpr int LINE_END = line::END_SLOT; // 7301: never text, always the end mark
constexpr std::uint8_t END_MARK = line::END_MARK;
// pi rounded to the 64-bit mantissa of Extended: 3.14159265358979323851...
constexpr Extended PI = 3.141592653589793238462643383279502884L;

inline std::uint8_t charAt(const ProgramState& st, int position) {
    return st.line.text[static_cast<std::size_t>(position)];
}
inline std::uint8_t currentChar(const ProgramState& st) {
    return charAt(st, st.eval.scan.position);
}
inline bool failed(const ProgramState& st) { return st.screen.turn.errorFlag; }
// Slot k of the series' term table.
inline Extended& slot(ProgramState& st, int k) {
    return st.eval.termTable[static_cast<std::size_t>(k)];
}

constexpr bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
inline bool isIn(std::uint8_t c, std::string_view set) {
    return c != END_MARK && set.find(static_cast<char>(c)) != std::string_view::npos;
}
// S_OPERATORS: the operation signs.
constexpr bool isOperator(std::uint8_t c) {
    return c == '*' || c == '+' || c == '-' || c == '/' || c == '^';
}
// S_AFTER_NUMBER and S_ZERO_FOLLOWERS: what may follow a number (the end mark included).
constexpr bool mayFollowNumber(std::uint8_t c) {
    return c == END_MARK || c == ')' || isOperator(c);
}

// One position on, never past the last slot of the line.
inline void stepForward(ProgramState& st) {
    if (st.eval.scan.position < LINE_END) ++st.eval.scan.position;
}
// One position back, never before position 1.
inline void stepBack(ProgramState& st) {
    if (st.eval.scan.position > 1) --st.eval.scan.position;
}

// A formula fault, recorded for the main loop to show (screen/fault.h). A position past
// the last character of a full line (the end mark at 7301) is named as that last
// character, so the cursor stays inside the window.
inline int shownPosition(int position) {
    return position > line::LINE_LENGTH ? line::LINE_LENGTH : position;
}
inline void reportError(ProgramState& st, const screen::Message& message, int position,
                        std::initializer_list<screen::Value> values = {}) {
    screen::recordFault(st, screen::makeFault(message, shownPosition(position), values));
}

// The scanning primitives of the line over the evaluator's scan cursor.
inline void skipBlanksForward(ProgramState& st) { line::skipBlanksForward(st.line, st.eval.scan); }
inline void skipBlanksBackward(ProgramState& st) {
    line::skipBlanksBackward(st.line, st.eval.scan);
}

// skipCommentsForward, inline where no comment starts (the common case of a scan).
inline void skipCommentsHere(ProgramState& st) {
    if (currentChar(st) == '{') {
        skipCommentsForward(st);
        return;
    }
    st.eval.scan.commentStart = 0;
    st.eval.scan.blanksAfterComments = 0;
}

// skipBlanksForward, then skipCommentsForward; false when a comment was not closed.
inline bool skipBlanksAndComments(ProgramState& st) {
    if (currentChar(st) == ' ') skipBlanksForward(st);
    skipCommentsHere(st);
    return !failed(st);
}

// One position on, then skipCommentsForward; false when a comment was not closed.
inline bool stepAndSkipComments(ProgramState& st) {
    stepForward(st);
    skipCommentsHere(st);
    return !failed(st);
}

// skipBlanksBackward, then skipCommentsBackward; false when a comment was not closed.
inline bool skipBlanksAndCommentsBack(ProgramState& st) {
    if (currentChar(st) == ' ') skipBlanksBackward(st);
    if (st.eval.scan.position > 1 && currentChar(st) == '}') {
        skipCommentsBackward(st);
        return !failed(st);
    }
    st.eval.scan.blanksBeforeComments = 0;
    return true;
}

// The working line's limit refusal: line 23 names 7301, line 24 blank, the cursor on
// `position`, the error tone and the editor's short tone.
void reportLineLimit(ProgramState& st, int position);

} // namespace eval
