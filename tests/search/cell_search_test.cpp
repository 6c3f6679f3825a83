// F7 and Shift+F7 as the user meets them: keys in, the memory screen, the message lines,
// the marks and the cursor out. Each transcript runs until its keys run out, so the screen
// is read where the program waits for the next key.
#include "search/search_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace search_testing;
using options::SearchSeparation;

namespace {

// The blanks before the cell number are part of the texts and differ: four in this prompt, three
// in the one for samples in contact.
const std::string SAMPLE_SEPARATED =
    "type sample of text (must be separated) to search from    1 cell, then - ENTER";
const std::string SAMPLE_IN_CONTACT =
    "type sample of text (may be in contact) to search from   1 cell, then -ENTER";

TEST(CellSearch, FindsTheFirstCellAndMarksEveryMatchOnTheScreen) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 20, "x ab y ab");
    setCell(h, 30, "xab ab");
    // A second harness stops at the sample question, because the screen of the first one can only
    // be read after the search has gone past it.
    Harness asked;
    startWith(asked, SearchSeparation::Separated);
    asked.run("12<F7>");
    EXPECT_EQ(asked.line(23), SAMPLE_SEPARATED);
    EXPECT_EQ(asked.line(1), testing_support::HINT_COMMAND);
    EXPECT_EQ(asked.cursorLine(), 24);
    EXPECT_EQ(asked.cursorColumn(), 1);

    h.run("12<F7>ab<Enter>");
    EXPECT_EQ(h.line(3), " m20: x ab y ab");
    EXPECT_EQ(h.line(13), " m30: xab ab");
    EXPECT_EQ(h.line(17), " m34:");
    EXPECT_EQ(h.line(19), "m501: ab"); // the aux cell shows the sample
    EXPECT_EQ(h.line(20), std::string(79, '-'));
    EXPECT_EQ(h.line(23), CONTINUE_CELLS);
    // Text position p stands in screen column p + 6.
    EXPECT_EQ(litColumns(h, 3, 1, 80), std::string(8, ' ') + "^^" + std::string(3, ' ') + "^^");
    // In "xab ab" the first ab touches the x and is not marked. The second starts at text position
    // 5, which is column 11, hence ten blanks before the marks.
    EXPECT_EQ(litColumns(h, 13, 1, 80), std::string(10, ' ') + "^^");
    EXPECT_EQ(litColumns(h, 19, 1, 80), ""); // only the rows of cells are marked
    // The search may move the screen and fill the aux cell, but must leave the 500 cells as they
    // were. ASSERT stops at the first changed cell, so a failure does not produce hundreds of
    // reports.
    for (int c = 1; c <= 500; ++c) {
        if (c == 20 || c == 30) continue;
        ASSERT_EQ(cellString(h, c), "") << c;
    }
    EXPECT_EQ(cellString(h, 20), "x ab y ab");
}

TEST(CellSearch, EscAtTheContinueQuestionEndsTheSearchWithTheScreenWhereItIs) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 20, "ab");
    h.run("12<F7>ab<Enter><Esc>");
    EXPECT_EQ(h.line(3), " m20: ab");
    // ESC ends the search but does not take the user back to the cells that were shown before it.
    EXPECT_EQ(h.st.cells.topCell, 20);
    EXPECT_EQ(h.line(1), testing_support::HINT_NORMAL);
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
    // The page of the working line is 73 columns wide: two digits, 71 blanks and then the edge
    // mark. The cursor returns to column 3, just behind the 12.
    EXPECT_EQ(h.line(25), "12" + std::string(71, ' ') + "]");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 3);
    // The line is only edited further: ENTER then evaluates it.
    h.run("<Enter>");
    EXPECT_EQ(h.line(21).substr(0, 23), " 1.20000000000000E+0001");
}

// The continued search starts after the last row shown: a match in that row was shown once
// and is not brought to the top of the next screen again.
TEST(CellSearch, ContinuingStartsAfterTheLastRowShown) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 10, "ab");
    setCell(h, 24, "ab"); // the last row of the screen from cell 10
    h.run("<F7>ab<Enter>");
    EXPECT_EQ(h.line(17), " m24: ab");
    EXPECT_EQ(litColumns(h, 17, 1, 80), std::string(6, ' ') + "^^");
    h.run("<F7>ab<Enter><Enter>");
    // Going on from cell 25 meets no further match. The screen then stays where it was, with cell
    // 10 still at the top.
    EXPECT_EQ(h.line(23), NOTHING_FOUND);
    EXPECT_EQ(h.line(3), " m10: ab");

    Harness next;
    startWith(next, SearchSeparation::Separated);
    setCell(next, 10, "ab");
    setCell(next, 24, "ab");
    setCell(next, 25, "ab"); // the first cell after the screen
    next.run("<F7>ab<Enter><Enter>");
    EXPECT_EQ(next.line(3), " m25: ab");
    EXPECT_EQ(next.line(23), CONTINUE_CELLS);
}

