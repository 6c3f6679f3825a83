/*
 * Turns key presses into option changes and shows them at once. Each key handler reads the present
 * value, stores the next one through a setter, then has the marks redrawn from the stored state,
 * so the setter must come first. The setters draw nothing themselves.
 */
#include "options/option_keys.h"

#include "options/help_marks.h"
#include "options/status_line.h"

namespace options {

KeyFlow angleUnitKey(ProgramState& st) {
    const bool degrees = st.options.angleUnit == AngleUnit::Degrees;
    setAngleUnit(st, degrees ? AngleUnit::Radians : AngleUnit::Degrees);
    redrawOptionMarks(st);
    drawAngleField(st);
    return KeyFlow::Continue;
}

KeyFlow resultKeepingKey(ProgramState& st) {
    const bool clear = st.options.afterResult == AfterResult::Clear;
    setAfterResult(st, clear ? AfterResult::Keep : AfterResult::Clear);
    redrawOptionMarks(st);
    drawAfterResultField(st);
    return KeyFlow::Continue;
}

// The ring: separated, in contact, asked by every search (which keeps the value chosen
// last), separated again.
KeyFlow searchSeparationKey(ProgramState& st) {
    const OptionsState& o = st.options;
    // Without a help page the key changes nothing.
    if (!help::pageShown(st.help)) return KeyFlow::Continue;
    if (o.searchAsked)
        setSearchSeparation(st, SearchSeparation::Separated, false);
    else if (o.searchSeparation == SearchSeparation::Separated)
        setSearchSeparation(st, SearchSeparation::InContact, false);
    else
        setSearchSeparation(st, o.searchSeparation, true);
    redrawOptionMarks(st);
    return KeyFlow::Continue;
}

void setAngleUnit(ProgramState& st, AngleUnit unit) { st.options.angleUnit = unit; }

void setAfterResult(ProgramState& st, AfterResult after) { st.options.afterResult = after; }

void setSearchSeparation(ProgramState& st, SearchSeparation separation, bool asked) {
    st.options.searchSeparation = separation;
    st.options.searchAsked = asked;
}

} // namespace options
