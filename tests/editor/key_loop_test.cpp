// The key loop: the repeat guard on the virtual clock, typed-ahead keys, what ENTER leaves
// for the evaluator, the command keys it hands to the main loop, and where the cursor
// stands when the loop starts again.
#include "cells/cell_state.h"
#include "control/commands.h"
#include "editor/editor_support.h"
#include "editor/key_loop.h"
#include "screen/screen.h"
#include "support/help_cover.h"

#include <gtest/gtest.h>

using editor_testing::INPUT_HINT;
using editor_testing::letters;
using editor_testing::setText;
using testing_support::Harness;

namespace {

// Scripts of keys go through the key loop on a virtual clock, and the tests look at the text, the
// messages and the state it leaves. Harness::run carries on after the loop returns, so evaluated
// results and later keys show up; tests that need the state at the return itself queue keys with
// con.type and call editor::keyLoop once. The guard tests switch the repeat guard on with guardOn
// before typing. Where the loop hands over a command, turn.keyName carries its name, and "N"
// stands there when there is none.
const std::string GUARD_1 =
    "error: the same character as previous one may not be typed or repeated ";
// The interval comes in as text, so the expected message does not depend on the program's own
// number formatting.
std::string guardLine2(const char* interval) {
    return std::string("automatically within ") + interval +
           " sec. This interval can be changed by pressing Alt+T";
}

void guardOn(Harness& h, Extended interval) {
    h.st.options.repeatGuard = true;
    h.st.options.repeatInterval = interval;
}

TEST(RepeatGuard, TheSameCharacterWithinTheIntervalIsRefused) {
    Harness h;
    h.start();
    guardOn(h, 0.5L);
    h.run("11");
    EXPECT_EQ(h.workingText(), "1");
    // GUARD_1 is 71 characters long with its closing blank, hence the cut at 71 columns.
    EXPECT_EQ(h.fullLine(23).substr(0, 71), GUARD_1);
    EXPECT_EQ(h.line(24), guardLine2("0.5") + " ]");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 2);
    ASSERT_EQ(h.con.tones().size(), 1u);
    // The tone lasts as long as the interval and moves the clock on, so a key that follows a
    // refusal is no longer too early. The 1e-9 allows for floating-point rounding.
    EXPECT_GE(h.con.tones()[0].lengthSeconds, 0.5 - 1e-9);
    EXPECT_LT(h.con.tones()[0].lengthSeconds, 0.53);
}

TEST(RepeatGuard, WhichKeysPass) {
    struct Case {
        const char* keys;
        // A text shorter than the characters typed shows that one was refused. "121" passes
        // because only the character just before counts, not an earlier one.
        const char* text;
    };
    for (Case c : {Case{"1<wait 0.6>1", "11"}, Case{"1<wait 0.4>1", "1"}, Case{"12", "12"},
                   Case{"121", "121"},
                   // Editing keys do not count as characters, so they do not break a repeat.
                   Case{"1<Left>1", "1"},
                   // Alt+minus and pasted text bypass the guard.
                   Case{"<M--><M--><M-->", "---"}, Case{"<paste>111</paste>", "111"},
                   // Keys without an action count as character 0.
                   Case{"1<F6>1", "11"}, Case{"1<F6><F6>1", "11"},
                   // So does a refused character.
                   Case{"1<NoCp866>1", "11"}}) {
        Harness h;
        h.start();
        guardOn(h, 0.5L);
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
    }
    Harness twice;
    twice.start();
    guardOn(twice, 0.5L);
    // The refusal's tone lasts the interval, so only a key without an action right after an
    // accepted one repeats fast enough to be refused.
    twice.run("a<F6><F6>");
    EXPECT_EQ(twice.fullLine(23).substr(0, 71), GUARD_1);
}

TEST(RepeatGuard, TheMessageStaysUntilTheNextKey) {
    Harness h;
    h.start();
    guardOn(h, 0.5L);
    // The key that clears the message is also carried out: the refused 1 leaves the cursor in
    // column 2, and Left takes it to column 1.
    h.run("11<Left>");
    EXPECT_EQ(h.line(23), INPUT_HINT);
    EXPECT_EQ(h.cursorColumn(), 1);
}