TEST(CellSearch, TheEndOfTheCellsAndNothingFoundHaveTheirMessages) {
    struct Case {
        int cell;
        std::string after; // keys after the sample
        std::string line23;
        int topCell;
    };
    const Case cases[] = {
        {486, "", COMPLETED, 486}, // the screen reaches cell 500
        {490, "", COMPLETED, 490}, // fewer rows than a screenful
        {0, "", NOTHING_FOUND, 1}, // no cell holds it
        {200, "<Enter>", NOTHING_FOUND, 200},
    };
    // Each row is run twice: once up to the closing message, and once more with ESC to see that
    // both COMPLETED and NOTHING_FOUND lead back to the working line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Harness h;
        startWith(h, SearchSeparation::Separated);
        // Cell number 0 in a row means that no cell is filled.
        if (c.cell) setCell(h, c.cell, "ab");
        h.run("<F7>ab<Enter>" + c.after);
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.st.cells.topCell, c.topCell);
        h.run("<F7>ab<Enter>" + c.after + "<Esc>");
        EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
        EXPECT_EQ(h.cursorLine(), 25);
    }
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 490, "ab");
    h.run("<F7>ab<Enter>");
    EXPECT_EQ(h.line(13), "m500:");
    EXPECT_EQ(h.line(14).substr(0, 8), "-----|0-");
    EXPECT_EQ(h.line(17), "");
}

TEST(CellSearch, TheSeparationRuleDecidesWhichOccurrencesCount) {
    struct Case {
        SearchSeparation rule;
        std::string lit;
    };
    // "ab ab, xab abc": separated, only the first two occurrences count.
    const Case cases[] = {
        {SearchSeparation::Separated, "^^ ^^"},
        {SearchSeparation::InContact, "^^ ^^   ^^ ^^"},
    };
    // Reading starts at column 7, where the text of the cell begins. The comma after the second ab
    // does not break the separation, but the x before the third and the c after the fourth do; in
    // contact, all four count.
    for (const Case& c : cases) {
        Harness h;
        startWith(h, c.rule);
        setCell(h, 1, "ab ab, xab abc");
        h.run("<F7>ab<Enter>");
        EXPECT_EQ(litColumns(h, 3, 7, 80), c.lit);
    }
}

TEST(CellSearch, TheSeparationQuestionChoosesTheRuleAndKeepsIt) {
    Harness h;
    // start() leaves the separation rule unchosen, unlike startWith() with a rule, so F7 asks for
    // it before it asks for the sample.
    h.start();
    setCell(h, 1, "xab");
    h.run("<F7>");
    EXPECT_EQ(h.line(23), SEPARATION_1);
    EXPECT_EQ(h.line(24), testing_support::answerLine(SEPARATION_2));
    // The x is not one of the answers and is passed over; ENTER then chooses "in contact", and the
    // wording of the next prompt confirms it.
    h.run("<F7>x<Enter>");
    EXPECT_EQ(h.line(23), SAMPLE_IN_CONTACT);
    EXPECT_EQ(h.st.options.searchSeparation, SearchSeparation::InContact);
    EXPECT_TRUE(h.st.options.searchAsked);
    h.run("<F7><Enter>ab<Enter>");
    EXPECT_EQ(h.line(23), CONTINUE_CELLS);
    EXPECT_EQ(h.st.cells.topCell, 1);

    Harness sep;
    sep.start();
    setCell(sep, 1, "xab");
    sep.run("<F7><Space>ab<Enter>");
    // SPACEBAR chooses "separated", and in "xab" the sample touches the x. The same cell is found
    // above under the other rule.
    EXPECT_EQ(sep.line(23), NOTHING_FOUND);
    EXPECT_EQ(sep.st.options.searchSeparation, SearchSeparation::Separated);
}

TEST(CellSearch, EscAtAnyQuestionCancelsWithNothingChanged) {
    // ESC is tried at the separation question, at the empty sample prompt and after a sample has
    // been typed but not confirmed.
    const std::string paths[] = {"<F7><Esc>", "<F7><Space><Esc>", "<F7><Space>ab<Esc>"};
    for (const std::string& keys : paths) {
        SCOPED_TRACE(keys);
        Harness h;
        h.start();
        setCell(h, 40, "ab");
        h.run("7" + keys);
        Harness on;
        on.start();
        // The harness that goes on typing proves more than the screen can: 7 followed by "+1"
        // gives 8 only if the line kept its 7 and the cursor still stood behind it.
        on.run("7" + keys + "+1<Enter>");
        EXPECT_EQ(h.line(1), testing_support::HINT_NORMAL);
        EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
        // The aux cell is still empty, so a sample that was typed and then cancelled leaves no
        // trace there.
        EXPECT_EQ(h.line(19), "m501:");
        EXPECT_EQ(h.st.cells.topCell, 1);
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), 2);
        // Editing goes on, and ENTER evaluates.
        EXPECT_EQ(on.line(21).substr(0, 23), " 8.00000000000000E+0000");
    }
}

