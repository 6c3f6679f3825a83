// Texts of the options: the status fields of line 21, the marks of the options help page,
// and the questions of the colour and the tone dialogues. A text with a value carries
// "%name" with its field width where the value goes (screen::fillText).
#pragma once

#include "screen/fault.h"

namespace options::text {

// Status fields of line 21, as the main loop writes them on every pass.
constexpr const char* RADIANS = "Alt+R:[rad.]";
constexpr const char* DEGREES = "Alt+R:[deg.]";
constexpr const char* KEEP = "Alt+N:[save]";
constexpr const char* CLEAR = "Alt+N:[ClrL]";
constexpr const char* DECIMAL = "Alt+D:[decim]";
constexpr const char* EXPONENTIAL = "Alt+D:[expon]";
// The same two fields as Alt+R and Alt+N write them while a help page is shown.
constexpr const char* RADIANS_ON_HELP = "Alt+R:[rad.]";
constexpr const char* DEGREES_ON_HELP = "Alt+R:[degr]";
constexpr const char* KEEP_ON_HELP = "Alt+N:[save]";
constexpr const char* CLEAR_ON_HELP = "Alt+N:[del.]";

// Marks of the options help page.
constexpr const char* CHOSEN_MARK = "[*]";
constexpr const char* OTHER_MARK = "[ ]";

// Alt+C.
inline constexpr screen::Message COLOUR_QUESTION{
    "to set black screen background, press digit 1, for white background - digit 2,",
    "for blue background - 3, then press ENTER (canceling - ESC):  "};

// Alt+T: which of the two.
inline constexpr screen::Message TONE_OR_GUARD{
    "for sound (beep) tuning in case when error occurs press ENTER, and in case of ",
    "automatic repetion during continuous pressing of keys -SPACEBAR, canceling -ESC"};
// The error tone.
inline constexpr screen::Message TONE_OFF{
    "a sound (beep) does not emit when an error occurs.",
    "To introduce beep press the SPACEBAR key, canceling the command - ESC."};
inline constexpr screen::Message TONE_NEW{
    "set time duration (0.1 -3.0 sec) through which a sound (beep) will emit",
    "if an error occurs, then press ENTER:  "};
inline constexpr screen::Message TONE_ON{
    "sound (beep) is emitted through %3seconds sec, if an error occurs. To cancel",
    "beep press Alt+Z, or set new time (0.1 -3.0 sec) and- ENTER:  "};
// The repeat guard; "\xE1\xA5\xAA" is the Cyrillic abbreviation of seconds in code page 866.
inline constexpr screen::Message GUARD_OFF{
    "beep is switched off and characters are repeated automatically if key pressing",
    "is continuous. To switch on the beep press SPACEBAR, canceling command-ESC."};
inline constexpr screen::Message GUARD_NEW{
    "specify the minimum time separation (0.1 -3.0 \xE1\xA5\xAA) between the same characters",
    "(at less time a sound-beep is emitted), then press ENTER:  "};
inline constexpr screen::Message GUARD_ON{
    "the same character - only after %3seconds sec interval, after beep. To cancel this",
    "limitation press Alt+Z, or set new time (0.1 -3.0 \xE1\xA5\xAA) and- ENTER:  "};

} // namespace options::text
