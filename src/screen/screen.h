// The screen layout and the one way every message reaches the user: two message lines
// above the working line, a tone, the cursor on the fault, and for questions a wait for
// the keys the message names. Every subsystem reports through these operations and
// supplies only its texts; they depend on nothing but the console and the state record.
#pragma once

#include "program_state.h"

#include <string_view>

namespace screen {

constexpr int HINT_LINE = 1;
constexpr int RESULT_LINE = 21;
constexpr int FORMULA_LINE = 22;
constexpr int MESSAGE_LINE_1 = 23;
constexpr int MESSAGE_LINE_2 = 24;
constexpr int MESSAGE_EDGE_COLUMN = 78; // "]" of a cleared line 24
constexpr int TONE_HERTZ = 1000;

// Line operations.
void clearWorkingRow(ProgramState& st);
void clearSecondMessageLine(ProgramState& st);
void clearFirstMessageLine(ProgramState& st);
void clearFormulaLine(ProgramState& st);
void showInputHint(ProgramState& st);
void scrollHistory(ProgramState& st);
void highlightColour(ProgramState& st);
void normalColour(ProgramState& st);
// Puts the cursor on line 25 at `column`.
void cursorToWorkingRow(ProgramState& st, int column);

// Protocol operations.
void drawHintLine(ProgramState& st);
void waitCommandKey(ProgramState& st);
void showErrorPage(ProgramState& st);
void beep(ProgramState& st);
// The short fixed tone (Alt+M, limit refusals).
void shortTone(ProgramState& st);

// A formula error: line 23 gets `first`, line 24 `second` (cleared when empty), then the
// flag, the position and the error page with its tone.
void reportFormulaError(ProgramState& st, std::string_view first, std::string_view second,
                        int position);
// The same, but line 24 keeps what it shows.
void reportFormulaErrorOnFirstLine(ProgramState& st, std::string_view first, int position);
// A command error that waits for ESC at once.
void showCommandErrorAndWait(ProgramState& st, std::string_view first, std::string_view second);
// A command error acknowledged at the top of the next main-loop turn.
void showCommandErrorLater(ProgramState& st, std::string_view first, std::string_view second);
// The top of a turn: wait for ESC and restore the prompt lines.
void acknowledgeCommandError(ProgramState& st);
// Writes a question on lines 23 and 24 and waits until one of `answers` (character codes)
// is read; returns that code. Extended keys never answer.
int askQuestion(ProgramState& st, std::string_view first, std::string_view second,
                std::string_view answers);

// hours x 3600 + minutes x 60 + seconds + hundredths / 100.
Extended timeOfDaySeconds(ProgramState& st);

} // namespace screen
