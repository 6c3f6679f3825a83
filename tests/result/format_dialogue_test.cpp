// Alt+D as the user meets it on the headless console: the keys of each path in, the message
// lines, the status field, the cursor and the options out. The texts are written out here,
// not taken from the program's table, so that a changed text fails.
#include "result/format_dialogue.h"
#include "support/harness.h"
#include "support/help_cover.h"
#include "support/screen_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using result::DigitMode;
using result::ResultForm;
using testing_support::answerLine;
using testing_support::Harness;
using testing_support::HINT_COMMAND;
using testing_support::HINT_NORMAL;
using testing_support::INPUT_HINT;
using testing_support::INPUT_RULE;

namespace {

struct Options {
    ResultForm form = ResultForm::Decimal;
    DigitMode mode = DigitMode::AfterPoint;
    int count = 15;
    bool groups = true;
};

constexpr Options DEFAULTS{};
constexpr Options SIGNIFICANT_7{ResultForm::Decimal, DigitMode::Significant, 7, true};
constexpr Options EXPONENTIAL{ResultForm::Exponential, DigitMode::AfterPoint, 4, false};

const std::string SUMMARY_QUESTION =
    "If you are agree, press ESC, and to change options press ENTER.";
const std::string DECIMAL_QUESTION_1 =
    "to insert into result or to remove spaces, press SPACEBAR; to change number";
const std::string DECIMAL_QUESTION_2 =
    "of digits- ENTER; using of exponential form- Alt+Z; canceling - ESC.";
const std::string AFTER_POINT_15 =
    "The result is written in decimal form (with spaces) with 15 digits after comma";
const std::string WRONG_NUMBER =
    "error: the wrong number is typed, correct and press ENTER (cancelling - ESC)";

// Where the user stands when pressing Alt+D: a help page shown or not.
struct Scene {
    Options options = DEFAULTS;
    bool help = false;
    int page = result::OPTIONS_HELP_PAGE;
};

// A started program with `scene`, after `keys` (the script runs out inside the dialogue
// when the keys leave a question open).
std::unique_ptr<Harness> after(const std::string& keys, Scene scene = {}) {
    auto h = std::make_unique<Harness>();
    h->start();
    const Options& o = scene.options;
    result::setResultFormat(h->st, o.form, o.mode, o.count);
    result::setDigitGroups(h->st, o.groups);
    testing_support::coverWithHelp(h->st, scene.help);
    h->st.help.page = scene.page;
    h->run(keys);
    return h;
}

std::unique_ptr<Harness> after(const std::string& keys, Options options) {
    return after(keys, Scene{options});
}

std::string statusField(const Harness& h) { return h.fullLine(21).substr(52, 13); }

void expectOptions(const Harness& h, Options o, const std::string& where) {
    const result::ResultState& r = h.st.result;
    EXPECT_EQ(r.resultForm, o.form) << where;
    EXPECT_EQ(r.digitMode, o.mode) << where;
    EXPECT_EQ(r.digitCount, o.count) << where;
    EXPECT_EQ(r.digitGroups, o.groups) << where;
}

// Every path ends with the prompt lines back, the normal hint on line 1, the status field of
// the form in force and the cursor on line 25 where it was.
void expectLeft(const Harness& h, int column, const std::string& where) {
    EXPECT_EQ(h.line(23), INPUT_HINT) << where;
    EXPECT_EQ(h.fullLine(24).substr(0, 73), INPUT_RULE) << where;
    EXPECT_EQ(h.line(1), HINT_NORMAL) << where;
    EXPECT_EQ(h.cursorLine(), 25) << where;
    EXPECT_EQ(h.cursorColumn(), column) << where;
    const bool exponential = h.st.result.resultForm == ResultForm::Exponential;
    EXPECT_EQ(statusField(h), exponential ? "Alt+D:[expon]" : "Alt+D:[decim]") << where;
}

TEST(FormatDialogue, TheSummaryNamesTheOptionsInForce) {
    struct Case {
        Options options;
        const char* line23;
    };
    const Case cases[] = {
        {DEFAULTS,
         "The result is written in decimal form (with spaces) with 15 digits after comma"},
        {{ResultForm::Decimal, DigitMode::AfterPoint, 0, false},
         "Result is written in decimal form (with no spaces) with  0 digits after comma."},
        {SIGNIFICANT_7,
         "The result is written in decimal form (with spaces) with  7 significant digits"},
        {{ResultForm::Decimal, DigitMode::Significant, 12, false},
         "Result is written in decimal form (with no spaces) with 12 significant digits."},
        {EXPONENTIAL, "The result is written in conventional exponential form."},
    };
    for (const Case& c : cases) {
        auto h = after("12<Left><M-d>", c.options);
        EXPECT_EQ(h->line(23), c.line23);
        EXPECT_EQ(h->line(24), answerLine(SUMMARY_QUESTION)) << c.line23;
        EXPECT_EQ(h->line(1), HINT_COMMAND) << c.line23;
    }
}

TEST(FormatDialogue, EscAtTheSummaryChangesNothingAndTheNextEnterCalculates) {
    // Keys the summary does not name are read and ignored, Alt+Z among them.
    for (Options o : {DEFAULTS, SIGNIFICANT_7, EXPONENTIAL}) {
        auto h = after("2/3<Left><M-d>x<M-z><F5> <Esc>", o);
        const std::string where = "form " + std::to_string(static_cast<int>(o.form));
        expectOptions(*h, o, where);
        expectLeft(*h, 3, where);
        EXPECT_EQ(h->workingText(), "2/3") << where;
        EXPECT_FALSE(h->st.screen.turn.commandCancelled) << where;
        // The dialogue's ESC is not the cancel of a command the next ENTER would meet.
        h = after("2/3<Left><M-d><Esc><End><Enter>", o);
        EXPECT_EQ(h->fullLine(21).substr(0, 23), " 6.66666666666667E-0001") << where;
        EXPECT_EQ(h->line(22), "2/3") << where;
    }
}

TEST(FormatDialogue, EnterOnTheExponentialSummaryTurnsToTheDecimalForm) {
    auto h = after("<M-d><Enter>", EXPONENTIAL);
    EXPECT_EQ(h->line(23),
              "Result is written in decimal form (with no spaces) with  4 digits after comma.");
    EXPECT_EQ(h->line(24), answerLine(SUMMARY_QUESTION));
    // ESC then keeps the decimal form: the switch is not undone by cancelling.
    h = after("1<M-d><Enter><Esc>", EXPONENTIAL);
    expectOptions(*h, {ResultForm::Decimal, DigitMode::AfterPoint, 4, false}, "after ESC");
    expectLeft(*h, 2, "after ESC");
    h = after("2/3<M-d><Enter><Esc><Enter>", EXPONENTIAL);
    EXPECT_EQ(h->workingText(), " 0.6666");
}

TEST(FormatDialogue, AltZInTheDecimalQuestionTurnsToTheExponentialForm) {
    auto h = after("<M-d><Enter>", SIGNIFICANT_7);
    EXPECT_EQ(h->line(23), DECIMAL_QUESTION_1);
    EXPECT_EQ(h->line(24), answerLine(DECIMAL_QUESTION_2));
    h = after("2/3<M-d><Enter><M-z>", SIGNIFICANT_7);
    // The digit settings stay for a later return to the decimal form.
    expectOptions(*h, {ResultForm::Exponential, DigitMode::Significant, 7, true}, "Alt+Z");
    expectLeft(*h, 4, "Alt+Z");
    h = after("2/3<M-d><Enter><M-z><Enter>", SIGNIFICANT_7);
    EXPECT_EQ(h->line(25), " 6.66666666666667E-0001" + std::string(50, ' ') + "]");
    // ESC leaves the decimal question with nothing changed.
    h = after("2/3<M-d><Enter>x<Esc>", SIGNIFICANT_7);
    expectOptions(*h, SIGNIFICANT_7, "ESC");
    expectLeft(*h, 4, "ESC");
}

TEST(FormatDialogue, TheGroupsQuestionKeepsOrTurnsTheBlanks) {
    const std::string on1 =
        "result is written with spaces between digits. To confirm this, press SPACEBAR,";
    const std::string on2 = "but if no spaces must be inside result, press ENTER, canceling - ESC.";
    const std::string off1 =
        "result is written with no spaces between digits. To confirm this, press ENTER,";
    const std::string off2 =
        "if you want to enter spaces into result, then press SPACEBAR, canceling - ESC.";
    for (bool groups : {true, false}) {
        Options o{ResultForm::Decimal, DigitMode::AfterPoint, 15, groups};
        auto h = after("<M-d><Enter><Space>", o);
        EXPECT_EQ(h->line(23), groups ? on1 : off1);
        // A text of 78 characters covers the "]" of line 24.
        EXPECT_EQ(h->line(24), groups ? answerLine(on2) : off2);
    }
    struct Case {
        bool before;
        const char* key;
        bool after;
        bool cancelled;
    };
    const Case cases[] = {
        {true, "<Space>", true, false},  {true, "<Enter>", false, false},
        {true, "<Esc>", true, true},     {false, "<Enter>", false, false},
        {false, "<Space>", true, false}, {false, "<Esc>", false, true},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.before ? "on " : "off ") + c.key;
        Options o{ResultForm::Decimal, DigitMode::AfterPoint, 15, c.before};
        auto h = after(std::string("1234.5678<M-d><Enter><Space>x<M-z>") + c.key, o);
        expectOptions(*h, {ResultForm::Decimal, DigitMode::AfterPoint, 15, c.after}, where);
        expectLeft(*h, 10, where);
        h = after(std::string("1234.5678<M-d><Enter><Space>") + c.key + "<Enter>", o);
        EXPECT_EQ(h->workingText(), c.after ? " 1 234.567 800" : " 1234.5678") << where;
    }
}

