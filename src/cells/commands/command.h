// Shared by the files of the cell commands, not for other folders: the bounds of a
// command's first answer, the sizes its questions name, and the asking of a question from
// the messages table. A command is named by its CommandId, as the key table names it;
// CommandId::Sum is the sum(N) expansion, which no key starts.
#pragma once

#include "command_keys.h"
#include "program_state.h"
#include "prompt/prompt_state.h"
#include "screen/fault.h"

#include <initializer_list>
#include <string_view>

namespace cells::commands {

// The first answer's bounds, as its question names them.
void setFirstAnswerBounds(ProgramState& st, CommandId command);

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
