// Keys that reach the program in one read of a real terminal (a pty): the whole program
// on the terminal back end, the test typing on the terminal's side.
#include "console/pty_support.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "control/main_loop.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(TypeAheadOnATerminal, KeysOfOneReadAreAllTyped) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    console::TerminalConsole term{pty.slave, pty.slave};
    std::string error;
    ASSERT_TRUE(term.enter(error)) << error;
    ProgramState st;
    st.console = &term;
    control::initialiseState(st);
    control::startUp(st);

    std::atomic<bool> left{false};
    std::thread user([&] {
        pty.type("2*21\r"); // one write: the program reads the five keys at once
        // Alt+X until the program has left, so that a lost key cannot hang the test.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!left && std::chrono::steady_clock::now() < end) {
            pty.output();
            pty.type("\x1bx");
        }
    });
    control::mainLoop(st);
    left = true;
    user.join();
    term.leave();

    EXPECT_EQ(console::lineText(term.screen(), 21).substr(0, 23), " 4.20000000000000E+0001");
    EXPECT_EQ(console::lineText(term.screen(), 22).substr(0, 4), "2*21");
    EXPECT_EQ(st.line.text[1], ' ');
    EXPECT_EQ(st.line.text[2], '4');
    EXPECT_EQ(st.line.text[3], '2');
}

} // namespace
