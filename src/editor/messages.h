// Texts of the working line and the key loop, as the user sees them.
#pragma once

#include "line/messages.h"
#include "screen/fault.h"

namespace editor::text {

// The working line's own limit texts (line/messages.h), refused at once; "%4limit" is
// the limit.
inline constexpr screen::Message LIMIT_TYPING{line::text::LIMIT_TYPING, "",
                                              screen::FaultKind::Command};
inline constexpr screen::Message LIMIT_SHIFT{line::text::LIMIT_SHIFT, "",
                                             screen::FaultKind::Command};

// Tab in column 73.
constexpr const char* NUMBER_WARNING_1 =
    "attention: after bracket - digit immediately or after point or space. If you";
constexpr const char* NUMBER_WARNING_2 =
    "want to shift text -ENTER, or canceling -ESC, go back to the 1-st digit and-Tab";
constexpr const char* PUNCTUATION_WARNING_1 =
    "attention: just after the bracket - punctuation or auxiliary mark. If you want,";
constexpr const char* PUNCTUATION_WARNING_2 =
    "however, to shift text -ENTER, or canceling -ESC, go back, type hyphen and -Tab";

// ESC on a text longer than one page.
constexpr const char* CLEAR_CONFIRM_1 =
    "Warning: formula is written on several \"pages\". If you want to delete them,";
constexpr const char* CLEAR_CONFIRM_2 =
    "press ENTER, but if the key ESC is pressed by mistake, then press key SPACEBAR";
constexpr const char* CLEAR_CONFIRM_HINT =
    "Warning: deleting formula- key ENTER, canceling ESC command- key SPACEBAR.";

// Repeat guard: %3interval is the interval in seconds with one decimal.
inline constexpr screen::Message REPEAT_GUARD{
    "error: the same character as previous one may not be typed or repeated ",
    "automatically within %3interval sec. This interval can be changed by pressing Alt+T"};

// Page indicator on line 21: "page12-13:40", "page 1   : 5".
constexpr const char* PAGE_WORD = "page";
constexpr const char* PAGE_ALIGNED = "   :";
constexpr const char* PAGE_SPAN = "-";
constexpr const char* PAGE_COLUMN = ":";
constexpr int PAGE_FIELD = 2;

} // namespace editor::text
