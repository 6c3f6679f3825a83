// Alt+C's redraw of the whole screen in the colours just chosen. The colour key lies in the
// options layer, below what it redraws, so start-up hands this down to it
// (options::setScreenRedraw).
#pragma once

#include "program_state.h"

namespace control {

// Every line again in the present scheme: the memory screen from the cells, the hint line,
// the status fields and the page indicator, the prompt lines and the working row from their
// state. The lines that no state holds keep their characters in the new colours: the
// history and the result lines below the memory screen, and a help page that is shown.
// The cursor stays.
void redrawScreen(ProgramState& st, int previousScheme);

} // namespace control
