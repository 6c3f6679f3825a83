// The questions of the search keys, asked inside the key loop: the separation rule, the
// selection or a typed sample, the kind of cell, the page. Each leaves the answer in
// st.search and says whether the search goes on.
#pragma once

#include "program_state.h"

namespace search {

enum class Asked {
    Search,    // the main loop runs the search
    Cancelled, // ESC: nothing changed
    NoSample,  // the message that there is no sample was shown and acknowledged
};

// F7 (`inCells`) and Alt+F7.
Asked askTextSample(ProgramState& st, bool inCells);
Asked askCellKind(ProgramState& st);
Asked askPage(ProgramState& st);

// The sample is given up: ESC at a question, or no sample; lines 1, 23 and 24 are the
// standard ones again and the cursor is back in its column.
void restoreAfterQuestion(ProgramState& st);

} // namespace search