TEST(CellSearch, AnEmptySampleIsRefusedAndEditingGoesOn) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 40, "ab");
    // Three blanks count as an empty sample: they are refused with a message instead of being
    // searched for.
    h.run("5<F7>   <Enter>");
    EXPECT_EQ(h.line(23), NO_SAMPLE);
    EXPECT_EQ(h.line(24), testing_support::answerLine(""));
    Harness acknowledged;
    startWith(acknowledged, SearchSeparation::Separated);
    acknowledged.run("5<F7>   <Enter><Esc>");
    EXPECT_EQ(acknowledged.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(acknowledged.line(1), testing_support::HINT_NORMAL);
    EXPECT_EQ(acknowledged.st.cells.topCell, 1);
    EXPECT_EQ(acknowledged.cursorLine(), 25);
    EXPECT_EQ(acknowledged.cursorColumn(), 2);
    Harness on;
    startWith(on, SearchSeparation::Separated);
    setCell(on, 40, "ab");
    // After the refusal is acknowledged the 5 is still in the line, so "+1" makes the result 6.
    on.run("5<F7>   <Enter><Esc>+1<Enter>");
    EXPECT_EQ(on.line(21).substr(0, 23), " 6.00000000000000E+0000");
    EXPECT_EQ(cellString(on, 40), "ab");
}

TEST(CellSearch, ASampleLongerThanACellFindsNothingAndChangesNoCell) {
    Harness h;
    startWith(h, SearchSeparation::InContact);
    // A cell holds 73 characters and the sample has 74. With each cell full of the same letter,
    // and contact allowed, a comparison that cut the sample to the cell length would match
    // everywhere; the correct result is no match at all.
    const std::string full(73, 'a');
    for (int c = 1; c <= 500; ++c)
        setCell(h, c, full);
    h.run("<F7>" + std::string(74, 'a') + "<Enter>");
    EXPECT_EQ(h.line(23), NOTHING_FOUND);
    EXPECT_EQ(h.line(19), "m501: " + full); // the aux cell keeps the first 73 characters
    for (int c = 1; c <= 500; ++c)
        ASSERT_EQ(cellString(h, c), full) << c;
}

TEST(CellSearch, ASelectionIsSearchedOrRefusedWhenLongerThanACell) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setCell(h, 60, "m7 := 12");
    // From the start of the line, two steps with Ctrl+Right select the 12. With a selection F7
    // offers it as the sample first, and the cursor stays in the working line.
    h.run("12<Home><C-Right><C-Right><F7>");
    EXPECT_EQ(h.line(23),
              "there is selected text, to search it (must be separated) from cell number   1");
    EXPECT_EQ(h.line(24),
              "press ENTER; to search using sample - key SPACEBAR, canceling the search -  ESC");
    EXPECT_EQ(h.cursorLine(), 25);
    Harness used;
    startWith(used, SearchSeparation::Separated);
    setCell(used, 60, "m7 := 12");
    used.run("12<Home><C-Right><C-Right><F7><Enter>");
    EXPECT_EQ(used.line(3), " m60: m7 := 12");
    // In "m7 := 12" the 12 starts at text position 7, which is column 13, so twelve blanks come
    // before the marks.
    EXPECT_EQ(litColumns(used, 3, 1, 80), std::string(12, ' ') + "^^");
    EXPECT_EQ(used.line(19), "m501: 12");

    Harness longer;
    startWith(longer, SearchSeparation::Separated);
    setLine(longer, std::string(80, 'a'));
    // 74 characters selected, past the window's edge.
    longer.st.editor.selectionStart = 1;
    // Positions 1 to 74 make 74 characters, one more than a cell holds, which is the shortest
    // selection that must be refused. Setting the bounds directly avoids selecting across the page
    // edge with keys.
    longer.st.editor.selectionEnd = 74;
    longer.run("<F7><Enter>");
    EXPECT_EQ(longer.line(23),
              "error: selected text exceeds length of cells, cancel the search by pressing ESC");
    EXPECT_EQ(longer.line(24), testing_support::answerLine(""));
    Harness cancelled;
    startWith(cancelled, SearchSeparation::Separated);
    setLine(cancelled, std::string(80, 'a'));
    cancelled.st.editor.selectionStart = 1;
    cancelled.st.editor.selectionEnd = 74;
    cancelled.run("<F7><Enter><Enter><Esc>");
    EXPECT_EQ(cancelled.line(23), testing_support::INPUT_HINT);
    // The refused selection was not copied into the aux cell, not even cut to length.
    EXPECT_EQ(cancelled.line(19), "m501:");
    EXPECT_EQ(cancelled.st.cells.topCell, 1);
}

