// Every key the program acts on: one row per key and state (commands.h says what each
// column does).
#include "cells/commands/first_questions.h"
#include "cells/commands/runner.h"
#include "control/commands.h"
#include "control/main_loop.h"
#include "cycles/cycles.h"
#include "editor/editing_keys.h"
#include "files/file_commands.h"
#include "help/help_keys.h"
#include "options/option_keys.h"
#include "result/format_dialogue.h"
#include "search/search_commands.h"

namespace control {
namespace {

using namespace console::scan;
using enum CommandId;
using enum KeyKeeps;

// ROW: only while the cursor is on line 25.
constexpr KeyCondition ALWAYS{};
// Splits F1 and Ctrl+F1 with NO_HELP: each of these keys has one row per condition, and since the
// two exclude each other, exactly one row fits at a time. Widening one side to ALWAYS would make
// two rows fit the same press.
constexpr KeyCondition HELP_SHOWN{Need::Yes};
// Help must be off. Besides its half of F1 and Ctrl+F1, this guards the memory-screen keys. F3 and
// the arrows up and down have no second row for help, so while it is shown they match nothing
// here.
constexpr KeyCondition NO_HELP{Need::No};
// The values are positional: help first, then the line-25 flag, then the cycle. Need::Any is
// written out only to reach the flag, and leaves help open, so the F4 group and Ctrl+C work with
// help shown or not.
constexpr KeyCondition ROW{Need::Any, true};
// The stricter form of ROW, for the F5 and F8 groups and half of the F7 group. On F7 the choice is
// made per row: F7 and Shift+F7 need help off, while Ctrl+F7 and Alt+F7 take plain ROW.
constexpr KeyCondition ROW_NO_HELP{Need::No, true};
// For the four keys that start a cycle. The third value keeps a start from matching while a cycle
// runs, so a second one cannot be started from these keys on top of the first.
constexpr KeyCondition ROW_NO_HELP_NO_CYCLE{Need::No, true, Need::No};
// Help is left open here, unlike in the condition for starting, so F9 can stop a running cycle
// even with help on the screen. With help shown and no cycle running, F9 fits neither of its rows.
constexpr KeyCondition ROW_IN_CYCLE{Need::Any, true, Need::Yes};

// For keys known by their scan code; ctrl below is the counterpart for keys that arrive as a
// character code. A row built with the wrong one of the two would describe a different key.
constexpr console::Key ext(std::uint8_t scanCode) { return console::extKey(scanCode); }
// Relies on the scan codes of a bank following one another from its first key: fKey(F1, 3) is F1 +
// 2. `n` counts from 1 and is not checked, so 0 would name the code just before the bank. The
// table uses 1 to 9.
constexpr console::Key fKey(std::uint8_t first, int n) {
    // The addition is done in int, so the cast back to a byte is spelled out. A sum above 255
    // would wrap round silently to another key's code.
    return ext(static_cast<std::uint8_t>(first + n - 1));
}
// The four banks differ only in their first scan code, so the same number is the same physical key
// with another modifier: f(2) is F1 + 1, shiftF(2) is SHIFT_F1 + 1.
constexpr console::Key f(int n) { return fKey(F1, n); }
constexpr console::Key shiftF(int n) { return fKey(SHIFT_F1, n); }
constexpr console::Key ctrlF(int n) { return fKey(CTRL_F1, n); }
constexpr console::Key altF(int n) { return fKey(ALT_F1, n); }
// Takes the control character itself, not the letter. It also serves ENTER, ESC, TAB and
// BACKSPACE, which are control characters of their own and need no Ctrl held down.
constexpr console::Key ctrl(std::uint8_t code) { return console::charKey(code); }
constexpr console::Key CTRL_C = ctrl(console::code::CTRL_C);
constexpr console::Key ENTER = ctrl(console::code::ENTER);
constexpr console::Key ESC = ctrl(console::code::ESC);
// Plain Tab is a character, while Shift+Tab has its own scan code and is written ext(SHIFT_TAB) in
// the table. The two are therefore unrelated keys here, with separate commands.
constexpr console::Key TAB = ctrl(console::code::TAB);
constexpr console::Key CTRL_Y = ctrl(console::code::CTRL_Y);
constexpr console::Key CTRL_Z = ctrl(console::code::CTRL_Z);
constexpr console::Key BACKSPACE = ctrl(console::code::BACKSPACE);

// The entry points of each command: its key-time action and its turn action. The key loop's
// own keys act at once: none has a turn action.
constexpr EntryPoints EVALUATE{editor::enterKey, nullptr};
constexpr EntryPoints ESCAPE{editor::escapeKey, nullptr};
constexpr EntryPoints NEXT_PAGE{editor::nextPageKey, nullptr};
constexpr EntryPoints DELETE_WINDOW{editor::deleteWindowKey, nullptr};
constexpr EntryPoints CANCEL_SELECTION{editor::cancelSelectionKey, nullptr};
constexpr EntryPoints DELETE_BEFORE{editor::deleteBeforeKey, nullptr};
constexpr EntryPoints CURSOR_LEFT{editor::cursorLeftKey, nullptr};
constexpr EntryPoints CURSOR_RIGHT{editor::cursorRightKey, nullptr};
constexpr EntryPoints ALIGN_WINDOW{editor::alignWindowKey, nullptr};
constexpr EntryPoints TYPE_MINUS{editor::typeMinusKey, nullptr};
constexpr EntryPoints SELECT_RIGHT{editor::selectRightKey, nullptr};
constexpr EntryPoints SELECT_LEFT{editor::selectLeftKey, nullptr};
constexpr EntryPoints SET_MARK{editor::setMarkKey, nullptr};
constexpr EntryPoints DELETE_AT_CURSOR{editor::deleteAtCursorKey, nullptr};
constexpr EntryPoints CURSOR_HOME{editor::cursorHomeKey, nullptr};
constexpr EntryPoints CURSOR_END{editor::cursorEndKey, nullptr};
constexpr EntryPoints CURSOR_TO_MARK{editor::cursorToMarkKey, nullptr};
constexpr EntryPoints CURSOR_TO_WINDOW_END{editor::cursorToWindowEndKey, nullptr};
constexpr EntryPoints PAGE_UP{editor::pageUpKey, nullptr};
constexpr EntryPoints PAGE_DOWN{editor::pageDownKey, nullptr};
constexpr EntryPoints WINDOW_TO_START{editor::windowToStartKey, nullptr};
constexpr EntryPoints WINDOW_TO_END{editor::windowToEndKey, nullptr};

// From here on the commands belong to other modules, and the second value matters: nullptr means
// that the key-time action does the whole work, a function that something is left for the turn.
constexpr EntryPoints LEAVE{exitKey, nullptr};
constexpr EntryPoints ANGLE_UNIT{options::angleUnitKey, nullptr};
constexpr EntryPoints RESULT_KEEPING{options::resultKeepingKey, nullptr};
constexpr EntryPoints RESULT_FORMAT{result::formatDialogueKey, nullptr};
constexpr EntryPoints SEPARATION{options::searchSeparationKey, nullptr};
constexpr EntryPoints COLOURS{options::coloursKey, nullptr};
constexpr EntryPoints TONE_AND_GUARD{options::toneAndGuardKey, nullptr};
// Alone among the help commands in having a turn action. Its counterpart on Ctrl+F1, LAST_PAGE,
// has none, so the two ways into help do not run through the same steps.
constexpr EntryPoints FIRST_PAGE{help::firstPageKey, help::showAskedPage};
// Shared by two rows, F1 and Ctrl+F1 with help shown, so either key that opens help also closes
// it. Both rows carry the same id and differ only in key and name.
constexpr EntryPoints LEAVE_HELP{help::leaveKey, nullptr};
constexpr EntryPoints PAGE_BEFORE{help::pageBeforeKey, nullptr};
constexpr EntryPoints PAGE_AFTER{help::pageAfterKey, nullptr};
constexpr EntryPoints LAST_PAGE{help::lastPageKey, nullptr};
constexpr EntryPoints SAVE_FILE{files::saveKey, nullptr};
// Unlike SAVE_FILE, this and CHANGE_FILE come in two steps: the key-time action runs first and the
// file work named second is left to the turn.
constexpr EntryPoints WRITE_TO_FILE{files::writeToFileKey, files::writeToFile};
constexpr EntryPoints CHANGE_FILE{files::changeFileKey, files::changeActiveFile};
constexpr EntryPoints FILE_OPTIONS{files::fileOptionsKey, nullptr};
// Every cell command's turn is the cell-command runner.
constexpr TurnAction CELL_TURN = cells::commands::runCellCommand;
// All cell commands hand the same function to the turn, so the pointer does not tell the runner
// which command it is to carry out; only the key-time actions differ.
constexpr EntryPoints GO_TO_CELL{cells::commands::goToCellKey, CELL_TURN};
// One key-time action for five rows: both arrows and F3 with Shift, Ctrl or Alt. Direction and
// distance are not in these entry points; the rows differ in key, id and name.
constexpr EntryPoints SCROLL{cells::commands::scrollKey, CELL_TURN};
constexpr EntryPoints COPY_SELECTION{cells::commands::copySelectionKey, CELL_TURN};
constexpr EntryPoints CELL_TO_FORMULA{cells::commands::cellToFormulaKey, CELL_TURN};
constexpr EntryPoints CELLS_AS_PAGES{cells::commands::cellsAsPagesKey, CELL_TURN};
constexpr EntryPoints CELLS_TO_FORMULA{cells::commands::cellsToFormulaKey, CELL_TURN};
constexpr EntryPoints SHIFT_CELLS{cells::commands::shiftCellsKey, CELL_TURN};
constexpr EntryPoints FORMULA_TO_CELL{cells::commands::formulaToCellKey, CELL_TURN};
constexpr EntryPoints PAGES_TO_CELLS{cells::commands::pagesToCellsKey, CELL_TURN};
constexpr EntryPoints FORMULA_TO_CELLS{cells::commands::formulaToCellsKey, CELL_TURN};
// The F8 group runs through the cell runner like the copying commands, but its rows keep Nothing,
// where those of the F5 group keep CursorColumn.
constexpr EntryPoints DELETE_CELLS{cells::commands::deleteCellsKey, CELL_TURN};
constexpr EntryPoints BLANK_CELL_PARTS{cells::commands::blankCellPartsKey, CELL_TURN};
constexpr EntryPoints REMOVE_MARKS{cells::commands::removeMarksKey, CELL_TURN};
constexpr EntryPoints DELETE_PAGES{cells::commands::deletePagesKey, CELL_TURN};
// Serves all four F7 rows, so neither function can tell from the entry points which search is
// meant. The ids SearchCells, SearchCellKind, ShowPage and SearchLine keep them apart.
constexpr EntryPoints SEARCH{search::startSearchKey, search::runSearch};
// The reverse of SEARCH: each of the four cycles has its own key-time action, and all share
// startCycle for the turn. What sets one kind apart has to be settled before the turn begins.
constexpr EntryPoints RESULTS_CYCLE{cycles::resultsCycleKey, cycles::startCycle};
constexpr EntryPoints TYPED_CYCLE{cycles::typedCycleKey, cycles::startCycle};
constexpr EntryPoints AUTOMATIC_CYCLE{cycles::automaticCycleKey, cycles::startCycle};
constexpr EntryPoints REPRODUCING_CYCLE{cycles::reproducingCycleKey, cycles::startCycle};
// Stopping has no turn action: it takes effect in the key-time action. It shares F9 with
// RESULTS_CYCLE, and the cycle part of the two conditions decides which one a press means.
constexpr EntryPoints STOP_CYCLE{cycles::stopCycleKey, nullptr};

// clang-format off
constexpr Command COMMANDS[] = {
    // The key loop's own keys: ENTER, ESC and the working line's editing keys.
    // key           condition id                 name          keeps    entry points
    {ENTER,           ALWAYS,    Enter,             "ENTER",      Nothing, EVALUATE},
    {ESC,             ALWAYS,    Escape,            "ESC",        Nothing, ESCAPE},
    {TAB,             ALWAYS,    NextPage,          "Tab",        Nothing, NEXT_PAGE},
    {CTRL_Y,          ALWAYS,    DeleteWindow,      "Ctrl+Y",     Nothing, DELETE_WINDOW},
    {CTRL_Z,          ALWAYS,    CancelSelection,   "Ctrl+Z",     Nothing, CANCEL_SELECTION},
    {BACKSPACE,       ALWAYS,    DeleteBefore,      "BackSpace",  Nothing, DELETE_BEFORE},
    {ext(LEFT),       ALWAYS,    CursorLeft,        "Ar_Left",    Nothing, CURSOR_LEFT},
    {ext(RIGHT),      ALWAYS,    CursorRight,       "Ar_Right",   Nothing, CURSOR_RIGHT},
    {ext(SHIFT_TAB),  ALWAYS,    AlignWindow,       "Shift+Tab",  Nothing, ALIGN_WINDOW},
    {ext(ALT_MINUS),  ALWAYS,    TypeMinus,         "Alt+minus",  Nothing, TYPE_MINUS},
    {ext(CTRL_RIGHT), ALWAYS,    SelectRight,       "Ctrl+Right", Nothing, SELECT_RIGHT},
    {ext(CTRL_LEFT),  ALWAYS,    SelectLeft,        "Ctrl+Left",  Nothing, SELECT_LEFT},
    {ext(ALT_M),      ALWAYS,    SetMark,           "Alt+M",      Nothing, SET_MARK},
    {ext(DELETE),     ALWAYS,    DeleteAtCursor,    "Del",        Nothing, DELETE_AT_CURSOR},
    {ext(HOME),       ALWAYS,    CursorHome,        "Home",       Nothing, CURSOR_HOME},
    {ext(END),        ALWAYS,    CursorEnd,         "End",        Nothing, CURSOR_END},
    {ext(CTRL_HOME),  ALWAYS,    CursorToMark,      "Ctrl+Home",  Nothing, CURSOR_TO_MARK},
    {ext(CTRL_END),   ALWAYS,    CursorToWindowEnd, "Ctrl+End",   Nothing, CURSOR_TO_WINDOW_END},
    {ext(PGUP),       ALWAYS,    PageUp,            "PgUp",       Nothing, PAGE_UP},
    {ext(PGDN),       ALWAYS,    PageDown,          "PgDn",       Nothing, PAGE_DOWN},
    {ext(CTRL_PGUP),  ALWAYS,    WindowToStart,     "Ctrl+PgUp",  Nothing, WINDOW_TO_START},
    {ext(CTRL_PGDN),  ALWAYS,    WindowToEnd,       "Ctrl+PgDn",  Nothing, WINDOW_TO_END},
    // key       condition             id                name        keeps         entry points
    {ext(ALT_X), ALWAYS,               Exit,             "Alt+X",    Nothing,      LEAVE},
    // Options.
    {ext(ALT_R), ALWAYS,               AngleUnit,        "Alt+R",    Nothing,      ANGLE_UNIT},
    {ext(ALT_N), ALWAYS,               ResultKeeping,    "Alt+N",    Nothing,      RESULT_KEEPING},
    {ext(ALT_D), ALWAYS,               ResultFormat,     "Alt+D",    Nothing,      RESULT_FORMAT},
    {ext(ALT_S), HELP_SHOWN,           SearchSeparation, "Alt+S",    Nothing,      SEPARATION},
    {ext(ALT_C), ALWAYS,               Colours,          "Alt+C",    Nothing,      COLOURS},
    {ext(ALT_T), ALWAYS,               ToneAndGuard,     "Alt+T",    Nothing,      TONE_AND_GUARD},
    // Help.
    {f(1),       NO_HELP,              Help,             "F1",       CursorColumn, FIRST_PAGE},
    {f(1),       HELP_SHOWN,           LeaveHelp,        "F1",       Nothing,      LEAVE_HELP},
    {ctrlF(1),   HELP_SHOWN,           LeaveHelp,        "Ctrl+F1",  Nothing,      LEAVE_HELP},
    {shiftF(1),  HELP_SHOWN,           HelpPageBefore,   "Shift+F1", Nothing,      PAGE_BEFORE},
    {altF(1),    HELP_SHOWN,           HelpPageAfter,    "Alt+F1",   Nothing,      PAGE_AFTER},
    {ctrlF(1),   NO_HELP,              HelpLastPage,     "Ctrl+F1",  Nothing,      LAST_PAGE},
    // Files.
    {f(2),       ALWAYS,               SaveFile,         "F2",       Nothing,      SAVE_FILE},
    {shiftF(2),  ALWAYS,               WriteToFile,      "Shift+F2", Nothing,      WRITE_TO_FILE},
    {ctrlF(2),   ALWAYS,               ChangeFile,       "Ctrl+F2",  Nothing,      CHANGE_FILE},
    {altF(2),    ALWAYS,               FileOptions,      "Alt+F2",   Nothing,      FILE_OPTIONS},
    // Memory screen.
    {f(3),       NO_HELP,              GoToCell,         "F3",       MemoryKey,    GO_TO_CELL},
    {ext(UP),    NO_HELP,              ScrollUp,         "Ar_Up",    MemoryKey,    SCROLL},
    {ext(DOWN),  NO_HELP,              ScrollDown,       "Ar_Down",  MemoryKey,    SCROLL},
    {shiftF(3),  NO_HELP,              ScrollPageUp,     "Shift+F3", MemoryKey,    SCROLL},
    {ctrlF(3),   NO_HELP,              ScrollBack,       "Ctrl+F3",  MemoryKey,    SCROLL},
    {altF(3),    NO_HELP,              ScrollPageDown,   "Alt+F3",   MemoryKey,    SCROLL},
    // Copying between the working line and the cells.
    {CTRL_C,     ROW,                  CopySelection,    "Ctrl+C",   MemoryKey,    COPY_SELECTION},
    {f(4),       ROW,                  CellToFormula,    "F4",       WindowPage,   CELL_TO_FORMULA},
    {shiftF(4),  ROW,                  CellsAsPages,     "Shift+F4", WindowPage,   CELLS_AS_PAGES},
    {ctrlF(4),   ROW,                  CellsToFormula,   "Ctrl+F4",  WindowPage,   CELLS_TO_FORMULA},
    {altF(4),    ROW,                  ShiftCells,       "Alt+F4",   WindowPage,   SHIFT_CELLS},
    {f(5),       ROW_NO_HELP,          FormulaToCell,    "F5",       CursorColumn, FORMULA_TO_CELL},
    {shiftF(5),  ROW_NO_HELP,          PagesToCells,     "Shift+F5", CursorColumn, PAGES_TO_CELLS},
    {ctrlF(5),   ROW_NO_HELP,          FormulaToCells,   "Ctrl+F5",  CursorColumn, FORMULA_TO_CELLS},
    // Searches.
    {f(7),       ROW_NO_HELP,          SearchCells,      "F7",       CursorColumn, SEARCH},
    {shiftF(7),  ROW_NO_HELP,          SearchCellKind,   "Shift+F7", CursorColumn, SEARCH},
    {ctrlF(7),   ROW,                  ShowPage,         "Ctrl+F7",  CursorColumn, SEARCH},
    {altF(7),    ROW,                  SearchLine,       "Alt+F7",   CursorColumn, SEARCH},
    // Shifting and deleting cells.
    {f(8),       ROW_NO_HELP,          DeleteCells,      "F8",       Nothing,      DELETE_CELLS},
    {shiftF(8),  ROW_NO_HELP,          BlankCellParts,   "Shift+F8", Nothing,      BLANK_CELL_PARTS},
    {ctrlF(8),   ROW_NO_HELP,          RemoveMarks,      "Ctrl+F8",  Nothing,      REMOVE_MARKS},
    {altF(8),    ROW_NO_HELP,          DeletePages,      "Alt+F8",   Nothing,      DELETE_PAGES},
    // Cycles.
    {f(9),       ROW_IN_CYCLE,         StopCycle,        "F9",       Nothing,      STOP_CYCLE},
    {f(9),       ROW_NO_HELP_NO_CYCLE, Cycle,            "F9",       Nothing,      RESULTS_CYCLE},
    {shiftF(9),  ROW_NO_HELP_NO_CYCLE, TypedCycle,       "Shift+F9", Nothing,      TYPED_CYCLE},
    {ctrlF(9),   ROW_NO_HELP_NO_CYCLE, AutomaticCycle,   "Ctrl+F9",  Nothing,      AUTOMATIC_CYCLE},
    {altF(9),    ROW_NO_HELP_NO_CYCLE, ReproducingCycle, "Alt+F9",   Nothing,      REPRODUCING_CYCLE},
};
// clang-format on

} // namespace

// The span looks at a constant array with static storage, so it stays valid for the whole run and
// its length follows the rows by itself. A key alone does not identify a row: F1, Ctrl+F1 and F9
// have two each, so the condition must be tested too. Those pairs exclude each other, which makes
// their order irrelevant; a new row for a used key should keep that.
std::span<const Command> commandTable() { return COMMANDS; }

} // namespace control
