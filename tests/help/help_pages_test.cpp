// The help pages on the headless screen: the ring of Shift+F1 and Alt+F1, the page-number
// question of F1 and its refusals, leaving help and coming back to the page seen last, the
// values written into the pages and the option marks of page 13.
#include "help/help_pages.h"
#include "help/page_texts.h"
#include "options/option_keys.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using testing_support::Harness;

const std::string NAV_RETURN =
    "F1, Ctrl+F1 - return to memory screen,  Shift+F1 - Page Up,  Alt+F1 - Page Down";
// Pages 3 and 4 use this one; pages 5 and 6 have the same line with a small "up".
const std::string NAV_CANCEL_UP =
    "F1, Ctrl+F1 -cancel.Help; Shift+F1, Alt+F1-Up, Down; * -commands for mem.screen";
const std::string NAV_CANCEL_LOW =
    "F1, Ctrl+F1 -cancel.Help; Shift+F1, Alt+F1-up, Down; * -commands for mem.screen";
// Takes the place of the navigation line when the key loop is entered on a page with starred keys.
const std::string KEYS_HINT =
    "do not operate keys, marked by * (press Shift+F1, Alt+F1). F1, Ctrl+F1 - return";
const std::string RULE(79, '-');

// What tells one page from another on the screen; the closing rule is the same on all of them and
// is checked apart.
struct PageLook {
    int page;
    std::string navigation; // line 1 as the page draws it
    int headingLine;
    std::string heading; // up to the file number
};

// The file number follows each heading in a field of 3 (file 1 here).
const PageLook PAGES[] = {
    {1, NAV_RETURN, 3, "page 1 -------------------- Contents --------- the active file number - "},
    {2, NAV_RETURN, 2, "page 2 --------------------------------------- the  active file number - "},
    {3, NAV_CANCEL_UP, 2,
     "page 3 --------------------------------------- the  active file number - "},
    {4, NAV_CANCEL_UP, 2,
     "page 4 -------------------------------------- the  active file number - "},
    {5, NAV_CANCEL_LOW, 2,
     "page 5 --------------------------------------- the  active file number - "},
    {6, NAV_CANCEL_LOW, 2,
     "page 6 --------------------------------------- the  active file number - "},
    {7, NAV_RETURN, 2, "page 7 --------------------------------------- the  active file number - "},
    {8, NAV_RETURN, 2, "page 8 --------------------------------------- the  active file number - "},
    {9, NAV_RETURN, 2, "page 9 --------------------------------------- the  active file number - "},
    {10, NAV_RETURN, 2,
     "page 10 -------------------------------------- the  active file number - "},
    {11, NAV_RETURN, 2,
     "page 11 --------------------------------------- the active file number - "},
    {12, NAV_RETURN, 2,
     "page 12 ---------------------------------------- the active file number - "},
    {13, NAV_RETURN, 2,
     "page 13 --------------- Options --(file 6)----- the active file number - "},
    {14, NAV_RETURN, 2,
     "page 14 --------------------------------------- the active file number - "},
};

// Compares the page number in the state as well as the drawing, so a page drawn without being
// remembered fails too. File 1 has to be active, because its number is part of the heading
// compared.
void expectPage(const Harness& h, const PageLook& look, const std::string& step) {
    EXPECT_EQ(h.st.help.page, look.page) << step;
    EXPECT_EQ(h.line(1), look.navigation) << step;
    EXPECT_EQ(h.line(look.headingLine), look.heading + "  1") << step;
    EXPECT_EQ(h.line(20), RULE) << step;
}

// The key loop, entered again with the page shown, covers line 1 with the hint of the
// starred keys on pages 2, 4 and 5 and leaves the navigation line on the others.
void expectEntryHint(Harness& h, const PageLook& look) {
    // Without any key the loop is just entered and left, which is enough to bring up the hint. The
    // page itself stays the same.
    h.run("");
    const bool starred = look.page == 2 || look.page == 4 || look.page == 5;
    EXPECT_EQ(h.line(1), starred ? KEYS_HINT : look.navigation) << "entry on " << look.page;
}

