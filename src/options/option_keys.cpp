#include "options/option_keys.h"

namespace options {

KeyFlow angleUnitKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow resultKeepingKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow searchSeparationKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow coloursKey(ProgramState&) { return KeyFlow::ReadNext; }
KeyFlow toneAndGuardKey(ProgramState&) { return KeyFlow::ReadNext; }

void setScreenColour(ProgramState& st, int scheme) { st.options.screenColour = scheme; }

void setAngleUnit(ProgramState& st, AngleUnit unit) { st.options.angleUnit = unit; }

void setAfterResult(ProgramState& st, AfterResult after) { st.options.afterResult = after; }

void setSearchSeparation(ProgramState& st, SearchSeparation separation, bool asked) {
    st.options.searchSeparation = separation;
    st.options.searchAsked = asked;
}

} // namespace options
