#include "options/status_line.h"

#include "screen/screen.h"

namespace options {
namespace text {
constexpr const char* RADIANS = "Alt+R:[rad.]";
constexpr const char* DEGREES = "Alt+R:[deg.]";
constexpr const char* KEEP = "Alt+N:[save]";
constexpr const char* CLEAR = "Alt+N:[ClrL]";
constexpr const char* DECIMAL = "Alt+D:[decim]";
constexpr const char* EXPONENTIAL = "Alt+D:[expon]";
} // namespace text

void drawStatusLine(ProgramState& st) {
    console::Screen& s = screenOf(st);
    int line = s.cursorLine;
    int column = s.cursorColumn;
    console::gotoXY(s, ANGLE_FIELD_COLUMN, screen::RESULT_LINE);
    console::writeText(s, st.options.angleUnit == options::AngleUnit::Degrees ? text::DEGREES
                                                                              : text::RADIANS);
    console::gotoXY(s, AFTER_RESULT_FIELD_COLUMN, screen::RESULT_LINE);
    console::writeText(s, st.options.afterResult == options::AfterResult::Clear ? text::CLEAR
                                                                                : text::KEEP);
    console::gotoXY(s, RESULT_FORM_FIELD_COLUMN, screen::RESULT_LINE);
    console::writeText(s, st.result.resultForm == result::ResultForm::Exponential
                              ? text::EXPONENTIAL
                              : text::DECIMAL);
    console::gotoXY(s, column, line);
}

} // namespace options
