// Which help page is shown. Only src/help writes this record; every other folder asks
// through the accessors below, which stand here, in a header open to all layers, because
// the folders that ask (the screen, the prompt, the cells, the result display, the editor
// and the command table) lie below the help pages or beside them.
#pragma once

namespace help {

constexpr int FIRST_PAGE = 1;
constexpr int PAGE_COUNT = 14;

struct HelpState {
    bool shown = false;        // a help page covers the memory screen
    int page = FIRST_PAGE;     // page shown
    int lastPage = FIRST_PAGE; // page seen last (Ctrl+F1)
    int savedColumn = 1;       // cursor place when the first page covered the memory screen
    int savedLine = 25;
};

// Whether a help page covers the memory screen (lines 1..20).
inline bool pageShown(const HelpState& h) { return h.shown; }
// The page shown, or the one shown last when none is.
inline int shownPage(const HelpState& h) { return h.page; }

} // namespace help
