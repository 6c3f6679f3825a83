// The file commands on a data directory of their own: the program started on file 1, the
// files written by hand as fixtures, and the texts the commands show.
#pragma once

#include "active_file_support.h"
#include "cells/cell_store.h"

#include <string>

namespace file_commands_test {

using namespace std::string_literals;
using data_file_test::fileOf;

inline const std::string INPUT_HINT =
    "type calculated formula and press ENTER key (see also Help in the upper line).";
inline const std::string SAME_FILE =
    "error: the active file number is typed; cancel the command by pressing ESC";
inline const std::string LOAD_LATER =
    "press ESC to return to initial file and then to select another new file.";
inline const std::string SEPARATOR = " " + std::string(73, '-');

// A file of `lines` lines in the second format, "x<n>" in each.
inline std::string numberedFile(int lines) {
    std::string s;
    for (int n = 1; n <= lines; ++n) {
        char label[16];
        std::snprintf(label, sizeof label, "%-5d", n);
        s += std::string(label) + " x" + std::to_string(n) + '\0' + "\r\n";
    }
    return s + "\x1a";
}

class FileCommands : public active_file_test::ActiveFile {
  protected:
    // File 1 in the first format with two cells, file 2 in the second with two lines.
    void SetUp() override {
        ActiveFile::SetUp();
        write(dataFile(1), FILE_1);
        write(dataFile(2), FILE_2);
        ASSERT_TRUE(start());
    }
    // Line 24 without the "]" of its right edge.
    std::string message24() const {
        std::string s = h.line(24);
        if (s.size() >= 78 && s[77] == ']') s.resize(77);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    void setText(int c, const std::string& text) {
        for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
            cells::setCellByte(
                h.st, c, p,
                p <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[p - 1]) : 0);
    }

    const std::string FILE_1 = fileOf({"  m1: a\0"s, "  m2: b|c\0"s});
    const std::string FILE_2 = fileOf({"1     x1\0"s, "2     x2\0"s});
};

} // namespace file_commands_test
