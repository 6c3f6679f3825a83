// The scanning primitives of formulas: blanks and comments stepped over, forward and back.
// Comments are braces and nest. They move a ScanCursor and report what went wrong as a
// value; the evaluator turns that into its message.
#pragma once

#include "line/line_state.h"

namespace line {

struct ScanFault {
    enum Kind {
        None,
        UnclosedComment, // a brace without its partner; position is that brace
        LineEnd,         // the scan ran past position 7300 without an end mark
    };
    Kind kind = None;
    int position = 0;
    explicit operator bool() const { return kind != None; }
};

// In a local, the position stays in a register: a store through the cursor on each
// character would be read back at once, as the text's bytes may alias it.
inline void skipBlanksForward(const LineText& t, ScanCursor& s) {
    int p = s.position;
    while (t.text[static_cast<std::size_t>(p)] == ' ' && p < END_SLOT)
        ++p;
    s.position = p;
}

inline void skipBlanksBackward(const LineText& t, ScanCursor& s) {
    int p = s.position;
    while (p > 1 && t.text[static_cast<std::size_t>(p)] == ' ')
        --p;
    s.position = p;
}

// From a '{': past every comment that follows, and the blanks after each; commentStart is
// the first '{', blanksAfterComments the blanks stepped over.
ScanFault skipCommentsForward(const LineText& t, ScanCursor& s);
// From a '}': back before every comment that precedes, and the blanks before each;
// blanksBeforeComments counts those blanks. A comment that opens the line stops on its '{'.
ScanFault skipCommentsBackward(const LineText& t, ScanCursor& s);

} // namespace line
