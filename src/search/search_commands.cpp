#include "search/search_commands.h"

#include "screen/turn.h"

namespace search {

KeyFlow startSearchKey(ProgramState& st) {
    screen::endTurn(st); // no search yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

void runSearch(ProgramState&) {}

void resetForTurn(ProgramState& st) { st.search.state = SearchProgress::Idle; }

} // namespace search
