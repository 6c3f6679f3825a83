// libFuzzer target: any working-line text of up to 7300 CP866 bytes (byte 0, the end
// mark, becomes a blank) is evaluated pass by pass as the main loop does it, with a few
// cells for its labels to find and, for every third length, a cycle running for m[i]. The
// evaluation must end with a value, an error or a request, within one pass per closing
// bracket, and leave the line's end marks and positions in range.
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "eval/evaluator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int PASS_BOUND = line::END_SLOT; // every pass but the last removes a ")"

// Numbers, columns, a chain of labels and an empty cell, in cells 1..6.
const char* const CELLS[] = {"12", "1|2|3", "m1+m[2,1]", "{note} m3 m1", "", "-4.5e2|x||7"};

void fillCells(ProgramState& st) {
    int c = 1;
    for (const char* text : CELLS) {
        std::string t(text);
        for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
            cells::setCellByte(st, c, p,
                               p <= static_cast<int>(t.size()) ? static_cast<std::uint8_t>(t[p - 1])
                                                               : 0);
        ++c;
    }
}

void check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(line::LINE_LENGTH)) return -1;
    static console::HeadlessConsole con;
    static ProgramState st;
    st = ProgramState{};
    st.console = &con;
    control::initialiseState(st);
    st.options.angleUnit =
        size % 2 == 0 ? options::AngleUnit::Radians : options::AngleUnit::Degrees;
    fillCells(st);
    if (size % 3 == 0) {
        st.cycles.cycleMode = cycles::CycleMode::Running;
        st.cycles.stepCount = 1;
        st.cycles.cycleCells[1] = 2;
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    std::replace(text.begin(), text.end(), '\0', ' ');
    control::loadFormula(st, text);

    // A pass that never ends is caught by the fuzzer's time limit.
    eval::reduceFormula(st);
    check(st.eval.passCount <= PASS_BOUND);

    check(st.line.text[0] == 0 && st.line.text[line::END_SLOT] == 0);
    check(st.line.endPosition >= 1 && st.line.endPosition <= line::END_SLOT);
    if (st.screen.turn.errorFlag)
        check(st.screen.turn.errorPosition >= 1 &&
              st.screen.turn.errorPosition <= line::LINE_LENGTH);
    con.clearTones();
    return 0;
}
