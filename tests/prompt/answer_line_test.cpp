// The answer line: typing and the editing keys, the right edge at column 77, how ENTER,
// ESC, Alt+Z and the Alt+F4 arrows end an answer, line 1 while a question waits, and keys
// typed ahead.
#include "prompt/prompt_support.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

using prompt::AnswerKey;
using prompt_testing::ANSWER_COLUMN;
using prompt_testing::answerLine;
using prompt_testing::asked;
using prompt_testing::Harness;
using prompt_testing::HINT_COMMAND;
using prompt_testing::HINT_NORMAL;
using prompt_testing::INPUT_HINT;
using prompt_testing::INPUT_RULE;
using prompt_testing::QUESTION;

namespace {

TEST(AnswerLine, EditingKeys) {
    struct Case {
        const char* keys;   // ENTER follows
        const char* answer; // buffer from the answer column to its end
        int cursor;         // column after the answer, relative to the answer column
    };
    // The blanks added by Right count as part of the answer only while the cursor stays beyond
    // them: "1<Right><Right>2" puts the 2 at offset 3 and gives "1  2", while two Lefts first
    // bring the cursor back to offset 1 and give "12".
    for (Case c : {
             Case{"123", "123", 3},
             Case{"13<Left>2", "123", 2},
             Case{"123<Home>0", "0123", 1},
             Case{"123<Home><Del>", "23", 0},
             Case{"123<Left><BS>", "13", 1},
             Case{"123<Home><Right><Right><BS>", "13", 1},
             // Nothing lies left of the answer column.
             Case{"<BS><Left>5", "5", 1},
             Case{"123<Left><Left><Left><Left><Del>", "23", 0},
             // Right past the end adds blanks; Left back over them drops them again.
             Case{"1<Right><Right>2", "1  2", 4},
             Case{"1<Right><Right><Left><Left>2", "12", 2},
             // Typed blanks stay.
             Case{"1 2  ", "1 2  ", 5},
             Case{"12<End><Del>3", "123", 3},
             Case{"12<Home><End>3", "123", 3},
             Case{"12<Home><Right><Del>", "1", 1},
             // Keys without a meaning here type nothing.
             Case{"1<Tab><F3><Ins><Up><Down><M-z><C-y>2", "12", 2},
         }) {
        Harness h;
        h.start();
        h.con.type(std::string(c.keys) + "<Enter>");
        ASSERT_TRUE(asked(h)) << c.keys;
        EXPECT_EQ(h.st.prompt.lastKey, AnswerKey::Enter) << c.keys;
        EXPECT_EQ(prompt::answerText(h.st), c.answer) << c.keys;
        // The buffer and the screen are kept separately, so both are compared; an edit that
        // updated only one of them would pass the check above and fail here.
        EXPECT_EQ(h.line(24), answerLine(QUESTION + c.answer)) << c.keys;
        EXPECT_EQ(h.cursorLine(), 24) << c.keys;
        EXPECT_EQ(h.cursorColumn(), ANSWER_COLUMN + c.cursor) << c.keys;
        // An empty script shows that the keys in the middle of the answer were consumed and that
        // reading went on up to the final ENTER.
        EXPECT_TRUE(h.con.scriptEmpty()) << c.keys;
    }
}

TEST(AnswerLine, TheQuestionAndAnswerStartOnTheClearedLines) {
    Harness h;
    h.start();
    h.con.type("7<Enter>");
    EXPECT_EQ(prompt::ask(h.st, "in the range (1-  5) and press ENTER:  ", "copy cells"),
              AnswerKey::Enter);
    EXPECT_EQ(h.line(23), "copy cells");
    EXPECT_EQ(h.line(24), answerLine("in the range (1-  5) and press ENTER:  7"));
    EXPECT_EQ(h.st.prompt.answerColumn, 40);
    // The buffer mirrors line 24: blanks before the answer, end marks after it.
    EXPECT_EQ(h.st.prompt.answer[39], ' ');
    EXPECT_EQ(h.st.prompt.answer[40], '7');
    EXPECT_EQ(h.st.prompt.answer[41], 0);
    // The end is the position of the first end mark, one past the last character: the 7 stands at
    // 40, so the end is 41. Buffer positions are screen columns counted from 1, not offsets into
    // the answer.
    EXPECT_EQ(prompt::answerEnd(h.st), 41);
}

TEST(AnswerLine, NothingIsTypedBeyondColumn77) {
    Harness h;
    h.start();
    // 6 letters and 64 dots make 70 columns, which leaves columns 71..77 for seven characters. The
    // letters a to g fill them, then h, i and j each overwrite column 77, so "abcdefj" remains.
    std::string question = "answer" + std::string(64, '.'); // the answer starts in column 71
    h.con.type("abcdefghij<Right><End><Enter>");
    ASSERT_TRUE(asked(h, question));
    // Each character past column 77 takes the place of the one there.
    EXPECT_EQ(prompt::answerText(h.st), "abcdefj");
    EXPECT_EQ(h.line(24), question + "abcdefj]");
    // Neither Right nor End moves past the edge: the cursor stays on column 77, and position 78 of
    // the buffer keeps its end mark while column 78 of the screen keeps the "]".
    EXPECT_EQ(h.cursorColumn(), 77);
    EXPECT_EQ(h.st.prompt.answer[78], 0);

    Harness blank;
    blank.start();
    // a, b and the blank take columns 75, 76 and 77, and the cursor stays on 77 because it cannot
    // go further. Left then steps to 76.
    blank.con.type("ab <Left><Enter>");
    ASSERT_TRUE(asked(blank, std::string(74, 'q'))); // answer in columns 75..77
    EXPECT_EQ(prompt::answerText(blank.st), "ab");   // the blank in column 77 is dropped
    EXPECT_EQ(blank.cursorColumn(), 76);

    Harness full;
    full.start();
    full.con.type("12<Enter>");
    // With 77 characters of question the answer would begin in column 78, outside the editable
    // part. The digits are dropped, yet ENTER still ends the question normally with an empty
    // answer.
    ASSERT_TRUE(asked(full, std::string(77, 'q'))); // no column left for the answer
    EXPECT_EQ(prompt::answerText(full.st), "");
    EXPECT_EQ(full.line(24), std::string(77, 'q') + "]");
}

TEST(AnswerLine, EnterEndsTheAnswerForTheCommand) {
    Harness h;
    h.start();
    h.con.type("12<Enter>");
    ASSERT_TRUE(asked(h));
    // ENTER hands the answer to the command through this flag. Waiting must be cleared at the same
    // time and cancelled must stay false, since the command tells an answer from a cancellation by
    // them.
    EXPECT_TRUE(h.st.screen.turn.commandKeyFlag);
    EXPECT_FALSE(h.st.screen.turn.commandCancelled);
    EXPECT_FALSE(h.st.screen.turn.commandWaiting);
    EXPECT_EQ(h.line(1), HINT_NORMAL);
}

TEST(AnswerLine, LineOneNamesTheCommandKeysWhileTheAnswerIsRead) {
    Harness h;
    h.start();
    h.con.type("12");
    // There is no ENTER in the script, so the keys run out while the answer is still being read
    // and asked() reports false. That freezes the state in the middle of a question, which a
    // finished answer would already have reset.
    EXPECT_FALSE(asked(h));
    EXPECT_EQ(h.line(1), HINT_COMMAND);
    EXPECT_TRUE(h.st.screen.turn.commandWaiting);
    EXPECT_EQ(h.cursorLine(), 24);
    EXPECT_EQ(h.cursorColumn(), ANSWER_COLUMN + 2);
}

// Keys typed before the question was shown never answer it; the keys of the answer are
// all taken, even when they arrive together (a paste, ssh, an input method).
TEST(AnswerLine, KeysTypedBeforeTheQuestionNeverReachTheAnswer) {
    Harness h;
    h.start();
    // The 9 and the first ENTER are waiting before the question appears and are discarded;
    // otherwise that ENTER would end the question at once with "9". The 1 begins the real answer,
    // and the 2 and 3 queued behind it are kept, giving "123".
    h.con.type("<ahead>9<ahead><Enter>1<ahead>2<ahead>3<Enter>");
    ASSERT_TRUE(asked(h));
    EXPECT_EQ(prompt::answerText(h.st), "123");
    EXPECT_EQ(h.st.prompt.lastKey, AnswerKey::Enter);
    EXPECT_FALSE(h.st.screen.turn.commandCancelled);
}

// The run state after ESC depends on the command flag as it stood before the question: Ready when
// it was clear, Performed when it was set.
TEST(AnswerLine, EscapeCancelsAndPutsTheCursorBackInTheWorkingLine) {
    struct Case {
        bool commandKeyFlag;
        screen::RunState runState; // afterwards
    };
    for (Case c : {Case{false, screen::RunState::Ready}, Case{true, screen::RunState::Performed}}) {
        Harness h;
        h.start();
        h.st.editor.savedCursorColumn = 17;
        h.st.screen.turn.commandKeyFlag = c.commandKeyFlag;
        h.con.type("123<Esc>");
        ASSERT_TRUE(asked(h));
        EXPECT_EQ(h.st.prompt.lastKey, AnswerKey::Escape);
        EXPECT_TRUE(h.st.screen.turn.commandCancelled);
        EXPECT_EQ(h.st.screen.turn.runState, c.runState);
        EXPECT_EQ(h.line(23), INPUT_HINT);
        EXPECT_EQ(h.line(24), INPUT_RULE + "    ]");
        EXPECT_EQ(h.line(1), HINT_NORMAL);
        EXPECT_EQ(h.cursorLine(), 25);
        EXPECT_EQ(h.cursorColumn(), 17);
        // The blanks in front of the answer go too, so the end falls back to position 1 instead of
        // the answer column. Text left by a cancelled question cannot be read as a later answer.
        EXPECT_EQ(prompt::answerEnd(h.st), 1); // the whole buffer is emptied
        EXPECT_EQ(h.st.prompt.answer[ANSWER_COLUMN], 0);
    }
}

TEST(AnswerLine, EscapeWithAHelpPageShownRewritesLineOne) {
    Harness h;
    h.start();
    // With a help page covering the memory screen, ESC has to bring back the help page's own key
    // line, not the normal hint checked in the test above.
    testing_support::coverWithHelp(h.st, true, 1);
    h.con.type("<Esc>");
    ASSERT_TRUE(asked(h));
    EXPECT_EQ(h.line(1),
              "F1, Ctrl+F1 - return to memory screen,  Shift+F1 - Page Up,  Alt+F1 - Page Down");
}

TEST(AnswerLine, EscapeEndsTheShiftsArrowSteps) {
    Harness h;
    h.start();
    h.st.screen.turn.keyName = "Alt+F4";
    h.st.prompt.arrowStep = 1;
    console::gotoXY(h.con.screen(), 1, 22);
    console::writeText(h.con.screen(), "to cancel shift -ESC");
    h.con.type("<Esc>");
    ASSERT_TRUE(asked(h));
    EXPECT_EQ(h.st.prompt.arrowStep, 0);
    EXPECT_EQ(h.line(22), "");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.cursorLine(), 25);
}

