// Several formulas in the working line, one empty page or more apart: ENTER evaluates the
// one around the cursor as if it stood alone, its result (or nothing, with the clearing
// option) takes that formula's place, an error points inside it, and the other formulas
// stay where they were.
#include "editor/editor_support.h"
#include "eval/message_texts.h"

#include <gtest/gtest.h>

#include <initializer_list>

using editor_testing::INPUT_HINT;
using editor_testing::letters;
using editor_testing::placeText;
using editor_testing::row;
using editor_testing::setText;
using editor_testing::SHIFT_LIMIT;
using editor_testing::span;
using testing_support::Harness;
namespace msg = eval_test::msg;

namespace {

// The whole line as workingText reads it: each page's text, padded to the page's end with
// blanks except the last.
std::string pages(std::initializer_list<std::string> texts) {
    std::string line;
    std::size_t page = 0;
    for (const std::string& t : texts) {
        line.resize(73 * page++, ' ');
        line += t;
    }
    return line;
}

std::string result(const Harness& h) { return h.fullLine(21).substr(0, 23); }

const std::string FIVE = " 5.00000000000000E+0000";

TEST(FormulasApart, EnterEvaluatesTheFormulaAroundTheCursorAndKeepsTheOthers) {
    struct Case {
        const char* keys;
        const char* value;   // line 21
        const char* formula; // line 22, and the aux cell
        std::string line;    // the working line afterwards
        int windowStart;
        int cursorColumn;
    };
    for (const Case& c : {
             Case{"2<PgDn><PgDn><Home>+5<Enter>", " 5.00000000000000E+0000", "+5",
                  pages({"2", "", " 5"}), 146, 3},
             Case{"2*3<PgDn><PgDn><Home>4*5<Enter>", " 2.00000000000000E+0001", "4*5",
                  pages({"2*3", "", " 20"}), 146, 4},
             // The first formula, with one after it.
             Case{"2*3<PgDn><PgDn><Home>4*5<C-PgUp><Enter>", " 6.00000000000000E+0000", "2*3",
                  pages({" 6", "", "4*5"}), 0, 3},
             // The middle one of three (the last keeps the blanks PgDn put before the cursor).
             Case{"1<PgDn><PgDn><Home>2*8<PgDn><PgDn><Home>3<PgUp><PgUp><Enter>",
                  " 1.60000000000000E+0001", "2*8", pages({"1", "", " 16", "", "3  "}), 146, 4},
         }) {
        Harness h;
        h.start();
        h.run(c.keys);
        EXPECT_EQ(result(h), c.value) << c.keys;
        EXPECT_EQ(h.line(22), c.formula) << c.keys;
        EXPECT_EQ(h.line(19), std::string("m501: ") + c.formula) << c.keys;
        EXPECT_EQ(h.workingText(), c.line) << c.keys;
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
        EXPECT_EQ(h.cursorColumn(), c.cursorColumn) << c.keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << c.keys;
    }
}

TEST(FormulasApart, WithTheClearingOptionOnlyThatFormulasPlaceIsEmptied) {
    struct Case {
        const char* keys;
        const char* value;
        std::string line;
        int windowStart;
    };
    for (const Case& c : {
             Case{"2<PgDn><PgDn><Home>+5<Enter>", " 5.00000000000000E+0000", pages({"2", "", ""}),
                  146},
             Case{"2*3<PgDn><PgDn><Home>4*5<C-PgUp><Enter>", " 6.00000000000000E+0000",
                  pages({"", "", "4*5"}), 0},
         }) {
        Harness h;
        h.start();
        h.st.options.afterResult = options::AfterResult::Clear;
        h.run(c.keys);
        EXPECT_EQ(result(h), c.value) << c.keys;
        EXPECT_EQ(h.workingText(), c.line) << c.keys;
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.keys;
        EXPECT_EQ(h.line(25), row("")) << c.keys;
        EXPECT_EQ(h.cursorColumn(), 1) << c.keys;
        // The next formula goes where the last one stood.
        h.run("7<Enter>");
        EXPECT_EQ(result(h), " 7.00000000000000E+0000") << c.keys;
        EXPECT_EQ(h.workingText(), c.line) << c.keys;
    }
}

TEST(FormulasApart, AnErrorPointsInsideTheFormulaAndItsCorrectionIsEvaluated) {
    struct Case {
        const char* keys;
        std::string message;
        int windowStart;
        int cursorColumn;
        const char* correction;
        std::string line; // after the corrected formula's result
    };
    for (const Case& c : {
             Case{"1+1<PgDn><PgDn><Home>4/0<Enter>", msg::DENOMINATOR, 146, 3, "<Del>2<Enter>",
                  pages({"1+1", "", " 2"})},
             Case{"2+<PgDn><PgDn><Home>7<C-PgUp><Enter>", msg::SIGN_END, 0, 2, "<Right>3<Enter>",
                  pages({" 5", "", "7 "})},
         }) {
        Harness h;
        h.start();
        h.run(c.keys);
        EXPECT_EQ(h.line(23), c.message) << c.keys;
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart) << c.keys;
        EXPECT_EQ(h.cursorColumn(), c.cursorColumn) << c.keys;
        h.run(c.correction);
        EXPECT_EQ(h.workingText(), c.line) << c.keys;
        EXPECT_EQ(h.line(23), INPUT_HINT) << c.keys;
    }
}