TEST(CellKindSearch, AsksWhereTheEmptyCellsBeginThenWhichKind) {
    Harness h;
    h.start();
    // Cell 7 is the last filled one, so the run of empty cells that reaches the end begins with 8.
    setCell(h, 7, "x");
    h.run("<S-F7>");
    EXPECT_EQ(h.line(23),
              "last continuous array of empty cells begins with   8 cell. To search empty,");
    EXPECT_EQ(h.line(24),
              "filled cells, prohibit. signs or cells without them-ENTER, canceling search-ESC");
    Harness second;
    second.start();
    second.run("<S-F7><Enter>");
    EXPECT_EQ(second.line(23),
              "to search empty cells (begin with the cell number   1) - SPACEBAR, filled");
    EXPECT_EQ(second.line(24),
              "cells-ENTER, prohibit. signs- Alt+F, cells without them- Alt+W, stop search-ESC");

    Harness full;
    full.start();
    // With the last cell filled there is no empty run at the end to name, and the question opens
    // with another text.
    setCell(full, 500, "x");
    full.run("<S-F7>");
    EXPECT_EQ(full.line(23),
              "the last cell is filled - search for empty cells. To search empty cells,");
}

TEST(CellKindSearch, EachKindBringsItsFirstCellToTheTop) {
    struct Case {
        std::string key;
        int topCell;
        std::string line23;
    };
    // Only cells 30 and 45 are filled, and 45 has the sign. The first empty cell is therefore 1
    // and the first filled one 30. Cells without the sign include empty ones, so that search also
    // stops at cell 1.
    const Case cases[] = {
        {"<Space>", 1, CONTINUE_CELLS},  // empty
        {"<Enter>", 30, CONTINUE_CELLS}, // filled
        {"<M-f>", 45, CONTINUE_CELLS},   // prohibition sign
        {"<M-w>", 1, CONTINUE_CELLS},    // without it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Harness h;
        h.start();
        setCell(h, 30, "x");
        setCell(h, 45, "y");
        cells::setCellSign(h.st, 45, '!');
        // The first ENTER passes the introductory question; the key of the row then answers the
        // one about the kind.
        h.run("<S-F7><Enter>" + c.key);
        EXPECT_EQ(h.st.cells.topCell, c.topCell);
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.line(2).substr(0, 10), "----------");
    }
    Harness h;
    h.start();
    setCell(h, 30, "x");
    setCell(h, 31, "x");
    setCell(h, 50, "x");
    // The first screen shows cells 30 to 44. Cell 31 is filled too but was already visible there,
    // so going on brings cell 50 to the top and not 31.
    h.run("<S-F7><Enter><Enter><Enter>"); // filled: 30, then on from 45
    EXPECT_EQ(h.st.cells.topCell, 50);
    EXPECT_EQ(h.line(3), " m50: x");
}

TEST(CellKindSearch, EmptyCellsWhenAllAreFilledFindNothing) {
    Harness h;
    h.start();
    for (int c = 1; c <= 500; ++c)
        setCell(h, c, "x");
    // With no empty cell anywhere, the search has to run through to the end and report it, leaving
    // the screen at cell 1.
    h.run("<S-F7><Enter><Space>");
    EXPECT_EQ(h.line(23), NOTHING_FOUND);
    h.run("<S-F7><Enter><Space><Esc>");
    EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(h.st.cells.topCell, 1);
    for (int c = 1; c <= 500; ++c)
        ASSERT_EQ(cellString(h, c), "x");
}

TEST(CellKindSearch, EscAtEitherQuestionCancels) {
    // The list holds character pointers; each turn builds a string from one, which the joining
    // with "4" below needs.
    for (const std::string keys : {"<S-F7><Esc>", "<S-F7><Enter><Esc>"}) {
        SCOPED_TRACE(keys);
        Harness h;
        h.start();
        setCell(h, 30, "x");
        h.run("4" + keys);
        EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
        EXPECT_EQ(h.line(1), testing_support::HINT_NORMAL);
        EXPECT_EQ(h.st.cells.topCell, 1);
        // The cursor is back behind the 4 that was typed before the search began.
        EXPECT_EQ(h.cursorColumn(), 2);
    }
}

} // namespace
