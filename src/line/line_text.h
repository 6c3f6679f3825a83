// The operations on the working line's text that do not depend on how it is shown:
// pages, the end of the text, emptying and loading it, closing the holes an edit left,
// finding the formula around a position and replacing a span of it. Nothing here draws.
#pragma once

#include "invariant.h"
#include "line/line_state.h"

#include <cstdint>
#include <string_view>

namespace line {

// What every writer leaves: endPosition in 1..7301 on an end mark, and the end slot
// holding one.
inline bool endMarksHold(const LineText& t) {
    return t.endPosition >= 1 && t.endPosition <= END_SLOT && t.text[END_SLOT] == END_MARK &&
           t.text[static_cast<std::size_t>(t.endPosition)] == END_MARK;
}

inline bool isBlank(std::uint8_t c) { return c == ' ' || c == END_MARK; }
// The character at p; positions outside 0..7301 read as the end mark.
inline std::uint8_t charAt(const LineText& t, int p) {
    return p >= 0 && p <= END_SLOT ? t.text[static_cast<std::size_t>(p)] : END_MARK;
}

// 1..73 -> 1, 74..146 -> 2, ...; beyond 7300 and below 1 -> 100.
int pageOf(int position);
// All positions up to the page's end, or up to the end mark, are blanks.
bool pageIsEmpty(const LineText& t, int page);

// endPosition := first end mark from position 1, or 7301.
void recomputeEnd(LineText& t);
// endPosition := `position`, where the caller found the end mark (a scan that stopped on
// it) or where the text it is about to write is to end.
inline void setEnd(LineText& t, int position) {
    QUORBEL_CHECK(position >= 1 && position <= END_SLOT);
    t.endPosition = position;
}
// endPosition := just after the last character; end marks before it become blanks.
void closeHoles(LineText& t);
// closeHoles, for a line known to hold end marks from `clearFrom` (1..7302) to 7301: only
// the positions below it are read.
void closeHolesBelow(LineText& t, int clearFrom);
// closeHoles, for a line whose position 7301 may have been overwritten.
void normalise(LineText& t);
// Every position 0..7301 to the end mark, endPosition 1.
void empty(LineText& t);
// The line holds `cp866` from position 1 on and nothing else; at most 7300 characters.
void loadFormula(LineText& t, std::string_view cp866);
// loadFormula, for a line known to hold end marks from `clearFrom` (1..7302) on: only the
// positions below it are cleared.
void loadFormulaOver(LineText& t, std::string_view cp866, int clearFrom);
// Positions 1..73 := `chars`, end marks after them; endPosition stays.
void writeFirstPage(LineText& t, const char* chars, int length);
// Positions first..first+length-1 give way to `value`; the text after them moves and
// endPosition follows. The caller has checked the room.
void replaceSpan(LineText& t, int first, int length, const char* value, int valueLength);
// Positions first..last stand between `open` and `close` and the `count` characters of
// `after` follow them; the text after `last` moves on and endPosition follows. The caller
// has checked the room.
void enclose(LineText& t, int first, int last, std::uint8_t open, std::uint8_t close,
             const std::uint8_t* after = nullptr, int count = 0);
// Positions first..last become blanks; they lie inside the text, so endPosition stays.
void blankSpan(LineText& t, int first, int last);

// Column (1..73) of the last character that is not a blank in the window that starts
// after `windowStart`; 0 when there is none.
int usedColumns(const LineText& t, int windowStart);

// Formulas stand at least one empty page apart. The one around a position:
struct FormulaSpan {
    int start = 0;   // it begins at start+1
    int end = 0;     // first position of the empty page after it
    int textEnd = 0; // just after its last character that is not a blank
};
// A position on a blank belongs to the formula before it.
FormulaSpan locateFormula(const LineText& t, int position);

} // namespace line
