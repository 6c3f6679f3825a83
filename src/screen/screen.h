// The screen layout and the one way every message reaches the user: two message lines
// above the working line, a tone, the cursor on the fault, and for questions a wait for
// the keys the message names. Every subsystem reports through these operations and
// supplies only its texts. This layer depends on nothing but the console and the state
// record: what a report does to the working line is handed in (screen.errorPage), and
// line 25 is drawn from a text and a window that the caller names.
#pragma once

#include "console/keys.h"
#include "line/line_state.h"
#include "program_state.h"

#include <string_view>

namespace screen {

constexpr int HINT_LINE = 1;
constexpr int RESULT_LINE = 21;
constexpr int FORMULA_LINE = 22;
constexpr int MESSAGE_LINE_1 = 23;
constexpr int MESSAGE_LINE_2 = 24;
constexpr int WORKING_ROW = 25;
constexpr int WINDOW_EDGE_COLUMN = 74;  // "]" after the window on line 25
constexpr int MESSAGE_EDGE_COLUMN = 78; // "]" of a cleared line 24
constexpr int TONE_HERTZ = 1000;

// Line operations.
void clearWorkingRow(ProgramState& st);
// Line 24 blank but for its "]", line 23 blank; the cursor at column 1 of the line.
void clearSecondMessageLine(ProgramState& st);
void clearFirstMessageLine(ProgramState& st);
// `first` on line 23 and `second` on line 24, each line cleared first.
void showMessage(ProgramState& st, std::string_view first, std::string_view second);
void clearFormulaLine(ProgramState& st);
void showInputHint(ProgramState& st);
// The history moves up one line: `firstLine` (the first line below the memory screen) is
// removed and line 22 opened again.
void scrollHistory(ProgramState& st, int firstLine);
void highlightColour(ProgramState& st);
void normalColour(ProgramState& st);
// Puts the cursor on line 25 at `column`.
void cursorToWorkingRow(ProgramState& st, int column);
// Working-line positions first..last; none when first > last.
struct Highlight {
    int first = 0;
    int last = -1;
};
// Line 25 from `text` through the window that starts after `windowStart`: its positions up
// to the end mark, the highlighted ones in the highlight colour, then blanks and the "]"
// of column 74. The cursor is left after the "]".
void drawWorkingRow(ProgramState& st, const line::LineText& text, int windowStart,
                    Highlight highlighted = {});

// Protocol operations.
void drawHintLine(ProgramState& st);
// Keeps `key` as the last key read (screen.lastCode, screen.lastScan).
void rememberKey(ProgramState& st, const console::Key& key);
void waitCommandKey(ProgramState& st);
void beep(ProgramState& st);
// The short fixed tone (Alt+M, limit refusals).
void shortTone(ProgramState& st);

// A formula error: line 23 gets `first`, line 24 `second` (cleared when empty), then the
// flag, the position, the error page and the error tone.
void reportFormulaError(ProgramState& st, std::string_view first, std::string_view second,
                        int position);
// The same, but line 24 keeps what it shows.
void reportFormulaErrorOnFirstLine(ProgramState& st, std::string_view first, int position);
// A formula error with line 24 cleared and neither page nor tone: the key loop shows the
// fault when it next starts.
void reportFormulaErrorWithoutPage(ProgramState& st, std::string_view first, int position);
// A command error that waits for ESC at once.
void showCommandErrorAndWait(ProgramState& st, std::string_view first, std::string_view second);
// A command error acknowledged at the top of the next main-loop turn.
void showCommandErrorLater(ProgramState& st, std::string_view first, std::string_view second);
// The top of a turn after showCommandErrorLater: wait for ESC and restore the prompt
// lines; the command counts as cancelled.
void acknowledgeCommandError(ProgramState& st);
// Writes a question on lines 23 and 24 and waits until one of `answers` (character codes)
// is read; returns that code. Extended keys never answer.
int askQuestion(ProgramState& st, std::string_view first, std::string_view second,
                std::string_view answers);

// hours x 3600 + minutes x 60 + seconds + hundredths / 100.
Extended timeOfDaySeconds(ProgramState& st);

} // namespace screen
