// Cells and file bytes for the data-file tests, written as plain strings: a "\0" in a
// string is a byte 0, lines are joined with CR LF.
#pragma once

#include "files/data_file.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace data_file_test {

inline files::Bytes bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
inline std::string textOf(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

inline cells::CellRow row(std::string_view text, std::uint8_t zero = ' ', std::uint8_t sign = ':') {
    cells::CellRow r{};
    r[0] = sign;
    r[1] = zero;
    for (std::size_t i = 0; i < text.size() && i < cells::CELL_TEXT_LENGTH; ++i)
        r[i + 2] = static_cast<std::uint8_t>(text[i]);
    return r;
}

// Every cell empty as a load leaves it: ":", blank position 0, no text; aux without
// position 0.
inline files::CellRows emptyRows() {
    files::CellRows rows{};
    for (int c = 1; c <= cells::CELL_COUNT; ++c)
        rows[c] = row("");
    rows[cells::AUX_CELL] = row("", 0);
    return rows;
}

// Lines each followed by CR LF, then `end` (the 0x1A by default).
inline std::string fileOf(std::initializer_list<std::string> lines, std::string end = "\x1a") {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s + end;
}

// The text positions 1.. of a row up to its first end mark.
inline std::string cellText(const cells::CellRow& r) {
    std::string s;
    for (int i = 2; i < cells::ROW_BYTES && r[i] != 0; ++i)
        s.push_back(static_cast<char>(r[i]));
    return s;
}

} // namespace data_file_test
