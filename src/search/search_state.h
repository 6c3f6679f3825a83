// The search commands' progress.
#pragma once

namespace search {

struct SearchState {
    char state = 'b'; // 'b' idle, 'e' the user ended the search
    int position = 0; // working-line position a search has reached
};

} // namespace search
