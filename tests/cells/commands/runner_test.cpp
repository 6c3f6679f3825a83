// The runner called directly: a first question asked, then the command run as the main
// loop's turn does; the measuring of the window; and the assignment's write.
#include "cells/commands/commands_support.h"
#include "cells/commands/first_questions.h"
#include "cells/commands/runner.h"

#include <gtest/gtest.h>

using commands_testing::answerLine;
using commands_testing::cellText;
using commands_testing::DONE;
using commands_testing::Harness;
using commands_testing::setCell;
using commands_testing::setLine;

namespace {

// The two halves of a command are called by hand: askF4 takes the typed answer and sets
// commandKeyFlag, then runCellCommand does the copying. Checking the flags between the calls shows
// that the question alone leaves the command ready to run.
TEST(Runner, AFirstQuestionAnsweredThenTheCommandRun) {
    Harness h;
    h.start();
    setCell(h, 5, "2.5");
    setLine(h, "x*");
    // askF4 is called directly, so the state a key function would leave behind is set here: the
    // cursor column and its saved copy, the key name and the command.
    h.st.editor.cursorColumn = 3;
    h.st.editor.savedCursorColumn = 3;
    h.st.screen.turn.keyName = "F4";
    h.st.screen.turn.command = CommandId::CellToFormula;
    h.con.type("5<Enter>");
    cells::commands::askF4(h.st);
    EXPECT_TRUE(h.st.screen.turn.commandKeyFlag);
    EXPECT_FALSE(h.st.screen.turn.commandWaiting);
    cells::commands::runCellCommand(h.st);
    // The 2.5 of cell 5 goes in at column 3, right behind "x*", with two blanks after it. The
    // cursor is still expected at column 3, in front of the inserted number and not behind it.
    EXPECT_EQ(h.workingText(), "x*2.5  ");
    EXPECT_EQ(h.line(25).substr(0, 7), "x*2.5  ");
    EXPECT_EQ(h.line(23), DONE);
    EXPECT_EQ(h.line(1),
              "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit");
    EXPECT_EQ(h.cursorLine(), 25);
    EXPECT_EQ(h.cursorColumn(), 3);
    EXPECT_EQ(h.st.screen.turn.runState, screen::RunState::Performed);
    EXPECT_EQ(h.st.screen.turn.keyName, "N");
    // An empty script proves that the number and its Enter were both consumed, with no key left
    // over for the working line.
    EXPECT_TRUE(h.con.scriptEmpty());
}

TEST(Runner, OtherCommandsAndUnansweredQuestionsAreLeftAlone) {
    struct Case {
        CommandId command;
        bool answered; // turn.commandKeyFlag
    };
    // Two reasons for doing nothing are mixed here. The first five have their flag set but are not
    // commands this runner carries out; the last two are cell commands whose flag is still false.
    for (Case c : {Case{CommandId::None, true}, Case{CommandId::SaveFile, true},
                   Case{CommandId::Cycle, true}, Case{CommandId::SearchCells, true},
                   Case{CommandId::WriteToFile, true}, Case{CommandId::CellToFormula, false},
                   Case{CommandId::ScrollDown, false}}) {
        Harness h;
        h.start();
        h.st.screen.turn.command = c.command;
        h.st.screen.turn.commandKeyFlag = c.answered;
        cells::commands::runCellCommand(h.st);
        EXPECT_FALSE(h.st.screen.turn.commandWaiting) << static_cast<int>(c.command);
        // ScrollDown is the case this check is for: had it run, the first cell shown would be 2.
        EXPECT_EQ(h.st.cells.topCell, 1) << static_cast<int>(c.command);
        EXPECT_EQ(h.line(23),
                  "type calculated formula and press ENTER key (see also Help in the upper line).")
            << static_cast<int>(c.command);
    }
}

TEST(Runner, EveryFirstQuestionIsAskedAtItsKey) {
    struct Case {
        KeyFlow (*key)(ProgramState&);
        const char* name;
        const char* line24;
    };
    // The ranges depend on the first cell shown, which is set to 8 below. Ctrl+F4 and Ctrl+F5
    // offer 1-493 because cells 8 to 500 are 500 - 8 + 1 = 493 cells, while F3, F4 and F5 take a
    // cell number and so keep their full range.
    for (Case c : {
             Case{cells::commands::goToCellKey, "F3",
                  "type cell number, that must be 1-st on screen (1-500) and press ENTER: "},
             Case{cells::commands::cellToFormulaKey, "F4",
                  "type cell number to copy it to working line (1-501) and press ENTER: "},
             Case{cells::commands::cellsToFormulaKey, "Ctrl+F4",
                  "to copy cells to working line type their number (1-493) and- ENTER: "},
             Case{cells::commands::cellsAsPagesKey, "Shift+F4",
                  "for copying cells to \"pages\" type their number (1- 99), and- ENTER: "},
             Case{cells::commands::formulaToCellKey, "F5",
                  "to save working line in cell, type cell number (1-500) and-ENTER: "},
             Case{cells::commands::pagesToCellsKey, "Shift+F5",
                  "to copy \"pages\" to cells type their number (1-  1) and- ENTER: "},
             Case{cells::commands::formulaToCellsKey, "Ctrl+F5",
                  "to copy line to many cells type their number (1-493) and- ENTER: "},
         }) {
        Harness h;
        h.start();
        h.st.cells.topCell = 8;
        setLine(h, "12");
        h.st.editor.cursorColumn = 2;
        // No answer is typed, so the script runs out while the question waits. The exception
        // leaves the question on the screen, where its text and the cursor just behind it can be
        // checked.
        EXPECT_THROW(c.key(h.st), console::ScriptEnded) << c.name;
        EXPECT_EQ(h.st.screen.turn.keyName, c.name);
        EXPECT_EQ(h.st.editor.savedCursorColumn, 2) << c.name;
        EXPECT_EQ(h.line(24), answerLine(c.line24)) << c.name;
        EXPECT_EQ(h.cursorLine(), 24) << c.name;
        EXPECT_EQ(h.cursorColumn(), static_cast<int>(std::string(c.line24).size()) + 1) << c.name;

        // A fresh harness is needed because the first call was broken off by the exception. The
        // answer 1 lies in the range of all seven questions, so one script serves every key.
        Harness g;
        g.start();
        setLine(g, "12");
        g.con.type("1<Enter>");
        EXPECT_EQ(c.key(g.st), KeyFlow::Hand) << c.name;
        EXPECT_TRUE(g.st.screen.turn.commandKeyFlag) << c.name;
    }
    // The scrolls and Ctrl+C ask nothing: the main loop runs them at once.
    for (KeyFlow (*key)(ProgramState&) :
         {cells::commands::scrollKey, cells::commands::copySelectionKey}) {
        // Nothing is typed here either, so a key that did ask something would throw ScriptEnded as
        // above instead of returning.
        Harness h;
        h.start();
        EXPECT_EQ(key(h.st), KeyFlow::Hand);
        EXPECT_TRUE(h.st.screen.turn.commandKeyFlag);
        EXPECT_EQ(h.line(23),
                  "type calculated formula and press ENTER key (see also Help in the upper line).");
    }
}

TEST(Runner, TheCursorComesBackToItsColumnWhereverTheTextEnds) {
    // Done, refused or given up at a question, a command on the working line leaves the
    // cursor where its key found it, and the next character is typed there.
    const std::string full(80, 'w'); // the window full: the text runs on beyond it
    for (const std::string& text : {std::string("abcdef"), full}) {
        for (const char* keys :
             {"<F4>9<Enter>", "<F4><Esc>", "<C-F4>2<Enter>1<Enter>", "<C-F4>2<Enter><Esc>",
              "<S-F4>1<Enter>", "<F5>9<Enter>", "<F5><Esc>", "<S-F5><Esc>", "<S-F5>1<Enter><Esc>",
              "<S-F5>1<Enter><Enter>", "<C-F5><Esc>", "<C-F5>2<Enter>1<Enter>",
              "<C-F5>2<Enter><Esc>", "<F3>5<Enter>"}) {
            Harness h;
            h.start();
            // Cell 9 gets a text so that F4 has something to copy from it; the F5 case writes the
            // working line over the same cell.
            setCell(h, 9, "12");
            setLine(h, text);
            h.run(std::string("<Home><Right><Right>") + keys);
            const std::string label = text.substr(0, 6) + " " + keys;
            EXPECT_EQ(h.cursorLine(), 25) << label;
            EXPECT_EQ(h.cursorColumn(), 3) << label;
            // The 80 characters run past the 73 columns of one window, so this also catches a
            // command that leaves the window on the second page.
            EXPECT_EQ(h.st.editor.windowStart, 0) << label;
            Harness g; // the same keys, and a character after them
            g.start();
            setCell(g, 9, "12");
            setLine(g, text);
            g.run(std::string("<Home><Right><Right>") + keys + "X");
            // The index into the text equals the screen column, counted from 1, so a character
            // typed at column 3 is found at index 3 and the cursor moves on to 4.
            EXPECT_EQ(g.st.line.text[3], 'X') << label;
            EXPECT_EQ(g.cursorColumn(), 4) << label;
        }
    }
}

TEST(Runner, MeasuringTheWindow) {
    struct Case {
        std::string line;
        int windowStart;
        int selectionStart, selectionEnd; // 7311: none
        int length;
        bool signs, pipes;
    };
    // The 73 letters fill the first window exactly, so the "x" stands alone in the window that
    // starts at 73 and the expected length there is 1.
    const std::string page2 = std::string(73, 'a') + "x";
    // Without a selection the length runs to the last character that is not blank. With one it is
    // the end column less the window start, held to 73: an end at 90 gives 73 in the first window
    // and 90 - 73 = 17 in the second. A lone "!" or "|" sets its flag, but "!!" and a "!" after
    // blanks do not.
    for (const Case& c : {
             Case{"12+3", 0, 7311, 0, 4, false, false},
             Case{"!", 0, 7311, 0, 1, true, false},
             Case{"|", 0, 7311, 0, 1, false, true},
             Case{"!!", 0, 7311, 0, 2, false, false},
             Case{"  !", 0, 7311, 0, 3, false, false},
             // A "!" in the last column ends the page's text, unless there is a selection.
             Case{"abc" + std::string(69, ' ') + "!", 0, 7311, 0, 3, false, false},
             Case{"abc" + std::string(69, ' ') + "!", 0, 2, 3, 3, false, false},
             // The selection's end column; 73 when it runs on past the window.
             Case{"abcdef", 0, 2, 4, 4, false, false},
             Case{std::string(100, 'q'), 0, 5, 90, 73, false, false},
             Case{std::string(100, 'q'), 73, 5, 90, 17, false, false},
             // A selection before the window is none for it.
             Case{page2, 73, 1, 3, 1, false, false},
             // Position 1 of the whole line decides, whatever page is shown.
             Case{"!" + std::string(72, ' ') + "x", 73, 7311, 0, 1, true, false},
         }) {
        Harness h;
        h.start();
        setLine(h, c.line);
        h.st.editor.windowStart = c.windowStart;
        h.st.editor.selectionStart = c.selectionStart;
        h.st.editor.selectionEnd = c.selectionEnd;
        cells::commands::measureWindow(h.st);
        EXPECT_EQ(h.st.runner.writeLength, c.length) << c.line << " " << c.windowStart;
        EXPECT_EQ(h.st.runner.setsProhibitionSigns, c.signs) << c.line;
        EXPECT_EQ(h.st.runner.setsDelimiters, c.pipes) << c.line;
    }
}

TEST(Assignment, TheResultGoesIntoTheCellUpToItsPipe) {
    struct Case {
        const char* cell;
        int start;
        const char* result; // the working line's first page
        bool written;
        const char* after;
    };
    // The start is a column of the cell, and the result replaces what stands from there to the
    // next pipe or the end. Start 5 in "abc|def" therefore changes only "def", and the long old
    // text leaves no remainder behind " 7". A start beyond the text is reached with blanks: "x"
    // with start 3 gets one blank at column 2 and then " 42". In "ab|cd" three characters do not
    // fit into two columns.
    for (Case c :
         {Case{"abc|def", 1, " 42", true, " 42|def"}, Case{"abc|def", 5, " 42", true, "abc| 42"},
          Case{"", 1, "-1.5", true, "-1.5"}, Case{"x", 3, " 42", true, "x  42"},
          Case{"old text that is long", 1, " 7", true, " 7"},
          // No room before the pipe: the cell is left alone.
          Case{"ab|cd", 1, " 42", false, "ab|cd"}}) {
        Harness h;
        h.start();
        setCell(h, 7, c.cell);
        setLine(h, c.result);
        bool written = cells::commands::writeAssignedResult(h.st, 7, c.start);
        EXPECT_EQ(written, c.written) << c.cell << c.start;
        EXPECT_EQ(cellText(h, 7), c.after) << c.cell << c.start;
        EXPECT_EQ(h.st.screen.turn.commandErrorShown, !c.written) << c.cell;
        if (c.written) {
            EXPECT_EQ(h.line(9), std::string("  m7: ") + c.after) << c.cell;
        } else {
            // Only the first 67 characters, the length of the message itself, are compared.
            EXPECT_EQ(h.fullLine(23).substr(0, 67),
                      "error: the expression is too long for cell number    7, press ESC. ");
        }
    }
}

TEST(Assignment, AProtectedCellIsNotWritten) {
    Harness h;
    h.start();
    // The last argument puts the protection sign "!" on the cell.
    setCell(h, 7, "kept", ' ', '!');
    setLine(h, " 42");
    // The keys are queued before the call because a refusal that reads the keyboard would
    // otherwise find an empty script. The refusal for lack of room above needs no keys and sets
    // commandErrorShown, whereas this one ends with commandCancelled.
    h.con.type("<Esc><Esc>");
    EXPECT_FALSE(cells::commands::writeAssignedResult(h.st, 7, 1));
    EXPECT_EQ(cellText(h, 7), "kept");
    EXPECT_TRUE(h.st.screen.turn.commandCancelled);
}

} // namespace
