#include "help/help_keys.h"

#include "screen/turn.h"

namespace help {

KeyFlow firstPageKey(ProgramState& st) {
    screen::endTurn(st); // no help pages yet: this turn evaluates nothing
    return KeyFlow::Hand;
}
KeyFlow leaveKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow pageBeforeKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow pageAfterKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow lastPageKey(ProgramState&) { return KeyFlow::Continue; }

void showAskedPage(ProgramState&) {}

void resetForStart(ProgramState& st) { st.help.helpShown = false; }

} // namespace help