// A help page open on page 1, the page-number question answered with ESC.
void openFirstPage(Harness& h) {
    // F1 opens page 1 together with the question, so ESC is needed before the paging keys can be
    // tried. A failed ASSERT here leaves this helper and not the test that called it.
    h.start();
    h.run("<F1><Esc>");
    ASSERT_TRUE(help::pageShown(h.st.help));
}

TEST(HelpRing, AltF1GoesFromPage1To14AndRoundToPage1) {
    Harness h;
    openFirstPage(h);
    expectPage(h, PAGES[0], "F1");
    for (int n = 2; n <= help::PAGE_COUNT; ++n) {
        h.run("<M-F1>");
        expectPage(h, PAGES[n - 1], "Alt+F1 to page " + std::to_string(n));
        expectEntryHint(h, PAGES[n - 1]);
    }
    h.run("<M-F1>");
    expectPage(h, PAGES[0], "Alt+F1 on page 14");
}

// The first press wraps from 1 to 14, so the loop starts at 13 and ends on page 1.
TEST(HelpRing, ShiftF1GoesFromPage1To14AndDownToPage1) {
    Harness h;
    openFirstPage(h);
    h.run("<S-F1>");
    expectPage(h, PAGES[13], "Shift+F1 on page 1");
    for (int n = help::PAGE_COUNT - 1; n >= 1; --n) {
        h.run("<S-F1>");
        expectPage(h, PAGES[n - 1], "Shift+F1 to page " + std::to_string(n));
    }
}

TEST(HelpQuestion, AnAnswerTurnsToItsPage) {
    const std::string question =
        "type the number of Help page (2-14) and press ENTER:                         ]";
    Harness asking;
    asking.start();
    asking.run("12<F1>");
    EXPECT_EQ(asking.line(24), question);
    EXPECT_EQ(asking.line(3).substr(0, 7), "page 1 ");

    Harness h;
    h.start();
    // The 12 is formula text typed before help and the 9 is the answer. Both are typed on the same
    // screen, and the answer must not end up in the formula.
    h.run("12<F1>9<Enter>");
    expectPage(h, PAGES[8], "answer 9");
    EXPECT_EQ(h.line(23),
              "type calculated formula and press ENTER key (see also Help in the upper line).");
    EXPECT_EQ(h.workingText(), "12");
    EXPECT_EQ(h.cursorLine(), 25);
    // Column 3 is the place right after the two characters of "12", so typing can go on where it
    // stopped.
    EXPECT_EQ(h.cursorColumn(), 3);
}

TEST(HelpQuestion, EscapeKeepsPage1WithItsNavigationLine) {
    Harness h;
    h.start();
    h.run("<F1><Esc>");
    expectPage(h, PAGES[0], "ESC");
    EXPECT_EQ(h.line(24).find("Help page"), std::string::npos); // the question is gone
}

// Each wrong answer gets its message on line 23 and is corrected in place.
TEST(HelpQuestion, WrongNumbersAreRefusedAndCorrected) {
    struct Case {
        const char* answer;
        const char* message;
    };
    const std::string range =
        "error: the number must lie in the range 1 -  14, correct and press ENTER";
    const std::string digits =
        "error: more than 3 digits were typed in command line, correct and press ENTER";
    const std::string wrong =
        "error: negative number or wrong character is given, correct it and press ENTER.";
    // 0 and 15 lie just outside the pages at either end. 1234 is out of range too, but it has four
    // digits, so it gets the message about the digits.
    for (const Case& c : {Case{"0", range.c_str()}, Case{"15", range.c_str()},
                          Case{"ab", wrong.c_str()}, Case{"1234", digits.c_str()}}) {
        Harness h;
        h.start();
        h.run(std::string("<F1>") + c.answer + "<Enter>");
        EXPECT_EQ(h.line(23), c.message) << c.answer;
        // A refused answer must not turn the page.
        EXPECT_EQ(h.st.help.page, 1) << c.answer;
        // The answer is edited again: cleared and typed anew it is taken.
        Harness corrected;
        corrected.start();
        // Four backspaces clear the longest answer, 1234; on the shorter ones the extra presses
        // find an empty line and must do no harm. END first puts the cursor behind the text.
        corrected.run(std::string("<F1>") + c.answer + "<Enter><End><BS><BS><BS><BS>7<Enter>");
        expectPage(corrected, PAGES[6], std::string("corrected after ") + c.answer);
    }
}

