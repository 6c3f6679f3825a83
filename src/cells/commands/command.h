// Shared by the files of the cell commands, not for other folders: which command runs,
// the bounds of its first answer, the sizes its questions name, and the asking of a
// question from the messages table.
#pragma once

#include "program_state.h"
#include "prompt/prompt_state.h"
#include "screen/fault.h"

#include <initializer_list>
#include <string_view>

namespace cells::commands {

enum class Command {
    None, // not a command of this folder
    F3,
    Up,
    Down,
    ScreenUp,   // Shift+F3
    ScreenDown, // Alt+F3
    Back,       // Ctrl+F3
    CtrlC,
    F4,
    CtrlF4,
    ShiftF4,
    F5,
    ShiftF5,
    CtrlF5,
    AltF4,   // shifting a group of cells
    F8,      // deleting whole cells
    ShiftF8, // blanking a part of each cell
    CtrlF8,  // removing prohibition signs or a line of pipes
    AltF8,   // deleting the empty pages of the working line
    Sum,     // a formula's sum(N) expanded into the cells' texts
};

// The command of turn.command, or the sum(N) expansion that the evaluator asked for.
Command commandOf(const ProgramState& st);
// The first answer's bounds, as its question names them.
void setFirstAnswerBounds(ProgramState& st, Command command);

constexpr int HIGHEST_POSITION = 73;
// Page of the window's first position.
int currentPage(const ProgramState& st);
// Shift+F4: pages still free after the text (100 when the line is empty).
int freePages(const ProgramState& st);
// Shift+F5: pages from the current one through the last that holds text.
int pagesToCopy(const ProgramState& st);
// Alt+F8: the last page with text, or the one before it when the text ends at a page's end.
int lastPageWithText(const ProgramState& st);
// The mark column, 1..73.
int markColumn(const ProgramState& st);

// The question `message` with its values written in: line 23, then line 24, where the
// answer is read after it.
prompt::AnswerKey ask(ProgramState& st, const screen::Message& message,
                      std::initializer_list<screen::Value> values = {});

} // namespace cells::commands
