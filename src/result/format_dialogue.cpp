#include "result/format_dialogue.h"

namespace result {

KeyFlow formatDialogueKey(ProgramState&) { return KeyFlow::Continue; }

} // namespace result
