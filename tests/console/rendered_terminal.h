// The output of renderScreen fed to the test terminal, and the check that the terminal then
// shows the program's screen: the two halves of every output test.
#pragma once

#include "console/screen.h"
#include "console/terminal_output.h"

#include "vt_emulator.h"

#include <gtest/gtest.h>

#include <string>

struct Rendered {
    console::ShownScreen shown;
    vt::Terminal term;
    std::string last; // what the last render wrote

    // bce: the output and the terminal both erase in the colours in effect.
    explicit Rendered(bool bce = false) {
        shown.backgroundErase = bce;
        term.bce = bce;
    }
    void render(const console::Screen& s) {
        last.clear();
        console::renderScreen(shown, s.cells,
                              console::CursorWanted{s.cursorLine, s.cursorColumn, s.cursorVisible},
                              last);
        vt::feed(term, last);
    }
};

inline void expectShowsScreen(const vt::Terminal& t, const console::Screen& s) {
    EXPECT_EQ(vt::differences(t, s.cells), 0);
    EXPECT_TRUE(t.unknown.empty()) << t.unknown.front();
    EXPECT_FALSE(t.scrolled);
    EXPECT_EQ(t.cursorVisible, s.cursorVisible);
    if (s.cursorVisible) {
        EXPECT_EQ(t.line, s.cursorLine);
        EXPECT_EQ(t.column, s.cursorColumn);
        EXPECT_FALSE(t.wrapPending);
    }
}
