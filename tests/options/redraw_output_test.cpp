// What the terminal is sent when Alt+C shows the whole screen in another scheme: every cell
// changes, and the terminal back end's diff (console/terminal_output.h) must still bring it
// to the terminal in under 3 KB, on a screen filled with text.
#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "console/terminal_output.h"
#include "options/options_support.h"

#include <gtest/gtest.h>

#include <string>

using options_testing::Harness;

namespace {

constexpr std::size_t OUTPUT_BUDGET = 3 * 1024;

// Every cell full, two results, a working line of text with a selection.
void fullScreen(Harness& h) {
    h.start();
    const std::string text = "12.5 | 3.14159265358979 | m12*2+sqrt(m3) {the cell's own text} ab";
    for (int c = 1; c <= cells::CELL_COUNT; ++c) {
        cells::CellText t{};
        t[0] = ' ';
        for (std::size_t i = 0; i < text.size(); ++i)
            t[i + 1] = static_cast<std::uint8_t>(text[i]);
        cells::setCellText(h.st, c, t);
    }
    cells::drawMemoryScreen(h.st);
}

const std::string KEYS = "1+1<Enter><Esc>2*3<Enter>+sin(0.5)*cos(0.25)-1/7<Home><C-Right>"
                         "<C-Right><C-Right><C-Right><C-Right>";

// The bytes from the screen after `keys` to the screen after `keys` + `change`.
std::size_t bytesOfChange(const std::string& keys, const std::string& change) {
    Harness before;
    fullScreen(before);
    before.run(keys);
    Harness after;
    fullScreen(after);
    after.run(keys + change);
    console::ShownScreen shown;
    std::string out;
    const console::Screen& b = before.con.screen();
    console::renderScreen(shown, b.cells, {b.cursorLine, b.cursorColumn, true}, out);
    out.clear();
    const console::Screen& a = after.con.screen();
    console::renderScreen(shown, a.cells, {a.cursorLine, a.cursorColumn, true}, out);
    return out.size();
}

TEST(ColourRedrawOutput, AWholeScreenInAnotherSchemeTakesUnderThreeKilobytes) {
    for (const char* change : {"<M-c>2<Enter>", "<M-c>3<Enter>", "<M-c>2<Enter><M-c>3<Enter>"}) {
        std::size_t bytes = bytesOfChange(KEYS, change);
        EXPECT_LT(bytes, OUTPUT_BUDGET) << change;
        // Every cell changed: at least one byte each went out.
        EXPECT_GE(bytes, 80u * 25u) << change;
    }
}

// Back in the first scheme the screen is the very one it was: nothing goes out.
TEST(ColourRedrawOutput, BackInTheFirstSchemeNothingIsSent) {
    EXPECT_EQ(bytesOfChange(KEYS, "<M-c>3<Enter><M-c>1<Enter>"), 0u);
}

} // namespace
