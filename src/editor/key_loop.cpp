// Placeholder; the key loop replaces it.
#include "editor/key_loop.h"

namespace editor {
void keyLoop(ProgramState& st) {
    console::Key k = st.console->readKey();
    if (k.code == 0 && k.scan == console::scan::ALT_X)
        st.control.runState = 'e';
}
} // namespace editor
