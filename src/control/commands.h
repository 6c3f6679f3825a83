// The command seam. Every key the program acts on, apart from a printable character and
// pasted text (both always typed), is one row of one table (command_table.cpp): the key as
// the key loop decodes it, the state in which it has its command (a help page shown or not,
// the cursor on line 25, a cycle running or not), the command's id and its display name,
// what the key loop keeps for the command (the cursor column, the window's page), the
// key-time action that runs inside the key loop (a working-line edit, an option changed in
// place, the command's first question), and the turn action that the main loop runs once the
// key loop has returned with the id (the cell-command runner for every cell command, the
// search, the file commands). ENTER, ESC and the editing keys are rows too: their key-time
// actions are the editor's (editor/editing_keys.h) and they have no turn action. Each
// subsystem exports its two entry points from its own header; the table only names them. The
// key loop lies below all of them and cannot call up, so start-up gives it commandKey as
// editor.commandKeys: the loop asks it about every key but the typed ones, and types the key
// (where it is ignored) when no row of that key holds in the present state. A key-time
// action that answers KeyFlow::Hand sends its key back to the main loop: turn.command
// gets the row's id, by which the main loop routes, and turn.keyName its name, which
// stays the text that the questions and messages show (screen::handCommand).
#pragma once

#include "command_keys.h"
#include "console/keys.h"
#include "program_state.h"

#include <cstdint>
#include <optional>
#include <span>

namespace control {

enum class Need : std::uint8_t { Any, Yes, No };

// When a key has its command; otherwise it takes the typing path.
struct KeyCondition {
    Need helpShown = Need::Any;
    bool onWorkingRow = false; // only while the cursor is on line 25
    Need cycleRunning = Need::Any;
};

// What the key loop keeps before the key-time action runs.
enum class KeyKeeps : std::uint8_t {
    Nothing,
    CursorColumn, // the cursor column, which comes back when the command is done
    WindowPage,   // the page the window starts on (the F4 family)
    MemoryKey,    // the cursor column; the next entry neither normalises nor redraws the line
};

using KeyAction = KeyFlow (*)(ProgramState& st);
using TurnAction = void (*)(ProgramState& st);

// The two entry points of a command, which its subsystem exports.
struct EntryPoints {
    KeyAction atKey;   // inside the key loop
    TurnAction atTurn; // by the main loop once the key loop returned with the id; or nullptr
};

struct Command {
    console::Key key;
    KeyCondition condition;
    CommandId id;
    const char* name; // display text; turn.keyName while the command is handed on
    KeyKeeps keeps;
    EntryPoints run;
};

// Every row, in the order a key's rows are tried.
std::span<const Command> commandTable();

bool conditionHolds(const ProgramState& st, KeyCondition condition);
// The first row of `key` whose condition holds, or nullptr.
const Command* findCommand(const ProgramState& st, const console::Key& key);
// The first row of `id`, or nullptr for CommandId::None.
const Command* commandOf(CommandId id);

// editor.commandKeys: the row's keeping and its key-time action, and the hand-over; nothing
// when the key has no command in the present state.
std::optional<KeyFlow> commandKey(ProgramState& st, const console::Key& key);
// The turn action of turn.command, when it has one.
void runTurnAction(ProgramState& st);

} // namespace control
