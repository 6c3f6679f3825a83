// Message texts with values in them. A text carries "%name" where a value goes, with its
// field width between the "%" and the name ("%3cell": right-aligned in 3 columns); the
// width may come with the value instead, for tables that keep it beside the text. A value
// wider than its field is written whole, so a number is never cut.
#pragma once

#include "console/screen.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace screen {

constexpr int VALUE_TEXT_LENGTH = 23; // an exponential text, the longest text value

// One named value of a message: a whole number, or a short text written as it stands.
struct Value {
    std::string_view name; // the placeholder's name without "%"; a literal, never freed
    long long number = 0;
    std::array<char, VALUE_TEXT_LENGTH> chars{};
    int textLength = -1; // -1: the value is `number`
    int width = 0;       // field width when the placeholder gives none

    constexpr Value() = default;
    constexpr Value(std::string_view valueName, long long n, int fieldWidth = 0)
        : name(valueName), number(n), width(fieldWidth) {}
    // A text value, cut after VALUE_TEXT_LENGTH characters.
    constexpr Value(std::string_view valueName, std::string_view text, int fieldWidth = 0)
        : name(valueName), width(fieldWidth) {
        textLength = static_cast<int>(std::min(text.size(), chars.size()));
        std::copy_n(text.begin(), textLength, chars.begin());
    }
    constexpr bool isText() const { return textLength >= 0; }
};

// `text` with every placeholder that names one of `values` replaced by that value,
// right-aligned in its field. The name is the longest of the values' names that the text
// goes on with, so a text may continue right after a placeholder ("%3filefile"). A "%"
// that names no value stays as it stands.
std::string fillText(std::string_view text, std::span<const Value> values);
inline std::string fillText(std::string_view text, std::initializer_list<Value> values) {
    return fillText(text, std::span<const Value>(values.begin(), values.size()));
}

// fillText into a buffer of the line's own, for texts filled on every step of a cycle: no
// allocation. A text longer than the buffer is cut, and says so (`whole`).
class FilledLine {
  public:
    static constexpr std::size_t CAPACITY = 240; // three message lines
    void append(std::string_view part);
    void append(std::size_t count, char c);
    void push_back(char c) { append(1, c); }
    bool whole() const { return whole_; }
    operator std::string_view() const { return {chars_.data(), length_}; }

  private:
    std::array<char, CAPACITY> chars_;
    std::size_t length_ = 0;
    bool whole_ = true;
};
FilledLine fillLine(std::string_view text, std::span<const Value> values);

// Line `line` of `s` shows `text` filled from values that fitted its fields: only the
// fields are written again, from `values`, in the screen's colours. False, with nothing
// written, where a field has no width, a value is wider than its field or a field would
// end past the line, since the text after it would then move.
bool refillFields(console::Screen& s, int line, std::string_view text,
                  std::span<const Value> values);

} // namespace screen
