// Shared by the option tests: the texts they expect, written out here rather than taken from
// the options' message table, and a help page standing in for the options page.
#pragma once

#include "support/harness.h"
#include "support/help_cover.h"
#include "support/screen_texts.h"

#include <string>

namespace options_testing {

using testing_support::Harness;

inline const std::string COLOUR_1 =
    "to set black screen background, press digit 1, for white background - digit 2,";
inline const std::string COLOUR_2 =
    "for blue background - 3, then press ENTER (canceling - ESC):  ";
inline const std::string TONE_OR_GUARD_1 =
    "for sound (beep) tuning in case when error occurs press ENTER, and in case of ";
inline const std::string TONE_OR_GUARD_2 =
    "automatic repetion during continuous pressing of keys -SPACEBAR, canceling -ESC";

// The status fields of line 21: columns 27..38, 40..51 and 53..65.
inline std::string angleField(const Harness& h) { return h.fullLine(21).substr(26, 12); }
inline std::string afterResultField(const Harness& h) { return h.fullLine(21).substr(39, 12); }
inline std::string resultFormField(const Harness& h) { return h.fullLine(21).substr(52, 13); }

// Columns 76..78 of `row`: a mark of the options page.
inline std::string markAt(const Harness& h, int row) { return h.fullLine(row).substr(75, 3); }

// A help page shown in place of the memory screen: lines 1..20 hold "help line N" with
// "[?]" where the marks go, as the help pages draw it; nothing else is drawn.
inline void showPage(Harness& h, int page) {
    testing_support::coverWithHelp(h.st, true);
    h.st.help.page = page;
    console::Screen& s = h.con.screen();
    for (int line = 1; line <= 20; ++line) {
        std::string text = "help line " + std::to_string(line);
        text.resize(75, ' ');
        console::gotoXY(s, 1, line);
        console::writeText(s, text + "[?]");
    }
    console::gotoXY(s, 1, 25);
}

} // namespace options_testing
