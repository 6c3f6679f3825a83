/*
 * Works out the mark of each option row from the current state and rewrites the marks in place.
 * Nothing is remembered between calls: optionMark reads the options and the result form afresh,
 * and redrawOptionMarks writes what it returns for each listed row. An option must therefore be
 * changed before the redraw is called.
 */
#include "options/help_marks.h"

#include "options/messages.h"

namespace options {
namespace {

// Each row here needs its case in optionMark; without one it would get an empty text and no mark.
constexpr int MARK_ROWS[] = {RADIANS_ROW,     DEGREES_ROW,   KEEP_ROW,       CLEAR_ROW, DECIMAL_ROW,
                             EXPONENTIAL_ROW, SEPARATED_ROW, IN_CONTACT_ROW, ASKED_ROW};

std::string_view mark(bool chosen) { return chosen ? text::CHOSEN_MARK : text::OTHER_MARK; }

} // namespace

std::string_view optionMark(const ProgramState& st, int row) {
    const OptionsState& o = st.options;
    const bool degrees = o.angleUnit == AngleUnit::Degrees;
    const bool clear = o.afterResult == AfterResult::Clear;
    const bool inContact = o.searchSeparation == SearchSeparation::InContact;
    const bool exponential = st.result.resultForm == result::ResultForm::Exponential;
    switch (row) {
    case RADIANS_ROW:
        return mark(!degrees);
    case DEGREES_ROW:
        return mark(degrees);
    case KEEP_ROW:
        return mark(!clear);
    case CLEAR_ROW:
        return mark(clear);
    case DECIMAL_ROW:
        return mark(!exponential);
    case EXPONENTIAL_ROW:
        return mark(exponential);
    case SEPARATED_ROW:
        // The three search rows exclude one another: while searchAsked is set, the stored
        // separation is kept but marks neither of its rows.
        return mark(!o.searchAsked && !inContact);
    case IN_CONTACT_ROW:
        return mark(!o.searchAsked && inContact);
    case ASKED_ROW:
        return mark(o.searchAsked);
    default:
        return {};
    }
}

void redrawOptionMarks(ProgramState& st) {
    if (!help::pageShown(st.help) || help::shownPage(st.help) != OPTIONS_HELP_PAGE) return;
    console::Screen& s = screenOf(st);
    const int line = s.cursorLine;
    const int column = s.cursorColumn;
    for (int row : MARK_ROWS) {
        console::gotoXY(s, MARK_COLUMN, row);
        console::writeText(s, optionMark(st, row));
    }
    console::gotoXY(s, column, line);
}

} // namespace options
