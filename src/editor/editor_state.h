// The working line, its window on line 25, the cursor, selection and mark, and what the
// key loop keeps between keys.
#pragma once

#include "command_keys.h"
#include "console/keys.h"
#include "extended.h"
#include "line/line_state.h"

#include <array>
#include <cstdint>
#include <optional>

struct ProgramState;

namespace editor {

using line::END_MARK;
using line::END_SLOT;
using line::LINE_LENGTH;
using line::PAGE_COUNT;
using line::PAGE_LENGTH;
constexpr int LAST_WINDOW_START = 7228;
constexpr int NO_SELECTION = 7311; // stored in selectionStart to cancel the selection
// resultPage: the result stands alone (the clearing option empties the whole line), or
// its page among other formulas has already been cleared; otherwise the page's start.
constexpr int RESULT_ALONE = -1;
constexpr int RESULT_CLEARED = -2;

// The table of keys, which the main program gives the key loop at start-up: the flow after a
// key's action, or nothing when the key has no row in the present state (it is typed).
using CommandKeys = std::optional<KeyFlow> (*)(ProgramState& st, const console::Key& key);

struct EditorState {
    int windowStart = 0;               // the window shows positions windowStart+1..+73
    int cursorColumn = 1;              // 1..73 on line 25
    int selectionStart = NO_SELECTION; // inclusive; no selection when >= 7301
    int selectionEnd = 0;
    int markColumn = 1;             // Alt+M, invisible
    int formulaStart = 0;           // the current formula begins at formulaStart+1 (locateFormula)
    int formulaEnd = 0;             // first position of the empty page after it
    int formulaTextEnd = 0;         // just after its last non-blank character
    bool limitMessageShown = false; // a refused insertion left its limit message on line 23
    bool skipClearing = false;      // the main loop must not clear the line after a result
    bool cursorToColumnOne = false; // next key-loop entry starts at column 1 (redraw-only turn)
    bool freshFormula = true;       // the line holds a formula not yet evaluated since typing
    bool lineJustCleared = false;   // ESC emptied the line: no normalising at the next entry
    bool memoryKeyPressed = false;  // the previous key was a memory-screen command key
    bool confirmationKept = false;  // the ESC confirmation was answered with SPACEBAR
    int savedCursorColumn = 1;      // cursor column kept across a command
    int commandWindowPage = 1;      // page of the window's start when an F4-family key was pressed
    int copySwitch = 1; // cycles: copy the window to the aux cell at ENTER (1) or not (2)
    // Key loop.
    std::uint8_t lastTypedChar = 0; // repeat guard
    Extended lastTypedTime = 0;
    bool guardMessageShown = false;    // the repeat-guard message stands on lines 23 and 24
    bool pasteRefused = false;         // the line refused a pasted character: drop the paste's rest
    int entryColumn = 0;               // the next entry puts the cursor here (0: its own choice)
    bool errorKept = false;            // the return only redraws: the error shown stays flagged
    CommandKeys commandKeys = nullptr; // the table of keys; none: every key is typed
    // ENTER with other formulas in the line evaluates the one around the cursor on its own
    // (formula_apart.cpp): the whole line waits here meanwhile.
    bool formulaApart = false;
    int apartStart = 0;            // formulaStart of the formula taken out
    int apartEnd = 0;              // its formulaEnd
    int resultPage = RESULT_ALONE; // where the last result stands among other formulas
    std::array<std::uint8_t, END_SLOT + 1> lineAside{};
};

} // namespace editor