// ESC during the correction works as it does at the first question: help stays open on page 1 with
// its navigation line.
TEST(HelpQuestion, EscapeAfterARefusalKeepsPage1) {
    Harness h;
    h.start();
    h.run("<F1>0<Enter><Esc>");
    EXPECT_TRUE(help::pageShown(h.st.help));
    EXPECT_EQ(h.st.help.page, 1);
    EXPECT_EQ(h.line(1), NAV_RETURN);
}

TEST(LeavingHelp, F1BringsBackTheMemoryScreenAndCtrlF1ThePageSeenLast) {
    Harness h;
    h.start();
    // Kept from before help was opened, to show that leaving it restores the same memory screen.
    const std::string memoryLine2 = h.line(2);
    const std::string memoryLine3 = h.line(3);
    // LEFT puts the cursor on column 2 before help opens. The check below still expects column 3,
    // because the F1 that leaves help is typed in a new run.
    h.run("ab<Left><F1>9<Enter>");
    h.run("<F1>");
    EXPECT_FALSE(help::pageShown(h.st.help));
    EXPECT_EQ(h.line(1),
              "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit");
    EXPECT_EQ(h.line(2), memoryLine2);
    EXPECT_EQ(h.line(3), memoryLine3);
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 3); // the end of the text, where the turn began
    h.run("<C-F1>");
    expectPage(h, PAGES[8], "Ctrl+F1 after page 9");
    // Paging remembers the page too, and Ctrl+F1 leaves as F1 does.
    h.run("<M-F1><C-F1>");
    EXPECT_FALSE(help::pageShown(h.st.help));
    h.run("<C-F1>");
    EXPECT_EQ(h.st.help.page, 10);
}

TEST(LeavingHelp, MemoryScreenKeysDoNothingOnAPage) {
    Harness h;
    h.start();
    // These keys act on the cells or the formula on the memory screen. The top cell, the page and
    // the typed 5 checked below show that none of them got through.
    h.run("5<F1><Esc><F3><Down><F5><F8><F9>");
    EXPECT_EQ(h.st.help.page, 1);
    EXPECT_EQ(h.st.cells.topCell, 1);
    EXPECT_EQ(h.line(3).substr(0, 7), "page 1 ");
    EXPECT_EQ(h.workingText(), "5");
}

// The values written in when a page is drawn.
TEST(PageValues, NumbersStandInTheirFields) {
    struct Case {
        int page;
        std::string piece;
    };
    Harness h;
    h.start();
    // Set before the pages are drawn, because the numbers are written in at drawing. 7 and 999
    // differ from the values at the start, so a fixed text would not pass.
    h.st.files.activeFile = 7;
    h.st.files.highestFile = 999;
    const Case cases[] = {
        {1, "page 1 -------------------- Contents --------- the active file number -   7    "},
        {2, "           For two commands below  file numbers may be typed from 0 to 999.    "},
        {3, "F3       * displaying  15 cells, beginning with a specified cell number.       "},
        {7, "digits. Formulae (series) may be extended up to 100 pages"},
        {7, "may contain  73 characters. Such series can have 1000 terms"},
        {10, "    There are 501 cells"},
        {10, "used cell. Here any number may be used in the range from 1 to 500."},
        {11, "the active file number -   7  "},
        {14, "the active file number -   7    "},
    };
    // The piece may stand on any line of the page, but has to lie within one line. Full lines are
    // searched because several pieces end in blanks, which shows that a number of another width
    // does not shift the rest.
    for (const Case& c : cases) {
        help::showPage(h.st, c.page);
        bool found = false;
        for (int n = 1; n <= help::PAGE_LINES; ++n)
            found = found || h.fullLine(n).find(c.piece) != std::string::npos;
        EXPECT_TRUE(found) << "page " << c.page << ": " << c.piece;
    }
}