TEST(AnswerLine, ArrowsAnswerOnlyTheShift) {
    struct Case {
        const char* command;
        const char* keys;
        AnswerKey key;
        int step;
        const char* answer;
    };
    // Up gives step 1 and Down gives -1, but only when the key name is "Alt+F4". For F8 and N the
    // arrows are ignored and reading goes on to ENTER. Text typed before an arrow survives it, as
    // the "1" of the third case shows.
    for (Case c : {Case{"Alt+F4", "<Up>", AnswerKey::Up, 1, ""},
                   Case{"Alt+F4", "<Down>", AnswerKey::Down, -1, ""},
                   Case{"Alt+F4", "1<Left><Down>", AnswerKey::Down, -1, "1"},
                   Case{"F8", "<Up><Down>1<Enter>", AnswerKey::Enter, 0, "1"},
                   Case{"N", "<Up>2<Enter>", AnswerKey::Enter, 0, "2"}}) {
        Harness h;
        h.start();
        h.st.screen.turn.keyName = c.command;
        h.con.type(c.keys);
        ASSERT_TRUE(asked(h)) << c.command << c.keys;
        EXPECT_EQ(h.st.prompt.lastKey, c.key) << c.command << c.keys;
        EXPECT_EQ(h.st.prompt.arrowStep, c.step) << c.command << c.keys;
        // An arrow ends the answer for the command just as ENTER does, so the command must look at
        // lastKey or arrowStep to tell the two apart.
        EXPECT_TRUE(h.st.screen.turn.commandKeyFlag) << c.command << c.keys;
        EXPECT_EQ(prompt::answerText(h.st), c.answer) << c.command << c.keys;
    }
}

