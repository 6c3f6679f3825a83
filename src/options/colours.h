// The three colour schemes and Alt+C, which chooses one and redraws the screen in it.
#pragma once

#include "console/screen.h"
#include "program_state.h"

#include <cstdint>

namespace options {

constexpr int FIRST_SCHEME = 1; // black background
constexpr int LAST_SCHEME = 3;  // blue background

// The colours of a scheme: normal text on the background, and selected or marked text.
struct Palette {
    std::uint8_t text;
    std::uint8_t background;
    std::uint8_t selected;
};
// A scheme outside 1..3 draws as scheme 1.
Palette paletteOf(int scheme);
// A cell drawn in `from` as `to` draws it: selected text stays selected, any other text
// becomes normal text, all on the new background.
console::ScreenCell recoloured(const console::ScreenCell& cell, const Palette& from,
                               const Palette& to);
// Lines first..last drawn in `previousScheme` shown in the present scheme, their characters
// as they stand.
void recolourLines(ProgramState& st, int first, int last, int previousScheme);
// The hand-over of the redraw (options_state.h); nullptr leaves Alt+C to recolour.
void setScreenRedraw(ProgramState& st, ScreenRedraw redraw);

} // namespace options