TEST(RepeatGuard, AnAcceptedCharacterAtTheLimitStillShowsTheLimitMessage) {
    Harness h;
    h.start();
    guardOn(h, 0.5L);
    setText(h, letters(7300));
    h.run("<C-PgDn>x");
    EXPECT_EQ(h.line(23),
              "the cursor may not move to the right - number of characters will exceed 7301");
}

TEST(RepeatGuard, TheIntervalIsShownWithOneDecimal) {
    struct Case {
        Extended interval;
        const char* shown;
    };
    for (Case c : {Case{2, "2.0"}, Case{0.25L, "0.2"}, Case{12.5L, "12.5"}}) {
        Harness h;
        h.start();
        guardOn(h, c.interval);
        h.run("aa");
        // The length compared is 21 for "automatically within ", then the interval, then 5 for "
        // sec.", so "12.5" needs 30 columns and "2.0" needs 29. Note that 0.25 is shown as 0.2,
        // not 0.3.
        EXPECT_EQ(h.line(24).substr(0, 21 + std::string(c.shown).size() + 5),
                  std::string("automatically within ") + c.shown + " sec.")
            << c.shown;
    }
}

TEST(RepeatGuard, PassingMidnightDoesNotRefuseALaterKey) {
    struct Case {
        const char* keys;
        const char* text;
    };
    for (Case c : {Case{"1<wait 0.3>1", "1"}, Case{"1<wait 3600>1", "11"}}) {
        Harness h;
        h.start();
        guardOn(h, 0.5L);
        // After the wait of 3600 seconds the second 1 comes at about 00:59:59, a smaller time of
        // day than the first. A plain subtraction would give a negative gap, which is below 0.5,
        // and refuse it. The 0.3 second gap must still be refused.
        h.con.setClock(23, 59, 59, 90);
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
    }
}

TEST(KeyLoop, KeysThatArriveTogetherAreAllTakenInOrder) {
    struct Case {
        const char* keys;
        const char* text;
    };
    // The second row shows that order matters: "12", Left onto the 2, backspace removes the 1, and
    // the 3 goes in before the 2, giving "32".
    for (Case c : {Case{"a<ahead>b<ahead>cd<paste>ef</paste>", "abcdef"},
                   Case{"<ahead>1<ahead>2<ahead><Left><ahead><BS><ahead>3", "32"},
                   Case{"<ahead>x<ahead><M-->", "x-"}}) {
        Harness h;
        h.start();
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
    }
    // The repeat guard still refuses the same character arriving too soon after itself.
    Harness guarded;
    guarded.start();
    guardOn(guarded, 0.5L);
    // The second 1 is refused, but the 2 queued behind it must survive the refusal.
    guarded.run("<ahead>1<ahead>1<ahead>2");
    EXPECT_EQ(guarded.workingText(), "12");
}

TEST(KeyLoop, AFormulaThatArrivesInOneReadIsEvaluatedWhole) {
    Harness h;
    h.start();
    h.run("<ahead>2<ahead>*<ahead>2<ahead>1<ahead><Enter>");
    // Only the first 23 columns are compared, because the page indicator stands further right on
    // the same line.
    EXPECT_EQ(h.fullLine(21).substr(0, 23), " 4.20000000000000E+0001");
    EXPECT_EQ(h.line(22), "2*21");
    EXPECT_EQ(h.workingText(), " 42");
}

TEST(KeyLoop, AQuestionStillDropsKeysTypedAheadOfIt) {
    Harness h;
    h.start();
    // The text must be longer than the 73-column window for ESC to ask; a short line such as "abc"
    // is cleared at once. The Space is the answer that counts here, and it keeps the text.
    setText(h, letters(100));
    // ESC on a long line asks first; the ENTER that came with it must not answer.
    h.run("<Esc><ahead><Enter><Space>");
    EXPECT_EQ(h.workingText(), letters(100));
    EXPECT_EQ(h.line(23), INPUT_HINT);
}

