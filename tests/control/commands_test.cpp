// The command keys as the user meets them: this key, in this state, does this. A key with a
// command in its state is carried out inside the key loop, handed to the main loop with its
// id and name (at once, or once its first question is answered), or ends the key loop; a
// key without one is typed, where it is ignored.
#include "console/key_names.h"
#include "control/commands.h"
#include "editor/key_loop.h"
#include "support/harness.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::Harness;
using Id = CommandId;

namespace {

// The state a key meets: a help page shown, the cursor on line 25, a cycle running.
struct State {
    bool help;
    bool row25;
    bool cycle;
};

constexpr State PLAIN{false, true, false};
constexpr State HELP{true, true, false};
constexpr State CYCLE{false, true, true};
constexpr State HELP_CYCLE{true, true, true};
constexpr State OFF_ROW{false, false, false};
constexpr State HELP_OFF_ROW{true, false, false};
constexpr State CYCLE_OFF_ROW{false, false, true};

// What the key does. Off line 25 the key loop never reads a key (it keeps the cursor
// there), so only the command the key stands for is asked there.
enum class Does {
    Typed,   // no command: typed, where it is ignored (off line 25: no command)
    InPlace, // carried out inside the key loop, which reads on
    Dialog,  // a dialogue on lines 23 and 24; once left with ESC, the key loop reads on
    Hands,   // the key loop returns with the command's id and name
    Asks,    // a first question on line 24; once answered, the key loop hands the command
    Chooses, // a choice on lines 23 and 24 (ENTER, SPACEBAR), then a first question as Asks
    Ends,    // the key loop returns without a command
    Found,   // off line 25: the key stands for the command
};

struct Case {
    const char* key; // transcript notation
    State state;
    Does does;
    Id id = Id::None;
    const char* name = "";
    const char* shows = nullptr;      // the start of line 24 (or line 23 for F2) after the key
    const char* answers = "1<Enter>"; // the keys that answer an Asks key's questions
    const char* leaves = nullptr; // the line after "abcd", Left, the key and "x", when it differs
};

using enum Does;

// Tab moves the text from the cursor on to the next page, the window with it; Ctrl+End puts
// the cursor in the window's last column; PgDn turns the window to the next page.
const std::string TAB_LEAVES = "abc" + std::string(70, ' ') + "d  x";
const std::string WINDOW_END_LEAVES = "abcd" + std::string(68, ' ') + "x";
const std::string PAGE_DOWN_LEAVES = "abcd" + std::string(72, ' ') + "x";

// clang-format off
const Case CASES[] = {
    // The key loop's own keys hold in every state: ENTER and ESC end the key loop, the
    // editing keys change the line or move the cursor, and the loop reads on.
    {"Enter", PLAIN, Ends, Id::Enter, "ENTER"},
    {"Enter", HELP_CYCLE, Ends, Id::Enter, "ENTER"},
    {"Enter", OFF_ROW, Found, Id::Enter, "ENTER"},
    {"Esc", PLAIN, Ends, Id::Escape, "ESC", nullptr, "", ""},
    {"Esc", HELP_CYCLE, Ends, Id::Escape, "ESC", nullptr, "", ""},
    {"Esc", OFF_ROW, Found, Id::Escape, "ESC"},
    {"Tab", PLAIN, InPlace, Id::NextPage, "Tab", nullptr, "", TAB_LEAVES.c_str()},
    {"C-y", PLAIN, InPlace, Id::DeleteWindow, "Ctrl+Y", nullptr, "", "x"},
    {"C-y", HELP_CYCLE, InPlace, Id::DeleteWindow, "Ctrl+Y", nullptr, "", "x"},
    {"C-y", OFF_ROW, Found, Id::DeleteWindow, "Ctrl+Y"},
    {"C-z", PLAIN, InPlace, Id::CancelSelection, "Ctrl+Z"},
    {"BS", PLAIN, InPlace, Id::DeleteBefore, "BackSpace", nullptr, "", "abxd"},
    {"BS", HELP_CYCLE, InPlace, Id::DeleteBefore, "BackSpace", nullptr, "", "abxd"},
    {"Left", PLAIN, InPlace, Id::CursorLeft, "Ar_Left", nullptr, "", "abxcd"},
    {"Left", HELP_CYCLE, InPlace, Id::CursorLeft, "Ar_Left", nullptr, "", "abxcd"},
    {"Right", PLAIN, InPlace, Id::CursorRight, "Ar_Right", nullptr, "", "abcdx"},
    {"BTab", PLAIN, InPlace, Id::AlignWindow, "Shift+Tab", nullptr, "", "xabcd"},
    {"M--", PLAIN, InPlace, Id::TypeMinus, "Alt+minus", nullptr, "", "abc-xd"},
    {"M--", HELP_CYCLE, InPlace, Id::TypeMinus, "Alt+minus", nullptr, "", "abc-xd"},
    {"C-Right", PLAIN, InPlace, Id::SelectRight, "Ctrl+Right"},
    {"C-Left", PLAIN, InPlace, Id::SelectLeft, "Ctrl+Left", nullptr, "", "abxcd"},
    {"M-m", PLAIN, InPlace, Id::SetMark, "Alt+M"},
    {"Del", PLAIN, InPlace, Id::DeleteAtCursor, "Del", nullptr, "", "abcx"},
    {"Del", HELP_CYCLE, InPlace, Id::DeleteAtCursor, "Del", nullptr, "", "abcx"},
    {"Home", PLAIN, InPlace, Id::CursorHome, "Home", nullptr, "", "xabcd"},
    {"Home", HELP_CYCLE, InPlace, Id::CursorHome, "Home", nullptr, "", "xabcd"},
    {"Home", OFF_ROW, Found, Id::CursorHome, "Home"},
    {"End", PLAIN, InPlace, Id::CursorEnd, "End", nullptr, "", "abcdx"},
    {"C-Home", PLAIN, InPlace, Id::CursorToMark, "Ctrl+Home", nullptr, "", "xabcd"},
    {"C-End", PLAIN, InPlace, Id::CursorToWindowEnd, "Ctrl+End", nullptr, "", WINDOW_END_LEAVES.c_str()},
    {"PgUp", PLAIN, InPlace, Id::PageUp, "PgUp", nullptr, "", "xabcd"},
    {"PgDn", PLAIN, InPlace, Id::PageDown, "PgDn", nullptr, "", PAGE_DOWN_LEAVES.c_str()},
    {"C-PgUp", PLAIN, InPlace, Id::WindowToStart, "Ctrl+PgUp", nullptr, "", "xabcd"},
    {"C-PgDn", PLAIN, InPlace, Id::WindowToEnd, "Ctrl+PgDn", nullptr, "", "abcdx"},
    // The options and the exit hold in every state.
    {"M-x", PLAIN, Ends, Id::Exit, "Alt+X"},
    {"M-x", HELP_CYCLE, Ends, Id::Exit, "Alt+X"},
    {"M-x", OFF_ROW, Found, Id::Exit, "Alt+X"},
    {"M-r", PLAIN, InPlace, Id::AngleUnit, "Alt+R"},
    {"M-r", HELP_CYCLE, InPlace, Id::AngleUnit, "Alt+R"},
    {"M-r", OFF_ROW, Found, Id::AngleUnit, "Alt+R"},
    {"M-n", PLAIN, InPlace, Id::ResultKeeping, "Alt+N"},
    {"M-n", HELP_CYCLE, InPlace, Id::ResultKeeping, "Alt+N"},
    {"M-n", OFF_ROW, Found, Id::ResultKeeping, "Alt+N"},
    {"M-d", PLAIN, Dialog, Id::ResultFormat, "Alt+D", "The result is written in decimal form"},
    {"M-d", HELP_CYCLE, Dialog, Id::ResultFormat, "Alt+D", "to insert into result or to remove"},
    {"M-d", OFF_ROW, Found, Id::ResultFormat, "Alt+D"},
    {"M-c", PLAIN, Dialog, Id::Colours, "Alt+C", "to set black screen background"},
    {"M-c", HELP_CYCLE, Dialog, Id::Colours, "Alt+C"},
    {"M-c", OFF_ROW, Found, Id::Colours, "Alt+C"},
    {"M-t", PLAIN, Dialog, Id::ToneAndGuard, "Alt+T", "for sound (beep) tuning"},
    {"M-t", HELP_CYCLE, Dialog, Id::ToneAndGuard, "Alt+T"},
    {"M-t", OFF_ROW, Found, Id::ToneAndGuard, "Alt+T"},
    // The search separation only while help is shown.
    {"M-s", HELP, InPlace, Id::SearchSeparation, "Alt+S"},
    {"M-s", HELP_CYCLE, InPlace, Id::SearchSeparation, "Alt+S"},
    {"M-s", HELP_OFF_ROW, Found, Id::SearchSeparation, "Alt+S"},
    {"M-s", PLAIN, Typed},
    {"M-s", CYCLE, Typed},
    {"M-s", OFF_ROW, Typed},
    // Help: F1 and Ctrl+F1 mean one thing with help shown and another without.
    {"F1", PLAIN, Asks, Id::Help, "F1", "type the number of Help page (2-14)"},
    {"F1", CYCLE, Asks, Id::Help, "F1"},
    {"F1", OFF_ROW, Found, Id::Help, "F1"},
    {"F1", HELP, InPlace, Id::LeaveHelp, "F1"},
    {"F1", HELP_CYCLE, InPlace, Id::LeaveHelp, "F1"},
    {"F1", HELP_OFF_ROW, Found, Id::LeaveHelp, "F1"},
    {"C-F1", HELP, InPlace, Id::LeaveHelp, "Ctrl+F1"},
    {"C-F1", HELP_OFF_ROW, Found, Id::LeaveHelp, "Ctrl+F1"},
    {"C-F1", PLAIN, InPlace, Id::HelpLastPage, "Ctrl+F1"},
    {"C-F1", CYCLE, InPlace, Id::HelpLastPage, "Ctrl+F1"},
    {"C-F1", OFF_ROW, Found, Id::HelpLastPage, "Ctrl+F1"},
    {"S-F1", HELP, InPlace, Id::HelpPageBefore, "Shift+F1"},
    {"S-F1", HELP_OFF_ROW, Found, Id::HelpPageBefore, "Shift+F1"},
    {"S-F1", PLAIN, Typed},
    {"M-F1", HELP, InPlace, Id::HelpPageAfter, "Alt+F1"},
    {"M-F1", HELP_OFF_ROW, Found, Id::HelpPageAfter, "Alt+F1"},
    {"M-F1", PLAIN, Typed},
    // Files, in every state.
    {"F2", PLAIN, InPlace, Id::SaveFile, "F2", "data are saved in active file."},
    {"F2", HELP_CYCLE, InPlace, Id::SaveFile, "F2"},
    {"F2", OFF_ROW, Found, Id::SaveFile, "F2"},
    {"S-F2", PLAIN, Asks, Id::WriteToFile, "Shift+F2", "in the range (1-500) and press ENTER:  ",
     "1<Enter>2<Enter>"},
    {"S-F2", HELP_CYCLE, Asks, Id::WriteToFile, "Shift+F2", nullptr, "1<Enter>2<Enter>"},
    {"S-F2", OFF_ROW, Found, Id::WriteToFile, "Shift+F2"},
    {"C-F2", PLAIN, Asks, Id::ChangeFile, "Ctrl+F2", "to return to previous active file), then"},
    {"C-F2", HELP_CYCLE, Asks, Id::ChangeFile, "Ctrl+F2"},
    {"C-F2", OFF_ROW, Found, Id::ChangeFile, "Ctrl+F2"},
    {"M-F2", PLAIN, Dialog, Id::FileOptions, "Alt+F2",
     "to check and change options of the active file press  ENTER, the same for"},
    {"M-F2", HELP_CYCLE, Dialog, Id::FileOptions, "Alt+F2"},
    {"M-F2", OFF_ROW, Found, Id::FileOptions, "Alt+F2"},
    // The memory screen, while no help is shown.
    {"F3", PLAIN, Asks, Id::GoToCell, "F3", "type cell number, that must be 1-st on screen"},
    {"F3", CYCLE, Asks, Id::GoToCell, "F3"},
    {"F3", OFF_ROW, Found, Id::GoToCell, "F3"},
    {"F3", HELP, Typed},
    {"Up", PLAIN, Hands, Id::ScrollUp, "Ar_Up"},
    {"Up", CYCLE, Hands, Id::ScrollUp, "Ar_Up"},
    {"Up", OFF_ROW, Found, Id::ScrollUp, "Ar_Up"},
    {"Up", HELP, Typed},
    {"Down", PLAIN, Hands, Id::ScrollDown, "Ar_Down"},
    {"Down", CYCLE, Hands, Id::ScrollDown, "Ar_Down"},
    {"Down", OFF_ROW, Found, Id::ScrollDown, "Ar_Down"},
    {"Down", HELP, Typed},
    {"S-F3", PLAIN, Hands, Id::ScrollPageUp, "Shift+F3"},
    {"S-F3", CYCLE, Hands, Id::ScrollPageUp, "Shift+F3"},
    {"S-F3", OFF_ROW, Found, Id::ScrollPageUp, "Shift+F3"},
    {"S-F3", HELP, Typed},
    {"C-F3", PLAIN, Hands, Id::ScrollBack, "Ctrl+F3"},
    {"C-F3", CYCLE, Hands, Id::ScrollBack, "Ctrl+F3"},
    {"C-F3", OFF_ROW, Found, Id::ScrollBack, "Ctrl+F3"},
    {"C-F3", HELP, Typed},
    {"M-F3", PLAIN, Hands, Id::ScrollPageDown, "Alt+F3"},
    {"M-F3", CYCLE, Hands, Id::ScrollPageDown, "Alt+F3"},
    {"M-F3", OFF_ROW, Found, Id::ScrollPageDown, "Alt+F3"},
    {"M-F3", HELP, Typed},
    // Copies between the working line and the cells, only on line 25; those into the line
    // also while help is shown.
    {"C-c", PLAIN, Hands, Id::CopySelection, "Ctrl+C"},
    {"C-c", HELP_CYCLE, Hands, Id::CopySelection, "Ctrl+C"},
    {"C-c", OFF_ROW, Typed},
    {"F4", PLAIN, Asks, Id::CellToFormula, "F4", "type cell number to copy it to working line"},
    {"F4", HELP_CYCLE, Asks, Id::CellToFormula, "F4"},
    {"F4", OFF_ROW, Typed},
    {"S-F4", PLAIN, Asks, Id::CellsAsPages, "Shift+F4", "for copying cells to \"pages\" type"},
    {"S-F4", HELP_CYCLE, Asks, Id::CellsAsPages, "Shift+F4"},
    {"S-F4", OFF_ROW, Typed},
    {"C-F4", PLAIN, Asks, Id::CellsToFormula, "Ctrl+F4", "to copy cells to working line type"},
    {"C-F4", HELP_CYCLE, Asks, Id::CellsToFormula, "Ctrl+F4"},
    {"C-F4", OFF_ROW, Typed},
    {"M-F4", PLAIN, Asks, Id::ShiftCells, "Alt+F4", "group of cells (1-st is   1) type"},
    {"M-F4", HELP_CYCLE, Asks, Id::ShiftCells, "Alt+F4"},
    {"M-F4", HELP_OFF_ROW, Typed},
    {"F5", PLAIN, Asks, Id::FormulaToCell, "F5", "to save working line in cell, type"},
    {"F5", CYCLE, Asks, Id::FormulaToCell, "F5"},
    {"F5", HELP, Typed},
    {"F5", OFF_ROW, Typed},
    {"S-F5", PLAIN, Asks, Id::PagesToCells, "Shift+F5", "to copy \"pages\" to cells type"},
    {"S-F5", CYCLE, Asks, Id::PagesToCells, "Shift+F5"},
    {"S-F5", HELP, Typed},
    {"S-F5", OFF_ROW, Typed},
    {"C-F5", PLAIN, Asks, Id::FormulaToCells, "Ctrl+F5", "to copy line to many cells type"},
    {"C-F5", CYCLE, Asks, Id::FormulaToCells, "Ctrl+F5"},
    {"C-F5", HELP, Typed},
    {"C-F5", OFF_ROW, Typed},
    // Searches on line 25; the cell searches not while help is shown.
    {"F7", PLAIN, Asks, Id::SearchCells, "F7", "spaces or symbols, press SPACEBAR", "<Space>ab<Enter>"},
    {"F7", CYCLE, Asks, Id::SearchCells, "F7", nullptr, "<Space>ab<Enter>"},
    {"F7", HELP, Typed},
    {"F7", OFF_ROW, Typed},
    {"S-F7", PLAIN, Asks, Id::SearchCellKind, "Shift+F7", "filled cells, prohibit.", "<Enter><Enter>"},
    {"S-F7", CYCLE, Asks, Id::SearchCellKind, "Shift+F7", nullptr, "<Enter><Enter>"},
    {"S-F7", HELP, Typed},
    {"S-F7", OFF_ROW, Typed},
    {"C-F7", PLAIN, Asks, Id::ShowPage, "Ctrl+F7", "type the number of \"page\" for search"},
    {"C-F7", HELP_CYCLE, Asks, Id::ShowPage, "Ctrl+F7"},
    {"C-F7", OFF_ROW, Typed},
    {"M-F7", PLAIN, Asks, Id::SearchLine, "Alt+F7", "spaces or symbols, press SPACEBAR", "<Space>ab<Enter>"},
    {"M-F7", HELP_CYCLE, Asks, Id::SearchLine, "Alt+F7", nullptr, "<Space>ab<Enter>"},
    {"M-F7", OFF_ROW, Typed},
    // Shifting and deleting cells: on line 25, no help shown.
    {"F8", PLAIN, Asks, Id::DeleteCells, "F8", "to delete cells completely type"},
    {"F8", CYCLE, Asks, Id::DeleteCells, "F8"},
    {"F8", HELP, Typed},
    {"F8", OFF_ROW, Typed},
    {"S-F8", PLAIN, Asks, Id::BlankCellParts, "Shift+F8", "to delete cells partially type"},
    {"S-F8", CYCLE, Asks, Id::BlankCellParts, "Shift+F8"},
    {"S-F8", HELP, Typed},
    {"S-F8", OFF_ROW, Typed},
    {"C-F8", PLAIN, Chooses, Id::RemoveMarks, "Ctrl+F8", "to delete prohibition signs, press ENTER"},
    {"C-F8", CYCLE, Chooses, Id::RemoveMarks, "Ctrl+F8"},
    {"C-F8", HELP, Typed},
    {"C-F8", OFF_ROW, Typed},
    {"M-F8", PLAIN, Asks, Id::DeletePages, "Alt+F8", "empty \"pages\" and then press ENTER"},
    {"M-F8", CYCLE, Asks, Id::DeletePages, "Alt+F8"},
    {"M-F8", HELP, Typed},
    {"M-F8", OFF_ROW, Typed},
    // Cycles: F9 starts one, or stops the one running, even while help is shown; the
    // other starts only with no cycle running and no help shown. Each asks for its count
    // at once; Shift+F9 asks first what is written.
    {"F9", PLAIN, Asks, Id::Cycle, "F9", "type the number of cells to copy in turn results (1-500)"},
    {"F9", CYCLE, Ends, Id::StopCycle, "F9"},
    {"F9", HELP_CYCLE, Ends, Id::StopCycle, "F9"},
    {"F9", HELP, Typed},
    {"F9", OFF_ROW, Typed},
    {"F9", CYCLE_OFF_ROW, Typed},
    {"S-F9", PLAIN, Asks, Id::TypedCycle, "Shift+F9",
     "to copy to cells formulas toghether with results, press key SPACEBAR.", "<Enter>1<Enter>"},
    {"S-F9", CYCLE, Typed},
    {"S-F9", HELP, Typed},
    {"S-F9", OFF_ROW, Typed},
    {"C-F9", PLAIN, Asks, Id::AutomaticCycle, "Ctrl+F9",
     "type number of cells to copy results automatically (1-500)"},
    {"C-F9", CYCLE, Typed},
    {"C-F9", HELP, Typed},
    {"C-F9", OFF_ROW, Typed},
    {"M-F9", PLAIN, Asks, Id::ReproducingCycle, "Alt+F9",
     "type the number of cells to copy in turn results (1-500)"},
    {"M-F9", CYCLE, Typed},
    {"M-F9", HELP, Typed},
    {"M-F9", OFF_ROW, Typed},
};
// clang-format on

console::Key keyOf(const char* name) {
    std::optional<console::Key> key = console::keyFromName(name);
    if (!key) throw std::invalid_argument(name);
    return *key;
}

void put(Harness& h, State s) {
    testing_support::coverWithHelp(h.st, s.help);
    h.con.screen().cursorLine = s.row25 ? 25 : 5;
    h.st.cycles.cycleMode = s.cycle ? cycles::CycleMode::Running : cycles::CycleMode::Idle;
}

std::string describe(const Case& c) {
    State s = c.state;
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

// Off line 25: the command the key stands for, or none.
void checkOffTheRow(const Case& c) {
    Harness h;
    h.start();
    put(h, c.state);
    const control::Command* found = control::findCommand(h.st, keyOf(c.key));
    if (c.does == Typed) {
        EXPECT_EQ(found, nullptr) << describe(c);
        EXPECT_FALSE(control::commandKey(h.st, keyOf(c.key))) << describe(c);
        EXPECT_EQ(h.st.screen.turn.keyName, "N") << describe(c);
        return;
    }
    ASSERT_NE(found, nullptr) << describe(c);
    EXPECT_EQ(found->id, c.id) << describe(c);
    EXPECT_EQ(std::string(found->name), c.name) << describe(c);
}

// A key without a command goes the typing path, where it counts as character 0: with the
// repeat guard on, the second "1" is typed only after such a key. A key carried out in
// place would leave the two "1" together, and a handed key ends the key loop before it.
void checkTyped(const Case& c) {
    Harness h;
    h.start();
    put(h, c.state);
    h.st.options.repeatGuard = true;
    h.st.options.repeatInterval = 0.5L;
    h.con.type(std::string("1<") + c.key + ">1");
    EXPECT_FALSE(keyLoopReturns(h)) << describe(c);
    EXPECT_EQ(h.workingText(), "11") << describe(c);
    EXPECT_EQ(h.st.screen.turn.command, Id::None) << describe(c);
    EXPECT_EQ(h.st.screen.turn.keyName, "N") << describe(c);
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Ready) << describe(c);
}

// The keys that answer a key's questions, so that the key loop hands the command on.
std::string answerOf(const Case& c) {
    switch (c.does) {
    case Asks:
        return c.answers;
    case Chooses:
        return "<Enter>1<Enter>";
    case Dialog:
        return "<Esc>";
    default:
        return "";
    }
}

void checkCarriedOut(const Case& c) {
    if (c.shows) {
        // What the key shows before anything more is typed.
        Harness h;
        h.start();
        put(h, c.state);
        h.con.type(std::string("abcd<Left><") + c.key + ">");
        EXPECT_FALSE(keyLoopReturns(h)) << describe(c);
        int row = c.does == Asks ? 24 : 23;
        EXPECT_EQ(h.line(row).substr(0, std::string(c.shows).size()), c.shows) << describe(c);
    }
    Harness h;
    h.start();
    put(h, c.state);
    const control::Command* found = control::findCommand(h.st, keyOf(c.key));
    ASSERT_NE(found, nullptr) << describe(c);
    EXPECT_EQ(found->id, c.id) << describe(c);
    EXPECT_EQ(std::string(found->name), c.name) << describe(c);
    // A first question is answered before the key loop goes back; a dialogue is given up.
    h.con.type(std::string("abcd<Left><") + c.key + ">" + answerOf(c) + "x");
    bool returned = keyLoopReturns(h);
    EXPECT_EQ(returned, c.does != InPlace && c.does != Dialog) << describe(c);
    bool hands = c.does == Hands || c.does == Asks || c.does == Chooses;
    EXPECT_EQ(h.st.screen.turn.command, hands ? c.id : Id::None) << describe(c);
    EXPECT_EQ(h.st.screen.turn.keyName, hands ? c.name : "N") << describe(c);
    // A key carried out in place lets the loop read on.
    EXPECT_EQ(h.workingText(), c.leaves ? c.leaves : returned ? "abcd" : "abcxd") << describe(c);
}

TEST(CommandTable, AKeyWithItsCommandInItsStateCarriesItOut) {
    for (const Case& c : CASES)
        if (c.state.row25 && c.does != Typed) checkCarriedOut(c);
}

TEST(CommandTable, AKeyWhoseStateDoesNotFitIsTypedAndIgnored) {
    for (const Case& c : CASES)
        if (c.state.row25 && c.does == Typed) checkTyped(c);
}

TEST(CommandTable, OffLine25AKeyStandsForItsCommandOrNone) {
    for (const Case& c : CASES)
        if (!c.state.row25) checkOffTheRow(c);
}

TEST(CommandTable, TheCasesTryEveryCommand) {
    // A command the program gains is tried here too.
    for (const control::Command& row : control::commandTable()) {
        bool tried = false;
        for (const Case& c : CASES)
            tried |= c.state.row25 && c.does != Typed && c.id == row.id &&
                     c.name == std::string(row.name);
        EXPECT_TRUE(tried) << row.name;
    }
}

TEST(CommandTable, EveryRowCanBeReached) {
    // A row is lost when the key loop types its key before asking the table (a printable
    // character), when its condition holds in no state, or when another row of the same key
    // holds in a state where it does.
    for (const control::Command& row : control::commandTable()) {
        EXPECT_LT(row.key.code, console::code::SPACE) << row.name;
        bool holds = false;
        for (bool help : {false, true})
            for (bool row25 : {false, true})
                for (bool cycle : {false, true}) {
                    Harness h;
                    h.start();
                    put(h, {help, row25, cycle});
                    if (!control::conditionHolds(h.st, row.condition)) continue;
                    holds = true;
                    EXPECT_EQ(control::findCommand(h.st, row.key), &row) << row.name;
                    for (const control::Command& other : control::commandTable()) {
                        if (&other == &row || !(other.key == row.key)) continue;
                        EXPECT_FALSE(control::conditionHolds(h.st, other.condition))
                            << row.name << " and " << other.name;
                    }
                }
        EXPECT_TRUE(holds) << row.name;
    }
}

TEST(CommandTable, AHandedKeyEndsItsTurnWithoutEvaluating) {
    for (const Case& c : CASES) {
        if (!c.state.row25 || (c.does != Hands && c.does != Asks && c.does != Chooses)) continue;
        Harness h;
        h.start();
        put(h, c.state);
        // A first question given up with ESC still ends the turn.
        EXPECT_FALSE(h.run(std::string("1+1<") + c.key + ">" + (c.does == Hands ? "" : "<Esc>")))
            << describe(c);
        EXPECT_EQ(h.line(22), "") << describe(c);
        EXPECT_EQ(h.workingText(), "1+1") << describe(c);
        // The next turn is waiting for a key.
        EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Ready) << describe(c);
    }
}

} // namespace
