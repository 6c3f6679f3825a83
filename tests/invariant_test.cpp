// The invariant checks stop at the writer that breaks one (builds with QUORBEL_CHECKS: the
// Debug and sanitizer builds), and pass the writes that keep them.
#include "cells/cell_store.h"
#include "editor/working_line.h"
#include "line/line_text.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::Harness;

void needChecks() {
#ifndef QUORBEL_CHECKS
    GTEST_SKIP() << "this build has no invariant checks";
#endif
}

class InvariantChecks : public testing::Test {
  protected:
    void SetUp() override {
        needChecks();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(InvariantChecks, TheWorkingLineEndsAtItsEndSlot) {
    // A full line has no room for one more character: a writer that grows it anyway
    // would move the end mark past position 7301.
    line::LineText full;
    line::loadFormula(full, std::string(line::LINE_LENGTH, '1'));
    EXPECT_DEATH(line::replaceSpan(full, 1, 1, "22", 2),
                 "line_text.cpp:[0-9]+: invariant broken: .*END_SLOT");
    EXPECT_DEATH(line::setEnd(full, line::END_SLOT + 1), "invariant broken: position >= 1");
    // Positions before 1 belong to no text.
    line::LineText t;
    line::loadFormula(t, "12345");
    EXPECT_DEATH(line::blankSpan(t, 0, 2), "invariant broken: first >= 1");
    // The writes inside the rules pass.
    line::replaceSpan(t, 2, 3, "x", 1);
    line::blankSpan(t, 1, 2);
    line::setEnd(full, line::END_SLOT);
    EXPECT_EQ(t.endPosition, 4);
}

TEST_F(InvariantChecks, ACellsTextStaysInItsSeventyThreePositions) {
    Harness h;
    cells::initialiseCells(h.st);
    EXPECT_DEATH(cells::setCellByte(h.st, 1, cells::CELL_TEXT_LENGTH + 1, 'x'),
                 "cell_store.cpp:[0-9]+: invariant broken: .*CELL_TEXT_LENGTH");
    EXPECT_DEATH(cells::setCellByte(h.st, cells::AUX_CELL + 1, 1, 'x'), "invariant broken");
    EXPECT_DEATH(cells::setCellSign(h.st, 0, cells::SIGN_PROTECTED), "invariant broken");
    cells::setCellByte(h.st, cells::AUX_CELL, cells::CELL_TEXT_LENGTH, 'x');
    EXPECT_EQ(cells::cellAt(h.st, cells::AUX_CELL, cells::CELL_TEXT_LENGTH), 'x');
}

TEST_F(InvariantChecks, TheWindowStaysInsideTheLine) {
    // A window start past 7228 from an earlier fault: the next move stops at once.
    Harness h;
    h.start();
    h.st.editor.windowStart = 7400;
    EXPECT_DEATH(editor::pageUp(h.st), "line_moves.cpp:[0-9]+: invariant broken: windowInLine");
    h.st.editor.windowStart = 7228;
    editor::pageUp(h.st);
    EXPECT_EQ(h.st.editor.windowStart, 7228 - 73);
}

} // namespace
