#include "options/option_keys.h"

namespace options {

KeyFlow angleUnitKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow resultKeepingKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow searchSeparationKey(ProgramState&) { return KeyFlow::Continue; }
KeyFlow coloursKey(ProgramState&) { return KeyFlow::ReadNext; }
KeyFlow toneAndGuardKey(ProgramState&) { return KeyFlow::ReadNext; }

} // namespace options
