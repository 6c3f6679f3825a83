// The working line's text as plain data: positions 1..7300 hold characters, the end mark
// (the code 0) stands after the text, and positions 0 and 7301 hold it always, so a scan
// that stops at an end mark never leaves the array. The editor shows it through a window,
// the evaluator rewrites it pass by pass, results and cells are written into it.
#pragma once

#include <array>
#include <cstdint>

namespace line {

constexpr int LINE_LENGTH = 7300; // characters the working line holds
constexpr int END_SLOT = 7301;    // always holds the end mark
constexpr int PAGE_LENGTH = 73;   // one page, and the width of the window onto the line
constexpr int PAGE_COUNT = 100;
constexpr std::uint8_t END_MARK = 0;

struct LineText {
    std::array<std::uint8_t, END_SLOT + 1> text{}; // positions 0..7301
    int endPosition = 1;                           // first position holding the end mark
    int room = LINE_LENGTH; // characters the evaluated text may grow to (less for a formula
                            // evaluated apart from others in the line)
};

// Where a scan over the text stands, and what its last comment steps met.
struct ScanCursor {
    int position = 0;
    int commentStart = 0;         // first '{' met by skipCommentsForward, 0 if none
    int blanksAfterComments = 0;  // blanks stepped over after those comments
    int blanksBeforeComments = 0; // blanks stepped over before comments, going back
};

} // namespace line