TEST(FormatDialogue, TheCountQuestionShowsTheCountAndItsLimits) {
    auto h = after("<M-d><Enter><Enter>");
    const std::string afterPoint2 =
        "to significant digits- ENTER; or type new number (0-15) and- ENTER: ";
    EXPECT_EQ(h->line(23),
              "number of digits after comma is set <= 15; to confirm this number - ESC; going");
    EXPECT_EQ(h->line(24), answerLine(afterPoint2));
    EXPECT_EQ(h->cursorLine(), 24);
    EXPECT_EQ(h->cursorColumn(), static_cast<int>(afterPoint2.size()) + 1);
    h = after("<M-d><Enter><Enter>", SIGNIFICANT_7);
    const std::string significant2 =
        "to digits after comma - ENTER; or type new number (1-15) and- ENTER: ";
    EXPECT_EQ(h->line(23),
              "number of significant digits is set <=  7; to confirm this number- ESC; going");
    EXPECT_EQ(h->line(24), answerLine(significant2));
    EXPECT_EQ(h->cursorColumn(), static_cast<int>(significant2.size()) + 1);
}

TEST(FormatDialogue, ACountAnswerSetsTheCountOrIsRefused) {
    struct Case {
        Options before;
        const char* answer;
        int count;
    };
    const Options sig = SIGNIFICANT_7;
    const Case cases[] = {
        {DEFAULTS, "7<Enter>", 7},
        {DEFAULTS, "0<Enter>", 0},
        {DEFAULTS, "15<Enter>", 15},
        {sig, "12<Enter>", 12},
        {sig, "1<Enter>", 1},
        // A lone 0 passes the check in every mode; as a significant count it changes nothing.
        {sig, "0<Enter>", 7},
        // ESC confirms the count shown.
        {sig, "3<Esc>", 7},
        // A refused answer is corrected in place.
        {sig, "16<Enter><Del><Del>5<Enter>", 5},
        {DEFAULTS, "05<Enter><Del><Del>3<Enter>", 3},
    };
    for (const Case& c : cases) {
        auto h = after(std::string("12<Left><M-d><Enter><Enter>") + c.answer, c.before);
        Options want = c.before;
        want.count = c.count;
        expectOptions(*h, want, c.answer);
        expectLeft(*h, 2, c.answer);
        EXPECT_TRUE(h->con.scriptEmpty()) << c.answer;
    }
    // The refusal: its message on line 23, the answer alone on line 24, the cursor at its
    // start (the question is 68 characters long after the point, 69 significant).
    for (const Options& o : {DEFAULTS, sig}) {
        const int column = o.mode == DigitMode::AfterPoint ? 69 : 70;
        auto h = after("<M-d><Enter><Enter>16<Enter>", o);
        EXPECT_EQ(h->line(23), WRONG_NUMBER);
        EXPECT_EQ(h->line(24), answerLine(std::string(column - 1, ' ') + "16"));
        EXPECT_EQ(h->cursorColumn(), column);
    }
}

