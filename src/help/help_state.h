// Which help page is shown.
#pragma once

namespace help {

struct HelpState {
    bool helpShown = false; // a help page covers the memory screen
    int page = 1;           // page shown
    int lastPage = 1;       // page seen last (Ctrl+F1)
};

} // namespace help
