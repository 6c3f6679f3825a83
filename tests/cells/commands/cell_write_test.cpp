// Writing the working line's window into a cell up to the next pipe, as an assignment's
// result is written: what the cell holds afterwards, byte by byte (end marks shown as "~"),
// the length measured from the window, and the refusals that leave the cell alone.
#include "cells/commands/runner.h"

#include "cells/cell_store.h"
#include "line/line_text.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::Harness;

namespace {

// "~" stands for the end mark in both directions.
void setRow(ProgramState& st, int c, const std::string& text) {
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p) {
        char ch = p <= static_cast<int>(text.size()) ? text[p - 1] : '~';
        cells::setCellByte(st, c, p, ch == '~' ? 0 : static_cast<std::uint8_t>(ch));
    }
}
std::string row(const ProgramState& st, int c) {
    std::string s;
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cells::cellAt(st, c, p);
        s.push_back(ch == 0 ? '~' : static_cast<char>(ch));
    }
    while (s.size() > 1 && s.back() == '~' && s[s.size() - 2] == '~')
        s.pop_back(); // one end mark stands for all that follow
    return s;
}
// The cell's row on the memory screen: its text up to the first end mark.
std::string shown(const std::string& label, const std::string& after) {
    std::string s = label + after.substr(0, after.find('~'));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}
void loadLine(ProgramState& st, std::string text) {
    for (char& ch : text)
        if (ch == '~') ch = '\0';
    line::loadFormula(st.line, text);
}

struct WriteCase {
    std::string line; // the working line from position 1; the window is its first page
    std::string before;
    int start;
    std::string after;
};

TEST(CellWrite, TheWindowGoesFromTheStartUpToTheNextPipe) {
    const std::string page72 = std::string(72, 'x');
    const WriteCase cases[] = {
        {" 5", "", 1, " 5~"},
        {" 5", "old text~", 1, " 5~"},
        {" 5  ", "ab|c", 1, " 5|c~"},        // trailing blanks are not counted
        {" 7", "a|bb|c", 3, "a| 7|c~"},      // a closed column keeps its width
        {"12", "a|", 3, "a|12~"},            // the last column ends with the text
        {"9", "ab~~~~", 6, "ab   9~"},       // end marks before the start become blanks
        {"9", "abcdefg", 3, "ab9~"},         // the rest of the row is cut off
        {page72 + "!", "", 1, page72 + "~"}, // a "!" in column 73 ends the page's text
        {"1 2~3", "", 1, "1 2 3~"},          // an end mark inside the window: a blank
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE("[" + c.line + "] into [" + c.before + "]");
        Harness h;
        h.start();
        loadLine(h.st, c.line);
        setRow(h.st, 8, c.before);
        EXPECT_TRUE(cells::commands::writeAssignedResult(h.st, 8, c.start));
        EXPECT_EQ(row(h.st, 8), c.after);
        EXPECT_FALSE(h.st.screen.turn.commandErrorShown);
        EXPECT_EQ(h.line(10), shown("  m8: ", c.after));
    }
}

TEST(CellWrite, ATextLongerThanTheRoomOrAProtectedCellIsRefused) {
    struct Case {
        std::string line;
        std::string before;
        int start;
        bool protect;
        const char* line23;
    };
    const Case cases[] = {
        {" 10", "a|b|c", 3, false,
         "error: the expression is too long for cell number    8, press ESC."},
        {"1", "a||c", 3, false,
         "error: the expression is too long for cell number    8, press ESC."},
        {"1", std::string(72, 'x') + "|", 74, false,
         "error: the expression is too long for cell number    8, press ESC."},
        {" 1", "keep", 1, true, "after pressing ESC displace cell number   8 to the top of screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.line + "] into [" + c.before + "]");
        Harness h;
        h.start();
        loadLine(h.st, c.line);
        setRow(h.st, 8, c.before);
        if (c.protect) h.st.cells.rows[8][0] = cells::SIGN_PROTECTED;
        const std::string was = row(h.st, 8);
        h.con.type("<Esc>"); // the protection message's first ESC; the second is not typed
        try {
            EXPECT_FALSE(cells::commands::writeAssignedResult(h.st, 8, c.start));
        } catch (const console::ScriptEnded&) {
            EXPECT_TRUE(c.protect); // waits for its second ESC
        }
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(row(h.st, 8), was);
        EXPECT_EQ(h.st.screen.turn.commandErrorShown, !c.protect);
    }
}

} // namespace