TEST(FormatDialogue, EscInTheCorrectionOfARefusedCountEndsTheTurnCancelled) {
    auto h = after("12<Left><M-d><Enter><Enter>16<Enter><Esc>x", SIGNIFICANT_7);
    expectOptions(*h, SIGNIFICANT_7, "cancelled");
    // The key loop returned: the next turn's key loop took the "x" at the end of the text.
    EXPECT_EQ(h->workingText(), "12x");
    EXPECT_EQ(h->line(23), INPUT_HINT);
    EXPECT_EQ(statusField(*h), "Alt+D:[decim]");
}

TEST(FormatDialogue, AnEmptyCountAnswerSwitchesTheWayOfCounting) {
    const std::string toSignificant = "type number of significant digits (1-15) and- ENTER: ";
    const std::string toAfterPoint = "type number of digits after comma (0-15) and - ENTER: ";
    auto h = after("<M-d><Enter><Enter><Enter>");
    EXPECT_EQ(h->st.result.digitMode, DigitMode::Significant);
    EXPECT_EQ(h->line(23), "");
    EXPECT_EQ(h->line(24), answerLine(toSignificant));
    EXPECT_EQ(h->cursorColumn(), static_cast<int>(toSignificant.size()) + 1);
    // The switched question takes the other mode's bounds: 0 is no significant count.
    h = after("<M-d><Enter><Enter><Enter>16<Enter>");
    EXPECT_EQ(h->line(23), WRONG_NUMBER);
    h = after("<M-d><Enter><Enter><Enter><Enter>");
    EXPECT_EQ(h->st.result.digitMode, DigitMode::AfterPoint);
    EXPECT_EQ(h->line(24), answerLine(toAfterPoint));
    h = after("12<Left><M-d><Enter><Enter><Enter>4<Enter>");
    expectOptions(*h, {ResultForm::Decimal, DigitMode::Significant, 4, true}, "switched, 4");
    expectLeft(*h, 2, "switched, 4");
    // ESC keeps the switch, and the calculation after it runs in the new mode.
    h = after("2/3<M-d><Enter><Enter><Enter><Esc>", SIGNIFICANT_7);
    expectOptions(*h, {ResultForm::Decimal, DigitMode::AfterPoint, 7, true}, "switched, ESC");
    expectLeft(*h, 4, "switched, ESC");
    h = after("2/3<M-d><Enter><Enter><Enter><Esc><Enter>", SIGNIFICANT_7);
    EXPECT_EQ(h->fullLine(21).substr(0, 23), " 6.66666666666667E-0001");
    EXPECT_EQ(h->workingText(), " 0.666 666 600");
}

