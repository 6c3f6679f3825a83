// The timed autosave: at the top of a turn of the main loop, the active file is saved once
// the chosen number of minutes has passed since the last autosave. The minutes are counted
// on the console's monotonic clock, so neither midnight nor a clock set by hand holds the
// autosave up or brings it early.
#pragma once

#include "extended.h"
#include "files/atomic_file.h"
#include "files/save.h"
#include "program_state.h"

#include <optional>

namespace files {

constexpr int AUTOSAVE_OFF = 999;          // the interval that means no autosave
constexpr int AUTOSAVE_MINUTES = 15;       // the interval when none is set
constexpr int AUTOSAVE_MOST_MINUTES = 100; // intervals run from 1 minute to this

// Now on the clock that lastSaveTime is counted on.
Extended autosaveClock(ProgramState& st);

// The main loop's step at the top of a turn: the poll, when autosave is on and the key that
// ended the previous key loop was neither Shift+F2 nor Ctrl+F2 (each has just written
// files and may have changed the active one).
void autosaveStep(ProgramState& st, const SystemCalls& calls = realSystemCalls());

// The poll: when the time since lastSaveTime, rounded to whole seconds (halves to the even
// number), holds the interval's minutes, the active file is saved. Nothing when no save
// was due, or when a command error still waits for its ESC (the save then waits for the
// next turn rather than cover the message). A save that was not cancelled, whether it
// went through or failed after its one message, starts the next interval; ESC at the
// protection warning leaves lastSaveTime, so the warning comes again at the next turn.
std::optional<SaveOutcome> autosavePoll(ProgramState& st,
                                        const SystemCalls& calls = realSystemCalls());

// The autosave interval chosen (a minutes answer of Alt+F2: 1..100, or AUTOSAVE_OFF):
// autosave is on unless it is off, and the interval counts from now.
void setAutosaveInterval(ProgramState& st, int minutes);

} // namespace files
