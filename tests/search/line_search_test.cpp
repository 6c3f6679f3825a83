// Alt+F7 and Ctrl+F7 as the user meets them: each occurrence shown with the cursor on it,
// the messages at the end of the line, the window and the cursor afterwards.
#include "search/search_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace search_testing;
using options::SearchSeparation;

namespace {

const std::string SAMPLE_QUESTION =
    "type sample of text (must be separated) to search in line after cursor, - ENTER";

// The window's 73 columns of `text` from `start`, blanks after its end.
std::string window(const std::string& text, int start) {
    // The start must not exceed the length of the text, or substr throws. Start 146 in a text of
    // 160 leaves 14 characters, and resize adds 59 blanks.
    std::string w = text.substr(static_cast<std::size_t>(start), 73);
    w.resize(73, ' ');
    return w;
}

// A line of three pages: "ab" at positions 1, 80 and 150.
std::string threePages() {
    std::string s(160, 'x');
    // Position p is index p - 1, so the "a" at index 79 is position 80. Each replacement is as
    // long as what it replaces, which keeps the length at 160, and its blanks keep the x's from
    // touching "ab", as the separated rule needs.
    s.replace(0, 3, "ab ");
    s.replace(78, 4, " ab ");
    s.replace(148, 4, " ab ");
    return s;
}

TEST(LineSearch, ShowsEachOccurrenceRightOfTheCursorInTurn) {
    struct Case {
        std::string keys; // after the sample
        int windowStart;
        int column;
        std::string line23;
    };
    // Pages start at 0, 73 and 146, and the column is the position less the window start: 80 - 73
    // = 7, 150 - 146 = 4. With none left, the last occurrence stays in view.
    const Case cases[] = {
        {"", 73, 7, CONTINUE_LINE},                // the first after the cursor, on page 2
        {"<Enter>", 146, 4, CONTINUE_LINE},        // the next one, on page 3
        {"<Enter><Enter>", 146, 4, LINE_FINISHED}, // none after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h;
        startWith(h, SearchSeparation::Separated);
        setLine(h, threePages());
        // The cursor on position 3, after the first occurrence.
        h.run("<C-PgUp><Home><Right><Right><M-F7>ab<Enter>" + c.keys);
        EXPECT_EQ(h.st.editor.windowStart, c.windowStart);
        EXPECT_EQ(h.line(23), c.line23);
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), c.column);
        // Harness::line drops trailing blanks, so on page 3 this holds only while something not
        // blank is drawn after column 73. The cut to 73 leaves that out.
        EXPECT_EQ(h.line(25).substr(0, 73), window(threePages(), c.windowStart));
    }
}

TEST(LineSearch, TheEndOfTheSearchRestoresThePromptAndTheCursorColumn) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setLine(h, threePages());
    // The first Enter answers the question, the second moves to position 150, the third gets the
    // final message and Esc leaves the search.
    h.run("<C-PgUp><Home><Right><Right><M-F7>ab<Enter><Enter><Enter><Esc>");
    EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(h.line(1), testing_support::HINT_NORMAL);
    EXPECT_EQ(h.cursorLine(), 25);
    // Column 3 is where the cursor stood before the search, not column 4 of the last occurrence.
    // The page is not fixed here: the next check takes whatever window start the editor has.
    EXPECT_EQ(h.cursorColumn(), 3);
    EXPECT_EQ(h.line(25), window(threePages(), h.st.editor.windowStart) + "]");
    EXPECT_EQ(h.line(19), "m501: ab");
}

TEST(LineSearch, EscAtAnOccurrenceStopsThereForEditing) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setLine(h, threePages());
    h.run("<C-PgUp><Home><Right><Right><M-F7>ab<Enter><Esc>");
    EXPECT_EQ(h.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.cursorColumn(), 7);
    // The same keys again on a fresh program, since typing Q would change the line the checks
    // above read. Q goes in at position 80 and pushes "ab" right, which shows that editing resumes
    // at the occurrence.
    Harness typing;
    startWith(typing, SearchSeparation::Separated);
    setLine(typing, threePages());
    typing.run("<C-PgUp><Home><Right><Right><M-F7>ab<Enter><Esc>Q");
    EXPECT_EQ(typing.workingText().substr(78, 5), " Qab ");
}

TEST(LineSearch, NoOccurrenceRightOfTheCursorHasItsMessage) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setLine(h, "ab cd");
    // End puts the cursor on position 6, just past the five characters, so the only "ab" lies to
    // its left. Neither the message nor Esc moves it.
    h.run("<End><M-F7>ab<Enter>");
    EXPECT_EQ(h.line(23), LINE_NOTHING);
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 6);
    Harness after;
    startWith(after, SearchSeparation::Separated);
    setLine(after, "ab cd");
    after.run("<End><M-F7>ab<Enter><Esc>");
    EXPECT_EQ(after.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(after.cursorColumn(), 6);
}

