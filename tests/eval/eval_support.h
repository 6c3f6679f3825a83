// A formula typed into the working line and evaluated as the main loop does after ENTER,
// on the headless console; the outcome is read back from the state and the screen.
#pragma once

#include "cells/cell_store.h"
#include "control/main_loop.h"
#include "result/format.h"
#include "screen/screen.h"
#include "support/harness.h"

#include <string>
#include <string_view>

namespace eval_test {

struct Outcome {
    control::Evaluation kind = control::Evaluation::Complete;
    std::string line23; // trailing blanks removed
    std::string line24; // trailing blanks and the edge mark of a cleared line removed
    std::string row25;  // columns 1..73 of the working row, trailing blanks removed
    int errorPosition = 0;
    int windowStart = 0;
    int cursorLine = 0;
    int cursorColumn = 0; // screen cursor
    std::size_t tones = 0;
    Extended value = 0; // seriesValue after a complete evaluation
    std::string text;   // the working line afterwards, position 1 to the end mark
};

inline std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Line 24 without the "]" that a cleared line carries in column 78 (no message ends
// with one there).
inline std::string line24Message(const testing_support::Harness& h) {
    std::string l24 = h.fullLine(24);
    if (l24[77] == ']' && trimRight(l24.substr(78)).empty()) l24[77] = ' ';
    return trimRight(l24);
}

// Angle units, short for the tables of cases.
constexpr options::AngleUnit RAD = options::AngleUnit::Radians;
constexpr options::AngleUnit DEG = options::AngleUnit::Degrees;

class Evaluator : public testing_support::Harness {
  public:
    explicit Evaluator(options::AngleUnit angleUnit = RAD) { st.options.angleUnit = angleUnit; }

    // `formula` is CP866 text of at most 7300 characters.
    Outcome evaluate(std::string_view formula) {
        control::loadFormula(st, formula);
        screen::showInputHint(st);
        con.clearTones();
        Outcome o;
        try {
            o.kind = control::evaluateFormula(st);
        } catch (const console::ScriptEnded&) {
            o.kind = control::Evaluation::Message; // the auth lines wait for a key
        }
        o.line23 = line(23);
        o.line24 = line24Message(*this);
        o.row25 = trimRight(fullLine(25).substr(0, 73));
        o.errorPosition = st.screen.turn.errorPosition;
        o.windowStart = st.editor.windowStart;
        o.cursorLine = cursorLine();
        o.cursorColumn = cursorColumn();
        o.tones = con.tones().size();
        o.value = st.eval.seriesValue;
        o.text = workingText();
        return o;
    }
};

// Cell `c` holds `text` (CP866, at most 73 characters) from position 1, end marks after it.
inline void setCell(ProgramState& st, int c, std::string_view text) {
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        cells::setCellByte(
            st, c, p,
            p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
}

// Positions 1.. of cell `c` up to its first end mark.
inline std::string cellText(const ProgramState& st, int c) {
    std::string s;
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH && cells::cellAt(st, c, p) != 0; ++p)
        s.push_back(static_cast<char>(cells::cellAt(st, c, p)));
    return s;
}

// The 23-character exponential text of a value, as the program writes it back.
inline std::string exponential(Extended value) {
    char out[result::EXPONENTIAL_LENGTH];
    result::exponentialText(value, out);
    return std::string(out, result::EXPONENTIAL_LENGTH);
}

} // namespace eval_test
