// The screen layout and the one way every message reaches the user: two message lines
// above the working line, a tone, the cursor on the fault, and for questions a wait for
// the keys the message names. Every subsystem reports through these operations and
// supplies only its texts. This layer depends on nothing but the console and the state
// record: line 25 is drawn from a text and a window that the caller names, so the page
// of a fault is turned by the working line's owner and handed in.
#pragma once

#include "console/keys.h"
#include "line/line_state.h"
#include "program_state.h"
#include "screen/fault.h"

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
// Whether a step that would draw the input hint draws it, or leaves it out because
// something else takes lines 23 and 24 in the same turn, before the screen is shown.
enum class InputHint : bool { Shown, Covered };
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
// The next key of an answer being typed: keys that came together are all taken.
void readNextCommandKey(ProgramState& st);
void beep(ProgramState& st);
// The short fixed tone (Alt+M, limit refusals).
void shortTone(ProgramState& st);

// Faults. A formula fault is recorded with its flag and position (turn.errorFlag,
// turn.errorPosition) and nothing is drawn: the evaluation stops, and the caller that
// owns the working line turns the window to the fault and shows it. A command fault is
// recorded and shown at once.
void recordFault(ProgramState& st, const Fault& fault);
void reportCommandFault(ProgramState& st, const Fault& fault);
// The window onto the working line that a formula fault is shown through; none: line 25
// stays as it is.
struct FaultPage {
    const line::LineText* text = nullptr;
    int windowStart = 0;
};
// The one renderer: lines 23 and 24, the page with the cursor on the fault, the tones and
// the keys the fault waits for, each as its kind says.
void showFault(ProgramState& st, const Fault& fault, FaultPage page = {});
// A command error whose texts were put together elsewhere (a path, a system's reason):
// shown by the same renderer as a CommandWaitsForEsc or CommandLater fault, not recorded.
void showCommandErrorAndWait(ProgramState& st, std::string_view first, std::string_view second);
void showCommandErrorLater(ProgramState& st, std::string_view first, std::string_view second);
// A message that is no fault (a warning, a question's lines) with its values written in.
void showMessage(ProgramState& st, const Message& message,
                 std::initializer_list<Value> values = {});
// The top of a turn after a CommandLater fault or a shift's refusal: wait for ESC and
// restore the prompt lines; the command counts as cancelled, except after the shift.
void acknowledgeCommandError(ProgramState& st);
// Writes a question on lines 23 and 24 and waits until one of `answers` (character codes)
// is read; returns that code. Extended keys never answer.
int askQuestion(ProgramState& st, std::string_view first, std::string_view second,
                std::string_view answers);

// hours x 3600 + minutes x 60 + seconds + hundredths / 100.
Extended timeOfDaySeconds(ProgramState& st);

} // namespace screen