TEST(Enter, CopiesTheWindowIntoTheAuxCellAndTheFormulaCopyAndReturns) {
    Harness h;
    h.start();
    setText(h, letters(100));
    h.st.editor.freshFormula = true;
    // Page up and page down bring the window to 73 whatever column the loop started in, so ENTER
    // finds the window showing letters 74 to 100.
    h.con.type("<PgUp><PgDn><Enter>");
    editor::keyLoop(h.st);
    const cells::CellRow& aux = h.st.cells.rows[cells::AUX_CELL];
    EXPECT_EQ(aux[0], ':');
    EXPECT_EQ(aux[1], 0);
    // The window's 73 columns go to aux[2] up to aux[74]. Its 27 letters fill 2 to 28, and the
    // zeros at 29 and 74 show that the rest of the row was emptied.
    EXPECT_EQ(std::string(aux.begin() + 2, aux.begin() + 29), letters(100).substr(73));
    EXPECT_EQ(aux[29], 0);
    EXPECT_EQ(aux[74], 0);
    EXPECT_EQ(h.st.result.formulaLength, 27);
    // The expected copy begins with the first letter of the line, although the window stands at
    // 73, while formulaLength counts the 27 letters of the window.
    EXPECT_EQ(std::string(h.st.result.formulaCopy.begin(), h.st.result.formulaCopy.end()),
              letters(73));
    EXPECT_TRUE(h.con.scriptEmpty());
    EXPECT_EQ(h.st.screen.turn.keyName, "N");
}

TEST(Enter, CopiesIntoTheAuxCellOnlyAFreshFormulaOrACopyingCycle) {
    struct Case {
        bool fresh;
        cycles::CycleMode cycleMode;
        bool ctrlVariant;
        int copySwitch;
        bool help;
        bool copied;
    };
    constexpr cycles::CycleMode IDLE = cycles::CycleMode::Idle;
    constexpr cycles::CycleMode RUNNING = cycles::CycleMode::Running;
    // A fresh formula is enough by itself. Without one, the cycle must be running with ctrlVariant
    // set and copySwitch at 1; the rows change one of these at a time. A help page stops the copy
    // even for a fresh formula.
    for (Case c :
         {Case{true, IDLE, false, 1, false, true}, Case{false, IDLE, false, 1, false, false},
          Case{false, RUNNING, true, 1, false, true}, Case{false, RUNNING, true, 2, false, false},
          Case{false, RUNNING, false, 1, false, false}, Case{true, IDLE, false, 1, true, false}}) {
        Harness h;
        h.start();
        // The filler makes an untouched row recognisable: aux[2] stays 'q' unless ENTER copied the
        // 7 there.
        h.st.cells.rows[cells::AUX_CELL].fill('q');
        setText(h, "7*6");
        h.st.editor.freshFormula = c.fresh;
        h.st.cycles.cycleMode = c.cycleMode;
        h.st.cycles.ctrlVariant = c.ctrlVariant;
        h.st.editor.copySwitch = c.copySwitch;
        testing_support::coverWithHelp(h.st, c.help);
        h.con.type("<Enter>");
        editor::keyLoop(h.st);
        EXPECT_EQ(h.st.cells.rows[cells::AUX_CELL][2], c.copied ? '7' : 'q')
            << c.fresh << static_cast<char>(c.cycleMode);
        // The formula copy and its length are set in all these cases, including those that leave
        // the aux cell alone.
        EXPECT_EQ(h.st.result.formulaCopy[0], '7');
        EXPECT_EQ(h.st.result.formulaLength, 3);
    }
}

TEST(KeyLoop, EveryReturnClearsTheErrorFlagButARedrawUnderTheMessage) {
    struct Case {
        const char* keys;
        bool kept; // a redraw only: the message stays on lines 23 and 24, and its flag with it
    };
    for (Case c : {Case{"<Enter>", false}, Case{"<BTab>", true}, Case{"<Up>", false}}) {
        Harness h;
        h.start();
        h.run("1+*2");
        // The error is set by hand after the first run, so its flag is already up when keyLoop is
        // entered below. Position 3 is the '*' in "1+*2".
        h.showFormulaError("error", "", 3);
        h.con.type(c.keys);
        editor::keyLoop(h.st);
        EXPECT_EQ(h.st.screen.turn.errorFlag, c.kept) << c.keys;
        EXPECT_TRUE(h.con.scriptEmpty()) << c.keys;
    }
}