TEST(AnswerLine, AltZSwitchesOffTheOpenToneOrGuardQuestion) {
    using prompt::ToneQuestion;
    struct Case {
        ToneQuestion open;
        const char* keys;
        AnswerKey key;
        bool toneOn;
        double beep;
        bool guardOn;
        double interval;
    };
    // Alt+Z clears both the flag and the length of the open question and leaves the other setting
    // alone. The 1 typed before it is not taken as a length: the beep becomes 0. With no such
    // question open, Alt+Z does nothing and ENTER ends the answer.
    for (Case c :
         {Case{ToneQuestion::Beep, "1<M-z>", AnswerKey::AltZ, false, 0, true, 0.5},
          Case{ToneQuestion::Repeat, "<M-z>", AnswerKey::AltZ, true, 1.5, false, 0},
          Case{ToneQuestion::None, "<M-z>1<Enter>", AnswerKey::Enter, true, 1.5, true, 0.5}}) {
        Harness h;
        h.start();
        h.st.options.toneOn = true;
        h.st.options.beepDuration = 1.5L;
        h.st.options.repeatGuard = true;
        h.st.options.repeatInterval = 0.5L;
        h.st.prompt.toneQuestion = c.open;
        h.con.type(c.keys);
        ASSERT_TRUE(asked(h)) << c.keys;
        EXPECT_EQ(h.st.prompt.lastKey, c.key) << c.keys;
        EXPECT_EQ(h.st.prompt.toneQuestion, ToneQuestion::None) << c.keys;
        EXPECT_EQ(h.st.options.toneOn, c.toneOn) << c.keys;
        EXPECT_EQ(static_cast<double>(h.st.options.beepDuration), c.beep) << c.keys;
        EXPECT_EQ(h.st.options.repeatGuard, c.guardOn) << c.keys;
        EXPECT_EQ(static_cast<double>(h.st.options.repeatInterval), c.interval) << c.keys;
        // Unlike ENTER and the shift arrows, Alt+Z leaves the command flag clear, because the
        // switching off is already done and no answer is left to process.
        EXPECT_EQ(h.st.screen.turn.commandKeyFlag, c.key == AnswerKey::Enter) << c.keys;
    }
}

