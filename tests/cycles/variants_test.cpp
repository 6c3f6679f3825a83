// Each key of the F9 family as the user meets it: the questions, the step prompts, what each
// step writes into its cell, i as the current cell, and the end of the cycle.
#include "cycles/cycle_support.h"

#include <gtest/gtest.h>

namespace {

using namespace cycle_testing;

TEST(Variants, EachWritesItsStepsIntoTheCellsInTurn) {
    struct Case {
        const char* name;
        std::vector<std::string> cells; // cells 1, 2, ... before the cycle
        const char* keys;               // from the first cell shown on: cell 5
        const char* expected;           // cells 5..7 afterwards
    };
    const Case cases[] = {
        // F9: i is 5, 6 and 7 in turn, so m[i-4] reads cells 1..3.
        {"F9",
         {"10", "20", "30"},
         "<F9>3<Enter>1<Enter>m[i-4]+1<Enter>m[i-4]+2<Enter>m[i-4]+3<Enter>",
         " 11/ 22/ 33"},
        // Shift+F9 with ENTER: the typed text itself, not calculated.
        {"Shift+F9 data", {}, "<S-F9><Enter>3<Enter>1<Enter>2+3<Enter>7<Enter>x<Enter>", "2+3/7/x"},
        // Shift+F9 with SPACEBAR: the formula and its result; the formula comes back each time.
        {"Shift+F9 formulas", {}, "<S-F9> 2<Enter>1<Enter>2+3<Enter><Enter>", "{2+3=} 5/{2+3=} 5/"},
        // Alt+F9: the formula comes back after each step and may be changed.
        {"Alt+F9",
         {"1", "2", "3"},
         "<M-F9>3<Enter>1<Enter>m[i-4]*2<Enter><Enter><BS>3<Enter>",
         " 2/ 4/ 9"},
        // Ctrl+F9: one ENTER writes every cell.
        {"Ctrl+F9", {"1", "2", "3"}, "<C-F9>3<Enter>1<Enter>m[i-4]*2+1<Enter>", " 3/ 5/ 7"},
        // With a column answer each step writes from that column of its cell on.
        {"column", {}, "<F9>1<Enter>2|<Enter>4*5<Enter>", "a|b| 20//"},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h, c.cells);
        if (std::string(c.name) == "column") setCell(h, 5, "a|b|old");
        h.run("<F3>5<Enter>");
        h.run(c.keys);
        EXPECT_EQ(cellsText(h, 5, 7), c.expected) << c.name;
        EXPECT_FALSE(cycleRuns(h)) << c.name;
    }
}

TEST(Variants, TheStepPromptNamesTheCurrentCell) {
    struct Case {
        const char* keys;
        const char* line23;
        const char* line24;
    };
    const Case cases[] = {
        {"<F9>3<Enter>1<Enter>",
         "type a formula and - ENTER: the result will be typed in cell number   1",
         "the value of i in array m[i+const,...] is equal to   1; to stop typing - F9."},
        {"<F9>3<Enter>1<Enter>2<Enter>",
         "type a formula and - ENTER: the result will be typed in cell number   2",
         "the value of i in array m[i+const,...] is equal to   2; to stop typing - F9."},
        {"<F9>3<Enter><Enter>",
         "type formula and - ENTER, results will be typed in the cell: m[  ]:=...,",
         "the value of i in array m[i+const,...] is equal to   1; to stop typing - F9."},
        {"<S-F9><Enter>3<Enter>1<Enter>",
         "type number or formula and - ENTER: they will be written in cell number   1",
         "repetion of data copying into cells can be cancelled by pressing F9."},
        {"<M-F9>3<Enter>1<Enter>",
         "type a formula and - ENTER: the result will be typed in cell number   1",
         "the value of i in array m[i+const,...] is equal to   1; to stop writing - F9."},
        {"<M-F9>3<Enter>1<Enter>2<Enter>",
         "press ENTER and the result will be written in cell number   2; canceling - F9",
         "formula may be changed and terms m[i+const,..] may be introduced, where i=  2"},
        {"<C-F9>3<Enter>1<Enter>",
         "type formula and press ENTER: results will be written in cells from   1 to   3",
         "the value of i in array m[i+const,..] will change from   1 to   3; any key-stop"},
        {"<C-F9>3<Enter><Enter>",
         "type formula and - ENTER, results will be written in these cells: m[  ]:=...,",
         "the value of i in array m[i+const,..] will change from   1 to   3; any key-stop"},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        h.run(c.keys);
        EXPECT_EQ(h.line(23), c.line23) << c.keys;
        // Line 24 keeps its "]" in column 78.
        EXPECT_EQ(h.line(24).substr(0, std::string(c.line24).size()), c.line24) << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
    }
}