TEST(LineSearch, AnOccurrenceEndingTheTextIsTheLast) {
    Harness h;
    startWith(h, SearchSeparation::Separated);
    setLine(h, "x ab");
    // "ab" fills positions 3 and 4 and only the end mark follows, which must count as a separator
    // for the match to stand.
    h.run("<Home><M-F7>ab<Enter>");
    EXPECT_EQ(h.line(23), CONTINUE_LINE);
    EXPECT_EQ(h.cursorColumn(), 3);
    Harness last;
    startWith(last, SearchSeparation::Separated);
    setLine(last, "x ab");
    last.run("<Home><M-F7>ab<Enter><Enter>");
    EXPECT_EQ(last.line(23), LINE_FINISHED);
    EXPECT_EQ(last.cursorColumn(), 3);
}

TEST(LineSearch, TheQuestionsAndTheirRefusals) {
    Harness asked;
    startWith(asked, SearchSeparation::Separated);
    asked.run("ab<M-F7>");
    EXPECT_EQ(asked.line(23), SAMPLE_QUESTION);
    EXPECT_EQ(asked.cursorLine(), 24);

    Harness empty;
    startWith(empty, SearchSeparation::Separated);
    empty.run("ab<M-F7><Enter>");
    EXPECT_EQ(empty.line(23), NO_SAMPLE);
    Harness on;
    startWith(on, SearchSeparation::Separated);
    // The c typed after Esc lands behind "ab", so the refused search has left both the text and
    // the cursor as they were.
    on.run("ab<M-F7><Enter><Esc>c");
    EXPECT_EQ(on.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(on.workingText(), "abc");

    Harness contact;
    startWith(contact, SearchSeparation::InContact);
    // Here a selection is made before Alt+F7, so the question offers the selected text instead of
    // asking for a sample, and its wording follows the in-contact rule.
    contact.run("ab<Home><C-Right><M-F7>");
    EXPECT_EQ(contact.line(23),
              "there is selected text, to search it (may be in contact) in line after cursor");
}

// Alt+F7 searches a selection longer than a cell in the line.
TEST(LineSearch, ASelectionLongerThanACellIsSearched) {
    Harness h;
    startWith(h, SearchSeparation::InContact);
    // The runs of 74 fill positions 1 to 74 and 76 to 149, one character more than the 73 that
    // setCell stores.
    std::string text = std::string(74, 'a') + " " + std::string(74, 'a');
    setLine(h, text);
    h.st.editor.selectionStart = 1;
    h.st.editor.selectionEnd = 74;
    // Right puts the cursor on position 2, past the start of the selected run. From there only 73
    // a's remain before the blank, so the first full match is the second run, at 76 - 73 = column
    // 3.
    h.run("<C-PgUp><Home><Right><M-F7><Enter>");
    EXPECT_EQ(h.line(23), CONTINUE_LINE);
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.cursorColumn(), 3);           // position 76
    EXPECT_EQ(h.st.editor.selectionStart, 1); // the selection stays
}

TEST(PageSearch, ShowsTheAskedPage) {
    Harness h;
    // A plain start is enough, as a page search takes a number and no sample to which a separation
    // rule could apply.
    h.start();
    setLine(h, threePages());
    h.run("<C-PgUp><C-F7>");
    EXPECT_EQ(h.line(24), testing_support::answerLine(
                              "type the number of \"page\" for search (1-100) and press ENTER:"));
    Harness shown;
    shown.start();
    setLine(shown, threePages());
    shown.run("<C-PgUp><C-F7>2<Enter>");
    EXPECT_EQ(shown.line(23),
              "to calculate formula type it and press ENTER (see Help in the upper line)");
    EXPECT_EQ(shown.line(24), testing_support::answerLine(" \"page\"  2"));
    EXPECT_EQ(shown.st.editor.windowStart, 73);
    // Page 2 covers positions 74 to 146, all within the 160 characters, so no blanks are needed
    // before the edge.
    EXPECT_EQ(shown.line(25), threePages().substr(73, 73) + "]");
    EXPECT_EQ(shown.cursorLine(), 25);
}

TEST(PageSearch, APagePastTheTextIsAskedAgainAndEscCancels) {
    Harness h;
    h.start();
    setLine(h, "12");
    h.run("<C-F7>5<Enter>");
    // Page 5 is within 1-100 but "12" has one page, so the question returns. The 40 characters
    // compared stop right after "1-", leaving the upper limit unchecked.
    EXPECT_EQ(h.line(24).substr(0, 40), "type the number of \"page\" for search (1-");
    EXPECT_EQ(h.st.editor.windowStart, 0);
    Harness range;
    range.start();
    // 101 is the first number above the limit and gets an error message of its own, unlike a page
    // that is merely past the text.
    range.run("<C-F7>101<Enter>");
    EXPECT_EQ(range.line(23),
              "error: the number must lie in the range 1 - 100, correct and press ENTER");
    Harness cancel;
    cancel.start();
    setLine(cancel, "12");
    // The 5 belongs to the answer and must not reach the working line; only the 3 typed after Esc
    // does.
    cancel.run("<C-F7>5<Enter><Esc>3");
    EXPECT_EQ(cancel.line(23), testing_support::INPUT_HINT);
    EXPECT_EQ(cancel.workingText(), "123");
}

} // namespace
