#include "files/file_commands.h"

namespace files {

KeyFlow saveKey(ProgramState&) { return KeyFlow::Continue; }

KeyFlow startFileCommandKey(ProgramState& st) {
    st.control.runState = control::RunState::Performed; // no command yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

KeyFlow fileOptionsKey(ProgramState&) { return KeyFlow::Continue; }

void writeToFile(ProgramState&) {}
void changeActiveFile(ProgramState&) {}

} // namespace files
