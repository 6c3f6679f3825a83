#include "screen/text_fill.h"

#include <charconv>

namespace screen {
namespace {

constexpr int WIDEST_FIELD = 80; // a message line's width: no field is wider

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value whose name the text at `rest` starts with, the longest one; null when none.
const Value* namedValue(std::string_view rest, std::span<const Value> values) {
    const Value* found = nullptr;
    for (const Value& v : values)
        if (!v.name.empty() && rest.starts_with(v.name) &&
            (!found || v.name.size() > found->name.size()))
            found = &v;
    return found;
}

template <class Out> void appendValue(Out& out, const Value& v, int width) {
    char number[24];
    std::string_view shown;
    if (v.isText()) {
        shown = std::string_view(v.chars.data(), static_cast<std::size_t>(v.textLength));
    } else {
        std::to_chars_result r = std::to_chars(number, number + sizeof number, v.number);
        shown = std::string_view(number, static_cast<std::size_t>(r.ptr - number));
    }
    if (static_cast<int>(shown.size()) < width)
        out.append(static_cast<std::size_t>(width) - shown.size(), ' ');
    out.append(shown);
}

// The parts of `text` in turn: `literal(run)` for what stands as it is (a "%" that names
// no value among it), `field(value, width)` for each placeholder. A `field` that returns
// false ends the walk, which then returns false.
template <class Literal, class Field>
bool walkText(std::string_view text, std::span<const Value> values, Literal literal, Field field) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            std::size_t next = text.find('%', i);
            if (next == std::string_view::npos) next = text.size();
            literal(text.substr(i, next - i));
            i = next;
            continue;
        }
        std::size_t nameAt = i + 1;
        int width = 0;
        bool widthGiven = false;
        while (nameAt < text.size() && isDigit(text[nameAt])) {
            width = std::min(width * 10 + (text[nameAt] - '0'), WIDEST_FIELD);
            widthGiven = true;
            ++nameAt;
        }
        const Value* v = namedValue(text.substr(nameAt), values);
        if (!v) {
            literal(text.substr(i, 1));
            ++i;
            continue;
        }
        if (!field(*v, widthGiven ? width : v->width)) return false;
        i = nameAt + v->name.size();
    }
    return true;
}

// The filling itself, into a string or a line's own buffer.
template <class Out> void fillInto(Out& out, std::string_view text, std::span<const Value> values) {
    walkText(
        text, values, [&out](std::string_view run) { out.append(run); },
        [&out](const Value& v, int width) {
            appendValue(out, v, width);
            return true;
        });
}

} // namespace

std::string fillText(std::string_view text, std::span<const Value> values) {
    std::string out;
    // Room for the text and a few wide fields at once: grown as it is appended to, a
    // message line would be moved three or four times.
    out.reserve(text.size() + 2 * WIDEST_FIELD);
    fillInto(out, text, values);
    return out;
}

void FilledLine::append(std::string_view part) {
    const std::size_t n = std::min(part.size(), chars_.size() - length_);
    std::copy_n(part.begin(), n, chars_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += n;
    whole_ = whole_ && n == part.size();
}

void FilledLine::append(std::size_t count, char c) {
    const std::size_t n = std::min(count, chars_.size() - length_);
    std::fill_n(chars_.begin() + static_cast<std::ptrdiff_t>(length_), n, c);
    length_ += n;
    whole_ = whole_ && n == count;
}

bool refillFields(console::Screen& s, int line, std::string_view text,
                  std::span<const Value> values) {
    struct Field {
        int column;
        FilledLine shown; // the value right-aligned in the field
    };
    constexpr std::size_t MOST_FIELDS = 8;
    std::array<Field, MOST_FIELDS> fields;
    std::size_t count = 0;
    int column = 1; // a text byte takes one column
    const bool fits = walkText(
        text, values, [&column](std::string_view run) { column += static_cast<int>(run.size()); },
        [&](const Value& v, int width) {
            if (count == MOST_FIELDS || width == 0 || column + width - 1 > console::SCREEN_COLUMNS)
                return false;
            Field& f = fields[count++];
            f.column = column;
            appendValue(f.shown, v, width);
            column += width;
            return std::string_view(f.shown).size() == static_cast<std::size_t>(width);
        });
    if (!fits) return false;
    const int keepColumn = s.cursorColumn;
    const int keepLine = s.cursorLine;
    for (std::size_t k = 0; k < count; ++k) {
        console::gotoXY(s, fields[k].column, line);
        console::writeText(s, fields[k].shown);
    }
    console::gotoXY(s, keepColumn, keepLine);
    return true;
}

FilledLine fillLine(std::string_view text, std::span<const Value> values) {
    FilledLine out;
    fillInto(out, text, values);
    return out;
}

} // namespace screen