TEST(FormulasApart, AFormulaOfTwoPagesLeavesItsResultOnItsFirstPage) {
    Harness h;
    h.start();
    std::string sum = "2";
    for (int i = 0; i < 37; ++i)
        sum += "+2"; // 75 characters: pages 3 and 4
    setText(h, "1+1");
    placeText(h, 147, sum);
    placeText(h, 366, "3*3"); // page 6
    h.run("<PgDn><PgDn><PgDn><Enter>");
    EXPECT_EQ(result(h), " 7.60000000000000E+0001");
    EXPECT_EQ(h.line(22), sum.substr(0, 73));
    EXPECT_EQ(h.workingText(), pages({"1+1", "", " 76", "", "", "3*3"}));
    EXPECT_EQ(h.st.editor.windowStart, 146);
    EXPECT_EQ(h.cursorColumn(), 4);
}

TEST(FormulasApart, AFormulaRewrittenBeyondItsPagesMovesTheNextOneByWholePages) {
    Harness h;
    h.start();
    std::string brackets;
    for (int i = 0; i < 12; ++i)
        brackets += "(1)+";
    setText(h, "9");
    placeText(h, 147, brackets + "2/0"); // page 3
    placeText(h, 293, "3*3");            // page 5
    h.run("<PgDn><PgDn><Enter>");
    // Each bracket became 23 characters: 291 in all, pages 3 to 6.
    EXPECT_EQ(h.line(23), msg::DENOMINATOR);
    EXPECT_EQ(h.st.screen.turn.errorPosition, 146 + 291);
    EXPECT_EQ(h.st.editor.windowStart, 365);
    EXPECT_EQ(h.cursorColumn(), 72);
    EXPECT_EQ(span(h, 147, 170), " 1.00000000000000E+0000+");
    EXPECT_EQ(span(h, 435, 437), "2/0");
    EXPECT_EQ(span(h, 438, 514), std::string(74, ' ') + "3*3"); // page 7 empty, then page 8
    EXPECT_EQ(h.st.line.endPosition, 515);
    EXPECT_EQ(h.workingText().substr(0, 1), "9");
}

TEST(FormulasApart, AFormulaMayGrowOnlyIntoTheRoomTheOthersLeave) {
    Harness h;
    h.start();
    std::string brackets = "(1)";
    for (int i = 0; i < 9; ++i)
        brackets += "+(1)"; // 39 characters, 239 once reduced
    setText(h, brackets);
    placeText(h, 147, letters(7050)); // the line ends at 7196: two pages of room are left
    h.run("<C-PgUp><Enter>");
    EXPECT_EQ(h.line(23), SHIFT_LIMIT);
    // Five brackets were reduced (139 characters); the sixth would have passed the limit.
    EXPECT_EQ(span(h, 1, 24), " 1.00000000000000E+0000+");
    EXPECT_EQ(span(h, 121, 146), "(1)+(1)+(1)+(1)+(1)" + std::string(7, ' '));
    EXPECT_EQ(span(h, 147, 219), std::string(73, ' '));
    EXPECT_EQ(span(h, 220, 7269), letters(7050));
    EXPECT_EQ(h.st.line.endPosition, 7270);
}

TEST(FormulasApart, AFormulaAloneIsTheWholeLineAsBefore) {
    // Wherever it stands and wherever the cursor is: the result goes to position 1.
    for (const char* keys : {"<PgDn><PgDn>7*6<Enter>", "7*6<PgDn><PgDn><Enter>"}) {
        Harness h;
        h.start();
        h.run(keys);
        EXPECT_EQ(result(h), " 4.20000000000000E+0001") << keys;
        EXPECT_EQ(h.workingText(), " 42") << keys;
        EXPECT_EQ(h.st.editor.windowStart, 0) << keys;
    }
}

TEST(FormulasApart, EnterOnEmptyPagesAwayFromSeveralFormulasFindsNoFormula) {
    Harness h;
    h.start();
    h.run("1<PgDn><PgDn><Home>2<PgDn><PgDn><PgDn><PgDn><Enter>");
    EXPECT_EQ(h.line(23), msg::EMPTY);
    EXPECT_EQ(h.st.editor.windowStart, 438);
    EXPECT_EQ(h.cursorColumn(), 1);
    EXPECT_EQ(span(h, 1, 1) + span(h, 147, 147), "12");
    EXPECT_EQ(h.st.line.endPosition, 439);
}

} // namespace
