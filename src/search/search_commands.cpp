#include "search/search_commands.h"

namespace search {

KeyFlow startSearchKey(ProgramState& st) {
    st.control.runState = control::RunState::Performed; // no search yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

void runSearch(ProgramState&) {}

} // namespace search
