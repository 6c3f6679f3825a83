// The command table as the user meets it: which command each key stands for and in which
// state, what the key loop does with a key whose state does not fit (it is typed, where it
// is ignored), and what a key hands to the main loop.
#include "console/key_names.h"
#include "control/commands.h"
#include "editor/key_loop.h"
#include "editor/key_table.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using testing_support::Harness;
using Id = CommandId;

namespace {

// Whether a key needs a help page shown, or a cycle running.
enum class When { Either, Yes, No };

// What a key does once its command is found: carried out inside the key loop, handed to
// the main loop with its id and name (at once, or after its first question is answered),
// or a return to the main loop without a command.
enum class Flow { InPlace, Hands, Asks, Returns };

struct Case {
    const char* key; // transcript notation
    Id id;
    const char* name;
    When help;
    bool row25; // only while the cursor is on line 25
    When cycle;
    Flow flow;
};

using enum Flow;
using enum When;

// Written out by hand, not taken from the program's own table.
const Case CASES[] = {
    {"M-x", Id::Exit, "Alt+X", Either, false, Either, Returns},
    {"M-r", Id::AngleUnit, "Alt+R", Either, false, Either, InPlace},
    {"M-n", Id::ResultKeeping, "Alt+N", Either, false, Either, InPlace},
    {"M-d", Id::ResultFormat, "Alt+D", Either, false, Either, InPlace},
    {"M-s", Id::SearchSeparation, "Alt+S", Yes, false, Either, InPlace},
    {"M-c", Id::Colours, "Alt+C", Either, false, Either, InPlace},
    {"M-t", Id::ToneAndGuard, "Alt+T", Either, false, Either, InPlace},
    {"F1", Id::Help, "F1", No, false, Either, Hands},
    {"F1", Id::LeaveHelp, "F1", Yes, false, Either, InPlace},
    {"C-F1", Id::LeaveHelp, "Ctrl+F1", Yes, false, Either, InPlace},
    {"S-F1", Id::HelpPageBefore, "Shift+F1", Yes, false, Either, InPlace},
    {"M-F1", Id::HelpPageAfter, "Alt+F1", Yes, false, Either, InPlace},
    {"C-F1", Id::HelpLastPage, "Ctrl+F1", No, false, Either, InPlace},
    {"F2", Id::SaveFile, "F2", Either, false, Either, InPlace},
    {"S-F2", Id::WriteToFile, "Shift+F2", Either, false, Either, Hands},
    {"C-F2", Id::ChangeFile, "Ctrl+F2", Either, false, Either, Hands},
    {"M-F2", Id::FileOptions, "Alt+F2", Either, false, Either, InPlace},
    {"F3", Id::GoToCell, "F3", No, false, Either, Asks},
    {"Up", Id::ScrollUp, "Ar_Up", No, false, Either, Hands},
    {"Down", Id::ScrollDown, "Ar_Down", No, false, Either, Hands},
    {"S-F3", Id::ScrollPageUp, "Shift+F3", No, false, Either, Hands},
    {"C-F3", Id::ScrollBack, "Ctrl+F3", No, false, Either, Hands},
    {"M-F3", Id::ScrollPageDown, "Alt+F3", No, false, Either, Hands},
    {"C-c", Id::CopySelection, "Ctrl+C", Either, true, Either, Hands},
    {"F4", Id::CellToFormula, "F4", Either, true, Either, Asks},
    {"S-F4", Id::CellsAsPages, "Shift+F4", Either, true, Either, Asks},
    {"C-F4", Id::CellsToFormula, "Ctrl+F4", Either, true, Either, Asks},
    {"M-F4", Id::ShiftCells, "Alt+F4", Either, true, Either, Hands},
    {"F5", Id::FormulaToCell, "F5", No, true, Either, Asks},
    {"S-F5", Id::PagesToCells, "Shift+F5", No, true, Either, Asks},
    {"C-F5", Id::FormulaToCells, "Ctrl+F5", No, true, Either, Asks},
    {"F7", Id::SearchCells, "F7", No, true, Either, Hands},
    {"S-F7", Id::SearchCellKind, "Shift+F7", No, true, Either, Hands},
    {"C-F7", Id::ShowPage, "Ctrl+F7", Either, true, Either, Hands},
    {"M-F7", Id::SearchLine, "Alt+F7", Either, true, Either, Hands},
    {"F8", Id::DeleteCells, "F8", No, true, Either, Hands},
    {"S-F8", Id::BlankCellParts, "Shift+F8", No, true, Either, Hands},
    {"C-F8", Id::RemoveMarks, "Ctrl+F8", No, true, Either, Hands},
    {"M-F8", Id::DeletePages, "Alt+F8", No, true, Either, Hands},
    {"F9", Id::StopCycle, "F9", Either, true, Yes, Returns},
    {"F9", Id::Cycle, "F9", No, true, No, Hands},
    {"S-F9", Id::TypedCycle, "Shift+F9", No, true, No, Hands},
    {"C-F9", Id::AutomaticCycle, "Ctrl+F9", No, true, No, Hands},
    {"M-F9", Id::ReproducingCycle, "Alt+F9", No, true, No, Hands},
};

console::Key keyOf(const char* name) {
    std::optional<console::Key> key = console::keyFromName(name);
    if (!key) throw std::invalid_argument(name);
    return *key;
}

struct State {
    bool help;
    bool row25;
    bool cycle;
};

void put(Harness& h, State s) {
    h.st.help.helpShown = s.help;
    h.con.screen().cursorLine = s.row25 ? 25 : 5;
    h.st.cycles.cycleMode = s.cycle ? cycles::CycleMode::Running : cycles::CycleMode::Idle;
}

bool fits(When need, bool value) { return need == Either || (need == Yes) == value; }
bool holds(const Case& c, State s) {
    return fits(c.help, s.help) && (!c.row25 || s.row25) && fits(c.cycle, s.cycle);
}

// Every state the conditions tell apart.
std::vector<State> allStates() {
    std::vector<State> states;
    for (bool help : {false, true})
        for (bool row25 : {false, true})
            for (bool cycle : {false, true})
                states.push_back({help, row25, cycle});
    return states;
}

std::string describe(const Case& c, State s) {
    return std::string(c.key) + (s.help ? " help" : "") + (s.row25 ? " line25" : " elsewhere") +
           (s.cycle ? " cycle" : "");
}

// Runs the key loop on the typed keys: true when it returned before they ran out.
bool keyLoopReturns(Harness& h) {
    try {
        editor::keyLoop(h.st);
        return true;
    } catch (const console::ScriptEnded&) {
        return false;
    }
}

TEST(CommandTable, EveryKeyHasItsCommandExactlyInItsState) {
    for (const Case& c : CASES) {
        for (State s : allStates()) {
            Harness h;
            h.start();
            put(h, s);
            const control::Command* found = control::findCommand(h.st, keyOf(c.key));
            bool isThis = found && found->id == c.id && std::string(found->name) == c.name;
            EXPECT_EQ(isThis, holds(c, s)) << describe(c, s);
        }
    }
    // And the table has no row beyond these.
    std::set<std::pair<Id, std::string>> expected;
    for (const Case& c : CASES)
        expected.insert({c.id, c.name});
    for (const control::Command& row : control::commandTable())
        EXPECT_EQ(expected.count({row.id, row.name}), 1u) << row.name;
    EXPECT_EQ(control::commandTable().size(), std::size(CASES));
}

TEST(CommandTable, EveryRowCanBeReached) {
    // A row is lost when an editing key takes its key first, or when an earlier row of the
    // same key holds in a state where it does.
    for (const control::Command& row : control::commandTable()) {
        if (row.key.code == 0) {
            EXPECT_EQ(editor::editingKey(row.key.scan), nullptr) << row.name;
        }
        for (State s : allStates()) {
            Harness h;
            h.start();
            put(h, s);
            if (!control::conditionHolds(h.st, row.condition)) continue;
            EXPECT_EQ(control::findCommand(h.st, row.key), &row) << row.name;
        }
    }
}

TEST(CommandTable, AKeyWhoseStateDoesNotFitIsTypedAndIgnored) {
    // With the repeat guard on, the second "1" is typed only if the key between the two
    // went the typing path, where it counts as character 0; a key carried out in place
    // leaves the two "1" together, and a handed key ends the key loop before the second.
    int typed = 0;
    for (const Case& c : CASES) {
        for (State s : allStates()) {
            if (!s.row25) continue; // the key loop keeps the cursor on line 25
            Harness probe;
            probe.start();
            put(probe, s);
            if (control::findCommand(probe.st, keyOf(c.key))) continue;
            Harness h;
            h.start();
            put(h, s);
            h.st.options.repeatGuard = true;
            h.st.options.repeatInterval = 0.5L;
            h.con.type(std::string("1<") + c.key + ">1");
            EXPECT_FALSE(keyLoopReturns(h)) << describe(c, s);
            EXPECT_EQ(h.workingText(), "11") << describe(c, s);
            EXPECT_EQ(h.st.screen.turn.command, Id::None) << describe(c, s);
            EXPECT_EQ(h.st.screen.turn.keyName, "N") << describe(c, s);
            EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Ready) << describe(c, s);
            ++typed;
        }
    }
    EXPECT_GT(typed, 20); // the help and cycle states left many keys without a command
    // Ctrl+C off line 25 has no command either.
    Harness h;
    h.start();
    h.con.screen().cursorLine = 5;
    EXPECT_FALSE(control::commandKey(h.st, keyOf("C-c")));
    EXPECT_EQ(h.st.screen.turn.keyName, "N");
}

