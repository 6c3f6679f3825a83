// The user's options: angle unit, working line after a result, search separation,
// colours, error tone and the key-repeat guard.
#pragma once

#include "extended.h"

struct ProgramState;

namespace options {

// Alt+C's redraw of everything on the screen in the new colours, which start-up gives
// this layer: the memory screen, the help pages and the result lines lie above it.
// `previousScheme` is the scheme the screen is drawn in until then.
using ScreenRedraw = void (*)(ProgramState& st, int previousScheme);

enum class AngleUnit : char { Radians = 'R', Degrees = 'G' };

// What happens to the working line after a result.
enum class AfterResult : char {
    Keep = 'N',  // the result stays in the working line
    Clear = 'Y', // the line is cleared
};

// Whether a searched text must stand apart from its neighbours.
enum class SearchSeparation : char { Separated = 'S', InContact = 'T' };

struct OptionsState {
    AngleUnit angleUnit = AngleUnit::Radians;
    AfterResult afterResult = AfterResult::Keep;
    SearchSeparation searchSeparation = SearchSeparation::Separated;
    bool searchAsked = true;   // every search asks which of the two
    int screenColour = 1;      // 1 black, 2 white, 3 blue background
    Extended beepDuration = 0; // error tone, seconds; 0 the shortest tick
    bool toneOn = false;
    bool repeatGuard = false;            // refuse the same character typed within repeatInterval
    Extended repeatInterval = 0;         // seconds
    ScreenRedraw redrawScreen = nullptr; // none: Alt+C recolours the cells as they stand
};

// The tone and the repeat guard, each on while its length is not 0. They stand here, with
// their fields, because the answer line, below this layer, switches them off (Alt+Z).
inline void setTone(OptionsState& o, Extended seconds) {
    o.beepDuration = seconds;
    o.toneOn = seconds != 0;
}
inline void setRepeatGuard(OptionsState& o, Extended seconds) {
    o.repeatInterval = seconds;
    o.repeatGuard = seconds != 0;
}

} // namespace options
