/*
 * Writes the option fields on the status line from the current state. The draw functions choose a
 * text and a column, and writeField puts it there and restores the cursor, so they can be called
 * in the middle of typing.
 */
#include "options/status_line.h"

#include "options/messages.h"
#include "screen/screen.h"

#include <string_view>

namespace options {
namespace {

// Only the field's own characters are written, so the texts sharing a column must have equal
// width: the 12 characters of the angle field fill columns 27 to 38.
void writeField(ProgramState& st, int column, std::string_view field) {
    console::Screen& s = screenOf(st);
    const int line = s.cursorLine;
    const int cursorColumn = s.cursorColumn;
    console::gotoXY(s, column, screen::RESULT_LINE);
    console::writeText(s, field);
    console::gotoXY(s, cursorColumn, line);
}

bool degrees(const ProgramState& st) { return st.options.angleUnit == AngleUnit::Degrees; }
bool clearing(const ProgramState& st) { return st.options.afterResult == AfterResult::Clear; }

} // namespace

// Uses the ordinary wording even while a help page is shown, unlike the two single-field functions
// below.
void drawStatusLine(ProgramState& st) {
    writeField(st, ANGLE_FIELD_COLUMN, degrees(st) ? text::DEGREES : text::RADIANS);
    writeField(st, AFTER_RESULT_FIELD_COLUMN, clearing(st) ? text::CLEAR : text::KEEP);
    writeField(st, RESULT_FORM_FIELD_COLUMN,
               st.result.resultForm == result::ResultForm::Exponential ? text::EXPONENTIAL
                                                                       : text::DECIMAL);
}

void drawAngleField(ProgramState& st) {
    const bool help = help::pageShown(st.help);
    const char* field = degrees(st) ? (help ? text::DEGREES_ON_HELP : text::DEGREES)
                                    : (help ? text::RADIANS_ON_HELP : text::RADIANS);
    writeField(st, ANGLE_FIELD_COLUMN, field);
}

void drawAfterResultField(ProgramState& st) {
    const bool help = help::pageShown(st.help);
    const char* field = clearing(st) ? (help ? text::CLEAR_ON_HELP : text::CLEAR)
                                     : (help ? text::KEEP_ON_HELP : text::KEEP);
    writeField(st, AFTER_RESULT_FIELD_COLUMN, field);
}

} // namespace options
