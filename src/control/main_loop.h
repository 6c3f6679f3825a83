// The main program's run: start-up, one loop of turns until Alt+X, and the exit path.
// Each turn settles what the previous one left (an error to acknowledge, a cycle to
// stop, an autosave due), lets the key loop wait for the user, then runs the turn action of
// the command it returned with (commands.h), or evaluates the formula pass by pass and
// shows the result.
#pragma once

#include "command_keys.h"
#include "program_state.h"

#include <string_view>

namespace control {

// Start values of every field, without touching screen or files.
void initialiseState(ProgramState& st);
// Start-up from the cleared screen to the first key: the data directory in
// st.files.dataDirectory must already exist (an empty name: no files at all). False when
// the active file cannot be used and the program must end; st.files.exitMessage says why.
bool startUp(ProgramState& st);
// Turns until the user leaves; returns after the exit path with the exit status: 0, or 1
// when the user left without the cells after a save that failed.
int mainLoop(ProgramState& st);
// Alt+X: the key loop returns, and the turn takes the exit path (the exit save).
KeyFlow exitKey(ProgramState& st);

enum class Evaluation {
    Complete, // the result is shown and the working line holds the result text
    Error,    // a formula fault is recorded in screen.fault
    Message,  // the auth message is on lines 22..24
    Handed,   // another command took over (sum request)
    Exit,     // the user asked to leave
};
// Reduces the working line pass by pass and shows the result; a fault is shown on lines
// 23 to 25 with its tone, and the auth message waits for a key.
Evaluation evaluateFormula(ProgramState& st);
// The same without what the screen does after it: a fault is only recorded and the auth
// message waits for no key (the non-interactive mode prints them).
Evaluation computeFormula(ProgramState& st);
// A formula put into the working line from outside the key loop (scripts, tests,
// benchmarks), as ENTER would hand it over: shown from its start, copied as the formula of
// the result, with no error, request or command left from before.
void loadFormula(ProgramState& st, std::string_view cp866);
// loadFormula, for a line that holds end marks from `clearFrom` on (line::loadFormulaOver).
void loadFormula(ProgramState& st, std::string_view cp866, int clearFrom);

} // namespace control
