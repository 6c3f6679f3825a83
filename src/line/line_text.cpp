#include "line/line_text.h"

#include "line/byte_words.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace line {

int pageOf(int position) {
    return position >= 1 && position <= LINE_LENGTH ? (position - 1) / PAGE_LENGTH + 1 : PAGE_COUNT;
}

bool pageIsEmpty(const LineText& t, int page) {
    int first = PAGE_LENGTH * (page - 1) + 1;
    for (int p = first; p < first + PAGE_LENGTH; ++p) {
        std::uint8_t c = t.text[static_cast<std::size_t>(p)];
        if (c == END_MARK) return true;
        if (c != ' ') return false;
    }
    return true;
}

namespace {

// Positions that hold no text: comparing with them finds the end of a text with the C
// library's own fast scans.
constexpr std::array<std::uint8_t, END_SLOT + 1> NO_TEXT{};

// The first position from 1 on that holds the end mark, or 7301.
int firstEndMark(const std::uint8_t* text) {
    const void* hit = std::memchr(text + 1, END_MARK, LINE_LENGTH);
    return hit ? static_cast<int>(static_cast<const std::uint8_t*>(hit) - text) : END_SLOT;
}

// The last position below `clearFrom` that holds a character, 0 when none.
int lastCharacter(const std::uint8_t* text, int clearFrom) {
    constexpr int WORD = 8;
    int last = clearFrom - 1;
    while (last >= WORD) {
        std::uint64_t word;
        std::memcpy(&word, text + last - WORD + 1, sizeof word);
        if (word != 0) break;
        last -= WORD;
    }
    while (last >= 1 && text[last] == END_MARK)
        --last;
    return last;
}

} // namespace

void closeHoles(LineText& t) { closeHolesBelow(t, END_SLOT); }

void closeHolesBelow(LineText& t, int clearFrom) {
    std::uint8_t* text = t.text.data();
    // Mostly only end marks follow the first one, and then there is no hole to close.
    const void* mark = std::memchr(text + 1, END_MARK, static_cast<std::size_t>(clearFrom - 1));
    int first = mark ? static_cast<int>(static_cast<const std::uint8_t*>(mark) - text) : clearFrom;
    if (first == clearFrom || std::memcmp(text + first, NO_TEXT.data(),
                                          static_cast<std::size_t>(clearFrom - first)) == 0) {
        t.endPosition = first;
        QUORBEL_CHECK(endMarksHold(t));
        return;
    }
    t.endPosition = lastCharacter(text, clearFrom) + 1;
    for (int p = first; p < t.endPosition;) {
        void* hole = std::memchr(text + p, END_MARK, static_cast<std::size_t>(t.endPosition - p));
        if (hole == nullptr) break;
        *static_cast<std::uint8_t*>(hole) = ' ';
        p = static_cast<int>(static_cast<std::uint8_t*>(hole) - text) + 1;
    }
    QUORBEL_CHECK(endMarksHold(t));
}

void recomputeEnd(LineText& t) { t.endPosition = firstEndMark(t.text.data()); }

void normalise(LineText& t) {
    t.text[END_SLOT] = END_MARK;
    closeHoles(t);
}

void empty(LineText& t) {
    t.text.fill(END_MARK);
    t.endPosition = 1;
}

void loadFormula(LineText& t, std::string_view cp866) { loadFormulaOver(t, cp866, END_SLOT + 1); }

void loadFormulaOver(LineText& t, std::string_view cp866, int clearFrom) {
    QUORBEL_CHECK(clearFrom >= 1 && clearFrom <= END_SLOT + 1);
    std::memset(t.text.data(), END_MARK, static_cast<std::size_t>(clearFrom));
    std::size_t length = std::min<std::size_t>(cp866.size(), LINE_LENGTH);
    std::memcpy(&t.text[1], cp866.data(), length);
    t.endPosition = static_cast<int>(length) + 1;
    QUORBEL_CHECK(endMarksHold(t));
}

void writeFirstPage(LineText& t, const char* chars, int length) {
    const int n = std::clamp(length, 0, PAGE_LENGTH);
    std::memcpy(&t.text[1], chars, static_cast<std::size_t>(n));
    std::memset(&t.text[static_cast<std::size_t>(n) + 1], END_MARK,
                static_cast<std::size_t>(PAGE_LENGTH - n));
}

