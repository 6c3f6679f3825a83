// The user's options: angle unit, working line after a result, search separation,
// colours, error tone and the key-repeat guard.
#pragma once

#include "extended.h"

namespace options {

struct OptionsState {
    char angleUnit = 'R';        // 'R' radians, 'G' degrees
    char afterResult = 'N';      // 'N' keep the result in the working line, 'Y' clear the line
    char searchSeparation = 'S'; // 'S' separated, 'T' in contact
    bool searchAsked = true;     // every search asks which of the two
    int screenColour = 1;        // 1 black, 2 white, 3 blue background
    Extended beepDuration = 0;   // error tone, seconds; 0 the shortest tick
    bool toneOn = false;
    bool repeatGuard = false;    // refuse the same character typed within repeatInterval
    Extended repeatInterval = 0; // seconds
};

} // namespace options
