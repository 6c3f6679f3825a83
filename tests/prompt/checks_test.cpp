// The answer checks: what each accepts, the message of each refusal, the answer shown
// again for correction with the error tone, and the correction checked once more.
#include "prompt/checks.h"
#include "prompt/prompt_support.h"

#include <gtest/gtest.h>

#include "prompt/messages.h"
#include "screen/text_fill.h"

using prompt::AnswerKey;
using prompt::CheckOutcome;
using prompt::OptionMode;
using prompt::Verdict;
using prompt_testing::ANSWER_COLUMN;
using prompt_testing::answerLine;
using prompt_testing::Harness;
using prompt_testing::QUESTION;

namespace {

// The expected texts are written out in full, so a changed wording in the message table fails here
// instead of being compared with itself.
const std::string MORE_THAN_3 =
    "error: more than 3 digits were typed in command line, correct and press ENTER ";
const std::string WRONG_CHARACTER =
    "error: negative number or wrong character is given, correct it and press ENTER.";
const std::string EXCEEDS_PIPES =
    "error: the column number exceeds the pipes (|) number - correct and press ENTER";
const std::string ZERO_COLUMN =
    "error: zero column may not exist: pipe (|) is in 1-st posit., correct and-ENTER";
const std::string WRONG_NUMBER =
    "error: the wrong number is typed, correct and press ENTER (cancelling - ESC)";
const std::string NO_CHARACTERS =
    "error: there are no characters in the line, correct and -ENTER (cancelling-ESC)";
const std::string SECONDS_RANGE =
    "error: the permissible range is 0.1-3.0 sec, correct and-ENTER (cancelling-ESC)";
// The bounds bring their own leading blanks because the spacing is not uniform: 1 to 500 is
// expected as " 1 - 500", but 7 to 12 as "  7 -  12".
std::string range(const char* bounds) {
    return std::string("error: the number must lie in the range") + bounds +
           ", correct and press ENTER";
}

// Line 23 as the screen holds it, trailing blanks included.
std::string line23(const Harness& h) { return h.fullLine(23); }
// Padding to the full 80 columns makes the comparison strict: remains of an earlier, longer text
// behind the message would be noticed.
std::string shown(const std::string& message) {
    std::string s = message;
    s.resize(80, ' ');
    return s;
}

// The first cell shown on the memory screen holds `text` from position 1 on.
void firstCellHolds(Harness& h, const char* text) {
    // Zeros first, so that the text is followed by end marks. The ":" and the blank take indexes 0
    // and 1, which puts text position 1 at index 2; the column numbers expected below count text
    // positions, not indexes.
    cells::CellRow& row = h.st.cells.rows[h.st.cells.topCell];
    row.fill(0);
    row[0] = ':';
    row[1] = ' ';
    for (int i = 0; text[i] != 0; ++i)
        row[i + 2] = static_cast<std::uint8_t>(text[i]);
}

// Only one of the two outcomes is filled, depending on the check that ran, and neither is filled
// when refused is set, since the check was left by an exception. Look at refused before reading
// them.
struct Checked {
    bool refused = false; // the keys ran out while the refused answer was read again
    CheckOutcome outcome;
    prompt::SecondsOutcome seconds;
};

// Types `answer` and ENTER on QUESTION, then runs `check`.
template <typename Check>
Checked answerAndCheck(Harness& h, const std::string& answer, Check check) {
    // No key follows the ENTER. A refused answer is read again for correction, finds the script
    // empty and throws, and this is how a refusal is recognised; the screen stays as the
    // correction had drawn it. Tests that type a correction call the checks directly.
    h.con.type(answer + "<Enter>");
    prompt::ask(h.st, QUESTION);
    Checked r;
    try {
        check(r);
    } catch (const console::ScriptEnded&) {
        r.refused = true;
    }
    return r;
}

// The bounds and the permitted forms are read from the prompt state, so they must be set in h
// before this call.
Checked cellNumber(Harness& h, const std::string& answer) {
    return answerAndCheck(h, answer,
                          [&h](Checked& r) { r.outcome = prompt::checkCellNumber(h.st); });
}

// A case sets the limits and the first cell, then names the verdict. For a refusal the value is
// only a filler and the message is compared; for an accepted answer the message is unused.
struct NumberCase {
    const char* answer;
    int lower, upper;
    bool columns;
    const char* firstCell;
    Verdict verdict;
    int value;
    std::string message; // line 23 after a refusal
};

TEST(CellNumberCheck, AcceptedAndRefusedAnswers) {
    const char* row = "ab|cd|ef";
    const char* sixPipes = "a|b|c|d|e|f|";
    // The digit count is judged before the range: 1234 gets the message about three digits, 501
    // the one about the range. A lone 0 is a number and meets the bounds, while a leading zero as
    // in 05 is refused as a wrong character. In "ab|cd|ef" the second pipe is at position 6, so
    // "2|" gives 7; in the six-pipe row the sixth is at 12, so "6|" gives 13.
    for (const NumberCase& c : {
             NumberCase{"0", 0, 999, false, "", Verdict::Number, 0, ""},
             NumberCase{"0", 1, 500, false, "", Verdict::Refused, 0, range(" 1 - 500")},
             NumberCase{"05", 0, 999, false, "", Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"1234", 1, 500, false, "", Verdict::Refused, 0, MORE_THAN_3},
             NumberCase{"123  ", 1, 500, false, "", Verdict::Number, 123, ""},
             NumberCase{"  42", 1, 500, false, "", Verdict::Number, 42, ""},
             NumberCase{"500", 1, 500, false, "", Verdict::Number, 500, ""},
             NumberCase{"501", 1, 500, false, "", Verdict::Refused, 0, range(" 1 - 500")},
             NumberCase{"999", 0, 999, false, "", Verdict::Number, 999, ""},
             NumberCase{"5", 7, 12, false, "", Verdict::Refused, 0, range("  7 -  12")},
             NumberCase{"1000", 0, 999, false, "", Verdict::Refused, 0, MORE_THAN_3},
             NumberCase{"12a", 1, 500, false, "", Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"1 2", 1, 500, false, "", Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"-5", 1, 500, false, "", Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"", 1, 500, false, "", Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"2|", 1, 73, false, row, Verdict::Refused, 0, WRONG_CHARACTER},
             // The column form: the position after the n-th pipe of the first cell shown.
             NumberCase{"2|", 1, 73, true, row, Verdict::Column, 7, ""},
             NumberCase{"1| ", 1, 73, true, row, Verdict::Column, 4, ""},
             NumberCase{"0|", 1, 73, true, row, Verdict::Column, 1, ""},
             NumberCase{"12", 1, 73, true, row, Verdict::Number, 12, ""},
             NumberCase{"3|", 1, 73, true, row, Verdict::Refused, 0, EXCEEDS_PIPES},
             NumberCase{"0|", 1, 73, true, "|ab", Verdict::Refused, 0, ZERO_COLUMN},
             NumberCase{"1|", 1, 73, true, "|ab", Verdict::Column, 2, ""},
             NumberCase{"2| x", 1, 73, true, row, Verdict::Refused, 0, WRONG_CHARACTER},
             NumberCase{"1234|", 1, 73, true, row, Verdict::Refused, 0, MORE_THAN_3},
             // A column is no number: the bounds do not limit it.
             NumberCase{"6|", 1, 2, true, sixPipes, Verdict::Column, 13, ""},
         }) {
        Harness h;
        h.start();
        h.st.prompt.lowerBound = c.lower;
        h.st.prompt.upperBound = c.upper;
        h.st.prompt.columnFormAllowed = c.columns;
        // Only the column form reads this cell. It is filled for the plain numbers as well, so
        // that each case states its whole input.
        firstCellHolds(h, c.firstCell);
        Checked r = cellNumber(h, c.answer);
        bool refused = c.verdict == Verdict::Refused;
        // This has to stop the test on a mismatch: the lines below read either the message or the
        // outcome, and only one of them is meaningful.
        ASSERT_EQ(r.refused, refused) << '"' << c.answer << '"';
        // The retry flag stays set while a correction is pending and is clear once an answer has
        // been accepted.
        EXPECT_EQ(h.st.prompt.retry, refused) << '"' << c.answer << '"';
        if (refused) {
            EXPECT_EQ(line23(h), shown(c.message)) << '"' << c.answer << '"';
            continue;
        }
        EXPECT_EQ(r.outcome.verdict, c.verdict) << '"' << c.answer << '"';
        EXPECT_EQ(r.outcome.value, c.value) << '"' << c.answer << '"';
    }
}

TEST(CellNumberCheck, EmptyAnswerOnlyWhereTheCycleCommandsTakeOne) {
    struct Case {
        const char* command;
        bool allowed;
        const char* answer;
        bool empty;
    };
    // Two conditions must hold together: the command is one of the F9 keys and the caller allows
    // an empty answer. F9 without the permission and F5 with it are both refused, and the
    // permission does not let a wrong character such as x through.
    for (Case c : {Case{"F9", true, "", true}, Case{"Ctrl+F9", true, "   ", true},
                   Case{"Alt+F9", true, "", true}, Case{"F9", false, "", false},
                   Case{"F5", true, "", false}, Case{"F9", true, "x", false}}) {
        Harness h;
        h.start();
        h.st.screen.turn.keyName = c.command;
        h.st.prompt.emptyAllowed = c.allowed;
        h.st.prompt.upperBound = 73;
        Checked r = cellNumber(h, c.answer);
        // The verdict is read only when the check returned; after a refusal the outcome was never
        // assigned.
        EXPECT_EQ(!r.refused && r.outcome.verdict == Verdict::Empty, c.empty) << c.command;
        if (r.refused) {
            EXPECT_EQ(line23(h), shown(WRONG_CHARACTER)) << c.command;
        }
    }
}

TEST(Correction, TheRefusedAnswerIsShownAgainWithTheErrorTone) {
    Harness h;
    h.start();
    h.st.options.beepDuration = 0.5L;
    h.st.prompt.upperBound = 500;
    console::gotoXY(h.con.screen(), 1, 22);
    console::writeText(h.con.screen(), "a formula");
    Checked r = cellNumber(h, "05");
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(line23(h), shown(WRONG_CHARACTER));
    // The question goes; the answer stays in its columns, the cursor at its start.
    EXPECT_EQ(h.line(24), answerLine(std::string(ANSWER_COLUMN - 1, ' ') + "05"));
    EXPECT_EQ(h.cursorLine(), 24);
    EXPECT_EQ(h.cursorColumn(), ANSWER_COLUMN);
    // The column where the refused answer starts is recorded, and the cursor is placed there, so
    // the first key of the correction acts on the first character.
    EXPECT_EQ(h.st.prompt.errorColumn, ANSWER_COLUMN);
    ASSERT_EQ(h.con.tones().size(), 1u);
    // The tone lasts as long as the length chosen in the options. The tiny allowance below 0.5
    // covers rounding and the 0.03 above it leaves room for a slightly longer tone.
    EXPECT_GE(h.con.tones()[0].lengthSeconds, 0.5 - 1e-9);
    EXPECT_LT(h.con.tones()[0].lengthSeconds, 0.53);
}

TEST(Correction, TheSearchKeepsItsQuestionAndSoundsTheShortestTone) {
    Harness h;
    h.start();
    h.st.options.beepDuration = 0.5L;
    // The key name alone selects the different treatment. The length of 0.5 is set on purpose, to
    // show that this command ignores it and sounds about a hundredth of a second.
    h.st.screen.turn.keyName = "Alt+F7";
    Checked r = cellNumber(h, "x");
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(h.line(24), answerLine(QUESTION + "x"));
    ASSERT_EQ(h.con.tones().size(), 1u);
    EXPECT_LE(h.con.tones()[0].lengthSeconds, 0.011);
}

TEST(Correction, TheCorrectedAnswerIsCheckedAgainUntilAcceptedOrCancelled) {
    Harness h;
    h.start();
    h.st.prompt.upperBound = 500;
    // The first "05<Enter>" goes to ask(); the rest waits for the correction. As the cursor starts
    // on the 0, a single Del leaves "5".
    h.con.type("05<Enter><Del><Enter>");
    prompt::ask(h.st, QUESTION);
    // One call does not loop: it reports Refused even though the correction has already been typed
    // and ended with ENTER. The caller must check again while retry is set, and the second call
    // then finds 5.
    CheckOutcome first = prompt::checkCellNumber(h.st);
    EXPECT_EQ(first.verdict, Verdict::Refused);
    EXPECT_TRUE(h.st.prompt.retry);
    EXPECT_EQ(h.st.prompt.lastKey, AnswerKey::Enter);
    CheckOutcome second = prompt::checkCellNumber(h.st);
    EXPECT_EQ(second.verdict, Verdict::Number);
    EXPECT_EQ(second.value, 5);
    EXPECT_FALSE(h.st.prompt.retry);

    Harness settled;
    settled.start();
    settled.st.prompt.upperBound = 500;
    settled.con.type("1234<Enter><End><BS><Enter>");
    prompt::ask(settled.st, QUESTION);
    // The settling form repeats the check by itself. After 1234 is refused, End and Backspace
    // remove the 4, and the caller receives 123 without seeing the refusal.
    CheckOutcome s = prompt::settleCellNumber(settled.st);
    EXPECT_EQ(s.verdict, Verdict::Number);
    EXPECT_EQ(s.value, 123);

    Harness cancelled;
    cancelled.start();
    cancelled.st.prompt.upperBound = 500;
    cancelled.con.type("1234<Enter>9<Esc>");
    prompt::ask(cancelled.st, QUESTION);
    // Refused from the settling form means that the correction was given up, not that another try
    // is due; lastKey and the cancelled flag tell why. Without a stop at ESC the loop would go on
    // asking.
    EXPECT_EQ(prompt::settleCellNumber(cancelled.st).verdict, Verdict::Refused);
    EXPECT_EQ(cancelled.st.prompt.lastKey, AnswerKey::Escape);
    EXPECT_TRUE(cancelled.st.screen.turn.commandCancelled);
    EXPECT_TRUE(cancelled.con.scriptEmpty());
}

TEST(OptionCheck, ModesAndRefusals) {
    struct Case {
        OptionMode mode;
        const char* answer;
        Verdict verdict;
        int value;
    };
    const OptionMode save = OptionMode::SaveOption;
    const OptionMode minutes = OptionMode::Minutes;
    const OptionMode digits = OptionMode::DigitCount;
    // The save options accept up to 3 and the minutes up to 100, although the upper bound is set
    // to 15; with that bound the digit count accepts 15 and refuses 16. The modes also differ on
    // x: a save option refuses it, while the digit count treats it as empty. After a leading
    // digit, as in 1a, the digit count refuses too.
    for (Case c : {
             Case{save, "", Verdict::Empty, 0},
             Case{save, "  ", Verdict::Empty, 0},
             Case{save, "2", Verdict::Number, 2},
             Case{OptionMode::NewFileSaveOption, "3 ", Verdict::Number, 3},
             Case{save, "4", Verdict::Refused, 0},
             Case{save, "0", Verdict::Number, 0},
             Case{save, "05", Verdict::Refused, 0},
             Case{save, "x", Verdict::Refused, 0},
             Case{save, "123", Verdict::Refused, 0},
             Case{minutes, "60", Verdict::Number, 60},
             Case{minutes, "100", Verdict::Number, 100},
             Case{minutes, "101", Verdict::Refused, 0},
             Case{minutes, "1000", Verdict::Refused, 0},
             Case{minutes, "", Verdict::Empty, 0},
             Case{digits, "15", Verdict::Number, 15},
             Case{digits, "16", Verdict::Refused, 0},
             Case{digits, "0", Verdict::Number, 0},
             Case{digits, "05", Verdict::Refused, 0},
             Case{digits, "1a", Verdict::Refused, 0},
             Case{digits, "", Verdict::Empty, 0},
             // A first character that is no digit is an empty answer for the digit count.
             Case{digits, "x", Verdict::Empty, 0},
         }) {
        Harness h;
        h.start();
        h.st.prompt.lowerBound = 1; // a lone 0 passes all the same
        h.st.prompt.upperBound = 15;
        Checked r = answerAndCheck(h, c.answer, [&h, &c](Checked& run) {
            run.outcome = prompt::checkOption(h.st, c.mode);
        });
        bool refused = c.verdict == Verdict::Refused;
        ASSERT_EQ(r.refused, refused) << '"' << c.answer << '"';
        if (refused) {
            // All refusals here share one message, whether the cause is a letter, a leading zero
            // or a number too large; the cell number check has separate texts for these.
            EXPECT_EQ(line23(h), shown(WRONG_NUMBER)) << '"' << c.answer << '"';
            continue;
        }
        EXPECT_EQ(r.outcome.verdict, c.verdict) << '"' << c.answer << '"';
        EXPECT_EQ(r.outcome.value, c.value) << '"' << c.answer << '"';
    }
}

TEST(SecondsCheck, TheRangeIsATenthToThreeSeconds) {
    struct Case {
        const char* answer;
        long double seconds; // 0: refused
        // Null means that the answer is accepted. The pointers refer to the constants at the top,
        // which live as long as the tests run.
        const std::string* message;
    };
    // The form counts as well as the value: one digit, then optionally a point with up to two
    // decimals. So "2." passes, but 0.125 and "05" are refused with the range message, although
    // the first lies within 0.1 to 3.0. Blanks around the number are ignored, and an answer of
    // blanks alone has its own message.
    for (Case c : {
             Case{"3", 3.0L, nullptr},         Case{"0.1", 0.1L, nullptr},
             Case{"3.0", 3.0L, nullptr},       Case{"2.5", 2.5L, nullptr},
             Case{" 1.5  ", 1.5L, nullptr},    Case{"2.", 2.0L, nullptr},
             Case{"0.15", 0.15L, nullptr},     Case{"", 0, &NO_CHARACTERS},
             Case{"   ", 0, &NO_CHARACTERS},   Case{"0.05", 0, &SECONDS_RANGE},
             Case{"3.01", 0, &SECONDS_RANGE},  Case{"0", 0, &SECONDS_RANGE},
             Case{"10", 0, &SECONDS_RANGE},    Case{".5", 0, &SECONDS_RANGE},
             Case{"05", 0, &SECONDS_RANGE},    Case{"1.234", 0, &SECONDS_RANGE},
             Case{"0.125", 0, &SECONDS_RANGE}, Case{"1.5x", 0, &SECONDS_RANGE},
             Case{"abc", 0, &SECONDS_RANGE},
         }) {
        Harness h;
        h.start();
        Checked r = answerAndCheck(
            h, c.answer, [&h](Checked& run) { run.seconds = prompt::checkSeconds(h.st); });
        ASSERT_EQ(r.refused, c.message != nullptr) << '"' << c.answer << '"';
        if (c.message) {
            EXPECT_EQ(line23(h), shown(*c.message)) << '"' << c.answer << '"';
            // Only the answer is shown again, without its question.
            EXPECT_EQ(h.fullLine(24).substr(0, ANSWER_COLUMN - 1),
                      std::string(ANSWER_COLUMN - 1, ' '))
                << '"' << c.answer << '"';
            continue;
        }
        EXPECT_EQ(r.seconds.verdict, Verdict::Number) << '"' << c.answer << '"';
        // The comparison is exact, so the answer must become the long double nearest to its text.
        // Where long double is wider than double, a 0.1 that had passed through a double would
        // differ from 0.1L.
        EXPECT_EQ(r.seconds.seconds, c.seconds) << '"' << c.answer << '"';
    }
}

TEST(SecondsCheck, AltZDuringTheCorrectionEndsTheQuestion) {
    Harness h;
    h.start();
    h.st.options.toneOn = true;
    h.st.options.beepDuration = 1;
    // Alt+Z acts only while this names an open question; with None it would be ignored and the
    // correction would go on waiting for keys.
    h.st.prompt.toneQuestion = prompt::ToneQuestion::Beep;
    h.con.type("5<Enter><M-z>");
    prompt::ask(h.st, QUESTION);
    prompt::SecondsOutcome r = prompt::settleSeconds(h.st);
    // The 5 is refused first, so Alt+Z arrives during the correction. The verdict is the same as
    // after ESC, and only lastKey shows that the tone was switched off rather than the change
    // abandoned.
    EXPECT_EQ(r.verdict, Verdict::Refused);
    EXPECT_EQ(h.st.prompt.lastKey, AnswerKey::AltZ);
    EXPECT_FALSE(h.st.options.toneOn);
}

TEST(Messages, AFieldIsFilledRightAligned) {
    using screen::fillText;
    // The width is a minimum: 0 in three columns becomes two blanks and the 0, while 1234 is
    // written whole and makes the text longer. Fields without a given value stay as they are, and
    // a value without a field is ignored.
    EXPECT_EQ(fillText("range%min - %max", {{"min", 0, 3}}), "range  0 - %max");
    EXPECT_EQ(fillText("range%min - %max", {{"max", 1234, 3}}), "range%min - 1234");
    EXPECT_EQ(fillText("no field", {{"max", 5, 3}}), "no field");
}

} // namespace
