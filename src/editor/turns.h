// What the main loop asks of the working line and the key loop's fields around a turn: the
// start values, the per-turn resets, the line after a result or a handed-on request, and
// what a command key leaves behind.
#pragma once

#include "extended.h"
#include "program_state.h"
#include "screen/screen.h"

#include <cstdint>

namespace editor {

// Start-up: the line empty, the window at its start, no selection, the mark in column 1;
// the repeat guard counts from `now`.
void resetForStart(ProgramState& st, Extended now);
// Every turn: no redraw-only entry.
void resetTurn(ProgramState& st);
// The command keys that the key loop asks about every key it has no action for.
void setCommandKeys(ProgramState& st, CommandKeys keys);
// A formula loaded from outside the key loop is shown from its start.
void showFromStart(ProgramState& st);
// The clearing option after a result: the line is emptied without the several-pages warning.
void clearAfterResult(ProgramState& st, screen::InputHint hint);
// The selection is gone; nothing is redrawn.
void dropSelection(ProgramState& st);
// After a result: the text ends at the first end mark of the first page, which the window
// shows, and it is no longer a fresh formula.
void takeResultLine(ProgramState& st);
// A sum(N) request: the line is emptied for the copy command, its cursor in column 1.
void handLineToCommand(ProgramState& st);
// A calculation cycle puts its formula back: the line emptied, then positions 1..count
// from `text`, the window at the start. It counts as typed, so no clearing after a result
// takes it away.
void putFormulaBack(ProgramState& st, const std::uint8_t* text, int count);
// Whether ENTER in a Ctrl+F9 or Alt+F9 cycle copies the window into the aux cell: not after
// a calculation that failed, whose line holds the formula as the evaluator rewrote it.
void setCycleCopiesAtEnter(ProgramState& st, bool copies);

// What a command key leaves for the command and for the next entry of the key loop:
// the cursor column, which comes back when the command is done;
void keepCursorColumn(ProgramState& st);
// the page the window starts on (the F4 family);
void noteCommandPage(ProgramState& st);
// a memory-screen key: the cursor column, and the next entry neither normalises nor redraws
// the line.
void markMemoryKey(ProgramState& st);
// A command on the working line is done, or its question was given up: the next entry of
// the key loop puts the cursor back in the column kept when its key was pressed, wherever
// the text ends.
void returnToSavedColumn(ProgramState& st);
// The next entry of the key loop puts the cursor in `column` of the window it shows.
void returnToColumn(ProgramState& st, int column);

// The searches: the window starts at `windowStart` (a page's start), drawn when the key loop
// next starts; or it turns to the page holding `position` (1..7300) at once, the selection
// kept, with the cursor on the position.
void turnWindowTo(ProgramState& st, int windowStart);
void showPosition(ProgramState& st, int position);

} // namespace editor