TEST(CommandKeys, HandTheirNameToTheMainLoop) {
    struct Case {
        const char* key;
        const char* name;
        bool commandKeyFlag;
        // Ready: the command is still to run, in the main loop's turn.
        screen::RunState runState = screen::RunState::Performed;
    };
    constexpr screen::RunState TO_RUN = screen::RunState::Ready;
    // The cell commands with a first question ask it at once; ENTER answers it here.
    for (Case c : {Case{"<F1>1<Enter>", "F1", true, TO_RUN},
                    Case{"<S-F2>1<Enter>2<Enter>", "Shift+F2", false, TO_RUN},
                    Case{"<C-F2>2<Enter>", "Ctrl+F2", false, TO_RUN},
                   Case{"<F3>1<Enter>", "F3", true, TO_RUN},
                   Case{"<Up>", "Ar_Up", true, TO_RUN},
                   Case{"<Down>", "Ar_Down", true, TO_RUN},
                   Case{"<S-F3>", "Shift+F3", true, TO_RUN},
                   Case{"<C-F3>", "Ctrl+F3", true, TO_RUN},
                   Case{"<M-F3>", "Alt+F3", true, TO_RUN},
                   Case{"<C-c>", "Ctrl+C", true, TO_RUN},
                   Case{"<F4>1<Enter>", "F4", true, TO_RUN},
                   Case{"<S-F4>1<Enter>", "Shift+F4", true, TO_RUN},
                   Case{"<C-F4>1<Enter>", "Ctrl+F4", true, TO_RUN},
                   Case{"<M-F4>1<Enter>", "Alt+F4", true, TO_RUN},
                   Case{"<F5>1<Enter>", "F5", true, TO_RUN},
                   Case{"<S-F5>1<Enter>", "Shift+F5", true, TO_RUN},
                   Case{"<C-F5>1<Enter>", "Ctrl+F5", true, TO_RUN},
                    Case{"<F7><Space>ab<Enter>", "F7", false, TO_RUN},
                    Case{"<S-F7><Enter><Enter>", "Shift+F7", false, TO_RUN},
                    Case{"<C-F7>1<Enter>", "Ctrl+F7", false, TO_RUN},
                    Case{"<M-F7><Space>ab<Enter>", "Alt+F7", false, TO_RUN},
                    Case{"<F8>1<Enter>", "F8", true, TO_RUN},
                    Case{"<S-F8>1<Enter>", "Shift+F8", true, TO_RUN},
                    Case{"<C-F8><Enter>1<Enter>", "Ctrl+F8", true, TO_RUN},
                    Case{"<M-F8>1<Enter>", "Alt+F8", true, TO_RUN},
                    Case{"<F9>1<Enter>", "F9", true, TO_RUN},
                    Case{"<S-F9><Enter>1<Enter>", "Shift+F9", true, TO_RUN},
                    Case{"<C-F9>1<Enter>", "Ctrl+F9", true, TO_RUN},
                    Case{"<M-F9>1<Enter>", "Alt+F9", true, TO_RUN}}) {
        Harness h;
        h.start();
        // Four letters and one Left put the cursor in column 4, the column the loop has to save
        // before it returns so that it can come back there.
        h.con.type(std::string("abcd<Left>") + c.key);
        editor::keyLoop(h.st);
        EXPECT_EQ(h.st.screen.turn.keyName, c.name) << c.key;
        EXPECT_EQ(h.st.screen.turn.runState, c.runState) << c.key;
        EXPECT_EQ(h.st.screen.turn.commandKeyFlag, c.commandKeyFlag) << c.key;
        EXPECT_EQ(h.st.editor.savedCursorColumn, 4) << c.key;
        // For the keys that ask a question this proves that the answer was read inside the key
        // loop. Had the question been left to the main loop, its keys would still be in the
        // script.
        EXPECT_TRUE(h.con.scriptEmpty()) << c.key;
    }
}

