// The key loop: entry (normalise, choose the cursor, redraw), then one key at a time, in
// the order they arrived, each read and dispatched, typed characters through the repeat
// guard. Every other key is looked up in the one table of keys, which the main program
// gives it (editor.commandKeys): ENTER, ESC and the editing keys are rows there beside the
// command keys of the other subsystems. It returns for ENTER, ESC, Alt+X and the command
// keys whose work is done elsewhere.
#include "editor/key_loop.h"

#include "editor/editing_keys.h"
#include "editor/line_ops.h"
#include "editor/messages.h"
#include "editor/working_line.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace editor {
namespace {

namespace code = console::code;

bool cursorOnWorkingRow(const ProgramState& st) {
    return st.console->screen().cursorLine == screen::WORKING_ROW;
}

// Column of the end mark in the window: 73 when the text runs on, 1 when it ends before.
int endOfShownText(const ProgramState& st) {
    const EditorState& ed = st.editor;
    return std::clamp(st.line.endPosition - ed.windowStart, 1, PAGE_LENGTH);
}

int errorColumn(const ProgramState& st) {
    return std::clamp(st.screen.turn.errorPosition - st.editor.windowStart, 1, PAGE_LENGTH);
}

// The entry's redraw and where the cursor goes after it; a search with nothing to search
// for comes back here too.
void redrawAtEntry(ProgramState& st, bool memoryKey) {
    EditorState& ed = st.editor;
    const screen::TurnState& turn = st.screen.turn;
    bool afterSearch = turn.command == CommandId::SearchLine;
    bool redraw = ((st.line.endPosition < END_SLOT && (!memoryKey || afterSearch)) ||
                   st.cycles.cycleMode == cycles::CycleMode::Running) &&
                  !ed.confirmationKept;
    if (redraw) {
        redrawWindow(st);
        // A column asked for comes first: a redraw-only return at an error keeps the error.
        if (ed.entryColumn > 0)
            ed.cursorColumn = std::clamp(ed.entryColumn, 1, PAGE_LENGTH);
        else if (turn.errorFlag)
            ed.cursorColumn = errorColumn(st);
        else if (turn.command == CommandId::CopySelection)
            ed.cursorColumn = std::clamp(ed.savedCursorColumn, 1, PAGE_LENGTH);
        else
            ed.cursorColumn = endOfShownText(st);
    }
    ed.entryColumn = 0;
    screen::forgetCommandKey(st);
    if (memoryKey) ed.cursorColumn = std::clamp(ed.savedCursorColumn, 1, PAGE_LENGTH);
    placeCursor(st);
    ed.memoryKeyPressed = false;
    ed.lineJustCleared = false;
    ed.confirmationKept = false;
    screen::resumeTurn(st);
    recomputeEndPosition(st);
    locateFormula(st);
}

void enterLoop(ProgramState& st) {
    EditorState& ed = st.editor;
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    if (st.cycles.cycleMode == cycles::CycleMode::Running)
        screen::cursorToWorkingRow(st, ed.savedCursorColumn);
    bool memoryKey = ed.memoryKeyPressed;
    bool cleared = ed.lineJustCleared;
    if (!memoryKey && !cleared)
        normaliseLine(st);
    else
        recomputeEndPosition(st);
    int column = ed.savedCursorColumn;
    int endColumn = st.line.endPosition - ed.windowStart;
    if (ed.entryColumn > 0)
        column = ed.entryColumn;
    else if (st.screen.turn.errorFlag)
        column = errorColumn(st);
    else if (endColumn >= 1 && endColumn <= PAGE_LENGTH)
        column = endColumn;
    if (cleared) column = 1;
    ed.cursorColumn = std::clamp(column, 1, PAGE_LENGTH);
    placeCursor(st);
    redrawAtEntry(st, memoryKey);
}

void leaveLoop(ProgramState& st) {
    if (!st.editor.errorKept) screen::forgetFormulaError(st);
    st.editor.errorKept = false;
    st.editor.savedCursorColumn = st.editor.cursorColumn;
}

void showRepeatGuardMessage(ProgramState& st) {
    char interval[screen::VALUE_TEXT_LENGTH + 1];
    std::snprintf(interval, sizeof interval, "%.1Lf", st.options.repeatInterval);
    screen::showMessage(st, text::REPEAT_GUARD, {{"interval", std::string_view(interval)}});
    placeCursor(st);
}

// The typing path: the same character again within the interval is refused, so a key
// that bounces or repeats by itself does not type twice.
void typeCharacter(ProgramState& st, std::uint8_t ch, Typed from = Typed::Key) {
    EditorState& ed = st.editor;
    if (!st.options.repeatGuard) {
        insertCharacter(st, ch, from);
        return;
    }
    Extended t = screen::timeOfDaySeconds(st);
    Extended elapsed = t - ed.lastTypedTime;
    if (elapsed < 0) elapsed += SECONDS_PER_DAY; // the clock passed midnight
    bool refused = ch == ed.lastTypedChar && elapsed < st.options.repeatInterval;
    ed.lastTypedChar = ch;
    ed.lastTypedTime = t;
    if (refused) {
        showRepeatGuardMessage(st);
        screen::setToneLength(st, st.options.repeatInterval);
        screen::beep(st);
        ed.guardMessageShown = true;
        return;
    }
    // The prompt comes back before the insertion, so a limit message it shows stays.
    restorePromptLines(st);
    insertCharacter(st, ch, from);
}

KeyFlow dispatch(ProgramState& st, const console::Key& key) {
    if (console::isMouse(key)) return mouseReport(st, key);
    if (key.pasted) {
        // Pasted text is typed text: no guard, nothing of it is a command.
        if (!insertCharacter(st, key.code, Typed::Paste)) st.editor.pasteRefused = true;
        return KeyFlow::Continue;
    }
    if (key.code >= code::SPACE) {
        // A printable character is always typed: none stands for a command.
        typeCharacter(st, key.code);
        return KeyFlow::Continue;
    }
    // Every other key the program acts on is a row of the command table, the key loop's
    // own keys among them.
    if (st.editor.commandKeys)
        if (std::optional<KeyFlow> flow = st.editor.commandKeys(st, key)) return *flow;
    // The typing path, where a key without an action counts as character 0; a character
    // that code page 866 lacks is refused there.
    bool noCp866 = key.code == 0 && key.scan == console::scan::NO_CP866_CHARACTER;
    typeCharacter(st, key.code, noCp866 ? Typed::NoCp866 : Typed::Key);
    return KeyFlow::Continue;
}

// An Alt+F4 arrow step is done and the shift waits for the next: its key is started again,
// as if pressed, and asks its question anew. True when it was.
bool startWaitingShift(ProgramState& st) {
    if (st.prompt.arrowStep == 0 || !st.editor.commandKeys) return false;
    constexpr console::Key ALT_F4 =
        console::extKey(static_cast<std::uint8_t>(console::scan::ALT_F1 + 3));
    return st.editor.commandKeys(st, ALT_F4).has_value();
}

} // namespace

