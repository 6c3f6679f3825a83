#include "files/autosave.h"

#include "screen/turn.h"

#include <cmath>

namespace files {
namespace {

constexpr long long HUNDREDTHS = 100; // the clock is read to hundredths of a second
constexpr long long SECONDS_PER_MINUTE = 60;

// The elapsed time in whole seconds, from the clock read to hundredths: halves go to the
// even number.
long long roundedSeconds(Extended elapsed) {
    const long long hundredths = std::llround(static_cast<double>(elapsed * HUNDREDTHS));
    return std::llrint(static_cast<double>(hundredths) / HUNDREDTHS);
}

} // namespace

Extended autosaveClock(ProgramState& st) { return st.console->monotonicSeconds(); }

void autosaveStep(ProgramState& st, const SystemCalls& calls) {
    const CommandId last = st.screen.turn.command;
    if (!st.files.autosaveOn || last == CommandId::WriteToFile || last == CommandId::ChangeFile)
        return;
    autosavePoll(st, calls);
}

std::optional<SaveOutcome> autosavePoll(ProgramState& st, const SystemCalls& calls) {
    FilesState& f = st.files;
    const Extended now = autosaveClock(st);
    const long long minutes = roundedSeconds(now - f.lastSaveTime) / SECONDS_PER_MINUTE;
    if (minutes < f.autosaveInterval || screen::commandErrorWaits(st)) return std::nullopt;
    SaveOutcome outcome = saveActiveFile(st, SaveFor::Autosave, calls);
    // A failed save has shown its message; trying again at every turn would show it at
    // every ENTER, so the next try waits for the interval too.
    if (outcome != SaveOutcome::Cancelled) f.lastSaveTime = now;
    return outcome;
}

void setAutosaveInterval(ProgramState& st, int minutes) {
    FilesState& f = st.files;
    f.autosaveInterval = minutes;
    f.autosaveOn = minutes != AUTOSAVE_OFF;
    f.lastSaveTime = autosaveClock(st);
}

} // namespace files