TEST(FormatDialogue, ASwitchToSignificantDigitsNeverLeavesACountOfZero) {
    // From 0 digits after the point, significant digits take the full 15, as a stored
    // count of 0 does: no result can be asked for with no significant digit.
    Options zero{ResultForm::Decimal, DigitMode::AfterPoint, 0, true};
    auto h = after("<M-d><Enter><Enter><Enter><Esc><M-d>", zero);
    EXPECT_EQ(h->line(23),
              "The result is written in decimal form (with spaces) with 15 significant digits");
    expectOptions(*h, {ResultForm::Decimal, DigitMode::Significant, 15, true}, "after ESC");
}

TEST(FormatDialogue, SevenDigitsAfterThePointAreCutNotRounded) {
    Options plain{ResultForm::Decimal, DigitMode::AfterPoint, 15, false};
    auto h = after("2/3<M-d><Enter><Enter>7<Enter><Enter>", plain);
    EXPECT_EQ(h->workingText(), " 0.6666666");
}

// A help page shown, with the result form's marks drawn as the options page has them.
std::unique_ptr<Harness> withHelpPage(int page, ResultForm form) {
    auto h = std::make_unique<Harness>();
    h->start();
    result::setResultFormat(h->st, form, DigitMode::AfterPoint, 15);
    testing_support::coverWithHelp(h->st, true);
    h->st.help.page = page;
    const bool exponential = form == ResultForm::Exponential;
    console::Screen& s = h->con.screen();
    console::gotoXY(s, 63, result::DECIMAL_MARK_ROW);
    console::writeText(s, exponential ? "decimal form [ ] " : "decimal form [*] ");
    console::gotoXY(s, 64, result::EXPONENTIAL_MARK_ROW);
    console::writeText(s, exponential ? "exponential [*] " : "exponential [ ] ");
    return h;
}