TEST(CommandTable, AHandedKeyLeavesItsIdAndNameForTheMainLoop) {
    for (const Case& c : CASES) {
        Harness h;
        h.start();
        put(h, {c.help == Yes, true, c.cycle == Yes});
        // A first question is answered before the key loop goes back.
        h.con.type(std::string("abcd<Left><") + c.key + ">" + (c.flow == Asks ? "1<Enter>" : "") +
                   "x");
        bool returned = keyLoopReturns(h);
        EXPECT_EQ(returned, c.flow != InPlace) << c.key;
        bool hands = c.flow == Hands || c.flow == Asks;
        EXPECT_EQ(h.st.screen.turn.command, hands ? c.id : Id::None) << c.key;
        EXPECT_EQ(h.st.screen.turn.keyName, hands ? c.name : "N") << c.key;
        // A key carried out in place lets the loop read on.
        EXPECT_EQ(h.workingText(), returned ? "abcd" : "abcxd") << c.key;
    }
}

TEST(CommandTable, AHandedKeyEndsItsTurnWithoutEvaluating) {
    for (const Case& c : CASES) {
        if (c.flow != Hands && c.flow != Asks) continue;
        Harness h;
        h.start();
        put(h, {c.help == Yes, true, c.cycle == Yes});
        // A first question given up with ESC still ends the turn.
        EXPECT_FALSE(h.run(std::string("1+1<") + c.key + ">" + (c.flow == Asks ? "<Esc>" : "")))
            << c.key;
        EXPECT_EQ(h.line(22), "") << c.key;
        EXPECT_EQ(h.workingText(), "1+1") << c.key;
        // The next turn is waiting for a key.
        EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Ready) << c.key;
    }
}

} // namespace
