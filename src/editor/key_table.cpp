#include "editor/key_table.h"

#include "editor/command_hooks.h"
#include "editor/working_line.h"
#include "screen/screen.h"

namespace editor {
namespace {

namespace scan = console::scan;
using enum KeyCondition;

// Editing keys: the working-line operation, then the next key.
template <void (*Operation)(ProgramState&)>
KeyFlow edit(ProgramState& st, const CommandKey&) {
    Operation(st);
    return KeyFlow::Continue;
}

KeyFlow altMinus(ProgramState& st, const CommandKey&) {
    insertCharacter(st, '-', Typed::AltMinus);
    return KeyFlow::Continue;
}

KeyFlow align(ProgramState& st, const CommandKey&) {
    alignWindow(st);
    if (!st.control.errorFlag) return KeyFlow::Continue;
    // Back to the main loop only to redraw: the formula under the message is still being
    // corrected, so nothing is evaluated, and the cursor stays where the alignment put it.
    st.editor.cursorToColumnOne = true;
    st.editor.entryColumn = 1;
    return KeyFlow::Return;
}

KeyFlow leave(ProgramState& st, const CommandKey&) {
    st.control.runState = control::RunState::Exit;
    return KeyFlow::Return;
}

constexpr std::uint8_t fKey(std::uint8_t first, int n) {
    return static_cast<std::uint8_t>(first + n - 1);
}

constexpr CommandKey KEYS[] = {
    // Working line.
    {scan::LEFT, Always, "", edit<cursorLeft>},
    {scan::RIGHT, Always, "", edit<cursorRight>},
    {scan::SHIFT_TAB, Always, "", align},
    {scan::ALT_MINUS, Always, "", altMinus},
    {scan::CTRL_RIGHT, Always, "", edit<selectRight>},
    {scan::CTRL_LEFT, Always, "", edit<selectLeft>},
    {scan::ALT_M, Always, "", edit<setMark>},
    {scan::DELETE, Always, "", edit<deleteAtCursor>},
    {scan::HOME, Always, "", edit<cursorHome>},
    {scan::END, Always, "", edit<cursorEnd>},
    {scan::CTRL_HOME, Always, "", edit<cursorToMark>},
    {scan::CTRL_END, Always, "", edit<cursorToWindowEnd>},
    {scan::PGUP, Always, "", edit<pageUp>},
    {scan::PGDN, Always, "", edit<pageDown>},
    {scan::CTRL_PGUP, Always, "", edit<windowToStart>},
    {scan::CTRL_PGDN, Always, "", edit<windowToEnd>},
    {scan::ALT_X, Always, "", leave},
    // Options.
    {scan::ALT_R, Always, "", angleUnitOption},
    {scan::ALT_N, Always, "", resultKeepingOption},
    {scan::ALT_D, Always, "", resultFormatDialogue},
    {scan::ALT_S, HelpShown, "", searchSeparationOption},
    {scan::ALT_C, Always, "", screenColourOption},
    {scan::ALT_T, Always, "", toneAndGuardOption},
    // Help.
    {scan::F1, HelpNotShown, "F1", showFirstHelpPage},
    {scan::F1, HelpShown, "", leaveHelp},
    {scan::CTRL_F1, HelpShown, "", leaveHelp},
    {scan::SHIFT_F1, HelpShown, "", previousHelpPage},
    {scan::ALT_F1, HelpShown, "", nextHelpPage},
    {scan::CTRL_F1, HelpNotShown, "", showLastHelpPage},
    // Files.
    {scan::F2, Always, "", saveActiveFileKey},
    {fKey(scan::SHIFT_F1, 2), Always, "Shift+F2", startFileCommand},
    {fKey(scan::CTRL_F1, 2), Always, "Ctrl+F2", startFileCommand},
    {fKey(scan::ALT_F1, 2), Always, "", autosaveDialogue},
    // Memory screen.
    {scan::F3, HelpNotShown, "F3", startMemoryScreenCommand},
    {scan::UP, HelpNotShown, "Ar_Up", startMemoryScreenCommand},
    {scan::DOWN, HelpNotShown, "Ar_Down", startMemoryScreenCommand},
    {fKey(scan::SHIFT_F1, 3), HelpNotShown, "Shift+F3", startMemoryScreenCommand},
    {fKey(scan::CTRL_F1, 3), HelpNotShown, "Ctrl+F3", startMemoryScreenCommand},
    {fKey(scan::ALT_F1, 3), HelpNotShown, "Alt+F3", startMemoryScreenCommand},
    {scan::F4, OnWorkingRow, "F4", startCellToFormulaCommand},
    {fKey(scan::SHIFT_F1, 4), OnWorkingRow, "Shift+F4", startCellToFormulaCommand},
    {fKey(scan::CTRL_F1, 4), OnWorkingRow, "Ctrl+F4", startCellToFormulaCommand},
    {fKey(scan::ALT_F1, 4), OnWorkingRow, "Alt+F4", startCellToFormulaCommand},
    {scan::F5, OnWorkingRowNoHelp, "F5", startFormulaToCellCommand},
    {fKey(scan::SHIFT_F1, 5), OnWorkingRowNoHelp, "Shift+F5", startFormulaToCellCommand},
    {fKey(scan::CTRL_F1, 5), OnWorkingRowNoHelp, "Ctrl+F5", startFormulaToCellCommand},
    // Searches.
    {scan::F7, OnWorkingRowNoHelp, "F7", startSearchCommand},
    {fKey(scan::SHIFT_F1, 7), OnWorkingRowNoHelp, "Shift+F7", startSearchCommand},
    {fKey(scan::CTRL_F1, 7), OnWorkingRow, "Ctrl+F7", startSearchCommand},
    {fKey(scan::ALT_F1, 7), OnWorkingRow, "Alt+F7", startSearchCommand},
    // Shifting and deleting cells.
    {scan::F8, OnWorkingRowNoHelp, "F8", startShiftCommand},
    {fKey(scan::SHIFT_F1, 8), OnWorkingRowNoHelp, "Shift+F8", startShiftCommand},
    {fKey(scan::CTRL_F1, 8), OnWorkingRowNoHelp, "Ctrl+F8", startShiftCommand},
    {fKey(scan::ALT_F1, 8), OnWorkingRowNoHelp, "Alt+F8", startShiftCommand},
    // Cycles.
    {scan::F9, OnWorkingRowInCycle, "", stopCycle},
    {scan::F9, OnWorkingRowNoCycleNoHelp, "F9", startCycleCommand},
    {fKey(scan::SHIFT_F1, 9), OnWorkingRowNoCycleNoHelp, "Shift+F9", startCycleCommand},
    {fKey(scan::CTRL_F1, 9), OnWorkingRowNoCycleNoHelp, "Ctrl+F9", startCycleCommand},
    {fKey(scan::ALT_F1, 9), OnWorkingRowNoCycleNoHelp, "Alt+F9", startCycleCommand},
};

constexpr CommandKey CTRL_C{0, OnWorkingRow, "Ctrl+C", startMemoryScreenCommand};

} // namespace

bool conditionHolds(const ProgramState& st, KeyCondition condition) {
    bool help = st.help.helpShown;
    bool onRow = st.console->screen().cursorLine == screen::WORKING_ROW;
    bool cycle = st.cycles.cycleMode == cycles::CycleMode::Running;
    switch (condition) {
    case Always:
        return true;
    case HelpShown:
        return help;
    case HelpNotShown:
        return !help;
    case OnWorkingRow:
        return onRow;
    case OnWorkingRowNoHelp:
        return onRow && !help;
    case OnWorkingRowNoCycleNoHelp:
        return onRow && !help && !cycle;
    case OnWorkingRowInCycle:
        return onRow && cycle;
    }
    return false;
}

const CommandKey* findCommandKey(const ProgramState& st, std::uint8_t scanCode) {
    for (const CommandKey& k : KEYS)
        if (k.scan == scanCode && conditionHolds(st, k.condition))
            return &k;
    return nullptr;
}

const CommandKey& ctrlCKey() { return CTRL_C; }

} // namespace editor
