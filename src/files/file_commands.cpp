#include "files/file_commands.h"

#include "files/save.h"
#include "screen/turn.h"

namespace files {

KeyFlow saveKey(ProgramState& st) {
    saveAndConfirm(st);
    return KeyFlow::Continue;
}

KeyFlow startFileCommandKey(ProgramState& st) {
    screen::endTurn(st); // no command yet: this turn evaluates nothing
    return KeyFlow::Hand;
}

KeyFlow fileOptionsKey(ProgramState&) { return KeyFlow::Continue; }

void writeToFile(ProgramState&) {}
void changeActiveFile(ProgramState&) {}

} // namespace files
