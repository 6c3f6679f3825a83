#include "editor/command_hooks.h"

#include "editor/line_ops.h"

namespace editor {
namespace {

KeyFlow handToMainLoop(ProgramState& st, const CommandKey& key) {
    st.control.keyName = key.name;
    st.control.runState = control::RunState::Performed;
    return KeyFlow::Return;
}

} // namespace

KeyFlow showFirstHelpPage(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}
KeyFlow leaveHelp(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow previousHelpPage(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow nextHelpPage(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow showLastHelpPage(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }

KeyFlow saveActiveFileKey(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow startFileCommand(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}
KeyFlow autosaveDialogue(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }

KeyFlow startMemoryScreenCommand(ProgramState& st, const CommandKey& key) {
    st.control.commandKeyFlag = true;
    st.editor.savedCursorColumn = st.editor.cursorColumn;
    st.editor.memoryKeyPressed = true;
    return handToMainLoop(st, key);
}

KeyFlow startCellToFormulaCommand(ProgramState& st, const CommandKey& key) {
    st.editor.commandWindowPage = st.editor.windowStart / PAGE_LENGTH + 1;
    return handToMainLoop(st, key);
}

KeyFlow startFormulaToCellCommand(ProgramState& st, const CommandKey& key) {
    st.editor.savedCursorColumn = st.editor.cursorColumn;
    return handToMainLoop(st, key);
}

KeyFlow startShiftCommand(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}
bool resumeWaitingShift(ProgramState&) { return false; }

KeyFlow startSearchCommand(ProgramState& st, const CommandKey& key) {
    st.editor.savedCursorColumn = st.editor.cursorColumn;
    return handToMainLoop(st, key);
}

KeyFlow startCycleCommand(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}

KeyFlow stopCycle(ProgramState& st, const CommandKey&) {
    restorePromptLines(st);
    st.cycles.cycleStop = true;
    return KeyFlow::Return;
}

KeyFlow angleUnitOption(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow resultKeepingOption(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow resultFormatDialogue(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow searchSeparationOption(ProgramState&, const CommandKey&) { return KeyFlow::Continue; }
KeyFlow screenColourOption(ProgramState&, const CommandKey&) { return KeyFlow::ReadNext; }
KeyFlow toneAndGuardOption(ProgramState&, const CommandKey&) { return KeyFlow::ReadNext; }

} // namespace editor
