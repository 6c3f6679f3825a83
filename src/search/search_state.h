// The search commands' progress.
#pragma once

namespace search {

enum class SearchProgress : char {
    Idle = 'b',
    Ended = 'e', // the user ended the search
};

struct SearchState {
    SearchProgress state = SearchProgress::Idle;
    int position = 0; // working-line position a search has reached
};

} // namespace search
