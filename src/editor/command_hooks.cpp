/*
 * Turns a command key into a few fields of ProgramState plus a KeyFlow that tells the key loop how
 * to go on. Commands that leave the loop store the key's name in st.control, since the key itself
 * does not outlast the call. Cell commands share one path that may put a question before the
 * handover; keys answered with Continue change no state.
 */
#include "editor/command_hooks.h"

#include "console/keys.h"
#include "editor/line_ops.h"

namespace editor {
namespace {

// Return ends the key loop, so both fields must be set before it.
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

// A cell command: its name, the cursor column it comes back to, and its first question
// when it has one; the main loop runs it once the question is answered with ENTER.
KeyFlow startCellCommand(ProgramState& st, const CommandKey& key) {
    // Saved before the question, which may move the cursor.
    st.editor.savedCursorColumn = st.editor.cursorColumn;
    // Stored here as well because a question returns early, past handToMainLoop: the name is then
    // known but runState is not yet Performed.
    st.control.keyName = key.name;
    if (st.editor.askFirstQuestion && st.editor.askFirstQuestion(st)) return KeyFlow::Return;
    return handToMainLoop(st, key);
}

KeyFlow startMemoryScreenCommand(ProgramState& st, const CommandKey& key) {
    // F3 asks for its cell first; the scrolls and Ctrl+C go to the main loop at once.
    if (key.scan != console::scan::F3) st.control.commandKeyFlag = true;
    // Set before the shared path, so it holds whether or not a question is asked.
    st.editor.memoryKeyPressed = true;
    return startCellCommand(st, key);
}

KeyFlow startCellToFormulaCommand(ProgramState& st, const CommandKey& key) {
    // Pages count from 1 and the division rounds down: with 73-column pages, windowStart 0 gives
    // page 1, 73 and 100 give page 2.
    st.editor.commandWindowPage = st.editor.windowStart / PAGE_LENGTH + 1;
    return startCellCommand(st, key);
}

KeyFlow startFormulaToCellCommand(ProgramState& st, const CommandKey& key) {
    return startCellCommand(st, key);
}

KeyFlow startShiftCommand(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}
bool resumeWaitingShift(ProgramState&) { return false; }

KeyFlow startSearchCommand(ProgramState& st, const CommandKey& key) {
    // Searches keep the column as cell commands do, but never ask a first question.
    st.editor.savedCursorColumn = st.editor.cursorColumn;
    return handToMainLoop(st, key);
}

KeyFlow startCycleCommand(ProgramState& st, const CommandKey& key) {
    return handToMainLoop(st, key);
}

// Leaves keyName and runState as they were: the stop travels only through cycleStop.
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