TEST(PageValues, EveryLineFitsTheScreenAndEveryPageEndsInItsRule) {
    Harness h;
    h.start();
    for (int page = 1; page <= help::PAGE_COUNT; ++page) {
        // Measures the text of the line itself, since a screen row is 80 wide and could not show
        // that a text was too long.
        for (int n = 1; n <= help::PAGE_LINES; ++n)
            EXPECT_LE(help::pageLine(h.st, page, n).size(), 80u) << page << ":" << n;
        EXPECT_EQ(help::pageLine(h.st, page, help::PAGE_LINES), RULE) << page;
    }
}

TEST(ShowPage, TheRingEndsAndNumbersBeyondShowNothing) {
    Harness h;
    h.start();
    // One step beyond either end goes round: 0 shows page 14 and 15 shows page 1.
    help::showPage(h.st, 0);
    EXPECT_EQ(h.st.help.page, 14);
    help::showPage(h.st, 15);
    EXPECT_EQ(h.st.help.page, 1);
    // Two steps beyond the end is no page at all, so the page shown before stays.
    help::showPage(h.st, 16);
    EXPECT_EQ(h.st.help.page, 1);
    EXPECT_EQ(h.line(3).substr(0, 7), "page 1 ");
}

// Page 13: "[*]" in columns 76..78 of the chosen row, "[ ]" on the others.
std::string marks(const Harness& h, std::initializer_list<int> rows) {
    // The marks are joined in the order of the rows given: for rows 5 and 6 with the first one
    // chosen the result is "[*][ ]". The offset 75 counts from 0 and so means column 76.
    std::string s;
    for (int row : rows)
        s += h.fullLine(row).substr(75, 3);
    return s;
}

// The rows form four groups with one mark in each: angle unit, what follows a result, form of the
// result, and separation in the search. The starting choices are checked first, then each group is
// changed and the mark has to move.
TEST(OptionMarks, FollowTheOptions) {
    Harness h;
    h.start();
    h.run("<F1>13<Enter>");
    EXPECT_EQ(h.line(3),
              "Asterisc shows present status. Options may be changed only before calculation.");
    EXPECT_EQ(marks(h, {5, 6}), "[*][ ]");
    EXPECT_EQ(marks(h, {8, 9}), "[*][ ]");
    EXPECT_EQ(marks(h, {14, 15}), "[*][ ]");
    EXPECT_EQ(marks(h, {17, 18, 19}), "[ ][ ][*]");
    for (const auto& [row, ending] :
         {std::pair{5, "in radians  ["}, std::pair{6, "in degrees ["}, std::pair{8, "is saved ["},
          std::pair{9, "is cleared ["}, std::pair{14, "decimal form ["},
          std::pair{15, "exponential ["}, std::pair{17, "separated ["},
          std::pair{18, "may be contact ["}, std::pair{19, "command ["}}) {
        // The pair holds a plain character pointer, and the length is needed below.
        const std::string text = ending;
        // The expected text includes the opening bracket and must end exactly in the mark column,
        // counted from 1. For "in radians  [", 13 characters long, the piece covers columns 64 to
        // 76.
        EXPECT_EQ(h.fullLine(row).substr(help::MARK_COLUMN - text.size(), text.size()), text)
            << row;
    }

    options::setAngleUnit(h.st, options::AngleUnit::Degrees);
    options::setAfterResult(h.st, options::AfterResult::Clear);
    h.st.result.resultForm = result::ResultForm::Exponential;
    options::setSearchSeparation(h.st, options::SearchSeparation::InContact, false);
    // The options were changed directly in the state, so the page on the screen still has the old
    // marks until it is drawn again.
    help::redrawPage(h.st);
    EXPECT_EQ(marks(h, {5, 6}), "[ ][*]");
    EXPECT_EQ(marks(h, {8, 9}), "[ ][*]");
    EXPECT_EQ(marks(h, {14, 15}), "[ ][*]");
    EXPECT_EQ(marks(h, {17, 18, 19}), "[ ][*][ ]");
    // With this change every row of the search group has been the marked one once.
    options::setSearchSeparation(h.st, options::SearchSeparation::Separated, false);
    help::redrawPage(h.st);
    EXPECT_EQ(marks(h, {17, 18, 19}), "[*][ ][ ]");
}