std::string markOn(const Harness& h, int row) { return h.fullLine(row).substr(75, 3); }

TEST(FormatDialogue, WithAHelpPageTheKeyGoesStraightToTheDecimalForm) {
    // The exponential form: decimal at once, no question; the mark moves to row 14.
    auto h = withHelpPage(result::OPTIONS_HELP_PAGE, ResultForm::Exponential);
    h->run("12<Left><M-d>");
    EXPECT_EQ(h->st.result.resultForm, ResultForm::Decimal);
    EXPECT_EQ(markOn(*h, 14), "[*]");
    EXPECT_EQ(markOn(*h, 15), "[ ]");
    expectLeft(*h, 2, "help, exponential");
    EXPECT_TRUE(h->con.scriptEmpty());
    // The decimal form: the decimal question at once; Alt+Z moves the mark back to row 15.
    h = withHelpPage(result::OPTIONS_HELP_PAGE, ResultForm::Decimal);
    h->run("12<Left><M-d>");
    EXPECT_EQ(h->line(23), DECIMAL_QUESTION_1);
    EXPECT_EQ(h->line(24), answerLine(DECIMAL_QUESTION_2));
    h = withHelpPage(result::OPTIONS_HELP_PAGE, ResultForm::Decimal);
    h->run("12<Left><M-d><M-z>");
    EXPECT_EQ(h->st.result.resultForm, ResultForm::Exponential);
    EXPECT_EQ(markOn(*h, 14), "[ ]");
    EXPECT_EQ(markOn(*h, 15), "[*]");
    EXPECT_EQ(h->cursorLine(), 25);
    EXPECT_EQ(h->cursorColumn(), 2);
    EXPECT_EQ(statusField(*h), "Alt+D:[expon]");
}

TEST(FormatDialogue, OnAnotherHelpPageNoMarkIsWritten) {
    for (ResultForm form : {ResultForm::Exponential, ResultForm::Decimal}) {
        auto h = withHelpPage(3, form);
        h->run("<M-d><M-z>");
        const bool wasExponential = form == ResultForm::Exponential;
        EXPECT_EQ(markOn(*h, 14), wasExponential ? "[ ]" : "[*]");
        EXPECT_EQ(markOn(*h, 15), wasExponential ? "[*]" : "[ ]");
    }
}

} // namespace