void replaceSpan(LineText& t, int first, int length, const char* value, int valueLength) {
    QUORBEL_CHECK(first >= 1 && length >= 0 && first + length <= t.endPosition);
    QUORBEL_CHECK(valueLength >= 0 && t.endPosition - length + valueLength <= END_SLOT);
    std::uint8_t* text = t.text.data();
    // The text after the span, its end mark with it, moves once to where the value ends;
    // a shorter value leaves end marks behind it.
    int oldEnd = t.endPosition;
    std::memmove(text + first + valueLength, text + first + length,
                 static_cast<std::size_t>(oldEnd - length - first + 1));
    std::memcpy(text + first, value, static_cast<std::size_t>(valueLength));
    if (valueLength < length)
        std::memset(text + oldEnd - length + valueLength + 1, END_MARK,
                    static_cast<std::size_t>(length - valueLength));
    t.endPosition = oldEnd - length + valueLength;
    QUORBEL_CHECK(endMarksHold(t));
}

void enclose(LineText& t, int first, int last, std::uint8_t open, std::uint8_t close,
             const std::uint8_t* after, int count) {
    std::uint8_t* text = t.text.data();
    const int added = count + 2;
    QUORBEL_CHECK(first >= 1 && first <= last + 1 && last < t.endPosition && count >= 0);
    QUORBEL_CHECK(t.endPosition + added <= END_SLOT);
    std::memmove(text + last + 1 + added, text + last + 1,
                 static_cast<std::size_t>(t.endPosition - last));
    std::memmove(text + first + 1, text + first, static_cast<std::size_t>(last - first + 1));
    text[first] = open;
    text[last + 2] = close;
    if (count > 0) std::memcpy(text + last + 3, after, static_cast<std::size_t>(count));
    t.endPosition += added;
    QUORBEL_CHECK(endMarksHold(t));
}

void blankSpan(LineText& t, int first, int last) {
    QUORBEL_CHECK(first >= 1 && first <= last + 1 && last < t.endPosition);
    std::memset(t.text.data() + first, ' ', static_cast<std::size_t>(last - first + 1));
}

int usedColumns(const LineText& t, int windowStart) {
    int c = PAGE_LENGTH;
    // A result fills a few columns of the window: the blanks and end marks after it are
    // passed a word at a time. Only bit 5 set, or none, is a blank or an end mark.
    static_assert(END_MARK == 0);
    constexpr std::uint64_t NOT_BLANK_BITS = ~(words::ONES * ' ');
    if (windowStart >= 0 && windowStart + PAGE_LENGTH <= END_SLOT) {
        const std::uint8_t* column = t.text.data() + windowStart; // column[c] is column c
        while (c >= words::SIZE &&
               (words::load(column + c - words::SIZE + 1) & NOT_BLANK_BITS) == 0)
            c -= words::SIZE;
    }
    for (; c >= 1; --c)
        if (!isBlank(charAt(t, windowStart + c))) return c;
    return 0;
}

FormulaSpan locateFormula(const LineText& t, int position) {
    int c = pageOf(position);
    int e = pageOf(t.endPosition);
    bool onBlank = isBlank(charAt(t, position));
    // A position on a blank belongs to the formula before it: its own page may end that one.
    int f = e + 1;
    if (c < e) {
        for (int j = 1;; ++j) {
            int page = onBlank && c > 1 ? c + j - 1 : c + j;
            if (pageIsEmpty(t, page)) {
                f = page;
                break;
            }
            if (c + j >= e || c + j >= PAGE_COUNT) break;
        }
    }
    FormulaSpan span;
    span.end = PAGE_LENGTH * (f - 1) + 1;
    int p = PAGE_LENGTH * (f - 1);
    while (p >= 1 && isBlank(t.text[static_cast<std::size_t>(p)]))
        --p;
    span.textEnd = p + 1;
    for (int b = c - 1; b >= 1; --b)
        if (pageIsEmpty(t, b)) {
            span.start = PAGE_LENGTH * b;
            break;
        }
    return span;
}

} // namespace line