TEST(OptionMarks, TheResultFormatRowSaysTheDigits) {
    struct Case {
        result::DigitMode mode;
        int count;
        bool groups;
        std::string words;
    };
    // The digit mode picks the wording, the count stands in a field of two, as in " 7", and the
    // grouping decides between "with spaces" and "without spaces".
    for (const Case& c :
         {Case{result::DigitMode::AfterPoint, 15, true, "15 digits after the point, with spaces"},
          Case{result::DigitMode::Significant, 7, false,
               " 7 significant digits, without spaces"}}) {
        Harness h;
        h.start();
        h.st.result.digitMode = c.mode;
        h.st.result.digitCount = c.count;
        h.st.result.digitGroups = c.groups;
        help::showPage(h.st, 13);
        const std::string row = h.fullLine(14);
        EXPECT_NE(row.find(c.words + ", decimal form [*]"), std::string::npos) << row;
        // Both wordings differ in length, yet the row has to stay exactly as wide as the screen.
        EXPECT_EQ(row.size(), 80u);
    }
}

// Row 5 carries a mark on page 13, so the same columns must be blank on a page without options.
TEST(OptionMarks, OnlyPage13HasThem) {
    Harness h;
    h.start();
    help::showPage(h.st, 12);
    EXPECT_EQ(h.fullLine(5).substr(75, 3), "   ");
}

TEST(RedrawPage, DrawsTheShownPageAndNothingWithoutOne) {
    Harness h;
    h.start();
    const std::string line3 = h.line(3);
    // No page is shown yet, so this call must leave the memory screen as it is.
    help::redrawPage(h.st);
    EXPECT_EQ(h.line(3), line3);
    help::showPage(h.st, 6);
    console::gotoXY(screenOf(h.st), 1, 4);
    console::writeText(screenOf(h.st), "scribble");
    console::gotoXY(screenOf(h.st), 10, 25);
    help::redrawPage(h.st);
    EXPECT_EQ(h.line(4), help::pageLine(h.st, 6, 4));
    EXPECT_EQ(h.cursorColumn(), 10);
    EXPECT_EQ(h.cursorLine(), 25);
}

} // namespace

namespace {

// The cursor after leaving help: where the first page found it when that was off line 25;
// on line 25 where the user has put it since, which is where the editor types.
TEST(LeavingHelp, TheCursorComesBackToItsPlace) {
    Harness h;
    h.start();
    console::gotoXY(screenOf(h.st), 12, 7);
    help::showPage(h.st, 4);
    console::gotoXY(screenOf(h.st), 30, 9);
    help::leaveHelp(h.st);
    EXPECT_EQ(h.cursorColumn(), 12);
    EXPECT_EQ(h.cursorLine(), 7);

    Harness typing;
    typing.start();
    // The two LEFT keys work on the typed text even while a page is shown: from behind "abcd" they
    // lead to between b and c, and the x typed after leaving goes in there.
    typing.run("abcd<F1><Esc><Left><Left><F1>x");
    EXPECT_EQ(typing.workingText(), "abxcd");
}

} // namespace
