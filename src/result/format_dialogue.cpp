#include "result/format_dialogue.h"

namespace result {

KeyFlow formatDialogueKey(ProgramState&) { return KeyFlow::Continue; }

void setResultFormat(ProgramState& st, ResultForm form, DigitMode mode, int digits) {
    ResultState& res = st.result;
    res.resultForm = form;
    res.digitMode = mode;
    res.digitCount = mode == DigitMode::Significant && digits == 0 ? MAX_DIGITS : digits;
}

void setDigitGroups(ProgramState& st, bool groups) { st.result.digitGroups = groups; }

} // namespace result
