// A help page taken as covering the memory screen, or not, without drawing one: for tests
// of the folders that only ask whether a page is shown.
#pragma once

#include "program_state.h"

namespace testing_support {

inline void coverWithHelp(ProgramState& st, bool shown, int page = help::FIRST_PAGE) {
    st.help.shown = shown;
    st.help.page = page;
}

} // namespace testing_support
