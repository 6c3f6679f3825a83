// The answer line: a command writes its question on line 24 and the user types the answer
// after it, edits it with the cursor keys, and ends it with ENTER or cancels the command
// with ESC. The buffer's positions are the columns of line 24.
#pragma once

#include "program_state.h"

#include <string>
#include <string_view>

namespace prompt {

// Clears lines 23 and 24, writes `firstLine` (when given) on line 23 and `question` on
// line 24 from column 1, and reads the answer that follows the question.
AnswerKey ask(ProgramState& st, std::string_view question, std::string_view firstLine = {});
// Line 23 gets `message` (line 24 keeps its question and answer) and the answer is read
// after it on line 23, into the same buffer: a count that a command refuses after it has
// been checked is corrected there.
AnswerKey askAfterMessage(ProgramState& st, std::string_view message);
// For a command that wrote its question itself: the answer begins at the cursor column of
// the answer line (column 78 at most, where nothing can be typed).
void startAnswer(ProgramState& st);
// The same on `line` (23 or 24).
void startAnswerOn(ProgramState& st, int line);
// Edits the answer from the answer column until ENTER, ESC, Alt+Z (only while a tone or
// guard question is open) or, for "Alt+F4", Up or Down. Type-ahead is dropped before each
// key, so a stray key never answers a question. Also left in st.prompt.lastKey.
AnswerKey readAnswer(ProgramState& st);

// No Alt+F4 arrow step waits any more: the shift's question is asked afresh.
void clearArrowStep(ProgramState& st);

// The Alt+T question that Alt+Z answers from now on (ToneQuestion::None: no longer any).
void openToneQuestion(ProgramState& st, ToneQuestion question);

// Every position becomes the end mark (after a command has used its answer).
void emptyAnswer(ProgramState& st);
// The first end mark, 1..78.
int answerEnd(ProgramState& st);
// Whether the answer holds only blanks from position `from` on.
bool restIsEmpty(const ProgramState& st, int from);
// The answer from the answer column to its end, blanks included.
std::string answerText(const ProgramState& st);

// After a refusal: line 24 shows the answer again (the question part blank, except for the
// "Alt+F7" search, whose question stays), the cursor waits at the error column, the error
// tone sounds, and the answer is read again.
AnswerKey showAgainForCorrection(ProgramState& st);

} // namespace prompt
