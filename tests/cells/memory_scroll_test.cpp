// A scroll by one cell moves the rows that stay and draws the one that comes in: after any
// run of scrolling keys the screen must be what drawing every row again gives.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"

#include "screen/screen.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::Harness;

namespace {

// Every line as text, then the colours of every cell: a difference in either shows.
std::vector<std::string> screenImage(const Harness& h) {
    std::vector<std::string> image;
    for (int line = 1; line <= console::SCREEN_LINES; ++line) {
        std::string colours;
        for (int column = 1; column <= console::SCREEN_COLUMNS; ++column) {
            const console::ScreenCell& c = h.cell(column, line);
            colours += static_cast<char>('a' + c.fg);
            colours += static_cast<char>('a' + c.bg);
        }
        image.push_back(std::to_string(line) + " " + h.fullLine(line) + " | " + colours);
    }
    return image;
}

// What the screen shows when the rows for the current first cell are drawn from nothing.
std::vector<std::string> fullRedraw(Harness& h) {
    h.st.cells.drawn.valid = false;
    cells::redrawCellRows(h.st);
    return screenImage(h);
}

void fillCells(ProgramState& st, int count) {
    for (int c = 1; c <= count; ++c) {
        std::string text = c % 3 == 0 ? "m" + std::to_string(c - 1) + "*2+" + std::to_string(c)
                                      : std::to_string(c) + ".5 | note " + std::to_string(c);
        for (int p = 1; p <= static_cast<int>(text.size()); ++p)
            cells::setCellByte(st, c, p, static_cast<std::uint8_t>(text[p - 1]));
    }
    for (int p = 1; p <= 5; ++p)
        cells::setCellByte(st, cells::AUX_CELL, p, static_cast<std::uint8_t>('0' + p));
}

// The highlight over text positions 1..4 of the row on line `line`, as a search leaves it.
void markRow(Harness& h, int line) {
    console::Screen& s = h.con.screen();
    screen::highlightColour(h.st);
    for (int column = 7; column <= 10; ++column) {
        console::gotoXY(s, column, line);
        console::writeChar(s, console::cellAt(s, column, line).ch);
    }
    screen::normalColour(h.st);
}

struct Case {
    const char* name;
    int topCell;                          // the first cell before the keys
    std::string before;                   // keys that set the scene
    std::function<void(Harness&)> change; // done to the state between the two runs of keys
    std::string keys;
};

TEST(MemoryScroll, AfterScrollingKeysTheScreenIsWhatDrawingEveryRowGives) {
    const Case cases[] = {
        {"downs from the first cell", 1, "", nullptr, "<Down><Down><Down>"},
        {"down and back up", 1, "<Down><Down>", nullptr, "<Up><Down><Up><Up>"},
        {"up on the first cell", 1, "<Down>", nullptr, "<Up><Up><Up>"},
        {"into the last full screenful and past it", 484, "", nullptr,
         "<Down><Down><Down><Down><Up><Up><Up>"},
        {"on the last cell", 499, "<Down>", nullptr, "<Down><Down><Up>"},
        {"a protected cell comes in", 1, "<Down>",
         [](Harness& h) { cells::setCellSign(h.st, 17, cells::SIGN_PROTECTED); },
         "<Down><Down><Up><Up><Up>"},
        {"a protected cell on a row that stays", 1, "<Down>",
         [](Harness& h) { cells::setCellSign(h.st, 8, cells::SIGN_PROTECTED); }, "<Down><Up>"},
        {"a cell changed under the screen", 1, "<Down>",
         [](Harness& h) { cells::setCellByte(h.st, 9, 1, 'Z'); }, "<Down><Up>"},
        {"the aux cell changed under the screen", 1, "<Down>",
         [](Harness& h) { cells::setCellByte(h.st, cells::AUX_CELL, 1, 'Z'); }, "<Up>"},
        {"a search mark on a row", 1, "<Down>", [](Harness& h) { markRow(h, 8); }, "<Down>"},
        {"a search mark on the row that leaves", 1, "<Down>", [](Harness& h) { markRow(h, 3); },
         "<Down><Up>"},
        {"the ruler drawn over", 1, "<Down>",
         [](Harness& h) {
             console::gotoXY(h.con.screen(), 1, 18);
             console::writeText(h.con.screen(), "x");
         },
         "<Down>"},
        {"screenfuls, then one cell", 10, "", nullptr, "<S-F3><Down><M-F3><Up><C-F3><Down>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        fillCells(h.st, 200);
        cells::startAtCell(h.st, c.topCell);
        h.start();
        h.run(c.before);
        if (c.change) c.change(h);
        h.run(c.keys);
        std::vector<std::string> shown = screenImage(h);
        EXPECT_EQ(shown, fullRedraw(h));
    }
}

// The rows moved are those that stay: every row shows its cell after each key.
TEST(MemoryScroll, EveryRowShowsItsCellAfterEachKey) {
    Harness h;
    fillCells(h.st, 200);
    h.start();
    const char* keys[] = {"<Down>", "<Down>", "<Up>", "<Down>", "<Up>", "<Up>"};
    int top = 1;
    for (const char* k : keys) {
        h.run(k);
        top += std::string(k) == "<Down>" ? 1 : -1;
        ASSERT_EQ(h.st.cells.topCell, top);
        for (int row = 0; row < cells::VISIBLE_CELLS; ++row) {
            int cell = top + row;
            std::string label = cell <= 9 ? "  m" : cell <= 99 ? " m" : "m";
            EXPECT_EQ(h.line(3 + row).substr(0, 5), label + std::to_string(cell) + ":")
                << k << " line " << 3 + row;
        }
    }
}

} // namespace