// The prompt of a step stands again after anything that covered lines 23 and 24 in the
// same step (it is not drawn again over itself), and in the colours of the moment.
TEST(Variants, TheStepPromptComesBackOverWhateverCoveredIt) {
    const std::string prompt1 =
        "type a formula and - ENTER: the result will be typed in cell number   1";
    const std::string second1 =
        "the value of i in array m[i+const,...] is equal to   1; to stop typing - F9.";
    struct Case {
        const char* keys; // after the cycle's start
        int text, background;
    };
    const Case cases[] = {
        {"12<Esc>", 7, 0},                 // the line emptied: the input hint came
        {"<F3><Esc>", 7, 0},               // a question given up
        {"1+<Enter><BS><Esc><Esc>", 7, 0}, // a formula fault, then the line emptied
        // White, then blue background: every line drawn anew, the input hint on lines 23
        // and 24 until the next turn (here after an ESC) shows the prompt again.
        {"<M-c>2<Enter>1<Esc>", 0, 7},
        {"<M-c>2<Enter><M-c>3<Enter>1<Esc>", 15, 1},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        h.run("<F9>3<Enter>1<Enter>");
        h.run(c.keys);
        EXPECT_EQ(h.line(23), prompt1) << c.keys;
        EXPECT_EQ(h.line(24).substr(0, second1.size()), second1) << c.keys;
        EXPECT_EQ(h.fullLine(24).substr(77, 1), "]") << c.keys;
        for (int line : {23, 24})
            for (int column : {1, 40, 80}) {
                EXPECT_EQ(h.cell(column, line).fg, c.text) << c.keys << " " << line;
                EXPECT_EQ(h.cell(column, line).bg, c.background) << c.keys << " " << line;
            }
    }
}

// Each step's prompt over the one before: only the numbers change, here from two digits
// to three, and the lines read as a prompt drawn anew.
TEST(Variants, EachStepsPromptOverTheOneBeforeNamesItsCell) {
    struct Case {
        const char* keys; // from the first cell shown on: cell 98
        const char* line23;
        const char* line24;
    };
    const Case cases[] = {
        {"<F9>3<Enter>1<Enter>1<Enter>2<Enter>",
         "type a formula and - ENTER: the result will be typed in cell number 100",
         "the value of i in array m[i+const,...] is equal to 100; to stop typing - F9."},
        {"<F9>3<Enter><Enter>m[i]:=1<Enter><Esc>m[i]:=2<Enter>",
         "type formula and - ENTER, results will be typed in the cell: m[  ]:=...,",
         "the value of i in array m[i+const,...] is equal to 100; to stop typing - F9."},
        {"<S-F9><Enter>3<Enter>1<Enter>a<Enter>b<Enter>",
         "type number or formula and - ENTER: they will be written in cell number 100",
         "repetion of data copying into cells can be cancelled by pressing F9."},
        {"<S-F9> 3<Enter>1<Enter>2+3<Enter><Enter>",
         "type a formula and - ENTER: the result will be typed in cell number 100",
         "the value of i in array m[i+const,...] is equal to 100; to stop typing - F9."},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        h.run("<F3>98<Enter>");
        h.run(c.keys);
        ASSERT_TRUE(cycleRuns(h)) << c.keys;
        EXPECT_EQ(h.line(23), c.line23) << c.keys;
        EXPECT_EQ(h.line(24).substr(0, std::string(c.line24).size()), c.line24) << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
    }
}

// The cycle ends with its last step's result: the input hint stands on lines 23 and 24,
// not the prompt of the step before, and no key is needed to bring it.
TEST(Variants, TheLastStepLeavesTheInputHint) {
    const char* cases[] = {
        "<F9>2<Enter>1<Enter>2+3<Enter>4*5<Enter>",
        "<F9>1<Enter>1<Enter>7<Enter>",
        "<S-F9> 2<Enter>1<Enter>2+3<Enter><Enter>",
    };
    Harness plain;
    startWith(plain);
    plain.run("2+3<Enter>");
    ASSERT_EQ(plain.line(23), INPUT_HINT);
    for (const char* keys : cases) {
        Harness h;
        startWith(h);
        h.run(keys);
        EXPECT_FALSE(cycleRuns(h)) << keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << keys;
        EXPECT_EQ(h.fullLine(24), plain.fullLine(24)) << keys;
    }
}

