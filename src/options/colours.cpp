// Alt+C: the question asks for a digit and ENTER; a new scheme redraws the whole screen.
#include "options/colours.h"

#include "options/dialogue.h"
#include "options/messages.h"
#include "options/option_keys.h"
#include "screen/screen.h"

namespace options {
namespace {

namespace code = console::code;
using namespace console::colour;

// Indexed by scheme number minus 1, so the rows must stay in scheme order and reach LAST_SCHEME;
// paletteOf relies on both.
constexpr Palette PALETTES[] = {
    {LIGHT_GREY, BLACK, GREEN}, // 1
    {BLACK, LIGHT_GREY, RED},   // 2
    {WHITE, BLUE, LIGHT_RED},   // 3
};
constexpr int DIGIT_FIELD = 3; // the digit typed, right-aligned after the question

bool isScheme(int scheme) { return scheme >= FIRST_SCHEME && scheme <= LAST_SCHEME; }

// The question until a digit 1..3 and ENTER, or ESC; 0 for ESC. ESC after the digit
// cancels too: every dialogue gives way to ESC.
int askScheme(ProgramState& st) {
    console::Screen& s = screenOf(st);
    for (;;) {
        screen::showMessage(st, text::COLOUR_QUESTION.first, text::COLOUR_QUESTION.second);
        screen::waitCommandKey(st);
        std::uint8_t digit = st.screen.lastCode;
        if (digit == code::ESC) return 0;
        // A control code below SPACE is shown as a blank, so the field never holds an unprintable
        // character.
        std::string shown(1, digit >= code::SPACE ? static_cast<char>(digit) : ' ');
        console::writeRight(s, shown, DIGIT_FIELD);
        screen::waitCommandKey(st);
        std::uint8_t second = st.screen.lastCode;
        if (second == code::ESC) return 0;
        // The digit is judged only after the second key. '2' then ENTER returns 2; '7' then ENTER,
        // or '2' then '3', drops both keys and asks again.
        if (second == code::ENTER && digit >= '0' + FIRST_SCHEME && digit <= '0' + LAST_SCHEME)
            return digit - '0';
    }
}

} // namespace

Palette paletteOf(int scheme) { return PALETTES[(isScheme(scheme) ? scheme : FIRST_SCHEME) - 1]; }

console::ScreenCell recoloured(const console::ScreenCell& cell, const Palette& from,
                               const Palette& to) {
    // Both colours must match. From scheme 1 to 2, green on black becomes red on light grey, while
    // any other pair becomes black on light grey.
    bool selected = cell.fg == from.selected && cell.bg == from.background;
    return {cell.ch, selected ? to.selected : to.text, to.background};
}

void recolourLines(ProgramState& st, int first, int last, int previousScheme) {
    // The new scheme must already be in st.options, since only the old one is passed in.
    const Palette from = paletteOf(previousScheme);
    const Palette to = paletteOf(st.options.screenColour);
    console::Screen& s = screenOf(st);
    // Lines count from 1 and both ends are included, while the rows of cells count from 0.
    for (int line = first; line <= last; ++line)
        for (console::ScreenCell& cell : s.cells[line - 1])
            cell = recoloured(cell, from, to);
}

void setScreenRedraw(ProgramState& st, ScreenRedraw redraw) { st.options.redrawScreen = redraw; }

void setScreenColour(ProgramState& st, int scheme) {
    st.options.screenColour = isScheme(scheme) ? scheme : FIRST_SCHEME;
}

KeyFlow coloursKey(ProgramState& st) {
    const DialogueStart start = beginDialogue(st);
    // Read before setScreenColour overwrites it: the redraw needs the old palette to recognise
    // selected text.
    const int previous = st.options.screenColour;
    const int chosen = askScheme(st);
    releaseFirstLine(st, start);
    if (chosen != 0 && chosen != previous) {
        setScreenColour(st, chosen);
        screen::normalColour(st);
        if (st.options.redrawScreen)
            st.options.redrawScreen(st, previous);
        else
            recolourLines(st, 1, console::SCREEN_LINES, previous);
    }
    endDialogue(st, start);
    return KeyFlow::ReadNext;
}

} // namespace options
