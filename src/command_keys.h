// The words the key loop, the main loop and every subsystem with a command key share: which
// command a key stands for, and what the key loop does once the key's action is done. The
// table that binds keys to commands is the main program's (control/commands.h); this header
// stands at the top of src/ so that each subsystem can say what its key entry points return
// without knowing the key loop or the table above it.
#pragma once

#include <cstdint>

// One per command of a key; a command reached by two keys (F1 and Ctrl+F1 leaving help) has
// one id. turn.command holds the id of the key that ended the key loop, beside its name.
enum class CommandId : std::uint8_t {
    None,
    // The key loop's own keys: they end or edit the working line and are never handed on.
    Enter,             // ENTER: the formula to the main loop
    Escape,            // ESC: the line emptied (asking first when it is long)
    NextPage,          // Tab
    DeleteWindow,      // Ctrl+Y
    CancelSelection,   // Ctrl+Z
    DeleteBefore,      // BackSpace
    CursorLeft,        // Ar_Left
    CursorRight,       // Ar_Right
    AlignWindow,       // Shift+Tab
    TypeMinus,         // Alt+minus: "-", never refused by the repeat guard
    SelectRight,       // Ctrl+Right
    SelectLeft,        // Ctrl+Left
    SetMark,           // Alt+M
    DeleteAtCursor,    // Del
    CursorHome,        // Home
    CursorEnd,         // End
    CursorToMark,      // Ctrl+Home
    CursorToWindowEnd, // Ctrl+End
    PageUp,            // PgUp
    PageDown,          // PgDn
    WindowToStart,     // Ctrl+PgUp
    WindowToEnd,       // Ctrl+PgDn
    // Help pages.
    Help,           // F1: page 1 and the page-number question
    LeaveHelp,      // F1, Ctrl+F1 while a page is shown
    HelpPageBefore, // Shift+F1
    HelpPageAfter,  // Alt+F1
    HelpLastPage,   // Ctrl+F1: the page seen last
    // Data files.
    SaveFile,    // F2
    WriteToFile, // Shift+F2
    ChangeFile,  // Ctrl+F2
    FileOptions, // Alt+F2
    // Memory screen.
    GoToCell,       // F3
    ScrollUp,       // Up
    ScrollDown,     // Down
    ScrollPageUp,   // Shift+F3
    ScrollBack,     // Ctrl+F3: back to the top cell before the last scroll
    ScrollPageDown, // Alt+F3
    // Copying between the working line and the cells, shifting and deleting cells.
    CopySelection,  // Ctrl+C
    CellToFormula,  // F4
    CellsAsPages,   // Shift+F4
    CellsToFormula, // Ctrl+F4
    ShiftCells,     // Alt+F4
    FormulaToCell,  // F5
    PagesToCells,   // Shift+F5
    FormulaToCells, // Ctrl+F5
    DeleteCells,    // F8
    BlankCellParts, // Shift+F8
    RemoveMarks,    // Ctrl+F8: prohibition signs or a line of pipes
    DeletePages,    // Alt+F8: empty pages of the working line
    // Searches.
    SearchCells,    // F7
    SearchCellKind, // Shift+F7: empty, filled, protected or unprotected cells
    ShowPage,       // Ctrl+F7
    SearchLine,     // Alt+F7: the working line right of the cursor
    // Calculation cycles.
    Cycle,            // F9
    TypedCycle,       // Shift+F9
    AutomaticCycle,   // Ctrl+F9
    ReproducingCycle, // Alt+F9
    StopCycle,        // F9 while a cycle runs
    // Options.
    AngleUnit,        // Alt+R
    ResultKeeping,    // Alt+N
    ResultFormat,     // Alt+D
    SearchSeparation, // Alt+S
    Colours,          // Alt+C
    ToneAndGuard,     // Alt+T
    Exit,             // Alt+X
    // Not a key: a formula's sum(N), which the evaluator hands to the cell-command runner.
    Sum,
};

// What the key loop does after a key's action.
enum class KeyFlow : std::uint8_t {
    Continue, // next key, from the page indicator on
    ReadNext, // next key at once (Alt+C, Alt+T)
    Return,   // back to the main loop
    Reenter,  // back to the entry's redraw (a search that found nothing to search for)
    Hand,     // back to the main loop with the key's command: its name and id are set
};