TEST(Variants, TheQuestionsNameTheCellsFromTheFirstOneShown) {
    struct Case {
        const char* keys;
        int line;
        const char* shows;
    };
    const Case cases[] = {
        {"<F9>", 24, "type the number of cells to copy in turn results (1-491) and- ENTER:"},
        {"<M-F9>", 24, "type the number of cells to copy in turn results (1-491) and- ENTER:"},
        {"<C-F9>", 24, "type number of cells to copy results automatically (1-491) and- ENTER:"},
        {"<S-F9>", 23, "to copy in turn data or only formulas press ENTER, but if you want"},
        {"<S-F9><Enter>", 24, "type number of cells to copy formulas or data (1-491) and- ENTER:"},
        {"<S-F9> ", 24, "type number of cells to copy formulas with results (1-491) and- ENTER:"},
        {"<F9>2<Enter>", 23,
         "if only assignment operator must be done, press ENTER, or type 1-st position"},
        {"<F9>2<Enter>", 24, "of copies (1-73) or column number (0|,1|,..), then press ENTER:"},
        {"<S-F9><Enter>2<Enter>", 23,
         "type number from 1 up to 73 -1-st position of copy (its end - delimiter |"},
        {"<S-F9><Enter>2<Enter>", 24,
         "or end of cell), or type column number (0|,1|,2|..), then - ENTER:"},
    };
    for (const Case& c : cases) {
        Harness h;
        startWith(h);
        h.run("<F3>10<Enter>");
        h.run(c.keys);
        EXPECT_EQ(h.line(c.line).substr(0, std::string(c.shows).size()), c.shows) << c.keys;
    }
}

TEST(Variants, IWithAnOffsetAndAColumnReadsTheNeighbouringCells) {
    Harness h;
    startWith(h, {"1|10|", "2|20|", "3|30|", "4|40|"});
    // From cell 2 on, into column 2: the step of cell i multiplies column 0 of cell i-1
    // by column 1 of cell i.
    h.run("<F3>2<Enter><C-F9>3<Enter>2|<Enter>m[i-1,0]*m[i,1]<Enter>");
    EXPECT_EQ(cellsText(h, 1, 4), "1|10|/2|20| 20/3|30| 60/4|40| 120");
    // The cells on the memory screen show what was written.
    EXPECT_EQ(h.line(4), "  m3: 3|30| 60");
}

TEST(Variants, AnAutomaticCycleEndsWithItsLastResultAndItsFormula) {
    Harness h;
    startWith(h, {"1"});
    h.run("<F3>2<Enter><C-F9>4<Enter>1<Enter>m[i-1]*2<Enter>");
    EXPECT_EQ(cellsText(h, 2, 5), " 2/ 4/ 8/ 16");
    EXPECT_FALSE(cycleRuns(h));
    EXPECT_EQ(h.line(22), " 1.60000000000000E+0001");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    // The formula is back in the line, though the clearing option is on.
    EXPECT_EQ(h.workingText(), "m[i-1]*2");
    EXPECT_EQ(h.line(25),
              "m[i-1]*2                                                                 ]");
    // ENTER calculates it as an ordinary formula: no cycle gives i a value.
    h.run("<Enter>");
    EXPECT_EQ(h.line(23).substr(0, 30), "error: after bracket \"[\" only ");
}

TEST(Variants, OnlyTheAssignmentWritesWhenThePositionIsLeftEmpty) {
    Harness h;
    startWith(h, {"5"});
    h.run("<F3>2<Enter><C-F9>3<Enter><Enter>m[i]:=m[i-1]+1<Enter>");
    EXPECT_EQ(cellsText(h, 1, 4), "5/ 6/ 7/ 8");
    // A formula without an assignment is refused; the cycle waits for a corrected one.
    Harness none;
    startWith(none, {"5"});
    none.run("<F9>2<Enter><Enter>7<Enter>");
    EXPECT_EQ(none.line(23),
              "error: there is no assignment operator, even though only it must copy results;");
    EXPECT_EQ(none.line(24),
              "put operator into this or other formula (then -ESC), or cancel repetition (F9).");
    EXPECT_TRUE(cycleRuns(none));
    EXPECT_EQ(cellsText(none, 1, 2), "5/");
    none.run("<Esc><Esc>m2:=8<Enter>");
    EXPECT_EQ(cellsText(none, 1, 2), "5/ 8");
    EXPECT_EQ(none.st.cycles.stepCount, 2);
}

} // namespace
