// The renderer of faults: what each kind draws, the tones it sounds and the keys it reads,
// and what recording a fault sets without drawing anything.
#include "screen/screen.h"

#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::Harness;

namespace {

using K = screen::FaultKind;
using RS = screen::RunState;

// Positions 1..146 of a line: page 1 all 'a', page 2 all 'b'.
line::LineText twoPages() {
    line::LineText t;
    // Positions start at 1, so index 0 is left alone, and endPosition is one past the last
    // character. Different letters on the two pages show which page was drawn.
    for (int p = 1; p <= 146; ++p)
        t.text[static_cast<std::size_t>(p)] = p <= 73 ? 'a' : 'b';
    t.endPosition = 147;
    return t;
}

TEST(FaultRenderer, EachKindDrawsItsLinesPageAndTonesAndReadsItsKeys) {
    struct Case {
        K kind;
        const char* line24; // what line 24 shows afterwards
        bool page;          // line 25 shows page 2 with the cursor on the fault
        std::size_t tones;
        std::size_t keysRead; // of "x<Esc><M-x>y"
        screen::RunState runState;
        bool commandErrorShown;
    };
    const std::string page2 = std::string(73, 'b') + "]";
    const Case cases[] = {
        {K::Formula, "second 42", true, 1, 0, RS::Ready, false},
        {K::FormulaFirstLine, "kept", true, 1, 0, RS::Ready, false},
        {K::FormulaWithoutPage, "second 42", false, 0, 0, RS::Ready, false},
        {K::FormulaWithClick, "second 42", true, 2, 0, RS::Ready, false},
        {K::FormulaUntilExit, "second 42", true, 1, 3, RS::Exit, false},
        {K::Command, "second 42", false, 1, 0, RS::Ready, false},
        {K::CommandWaitsForEsc, "second 42", false, 1, 2, RS::Ready, false},
        {K::CommandLater, "second 42", false, 1, 0, RS::Performed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Harness h;
        h.st.options.beepDuration = 0.5L;
        console::gotoXY(h.con.screen(), 1, 24);
        console::writeText(h.con.screen(), "kept");
        console::gotoXY(h.con.screen(), 1, 25);
        console::writeText(h.con.screen(), "row 25 before");
        // Queued before the call because showFault itself reads the keys of the waiting kinds.
        h.con.type("x<Esc><M-x>y");

        const screen::Message m{"first %2n", "second %2n", c.kind};
        // Position 80 lies on page 2, and the value 42 for n is filled into both message lines.
        screen::Fault f = screen::makeFault(m, 80, {{"n", 42}});
        line::LineText text = twoPages();
        screen::showFault(h.st, f, {&text, 73});

        EXPECT_EQ(h.line(23), "first 42");
        EXPECT_EQ(h.line(24).substr(0, std::string(c.line24).size()), c.line24);
        if (c.page) {
            EXPECT_EQ(h.fullLine(25).substr(0, 74), page2);
            EXPECT_EQ(h.cursorLine(), 25);
            // Page 2 begins at position 74, so position 80 is column 80 - 73 = 7.
            EXPECT_EQ(h.cursorColumn(), 7);
        } else {
            EXPECT_EQ(h.line(25), "row 25 before");
        }
        EXPECT_EQ(h.con.tones().size(), c.tones);
        EXPECT_EQ(h.st.screen.turn.runState, c.runState);
        EXPECT_EQ(h.st.screen.turn.commandErrorShown, c.commandErrorShown);
        EXPECT_FALSE(h.st.screen.turn.errorFlag); // showing sets no flag: recording does
        EXPECT_EQ(h.con.keysRead(), c.keysRead);
    }
}

TEST(FaultRenderer, RecordingSetsTheFlagOfAFormulaFaultAndDrawsNothing) {
    Harness h;
    screen::showInputHint(h.st);
    const std::string hint = h.line(23);
    const screen::Message formula{"formula %n", "", K::Formula};
    screen::recordFault(h.st, screen::makeFault(formula, 12, {{"n", 1}}));
    EXPECT_TRUE(h.st.screen.turn.errorFlag);
    EXPECT_EQ(h.st.screen.turn.errorPosition, 12);
    EXPECT_TRUE(h.st.screen.fault.is(formula));
    EXPECT_EQ(h.line(23), hint);
    EXPECT_TRUE(h.con.tones().empty());

    Harness g;
    const screen::Message command{"command", "", K::CommandLater};
    // A position set beforehand shows that recording a command fault keeps it; only the formula
    // fault above replaces it with its own.
    g.st.screen.turn.errorPosition = 3;
    screen::recordFault(g.st, screen::makeFault(command, 40));
    EXPECT_FALSE(g.st.screen.turn.errorFlag);
    EXPECT_EQ(g.st.screen.turn.errorPosition, 3);
    EXPECT_TRUE(g.st.screen.fault.is(command));
    EXPECT_FALSE(g.st.screen.turn.commandErrorShown);

    // Reporting, unlike recording, also shows the fault: the text appears, one tone sounds and
    // commandErrorShown is set, which the recording above left false.
    screen::reportCommandFault(g.st, screen::makeFault(command, 40));
    EXPECT_EQ(g.line(23), "command");
    EXPECT_TRUE(g.st.screen.turn.commandErrorShown);
    EXPECT_EQ(g.con.tones().size(), 1u);
}

// Texts filled elsewhere go through the same renderer and leave no record behind.
TEST(FaultRenderer, CommandErrorsWithReadyTextsAreShownButNotRecorded) {
    Harness h;
    h.con.type("x<Esc>y");
    // The percent sign checks that a ready text is written as it stands, with no placeholder
    // looked up in it. The wait ends at Esc, so y stays unread.
    screen::showCommandErrorAndWait(h.st, "cannot read 100% of it", "second");
    EXPECT_EQ(h.line(23), "cannot read 100% of it");
    EXPECT_EQ(h.line(24).substr(0, 6), "second");
    EXPECT_EQ(h.con.keysRead(), 2u);
    EXPECT_EQ(h.con.tones().size(), 1u);
    // A null message means that no fault has been recorded.
    EXPECT_EQ(h.st.screen.fault.message, nullptr);

    Harness g;
    // This variant returns without waiting for a key and leaves the Performed state and
    // commandErrorShown behind for its caller.
    screen::showCommandErrorLater(g.st, "later", "");
    EXPECT_EQ(g.line(23), "later");
    EXPECT_EQ(g.st.screen.turn.runState, RS::Performed);
    EXPECT_TRUE(g.st.screen.turn.commandErrorShown);
    EXPECT_EQ(g.con.keysRead(), 0u);
    EXPECT_EQ(g.st.screen.fault.message, nullptr);
}

} // namespace