TEST(CommandKeys, KeysWithoutAnActionHereAreIgnored) {
    struct Case {
        const char* keys;
        bool help;
        const char* text;
    };
    // F3 and the arrows work only without help, Alt+S and the paging keys only with it.
    for (Case c : {Case{"a<F3>b<Up>c", true, "abc"}, Case{"a<F6><Ins><F10>b", false, "ab"},
                   Case{"a<M-s><S-F1><M-F1><F2><M-F2><Esc>b", false, "ab"}}) {
        Harness h;
        h.start();
        testing_support::coverWithHelp(h.st, c.help);
        h.run(c.keys);
        // The letters around the ignored keys show that nothing swallowed them. Had F3 worked
        // under help, its question would have taken the b.
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
        EXPECT_EQ(h.st.screen.turn.keyName, "N") << c.keys;
    }
}

TEST(CommandKeys, CursorOffTheWorkingRowDisablesTheLine25Keys) {
    Harness h;
    h.start();
    h.con.screen().cursorLine = 5;
    EXPECT_EQ(control::findCommand(h.st, console::extKey(console::scan::F4)), nullptr);
    EXPECT_EQ(control::findCommand(h.st, console::extKey(console::scan::F9)), nullptr);
    ASSERT_NE(control::findCommand(h.st, console::extKey(console::scan::F3)), nullptr);
    h.con.screen().cursorLine = 25;
    ASSERT_NE(control::findCommand(h.st, console::extKey(console::scan::F4)), nullptr);
}

TEST(CommandKeys, F9DuringACycleAsksItToStop) {
    Harness h;
    h.start();
    // With a running cycle F9 sets cycleStop and asks nothing; outside one the same key asks its
    // question and returns the name "F9".
    h.st.cycles.cycleMode = cycles::CycleMode::Running;
    h.con.type("<F9>");
    editor::keyLoop(h.st);
    EXPECT_TRUE(h.st.cycles.cycleStop);
    EXPECT_EQ(h.st.screen.turn.keyName, "N");
    EXPECT_EQ(h.line(23), INPUT_HINT);
}

TEST(CommandKeys, AltXLeavesTheProgram) {
    Harness h;
    h.start();
    // The true from run tells that the program was left.
    EXPECT_TRUE(h.run("abc<M-x>"));
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Exit);
}

TEST(Entry, WhereTheCursorStandsWhenTheLoopStartsAgain) {
    struct Case {
        const char* keys;
        const char* text;
    };
    for (Case c : {// After ENTER the cursor goes to the end of the text.
                   Case{"1+2<Home><Enter>x", " 3x"},
                   // After a memory-screen key it comes back to where it was.
                   Case{"abc<Left><Up>x", "abxc"}, Case{"abc<Left><C-c>x", "abxc"},
                   // After clearing it starts in column 1.
                   Case{"abc<Esc>x", "x"}}) {
        Harness h;
        h.start();
        // The x typed after the loop has started again shows where the cursor stood. In
        // "abc<Left><Up>x" it was on the c in column 3, so x lands before it; after ENTER the
        // earlier Home no longer matters and x follows the result.
        h.run(c.keys);
        EXPECT_EQ(h.workingText(), c.text) << c.keys;
    }
}

TEST(Entry, APendingErrorPutsTheCursorOnItsPosition) {
    Harness h;
    h.start();
    setText(h, letters(100));
    h.showFormulaError("error", "", 80);
    h.run("X");
    EXPECT_EQ(h.st.line.text[80], 'X');
    EXPECT_EQ(h.st.editor.windowStart, 73);
    EXPECT_EQ(h.cursorColumn(), 8);
    EXPECT_EQ(h.line(23), "error");
}

TEST(Entry, ZerosInsideTheTextBecomeBlanks) {
    Harness h;
    h.start();
    setText(h, "ab");
    // setText left endPosition at 3, yet this letter lies beyond it. Entering the loop must find
    // the real end, turn the zeros at 3 to 5 into blanks and put the cursor after the c, in column
    // 7. The empty script below does nothing but enter.
    h.st.line.text[6] = 'c';
    h.run("");
    EXPECT_EQ(h.workingText(), "ab   c");
    EXPECT_EQ(h.cursorColumn(), 7);
}

} // namespace
