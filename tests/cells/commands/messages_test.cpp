// Every text of the cell commands with its values written in, as lines 23 and 24 show it:
// the refusals with how each is shown (two of them the screen tests cannot reach), and
// every question no longer than a screen line. The expected texts are written out here
// apart from the table.
#include "cells/commands/messages.h"
#include "screen/fault.h"
#include "screen/text_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace text = cells::commands::text;
using K = screen::FaultKind;

TEST(CellCommandTexts, EveryRefusal) {
    struct Case {
        const screen::Message& message;
        std::vector<screen::Value> values;
        std::string first;
        std::string second;
        K kind;
    };
    const Case cases[] = {
        {text::SHIFT_F4_NO_ROOM,
         {},
         "error: number of cells exceeds number of \"pages\" for copying. Press ESC. ",
         "",
         K::CommandLater},
        {text::SHIFT_F5_NO_PAGES,
         {},
         "",
         "error: command Shift+F5 is typed, but all \"pages\" are empty, so press ESC.",
         K::CommandWaitsForEsc},
        {text::SHIFT_F5_TOO_MANY,
         {},
         "one cannot copy: number of \"pages\" exceeds possible number of cells. Press ESC.",
         "",
         K::CommandLater},
        {text::SHIFT_F5_FINISHED,
         {{"page", 4}, {"cell", 17}},
         "copying is finished: \"page\" number   4 for cell  17 did not type, press ESC",
         "",
         K::CommandLater},
        {text::SHIFT_F5_NO_ROOM,
         {{"cell", 123}, {"page", 5}},
         "error: cell number 123 has not enough room for \"page\" number   5",
         "one needs to displace the initial position in cells or in \"pages\". Press ESC.",
         K::CommandLater},
        {text::COPY_INTO_ITSELF,
         {},
         "error: text may not be copied to itself, this must be performed by two steps,",
         "selecting and copying text at the left and to the right of this point.Press ESC",
         K::CommandWaitsForEsc},
    };
    for (const Case& c : cases) {
        screen::Fault f = screen::makeFault(c.message);
        for (const screen::Value& v : c.values)
            f.values[static_cast<std::size_t>(f.valueCount++)] = v;
        EXPECT_EQ(screen::firstText(f), c.first);
        EXPECT_EQ(screen::secondText(f), c.second) << c.first;
        EXPECT_EQ(c.message.kind, c.kind) << c.first;
    }
}

TEST(CellCommandTexts, EveryQuestionFitsItsLine) {
    // The widest values each question can show.
    const std::vector<screen::Value> values = {
        {"cells", 500}, {"page", 100}, {"pages", 100}, {"last", 73}, {"mark", 73}};
    for (const screen::Message* m :
         {&text::F3, &text::F4, &text::CTRL_F4, &text::SHIFT_F4, &text::F5, &text::SHIFT_F5,
          &text::CTRL_F5_SIGNS, &text::CTRL_F5_PIPES, &text::CTRL_F5_TEXT, &text::POSITION,
          &text::PIPE_POSITION, &text::ZERO_DELIMITERS, &text::SHIFT_F5_FROM, &text::SHIFT_F5_START,
          &text::TOO_MANY_CELLS, &text::DONE}) {
        std::string first = screen::fillText(m->first, values);
        std::string second = screen::fillText(m->second, values);
        EXPECT_EQ(first.find('%'), std::string::npos) << first;
        EXPECT_EQ(second.find('%'), std::string::npos) << second;
        // A text of 80 characters would run onto the next line.
        EXPECT_LE(first.size(), 79u) << first;
        EXPECT_LE(second.size(), 79u) << second;
    }
}

} // namespace
