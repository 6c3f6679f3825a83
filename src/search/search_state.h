// The search commands: the sample searched for, the rule it is matched by, and how far a
// search has got.
#pragma once

#include "line/line_state.h"

#include <array>
#include <cstdint>

namespace search {

// A selection searched in the working line may be as long as the line.
constexpr int MAX_SAMPLE = line::LINE_LENGTH;

enum class SearchProgress : char {
    Idle = 'b',      // no search in this turn
    Searching = 's', // scanning for the next match
    Showing = 'w',   // a screenful of matches, or one occurrence, is shown
    Ended = 'e',     // the user ended the search
    Finished = 'f',  // the search came to its end
};

// What Shift+F7 looks for.
enum class CellKind : std::uint8_t {
    Empty = 1,
    Filled = 2,
    Protected = 3,   // the prohibition sign "!"
    Unprotected = 4, // the sign ":"
};

struct SearchState {
    SearchProgress state = SearchProgress::Idle;
    int position = 0;                              // working-line position a search has reached
    std::array<std::uint8_t, MAX_SAMPLE> sample{}; // the sample's characters from index 0
    int sampleLength = 0;                          // 0: no sample
    bool separated = true;                         // the sample may not touch letters and digits
    CellKind kind = CellKind::Empty;               // Shift+F7's choice
    int page = 1;                                  // Ctrl+F7's answer
    int occurrences = 0;                           // Alt+F7: occurrences shown so far
};

} // namespace search
