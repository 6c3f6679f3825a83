// Alt+R, Alt+N and Alt+S as the user meets them: the option changes, its status field on
// line 21 says so at once, and on the options help page its marks move.
#include "options/help_marks.h"
#include "options/option_keys.h"
#include "options/options_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace options_testing;
using options::AfterResult;
using options::AngleUnit;
using options::SearchSeparation;

namespace {

TEST(StatusLine, AltRAndAltNToggleTheirOptionAndRewriteTheirField) {
    struct Case {
        const char* keys;
        AngleUnit unit;
        AfterResult after;
        const char* angle;
        const char* keeping;
    };
    for (Case c :
         {Case{"", AngleUnit::Radians, AfterResult::Keep, "Alt+R:[rad.]", "Alt+N:[save]"},
          Case{"<M-r>", AngleUnit::Degrees, AfterResult::Keep, "Alt+R:[deg.]", "Alt+N:[save]"},
          Case{"<M-r><M-r>", AngleUnit::Radians, AfterResult::Keep, "Alt+R:[rad.]", "Alt+N:[save]"},
          Case{"<M-n>", AngleUnit::Radians, AfterResult::Clear, "Alt+R:[rad.]", "Alt+N:[ClrL]"},
          Case{"<M-n><M-r><M-n>", AngleUnit::Degrees, AfterResult::Keep, "Alt+R:[deg.]",
               "Alt+N:[save]"}}) {
        Harness h;
        h.start();
        h.run(std::string("12") + c.keys + "3");
        EXPECT_EQ(h.st.options.angleUnit, c.unit) << c.keys;
        EXPECT_EQ(h.st.options.afterResult, c.after) << c.keys;
        EXPECT_EQ(angleField(h), c.angle) << c.keys;
        EXPECT_EQ(afterResultField(h), c.keeping) << c.keys;
        EXPECT_EQ(resultFormField(h), "Alt+D:[decim]") << c.keys;
        // Carried out in place: the typing goes on where it was.
        EXPECT_EQ(h.workingText(), "123") << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
        EXPECT_EQ(h.cursorColumn(), 4) << c.keys;
    }
}

TEST(StatusLine, TheAngleUnitIsTheOneTheNextFormulaUses) {
    Harness h;
    h.start();
    h.run("<M-r>sin(30)<Enter>");
    EXPECT_EQ(h.line(21).substr(0, 23), " 5.00000000000000E-0001");
    EXPECT_EQ(h.workingText().substr(0, 4), " 0.5");
    h.run("<Esc><M-r>sin(30)<Enter>");
    EXPECT_NE(h.line(21).substr(0, 23), " 5.00000000000000E-0001");
}

TEST(StatusLine, AltNDecidesWhetherTheResultStaysInTheWorkingLine) {
    Harness h;
    h.start();
    h.run("<M-n>2+3<Enter>");
    EXPECT_EQ(h.line(21).substr(0, 23), " 5.00000000000000E+0000");
    EXPECT_EQ(h.workingText(), "");
    h.run("<M-n>2+4<Enter>");
    EXPECT_EQ(h.workingText().substr(0, 2), " 6");
}

// On the options page the marks move with the choice, and the fields take their help-page
// wording until the next pass of the main loop writes the usual one again.
TEST(OptionsPage, AltRAndAltNMoveTheirMarksAndUseTheHelpPageWording) {
    struct Case {
        const char* keys;
        int chosenRow;
        int otherRow;
        std::string (*field)(const Harness&);
        const char* onHelp;
        const char* afterPass;
    };
    for (Case c : {Case{"<M-r>", options::DEGREES_ROW, options::RADIANS_ROW, angleField,
                        "Alt+R:[degr]", "Alt+R:[deg.]"},
                   Case{"<M-r><M-r>", options::RADIANS_ROW, options::DEGREES_ROW, angleField,
                        "Alt+R:[rad.]", "Alt+R:[rad.]"},
                   Case{"<M-n>", options::CLEAR_ROW, options::KEEP_ROW, afterResultField,
                        "Alt+N:[del.]", "Alt+N:[ClrL]"},
                   Case{"<M-n><M-n>", options::KEEP_ROW, options::CLEAR_ROW, afterResultField,
                        "Alt+N:[save]", "Alt+N:[save]"}}) {
        Harness h;
        h.start();
        showPage(h, options::OPTIONS_HELP_PAGE);
        h.run(std::string("7") + c.keys);
        EXPECT_EQ(markAt(h, c.chosenRow), "[*]") << c.keys;
        EXPECT_EQ(markAt(h, c.otherRow), "[ ]") << c.keys;
        // Only the marks are written: the rest of the page stands.
        EXPECT_EQ(h.fullLine(c.chosenRow).substr(0, 75).find("help line"), 0u) << c.keys;
        EXPECT_EQ(c.field(h), c.onHelp) << c.keys;
        EXPECT_EQ(h.cursorLine(), 25) << c.keys;
        EXPECT_EQ(h.cursorColumn(), 2) << c.keys;
        h.run("+1<Enter>");
        EXPECT_EQ(c.field(h), c.afterPass) << c.keys;
    }
}

TEST(OptionsPage, AltSStepsTheSeparationInARingOfThree) {
    Harness h;
    h.start();
    showPage(h, options::OPTIONS_HELP_PAGE);
    const options::OptionsState& o = h.st.options;
    ASSERT_TRUE(o.searchAsked);
    // row of the mark, then the options behind it
    struct Step {
        int row;
        bool asked;
        SearchSeparation separation;
    };
    for (Step s : {Step{options::SEPARATED_ROW, false, SearchSeparation::Separated},
                   Step{options::IN_CONTACT_ROW, false, SearchSeparation::InContact},
                   Step{options::ASKED_ROW, true, SearchSeparation::InContact},
                   Step{options::SEPARATED_ROW, false, SearchSeparation::Separated}}) {
        h.run("<M-s>");
        EXPECT_EQ(o.searchAsked, s.asked) << s.row;
        EXPECT_EQ(o.searchSeparation, s.separation) << s.row;
        for (int row : {options::SEPARATED_ROW, options::IN_CONTACT_ROW, options::ASKED_ROW})
            EXPECT_EQ(markAt(h, row), row == s.row ? "[*]" : "[ ]") << s.row << " row " << row;
    }
    EXPECT_EQ(h.workingText(), "");
}

TEST(OptionsPage, AltSWithoutAHelpPageDoesNothing) {
    Harness h;
    h.start();
    const std::string before = h.fullLine(19);
    h.run("a<M-s>b");
    EXPECT_TRUE(h.st.options.searchAsked);
    EXPECT_EQ(h.st.options.searchSeparation, SearchSeparation::Separated);
    EXPECT_EQ(h.fullLine(19), before);
    EXPECT_EQ(h.workingText(), "ab");
}

// The marks stand at the same place on every page, so only the options page gets them; the
// other pages keep their text where the options page has its marks.
TEST(OptionsPage, AnotherHelpPageKeepsItsTextWhileTheOptionsChange) {
    Harness h;
    h.start();
    showPage(h, 5);
    h.run("<M-r><M-n><M-s>");
    EXPECT_EQ(h.st.options.angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(h.st.options.afterResult, AfterResult::Clear);
    EXPECT_FALSE(h.st.options.searchAsked);
    // Line 1 carries the hint of this page's keys.
    for (int row = 2; row <= 20; ++row)
        EXPECT_EQ(markAt(h, row), "[?]") << row;
    EXPECT_EQ(angleField(h), "Alt+R:[degr]");
    EXPECT_EQ(afterResultField(h), "Alt+N:[del.]");
}

TEST(OptionsPage, EachMarkRowShowsWhetherItsChoiceIsInForce) {
    Harness h;
    h.start();
    options::setAngleUnit(h.st, AngleUnit::Degrees);
    options::setAfterResult(h.st, AfterResult::Clear);
    options::setSearchSeparation(h.st, SearchSeparation::InContact, false);
    struct Row {
        int row;
        const char* mark;
    };
    for (Row r : {Row{options::RADIANS_ROW, "[ ]"}, Row{options::DEGREES_ROW, "[*]"},
                  Row{options::KEEP_ROW, "[ ]"}, Row{options::CLEAR_ROW, "[*]"},
                  Row{options::SEPARATED_ROW, "[ ]"}, Row{options::IN_CONTACT_ROW, "[*]"},
                  Row{options::ASKED_ROW, "[ ]"}, Row{7, ""}, Row{20, ""}})
        EXPECT_EQ(options::optionMark(h.st, r.row), r.mark) << r.row;
    options::setSearchSeparation(h.st, SearchSeparation::InContact, true);
    EXPECT_EQ(options::optionMark(h.st, options::ASKED_ROW), "[*]");
    EXPECT_EQ(options::optionMark(h.st, options::IN_CONTACT_ROW), "[ ]");
}

} // namespace
