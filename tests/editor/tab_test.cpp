// Tab: the text from the cursor moves to the mark column of the next page and the window
// follows; in column 73 the characters past the window's edge decide the split.
#include "editor/editor_support.h"

#include <gtest/gtest.h>

using editor_testing::INPUT_HINT;
using editor_testing::letters;
using editor_testing::placeText;
using editor_testing::row;
using editor_testing::setText;
using editor_testing::SHIFT_LIMIT;
using editor_testing::span;
using testing_support::Harness;

namespace {

const std::string NUMBER_WARNING_1 =
    "attention: after bracket - digit immediately or after point or space. If you";
const std::string NUMBER_WARNING_2 =
    "want to shift text -ENTER, or canceling -ESC, go back to the 1-st digit and-Tab";
const std::string PUNCTUATION_WARNING_1 =
    "attention: just after the bracket - punctuation or auxiliary mark. If you want,";
const std::string PUNCTUATION_WARNING_2 =
    "however, to shift text -ENTER, or canceling -ESC, go back, type hyphen and -Tab";

TEST(Tab, TextFromTheCursorLandsAtTheMarkColumnOfTheNextPage) {
    Harness h;
    h.start();
    h.st.editor.markColumn = 10;
    h.run("abcdefgh<Home><Right><Right><Right><Right><Tab>");
    EXPECT_EQ(span(h, 1, 4), "abcd");
    EXPECT_EQ(span(h, 5, 82), std::string(78, ' '));
    EXPECT_EQ(span(h, 83, 87), "efgh~");
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.cursorColumn(), 5);
    EXPECT_EQ(h.line(25), row("         efgh"));
    EXPECT_TRUE(h.st.editor.freshFormula);
}

TEST(Tab, MarkInColumn70FromColumn2ShiftsBy141AndKeepsTheNextFormulaApart) {
    Harness h;
    h.start();
    setText(h, "abc");
    placeText(h, 147, "m7");
    h.st.editor.markColumn = 70;
    h.run("<Home><Right><Tab>");
    EXPECT_EQ(span(h, 1, 2), "a ");
    EXPECT_EQ(span(h, 143, 145), "bc "); // 2 + 141
    EXPECT_EQ(span(h, 146, 219), std::string(74, ' '));
    EXPECT_EQ(span(h, 220, 222), "m7~"); // one page further: page 3 separates again
    EXPECT_EQ(h.line(25), row(std::string(69, ' ') + "bc"));
    EXPECT_EQ(h.cursorColumn(), 2);
}

TEST(Tab, AShiftAcrossTwoPagesInsertsTwoSoFormulasStayApart) {
    Harness h;
    h.start();
    setText(h, "xy");
    placeText(h, 147, "m7");
    h.st.editor.markColumn = 73;
    h.run("<Home><Tab>");
    EXPECT_EQ(span(h, 146, 147), "xy"); // 1 + 145: the formula now reaches page 3
    EXPECT_EQ(span(h, 148, 292), std::string(145, ' '));
    EXPECT_EQ(span(h, 293, 295), "m7~");
}

TEST(Tab, FromTheSeparatorPageTheBlanksNeverOverwriteTheNextFormula) {
    Harness h;
    h.start();
    setText(h, "a");
    placeText(h, 147, "word");
    h.st.editor.markColumn = 10;
    // Window on the empty page 2, cursor in column 73 just before "word".
    h.run("<PgDn><Tab>");
    // The blanks reach column 10 of page 3; "word" moves one page on instead of under them.
    EXPECT_EQ(span(h, 220, 224), "word~");
    EXPECT_EQ(span(h, 2, 219), std::string(218, ' '));
    EXPECT_EQ(h.st.editor.windowStart, 146);
}

struct EdgeCase {
    const char* edge;   // positions 72..75: column 72, the cursor's c0, then c1 and c2
    const char* answer; // keys after Tab
    bool asked;
    const char* stays; // positions 73.. that remain on page 1 (to column 73)
    int movedTo;       // where the first moved character lands (0: nothing moved)
    const char* moved;
};

