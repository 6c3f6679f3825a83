#include "files/file_commands.h"

#include "files/save.h"

namespace files {

KeyFlow saveKey(ProgramState& st) {
    saveAndConfirm(st);
    return KeyFlow::Continue;
}

KeyFlow startFileCommandKey(ProgramState& st) {
    st.control.runState = control::RunState::Performed; // no command yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

KeyFlow fileOptionsKey(ProgramState&) { return KeyFlow::Continue; }

void writeToFile(ProgramState&) {}
void changeActiveFile(ProgramState&) {}

} // namespace files
