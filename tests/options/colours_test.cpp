// Alt+C: the question, its answers, and the whole screen shown again in the colours of the
// scheme chosen, with every line's text as it stood.
#include "options/colours.h"
#include "options/option_keys.h"
#include "options/options_support.h"
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace options_testing;
using testing_support::answerLine;
using testing_support::HINT_COMMAND;
using testing_support::HINT_NORMAL;
using testing_support::INPUT_HINT;
using testing_support::INPUT_RULE;

namespace {

using Lines = std::array<std::string, 26>;

Lines screenText(const Harness& h) {
    Lines l;
    for (int n = 1; n <= 25; ++n)
        l[n] = h.fullLine(n);
    return l;
}

void expectSameText(const Lines& before, const Harness& h, const std::string& what) {
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(h.fullLine(n), before[n]) << what << " line " << n;
}

// Colours of the schemes as the user sees them: text, background, selected text.
struct Scheme {
    const char* digit;
    int text;
    int background;
    int selected;
};
constexpr Scheme BLACK{"1", 7, 0, 2};
constexpr Scheme WHITE{"2", 0, 7, 4};
constexpr Scheme BLUE{"3", 15, 1, 12};

// Keys that leave history below a shortened memory screen, two results and a selection of
// two characters in the working line ("6" and the blank after it).
const std::string BUSY = "<F3>490<Enter>1+1<Enter>2*3<Enter><Home><Right><C-Right><C-Right>";

// The program after `keys`, waiting for the next key. A run that ends inside a dialogue
// ends the dialogue with it, so each transcript runs in one go from the start.
struct After {
    explicit After(const std::string& keys) {
        h.start();
        h.run(keys);
    }
    Harness h;
};

// Every cell in the scheme's colours: the selected columns first..last of line 25 in the
// selected colour, all else in the text colour.
void expectScheme(const Harness& h, const Scheme& k, int first, int last, const char* what) {
    int wrong = 0;
    for (int line = 1; line <= 25; ++line)
        for (int column = 1; column <= 80; ++column) {
            const console::ScreenCell& c = h.cell(column, line);
            bool selected = line == 25 && column >= first && column <= last;
            if (c.bg != k.background || c.fg != (selected ? k.selected : k.text)) {
                if (++wrong <= 3)
                    ADD_FAILURE() << what << ": cell " << column << "," << line << " is "
                                  << int(c.fg) << " on " << int(c.bg);
            }
        }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(Colours, ANewSchemeShowsEveryLineAgainInItsColours) {
    After before(BUSY);
    ASSERT_EQ(before.h.line(19).substr(0, 3), " 2.");
    ASSERT_EQ(before.h.line(21).substr(0, 3), " 6.");
    expectScheme(before.h, BLACK, 2, 3, "before");
    const Lines text = screenText(before.h);
    for (Scheme k : {WHITE, BLUE}) {
        After after(BUSY + "<M-c>" + k.digit + "<Enter>");
        const Harness& h = after.h;
        EXPECT_EQ(h.st.options.screenColour, k.digit[0] - '0');
        expectSameText(text, h, k.digit);
        expectScheme(h, k, 2, 3, k.digit);
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), before.h.cursorColumn());
        // What is drawn next comes in the new colours too.
        After next(BUSY + "<M-c>" + k.digit + "<Enter><C-z>");
        expectScheme(next.h, k, 0, -1, k.digit);
    }
}

TEST(Colours, TheQuestionShowsTheDigitAndAsksAgainUntilOneOfTheThree) {
    After asked("<M-c>");
    EXPECT_EQ(asked.h.line(23), COLOUR_1);
    EXPECT_EQ(asked.h.line(24), answerLine(COLOUR_2));
    EXPECT_EQ(asked.h.line(1), HINT_COMMAND);
    After digit("<M-c>4");
    EXPECT_EQ(digit.h.line(24), answerLine(COLOUR_2 + "  4"));
    for (const char* wrong : {"4<Enter>", "<Enter>", "2x", "x<Enter>", "0<Enter>", "<F1>"}) {
        After again(std::string("<M-c>") + wrong);
        EXPECT_EQ(again.h.line(23), COLOUR_1) << wrong;
        EXPECT_EQ(again.h.line(24), answerLine(COLOUR_2)) << wrong;
        EXPECT_EQ(again.h.st.options.screenColour, 1) << wrong;
    }
    After chosen("<M-c>4<Enter>2<Enter>");
    EXPECT_EQ(chosen.h.st.options.screenColour, 2);
    EXPECT_EQ(chosen.h.line(1), HINT_NORMAL);
    EXPECT_EQ(chosen.h.line(23), INPUT_HINT);
    EXPECT_EQ(chosen.h.fullLine(24).substr(0, INPUT_RULE.size()), INPUT_RULE);
}

// ESC gives the question up at either key; so does the scheme in force: the screen stays
// as it was but for the prompt lines, which come back.
TEST(Colours, EscOrTheSameSchemeLeavesTheScreenAsItWas) {
    After before(BUSY);
    After typedBefore(BUSY + "7");
    for (const char* keys : {"<M-c><Esc>", "<M-c>3<Esc>", "<M-c>1<Enter>", "<M-c>5<Enter><Esc>"}) {
        After after(BUSY + keys);
        EXPECT_EQ(after.h.st.options.screenColour, 1) << keys;
        EXPECT_TRUE(after.h.con.screen().cells == before.h.con.screen().cells) << keys;
        EXPECT_EQ(after.h.cursorLine(), 25) << keys;
        EXPECT_EQ(after.h.cursorColumn(), before.h.cursorColumn()) << keys;
        // The key loop reads on: the next key is typed where the cursor was.
        After typed(BUSY + keys + "7");
        EXPECT_EQ(typed.h.workingText(), typedBefore.h.workingText()) << keys;
    }
}

TEST(Colours, AFormulaAfterTheDialogueIsEvaluatedAtItsFirstEnter) {
    for (const char* keys : {"<M-c>3<Enter>", "<M-c><Esc>"}) {
        After after(std::string(keys) + "1+2<Enter>");
        EXPECT_EQ(after.h.line(21).substr(0, 23), " 3.00000000000000E+0000") << keys;
    }
}

// A help page shown keeps its text in the new colours; the memory screen under it stays
// hidden until the page is left.
TEST(Colours, AHelpPageShownIsShownAgainInTheNewColours) {
    Harness h;
    h.start();
    showPage(h, 13);
    const Lines before = screenText(h);
    h.run("<M-c>3<Enter>");
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(h.fullLine(n), before[n]) << n;
    expectScheme(h, BLUE, 0, -1, "help");
}

TEST(Colours, EachSchemeDrawsWithTheColoursOfTheScreenLayer) {
    Harness h;
    h.start();
    for (Scheme k : {BLACK, WHITE, BLUE}) {
        options::setScreenColour(h.st, k.digit[0] - '0');
        const options::Palette p = options::paletteOf(h.st.options.screenColour);
        EXPECT_EQ(p.text, k.text);
        EXPECT_EQ(p.background, k.background);
        EXPECT_EQ(p.selected, k.selected);
        screen::normalColour(h.st);
        EXPECT_EQ(h.con.screen().fg, p.text);
        EXPECT_EQ(h.con.screen().bg, p.background);
        screen::highlightColour(h.st);
        EXPECT_EQ(h.con.screen().fg, p.selected);
        EXPECT_EQ(h.con.screen().bg, p.background);
    }
    options::setScreenColour(h.st, 4);
    EXPECT_EQ(h.st.options.screenColour, 1);
}

} // namespace