TEST(Tab, InColumn73TheCharactersPastTheEdgeDecideTheSplit) {
    for (EdgeCase c : {
             // A number past the edge: asked; it moves whole from c0 when c0 is a digit.
             EdgeCase{"+123", "<Enter>", true, "", 78, "123t"},
             EdgeCase{"ax23", "<Enter>", true, "x", 78, "23ta"},
             EdgeCase{"ax 5", "<Enter>", true, "x", 78, "5tai"},
             EdgeCase{"ax.5", "<Enter>", true, "x", 78, ".5ta"},
             EdgeCase{"ax23", "q<F3><Esc>", true, "x", 0, ""},
             // A blank past the edge is dropped; a word after a hyphen moves whole.
             EdgeCase{"ax y", "", false, "x", 78, "ytai"},
             EdgeCase{"-xyz", "", false, "", 78, "xyzt"},
             EdgeCase{" xyz", "", false, "", 78, "xyzt"},
             // Punctuation past the edge: asked.
             EdgeCase{"ax+y", "<Enter>", true, "x", 78, "+yta"},
             EdgeCase{"ax+y", "<Esc>", true, "x", 0, ""},
             // Inside a word: the rest of the word moves.
             EdgeCase{"axyz", "", false, "x", 78, "yzta"},
         }) {
        Harness h;
        h.start();
        std::string text = letters(71) + c.edge + "tail";
        setText(h, text);
        h.st.editor.markColumn = 5;
        h.run(std::string("<End><Tab>") + c.answer);
        const std::string what = std::string(c.edge) + " " + c.answer;
        EXPECT_EQ(h.con.tones().size(), c.asked ? 1u : 0u) << what;
        EXPECT_EQ(h.line(23), INPUT_HINT) << what;
        if (c.movedTo == 0) {
            EXPECT_EQ(h.workingText(), text) << what;
            EXPECT_EQ(h.st.editor.windowStart, 0) << what;
            EXPECT_EQ(h.cursorColumn(), 73) << what;
            continue;
        }
        std::string stays(c.stays);
        EXPECT_EQ(span(h, 73, 72 + static_cast<int>(stays.size())), stays) << what;
        EXPECT_EQ(span(h, 73 + static_cast<int>(stays.size()), c.movedTo - 1),
                  std::string(c.movedTo - 73 - stays.size(), ' '))
            << what;
        EXPECT_EQ(span(h, c.movedTo, c.movedTo + 3), c.moved) << what;
        EXPECT_EQ(h.st.editor.windowStart, 73) << what;
        EXPECT_EQ(h.cursorColumn(), 73) << what;
    }
}

TEST(Tab, WithTheMarkInColumn1ADroppedBlankDoesNotEatTheCharacterThatStays) {
    Harness h;
    h.start();
    setText(h, letters(71) + "ax ytail");
    h.run("<End><Tab>");
    EXPECT_EQ(span(h, 72, 78), "axytail");
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.line(25), row("ytail"));
}

TEST(Tab, TheWarningsWaitOnTheMessageLines) {
    struct Case {
        const char* edge;
        const std::string& first;
        const std::string& second;
    };
    for (Case c : {Case{"ax23", NUMBER_WARNING_1, NUMBER_WARNING_2},
                   Case{"ax+y", PUNCTUATION_WARNING_1, PUNCTUATION_WARNING_2}}) {
        Harness h;
        h.start();
        setText(h, letters(71) + c.edge + "tail");
        h.run("<End><Tab>x");
        EXPECT_EQ(h.line(23), c.first);
        EXPECT_EQ(h.line(24), c.second);
    }
}

TEST(Tab, WithoutRoomForANewPageTheTabIsRefused) {
    Harness h;
    h.start();
    setText(h, letters(7300));
    h.run("<C-PgDn><Home><Tab>");
    EXPECT_EQ(h.line(23), SHIFT_LIMIT);
    EXPECT_EQ(h.st.editor.windowStart, 7227);
    EXPECT_EQ(h.cursorColumn(), 1);
    EXPECT_EQ(h.con.tones().size(), 2u);
    EXPECT_TRUE(h.workingText() == letters(7300));
}

TEST(Tab, AWindowTooCloseToTheEndRefusesTheTabAsAnError) {
    Harness h;
    h.start();
    setText(h, letters(10) + std::string(7217, ' '));
    h.run("<C-PgDn><Right><Home><Tab>");
    EXPECT_EQ(h.line(23), SHIFT_LIMIT);
    EXPECT_EQ(h.st.editor.windowStart, 7155);
    EXPECT_TRUE(h.st.screen.turn.errorFlag);
    // The refusal counts as an error: ESC only takes the message away.
    Harness again;
    again.start();
    setText(again, letters(10) + std::string(7217, ' '));
    again.run("<C-PgDn><Right><Home><Tab><Esc>");
    EXPECT_EQ(again.line(23), INPUT_HINT);
    EXPECT_FALSE(again.st.screen.turn.errorFlag);
    EXPECT_EQ(again.workingText().substr(0, 10), letters(10));
}

} // namespace
