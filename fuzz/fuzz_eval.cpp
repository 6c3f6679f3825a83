// libFuzzer target: any working-line text of up to 7300 CP866 bytes (byte 0, the end
// mark, becomes a blank) is evaluated pass by pass as the main loop does it. The
// evaluation must end with a value, an error or a request, within one pass per closing
// bracket, and leave the line's end marks and positions in range.
#include "console/headless.h"
#include "control/main_loop.h"
#include "eval/evaluator.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int PASS_BOUND = editor::END_SLOT; // every pass but the last removes a ")"

void check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(editor::LINE_LENGTH)) return -1;
    static console::HeadlessConsole con;
    static ProgramState st;
    st = ProgramState{};
    st.console = &con;
    control::initialiseState(st);
    st.options.angleUnit = size % 2 == 0 ? 'R' : 'G';
    for (std::size_t i = 0; i < size; ++i)
        st.editor.line.text[i + 1] = data[i] == 0 ? ' ' : data[i];
    st.editor.line.endPosition = static_cast<int>(size) + 1;

    eval::EvalState& ev = st.eval;
    ev.passCount = 0;
    int passes = 0;
    do {
        check(++passes <= PASS_BOUND);
        ev.authShown = 'N';
        eval::reducePass(st);
        if (st.control.errorFlag == 'Y' || ev.authShown == 'Y' || ev.sumRequested == 'Y') break;
        if (ev.reductionPending == 1) {
            eval::replaceRegion(st);
            if (st.control.errorFlag == 'Y') break;
        }
    } while (ev.reductionPending != 0);

    check(st.editor.line.text[0] == 0 && st.editor.line.text[editor::END_SLOT] == 0);
    check(st.editor.line.endPosition >= 1 && st.editor.line.endPosition <= editor::END_SLOT);
    if (st.control.errorFlag == 'Y')
        check(st.control.errorPosition >= 1 && st.control.errorPosition <= editor::LINE_LENGTH);
    con.clearTones();
    return 0;
}
