#include "result/format.h"

namespace result {
namespace {

constexpr int GROUP = 3;

// Shifts the characters from position p one place right and puts c at p.
void insertAt(ResultBuffer& t, int p, char c) {
    if (t.length >= RESULT_TEXT_LENGTH || p < 1 || p > t.length + 1) return;
    for (int i = t.length; i >= p; --i)
        t.chars[i] = t.chars[i - 1];
    t.chars[p - 1] = c;
    ++t.length;
}

int pointPosition(const ResultBuffer& t) {
    for (int p = 1; p <= t.length; ++p)
        if (t.chars[p - 1] == '.') return p;
    return 0;
}

} // namespace

void groupDigits(ResultBuffer& text) {
    int point = pointPosition(text);
    int lastIntegerDigit = point != 0 ? point - 1 : text.length;
    // Leftwards from the last integer digit: a blank before every third digit, but never
    // one directly after the sign in position 1.
    for (int p = lastIntegerDigit - (GROUP - 1); p >= 3; p -= GROUP)
        insertAt(text, p, ' ');

    point = pointPosition(text);
    if (point == 0) return;
    int fractionDigits = text.length - point;
    if (fractionDigits == 0) return;
    int inserted = 0;
    for (int i = GROUP; i < fractionDigits; i += GROUP)
        insertAt(text, point + 1 + i + inserted++, ' ');
    // Every group is completed to three places; a full last group is closed by a blank.
    switch (fractionDigits % GROUP) {
    case 1:
        insertAt(text, text.length + 1, '0');
        insertAt(text, text.length + 1, '0');
        break;
    case 2:
        insertAt(text, text.length + 1, '0');
        break;
    default:
        insertAt(text, text.length + 1, ' ');
        break;
    }
}

} // namespace result
