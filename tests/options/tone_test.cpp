// Alt+T: the error tone and the repeat guard, switched on with a length, given a new one,
// switched off with Alt+Z, and each of the questions given up with ESC.
#include "options/options_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace options_testing;
using testing_support::HINT_NORMAL;
using testing_support::INPUT_HINT;

namespace {

const std::string TONE_OFF_1 = "a sound (beep) does not emit when an error occurs.";
const std::string TONE_OFF_2 =
    "To introduce beep press the SPACEBAR key, canceling the command - ESC.";
const std::string TONE_NEW_1 =
    "set time duration (0.1 -3.0 sec) through which a sound (beep) will emit";
const std::string TONE_NEW_2 = "if an error occurs, then press ENTER:  ";
std::string toneOn1(const char* seconds) {
    return std::string("sound (beep) is emitted through ") + seconds +
           " sec, if an error occurs. To cancel";
}
const std::string TONE_ON_2 = "beep press Alt+Z, or set new time (0.1 -3.0 sec) and- ENTER:  ";
const std::string GUARD_OFF_1 =
    "beep is switched off and characters are repeated automatically if key pressing";
const std::string GUARD_OFF_2 =
    "is continuous. To switch on the beep press SPACEBAR, canceling command-ESC.";
// The Cyrillic abbreviation of seconds, as the screen shows the code page 866 bytes.
const std::string GUARD_NEW_1 =
    "specify the minimum time separation (0.1 -3.0 сек) between the same characters";
const std::string GUARD_NEW_2 = "(at less time a sound-beep is emitted), then press ENTER:  ";
std::string guardOn1(const char* seconds) {
    return std::string("the same character - only after ") + seconds +
           " sec interval, after beep. To cancel this";
}
const std::string GUARD_ON_2 =
    "limitation press Alt+Z, or set new time (0.1 -3.0 сек) and- ENTER:  ";
const std::string SECONDS_RANGE =
    "error: the permissible range is 0.1-3.0 sec, correct and-ENTER (cancelling-ESC)";

// Line 24 as Harness::line reads it: the "]" of column 78 after a shorter text.
std::string secondLine(const std::string& text) {
    std::size_t columns = 0;
    for (unsigned char ch : text)
        columns += (ch & 0xC0) != 0x80;
    return columns < 78 ? text + std::string(77 - columns, ' ') + "]" : text;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

struct After {
    explicit After(const std::string& keys, Extended tone = 0, Extended guard = 0) {
        h.start();
        options::setTone(h.st.options, tone);
        options::setRepeatGuard(h.st.options, guard);
        h.run(keys);
    }
    Harness h;
};

// Each question the way to it shows; line 24 with the answer typed so far.
TEST(ToneAndGuard, EachQuestionOnTheWay) {
    struct Case {
        const char* keys;
        Extended tone;
        Extended guard;
        std::string first;
        std::string second;
    };
    for (const Case& c : {Case{"<M-t>", 0, 0, TONE_OR_GUARD_1, TONE_OR_GUARD_2},
                          Case{"<M-t>x<F5>", 0, 0, TONE_OR_GUARD_1, TONE_OR_GUARD_2},
                          Case{"<M-t><Enter>", 0, 0, TONE_OFF_1, TONE_OFF_2},
                          Case{"<M-t><Enter><Enter>", 0, 0, TONE_OFF_1, TONE_OFF_2},
                          Case{"<M-t><Enter> ", 0, 0, TONE_NEW_1, TONE_NEW_2},
                          Case{"<M-t><Enter> 1.", 0, 0, TONE_NEW_1, TONE_NEW_2 + "1."},
                          Case{"<M-t><Enter>", 1.5L, 0, toneOn1("1.5"), TONE_ON_2},
                          Case{"<M-t><Enter>", 3, 0, toneOn1("3.0"), TONE_ON_2},
                          Case{"<M-t> ", 0, 0, GUARD_OFF_1, GUARD_OFF_2},
                          Case{"<M-t>  ", 0, 0, GUARD_NEW_1, GUARD_NEW_2},
                          Case{"<M-t> ", 0, 0.2L, guardOn1("0.2"), GUARD_ON_2},
                          // A length outside 0.1..3.0, which no answer gives, counts as off.
                          Case{"<M-t><Enter>", 3.5L, 0, TONE_OFF_1, TONE_OFF_2},
                          Case{"<M-t> ", 0, 0.05L, GUARD_OFF_1, GUARD_OFF_2}}) {
        After a(c.keys, c.tone, c.guard);
        EXPECT_EQ(a.h.line(23), trimmed(c.first)) << c.keys;
        EXPECT_EQ(a.h.line(24), secondLine(c.second)) << c.keys;
        EXPECT_EQ(a.h.line(1), testing_support::HINT_COMMAND) << c.keys;
    }
}

TEST(ToneAndGuard, TheCyrillicLettersAreTheCodePage866Bytes) {
    After a("<M-t>  ");
    EXPECT_EQ(console::lineBytes(a.h.con.screen(), 23).substr(46, 5), "\xE1\xA5\xAA) ");
}

// What each answer leaves: the lengths, the flags, and the screen as the key found it.
TEST(ToneAndGuard, TheAnswersSetTheLengthsOrSwitchOff) {
    struct Case {
        const char* keys;
        Extended tone;
        Extended guard;
        bool toneOn;
        Extended toneAfter;
        bool guardOn;
        Extended guardAfter;
    };
    for (const Case& c : {
             Case{"<M-t><Esc>", 1, 0.5L, true, 1, true, 0.5L},
             Case{"<M-t><Enter> 1.5<Enter>", 0, 0, true, 1.5L, false, 0},
             Case{"<M-t><Enter> 0.1<Enter>", 0, 0, true, 0.1L, false, 0},
             Case{"<M-t><Enter>3<Enter>", 1, 0, true, 3, false, 0},
             Case{"<M-t><Enter><M-z>", 1, 0.5L, false, 0, true, 0.5L},
             Case{"<M-t><Enter>2<M-z>", 1, 0, false, 0, false, 0},
             Case{"<M-t><Enter>2<Esc>", 1, 0, true, 1, false, 0},
             Case{"<M-t><Enter><Esc>", 0, 0, false, 0, false, 0},
             // Switched on, then given up: on with no length until the next Alt+T.
             Case{"<M-t><Enter> <Esc>", 0, 0, true, 0, false, 0},
             Case{"<M-t>  0.5<Enter>", 0, 0, false, 0, true, 0.5L},
             Case{"<M-t> <M-z>", 0, 0.5L, false, 0, false, 0},
             Case{"<M-t>   <M-z>", 0, 0, false, 0, false, 0},
             Case{"<M-t> 2.5<Enter>", 1, 0.5L, true, 1, true, 2.5L},
             // A refused length is corrected in place; Alt+Z still switches off there.
             Case{"<M-t><Enter>3.5<Enter><Del><Del><Del>0.5<Enter>", 1, 0, true, 0.5L, false, 0},
             Case{"<M-t><Enter>3.5<Enter><M-z>", 1, 0, false, 0, false, 0},
             Case{"<M-t><Enter>3.5<Enter><Esc>", 1, 0, true, 1, false, 0},
         }) {
        After a(std::string("12") + c.keys + "3", c.tone, c.guard);
        const options::OptionsState& o = a.h.st.options;
        EXPECT_EQ(o.toneOn, c.toneOn) << c.keys;
        EXPECT_EQ(o.beepDuration, c.toneAfter) << c.keys;
        EXPECT_EQ(o.repeatGuard, c.guardOn) << c.keys;
        EXPECT_EQ(o.repeatInterval, c.guardAfter) << c.keys;
        EXPECT_EQ(a.h.line(1), HINT_NORMAL) << c.keys;
        EXPECT_EQ(a.h.line(23), INPUT_HINT) << c.keys;
        // The key loop went on with the next key where the cursor was.
        EXPECT_EQ(a.h.workingText(), "123") << c.keys;
        EXPECT_EQ(a.h.cursorLine(), 25) << c.keys;
        EXPECT_EQ(a.h.cursorColumn(), 4) << c.keys;
        EXPECT_EQ(a.h.st.prompt.toneQuestion, prompt::ToneQuestion::None) << c.keys;
    }
}

TEST(ToneAndGuard, ALengthOutsideTheRangeIsRefusedAndCorrectedInPlace) {
    After a("<M-t><Enter>3.5<Enter>", 1);
    EXPECT_EQ(a.h.line(23), SECONDS_RANGE);
    EXPECT_EQ(a.h.line(24), secondLine(std::string(TONE_ON_2.size(), ' ') + "3.5"));
    EXPECT_EQ(a.h.st.options.beepDuration, 1);
}

TEST(ToneAndGuard, AGuardSwitchedOffShowsAsOffAtTheNextAltT) {
    After a("<M-t> <M-z><M-t> ", 0, 0.5L);
    EXPECT_EQ(a.h.line(23), GUARD_OFF_1);
    EXPECT_EQ(a.h.line(24), secondLine(GUARD_OFF_2));
}

// The lengths chosen are the ones the tone and the guard then use.
TEST(ToneAndGuard, TheToneAndTheGuardUseTheLengthsChosen) {
    After tone("<M-t><Enter> 1.5<Enter>1+<Enter>");
    ASSERT_EQ(tone.h.con.tones().size(), 1u);
    EXPECT_NEAR(tone.h.con.tones()[0].lengthSeconds, 1.5, 0.02);

    After guard("<M-t>  0.5<Enter>11<wait 0.6>1");
    EXPECT_EQ(guard.h.workingText(), "11");
    ASSERT_EQ(guard.h.con.tones().size(), 1u);
    EXPECT_NEAR(guard.h.con.tones()[0].lengthSeconds, 0.5, 0.02);
}

// The answer was the dialogue's own: whichever way it ended, the formula typed after it is
// evaluated at its first ENTER.
TEST(ToneAndGuard, AFormulaAfterTheDialogueIsEvaluatedAtItsFirstEnter) {
    for (const char* keys : {"<M-t><Enter> 1<Enter>", "<M-t><Enter> <Esc>", "<M-t> <M-z>",
                             "<M-t><Enter>5<Enter><Esc>", "<M-t><Esc>"}) {
        After a(std::string(keys) + "1+2<Enter>", 0, 0.5L);
        EXPECT_EQ(a.h.line(21).substr(0, 23), " 3.00000000000000E+0000") << keys;
    }
}

// While a help page is shown its first line comes back after the questions.
TEST(ToneAndGuard, AHelpPageGetsItsFirstLineBack) {
    Harness h;
    h.start();
    showPage(h, 13);
    const std::string first = h.fullLine(1);
    h.run("<M-t><Enter> 1<Enter>");
    EXPECT_EQ(h.fullLine(1), first);
    EXPECT_EQ(h.line(23), INPUT_HINT);
}

} // namespace
