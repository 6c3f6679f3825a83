// Cell references: labels such as m12 or m[12,3] are replaced by their cells' texts on
// the first pass of an ENTER. Until cell references are read, a formula with a label is
// refused on the label, with a message that says so.
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/scan_support.h"

namespace eval {
namespace {

// The m at `p` begins a label when a cell number or "[" follows it (blanks and comments
// between are allowed); the m of sum begins none.
bool beginsLabel(const ProgramState& st, int p) {
    std::uint8_t before = charAt(st, p - 1);
    if (p > 2 && (before == 'u' || before == 'U')) return false;
    int q = p + 1;
    for (;;) {
        std::uint8_t c = charAt(st, q);
        if (c == ' ') {
            ++q;
        } else if (c == '{') {
            int depth = 0;
            do {
                std::uint8_t d = charAt(st, q);
                if (d == END_MARK || q >= LINE_END) return false;
                depth += d == '{' ? 1 : d == '}' ? -1 : 0;
                ++q;
            } while (depth > 0);
        } else {
            return isDigit(c) || c == '[';
        }
    }
}

} // namespace

int firstCellLabel(const ProgramState& st) {
    int depth = 0;
    for (int p = 1; p < LINE_END && charAt(st, p) != END_MARK; ++p) {
        std::uint8_t c = charAt(st, p);
        if (c == '{')
            ++depth;
        else if (c == '}' && depth > 0)
            --depth;
        else if (depth == 0 && (c == 'm' || c == 'M') && beginsLabel(st, p))
            return p;
    }
    return 0;
}

void substituteCellReferences(ProgramState& st) {
    if (int label = firstCellLabel(st); label != 0) reportError(st, text::CELLS_NOT_READ, label);
}

} // namespace eval
