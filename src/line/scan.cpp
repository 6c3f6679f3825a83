/*
 * Steps a cursor over runs of nested brace comments in either direction and counts the blanks
 * passed beside them. The cursor moves in place, so after a fault it stands where the scan
 * stopped, while the fault names the outer brace the scan entered by.
 */
#include "line/scan.h"

namespace line {

ScanFault skipCommentsForward(const LineText& t, ScanCursor& s) {
    int& p = s.position;
    s.commentStart = 0;
    s.blanksAfterComments = 0;
    while (t.text[static_cast<std::size_t>(p)] == '{' && p < END_SLOT) {
        int open = p;
        if (s.commentStart == 0) s.commentStart = open;
        int depth = 1;
        for (;;) {
            ++p;
            std::uint8_t c = t.text[static_cast<std::size_t>(p)];
            if (c == END_MARK) return {ScanFault::UnclosedComment, open};
            if (p >= END_SLOT) {
                // Only a line that lost its closing end mark gets here.
                p = END_SLOT;
                return {ScanFault::LineEnd, open};
            }
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                // Only the brace that brings the depth back ends the comment: in "{a{b}c}" the
                // first '}' lowers 2 to 1 and the second one breaks.
                if (depth == 1) break;
                --depth;
            }
        }
        ++p; // past the closing brace
        int afterBrace = p;
        skipBlanksForward(t, s);
        // p refers to s.position, which skipBlanksForward has just moved; "{a}  {b} x" adds 2 and
        // then 1.
        s.blanksAfterComments += p - afterBrace;
    }
    return {};
}

ScanFault skipCommentsBackward(const LineText& t, ScanCursor& s) {
    int& p = s.position;
    s.blanksBeforeComments = 0;
    while (p > 1 && t.text[static_cast<std::size_t>(p)] == '}') {
        int close = p;
        int depth = 1;
        while (p > 1) {
            --p;
            std::uint8_t c = t.text[static_cast<std::size_t>(p)];
            if (c == '}') {
                ++depth;
            } else if (c == '{') {
                if (depth == 1) break;
                --depth;
            }
        }
        if (t.text[static_cast<std::size_t>(p)] != '{') return {ScanFault::UnclosedComment, close};
        if (p == 1) return {}; // the comment opens the line: nothing before it
        --p;
        int beforeBrace = p;
        skipBlanksBackward(t, s);
        s.blanksBeforeComments += beforeBrace - p;
    }
    return {};
}

} // namespace line