TEST(AnswerLine, EmptyTest) {
    struct Case {
        const char* answer; // from position 1
        int from;
        bool empty;
    };
    // Both strings must outlive the loop, since the cases keep only pointers into them. They fill
    // positions 1..77 exactly, to prove that the last position is examined as well.
    std::string blanks77(77, ' ');
    std::string lastNotBlank = std::string(76, ' ') + "x";
    // The test runs from the given position to the end of the line. For "ab  " position 3 sees
    // only blanks, but position 2 still sees the b; starting at 78, past the last column, counts
    // as empty.
    for (Case c : {Case{"", 1, true}, Case{"   ", 1, true}, Case{"  x", 1, false},
                   Case{"ab  ", 3, true}, Case{"ab  ", 2, false}, Case{"ab", 78, true},
                   Case{blanks77.c_str(), 1, true}, Case{lastNotBlank.c_str(), 1, false}}) {
        Harness h;
        prompt::emptyAnswer(h.st);
        for (int i = 0; c.answer[i] != 0; ++i)
            h.st.prompt.answer[i + 1] = static_cast<std::uint8_t>(c.answer[i]);
        EXPECT_EQ(prompt::restIsEmpty(h.st, c.from), c.empty) << '"' << c.answer << '"' << c.from;
    }
}

} // namespace
