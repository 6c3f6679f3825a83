/*
 * Finds the table row for a key and runs it in two stages. commandKey works inside the key loop:
 * it keeps what the row asks for, runs atKey, and on Hand leaves the row's id and name in the
 * turn. runTurnAction later finds a row again from that id, which links the two stages.
 */
#include "control/commands.h"

#include "editor/turns.h"
#include "screen/screen.h"
#include "screen/turn.h"

namespace control {
namespace {

// Need::No with value false holds, because both sides of the last comparison are false.
bool needMet(Need need, bool value) { return need == Need::Any || (need == Need::Yes) == value; }

void keep(ProgramState& st, KeyKeeps keeps) {
    switch (keeps) {
    case KeyKeeps::Nothing:
        break;
    case KeyKeeps::CursorColumn:
        editor::keepCursorColumn(st);
        break;
    case KeyKeeps::WindowPage:
        editor::noteCommandPage(st);
        break;
    case KeyKeeps::MemoryKey:
        editor::markMemoryKey(st);
        break;
    }
}

} // namespace

bool conditionHolds(const ProgramState& st, KeyCondition condition) {
    if (condition.onWorkingRow && st.console->screen().cursorLine != screen::WORKING_ROW)
        return false;
    return needMet(condition.helpShown, help::pageShown(st.help)) &&
           needMet(condition.cycleRunning, st.cycles.cycleMode == cycles::CycleMode::Running);
}

const Command* findCommand(const ProgramState& st, const console::Key& key) {
    // The first match wins, so a row with a narrower condition must stand before a broader one of
    // the same key.
    for (const Command& c : commandTable())
        if (c.key == key && conditionHolds(st, c.condition)) return &c;
    return nullptr;
}

const Command* commandOf(CommandId id) {
    if (id == CommandId::None) return nullptr;
    // Conditions are not tested here, so rows that share an id all get the first one's turn
    // action.
    for (const Command& c : commandTable())
        if (c.id == id) return &c;
    return nullptr;
}

std::optional<KeyFlow> commandKey(ProgramState& st, const console::Key& key) {
    const Command* c = findCommand(st, key);
    if (!c) return std::nullopt;
    keep(st, c->keeps);
    KeyFlow flow = c->run.atKey(st);
    if (flow != KeyFlow::Hand) return flow;
    screen::handCommand(st, c->id, c->name);
    return KeyFlow::Return;
}

void runTurnAction(ProgramState& st) {
    const Command* c = commandOf(st.screen.turn.command);
    if (c && c->run.atTurn) c->run.atTurn(st);
}

} // namespace control