void keyLoop(ProgramState& st) {
    EditorState& ed = st.editor;
    const screen::TurnState& turn = st.screen.turn;
    enterLoop(st);
    bool readAtOnce = false;
    for (;;) {
        if (!readAtOnce) {
            if (turn.runState == screen::RunState::Exit) return leaveLoop(st);
            if (cursorOnWorkingRow(st))
                ed.cursorColumn = std::clamp(screenOf(st).cursorColumn, 1, PAGE_LENGTH);
            writePageIndicator(st);
            recomputeEndPosition(st);
            locateFormula(st);
            if (startWaitingShift(st)) return leaveLoop(st);
        }
        readAtOnce = false;
        // Keys that arrived together (a terminal's read, an input method, a slow line) are
        // all the user's typing: none is dropped here. Questions drop type-ahead instead,
        // so that a stray key never answers them.
        console::Key key = st.console->readKey();
        if (key.pasted && ed.pasteRefused) {
            // The line is full: the rest of the paste goes without a message per character.
            readAtOnce = true;
            continue;
        }
        if (!key.pasted) ed.pasteRefused = false;
        screen::rememberKey(st, key);
        if (turn.errorFlag && key.code == code::ESC && !key.pasted) {
            screen::clearErrorFlag(st);
            // The negative-base message offers ESC for cancelling the formula itself.
            if (turn.escClearsFormula) {
                escapeKey(st);
                return leaveLoop(st);
            }
            screen::cancelCommand(st);
            restorePromptLines(st);
            return leaveLoop(st);
        }
        if (st.options.repeatGuard && ed.guardMessageShown) {
            restorePromptLines(st);
            ed.guardMessageShown = false;
        }
        switch (dispatch(st, key)) {
        case KeyFlow::Continue:
            break;
        case KeyFlow::ReadNext:
            readAtOnce = true;
            break;
        case KeyFlow::Return:
        case KeyFlow::Hand: // commandKeys has set the command it hands on
            return leaveLoop(st);
        case KeyFlow::Reenter:
            redrawAtEntry(st, false);
            break;
        }
    }
}

} // namespace editor
