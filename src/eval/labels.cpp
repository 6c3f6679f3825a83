// One cell label read where its m stands: the cell number, the cycle variable i with its
// shift, the column, what may follow, and the assignment := after a formula's first label.
// Comments may stand between all parts of a label, and between the digits of its numbers
// when no blank follows them.
#include "eval/labels.h"

#include "cells/cell_store.h"
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/scan_support.h"
#include "line/line_text.h"

namespace eval {
namespace {

constexpr int DIGIT_STEPS_REFUSED = 5; // the fifth step means a fourth digit was read

enum class NumberKind { Cell, CellInBrackets, Shift, Column };

// S_AFTER_LABEL without the blank, which the reader has stepped over.
bool mayFollowLabel(std::uint8_t c) {
    return c == END_MARK || c == ')' || c == '*' || c == '+' || c == '-' || c == '/' || c == ':' ||
           c == 'M' || c == '^' || c == 'm';
}
// S_AFTER_BRACKET_LABEL.
bool mayFollowBracketLabel(std::uint8_t c) { return c != ' ' && mayFollowLabel(c); }

bool isUserCell(int c) { return c >= cells::FIRST_CELL && c <= cells::CELL_COUNT; }

void reportCellRange(ProgramState& st, int value, int position) {
    reportError(st, text::CELL_RANGE, position, {{"value", value}, {"highest", cells::CELL_COUNT}});
}

void reportColumnRange(ProgramState& st, int value, int position) {
    reportError(st, text::COLUMN_RANGE, position, {{"value", value}, {"highest", HIGHEST_COLUMN}});
}

void reportShiftRange(ProgramState& st, int cell, int position) {
    reportError(st, text::SHIFT_RANGE, position, {{"cell", cell}, {"highest", cells::CELL_COUNT}});
}

// skipCommentsForward with its report; false after one.
bool skipComments(ProgramState& st) {
    skipCommentsHere(st);
    return !failed(st);
}

struct LabelNumber {
    int value = 0;
    int afterDigits = 0; // the position after the last digit
};

// The digits after eval.scan.position, then the blanks and comments after them. `base` and
// `sign` are the cycle's cell and the sign of a shift. False after a report.
bool readLabelNumber(ProgramState& st, NumberKind kind, LabelNumber& n, int base = 0,
                     int sign = 1) {
    EvalState& ev = st.eval;
    const int firstDigit = ev.scan.position + 1;
    const bool cellKind = kind == NumberKind::Cell || kind == NumberKind::CellInBrackets;
    n.value = 0;
    for (int step = 1;; ++step) {
        stepForward(st);
        if (!skipComments(st)) return false;
        if (step == DIGIT_STEPS_REFUSED) {
            // Four digits: each kind refuses the value with its own range message.
            if (kind == NumberKind::Shift)
                reportShiftRange(st, base + sign * n.value, ev.scan.position);
            else if (kind == NumberKind::Column)
                reportColumnRange(st, n.value, firstDigit);
            else
                reportCellRange(st, n.value, firstDigit);
            return false;
        }
        std::uint8_t c = currentChar(st);
        if (step == 1 && c == '0' && cellKind) {
            reportCellRange(st, 0, firstDigit);
            return false;
        }
        if (!isDigit(c) || ev.scan.blanksAfterComments != 0 || ev.scan.position >= LINE_END) break;
        n.value = n.value * 10 + (c - '0');
        n.afterDigits = ev.scan.position + 1;
    }
    if (!skipBlanksAndComments(st)) return false;
    if (kind == NumberKind::Cell && !mayFollowLabel(currentChar(st))) {
        reportError(st, text::AFTER_LABEL, ev.scan.position);
        return false;
    }
    switch (kind) {
    case NumberKind::Shift:
        n.value = base + sign * n.value;
        if (!isUserCell(n.value)) {
            reportShiftRange(st, n.value, ev.scan.position);
            return false;
        }
        break;
    case NumberKind::Cell:
    case NumberKind::CellInBrackets:
        if (!isUserCell(n.value)) {
            reportCellRange(st, n.value, firstDigit);
            n.value = 0;
            return false;
        }
        break;
    case NumberKind::Column:
        if (n.value > HIGHEST_COLUMN) {
            reportColumnRange(st, n.value, firstDigit);
            return false;
        }
        break;
    }
    return true;
}

// m[i], m[i+k], m[i-k] while a cycle runs; the scan stands on the i.
bool readCycleCell(ProgramState& st, CellLabel& label) {
    EvalState& ev = st.eval;
    const cycles::CycleState& cy = st.cycles;
    // Beyond the list's last entry the cell is not taken from it, and no cell is named.
    int cell = cy.stepCount >= 0 && cy.stepCount <= cells::AUX_CELL
                   ? cy.cycleCells[static_cast<std::size_t>(cy.stepCount)]
                   : 0;
    stepForward(st);
    if (!skipBlanksAndComments(st)) return false;
    std::uint8_t c = currentChar(st);
    if (c != '+' && c != '-') {
        // An empty entry of the list (999) is no cell either.
        if (!isUserCell(cell)) {
            reportShiftRange(st, cell, ev.scan.position);
            return false;
        }
        label.cell = cell;
        return true;
    }
    stepForward(st);
    if (!skipBlanksAndComments(st)) return false;
    if (!isDigit(currentChar(st))) {
        reportError(st, text::SHIFT_WITHOUT_NUMBER, ev.scan.position);
        return false;
    }
    --ev.scan.position;
    LabelNumber shifted;
    if (!readLabelNumber(st, NumberKind::Shift, shifted, cell, c == '-' ? -1 : 1)) return false;
    label.cell = shifted.value;
    return true;
}

// The target and its := become a comment, or blanks when the line has no room for the
// two braces.
void hideTarget(ProgramState& st, int first, int equals) {
    line::LineText& ln = st.line;
    if (ln.endPosition + 2 > st.line.room) {
        line::blankSpan(ln, first, equals);
        st.eval.scan.position = equals;
        return;
    }
    line::enclose(ln, first, equals, '{', '}');
    st.eval.scan.position = equals + 2;
}

// After the formula's first label: ":=" makes it the target of the result. A ":" must be
// followed by "=" directly or after comments that no blank follows.
LabelRead checkAssignment(ProgramState& st, const CellLabel& label) {
    EvalState& ev = st.eval;
    ev.scan.position = label.last + 1;
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    if (ev.scan.position >= line::LINE_LENGTH || currentChar(st) != ':')
        return LabelRead::Reference;
    stepForward(st);
    if (!skipComments(st)) return LabelRead::Failed;
    ev.formulaStart = FormulaStart::ColonSeen;
    if (currentChar(st) != '=' || ev.scan.blanksAfterComments != 0) {
        reportError(st, text::COLON, ev.scan.position);
        return LabelRead::Failed;
    }
    const int equals = ev.scan.position;
    // A target column the cell does not have is refused now, before anything waits for it.
    if (label.hasColumn && !columnSpan(st, label.cell, label.column, label.afterColumn))
        return LabelRead::Failed;
    ev.formulaStart = FormulaStart::Assigned;
    ev.assignmentPending = true;
    ev.assignmentCell = label.cell;
    ev.assignmentColumn = label.hasColumn ? label.column : 0;
    ev.assignmentPosition = label.first;
    hideTarget(st, label.first, equals);
    return LabelRead::Assignment;
}

// m[...]: the scan stands on the m.
LabelRead parseBracketLabel(ProgramState& st, CellLabel& label) {
    EvalState& ev = st.eval;
    stepForward(st);
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    if (currentChar(st) != '[') {
        reportError(st, text::NO_CELL_NUMBER, ev.scan.position);
        return LabelRead::Failed;
    }
    label.brackets = true;
    stepForward(st);
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    std::uint8_t c = currentChar(st);
    const bool cycle = st.cycles.cycleMode == cycles::CycleMode::Running;
    if (isDigit(c)) {
        --ev.scan.position;
        LabelNumber n;
        if (!readLabelNumber(st, NumberKind::CellInBrackets, n)) return LabelRead::Failed;
        label.cell = n.value;
    } else if ((c == 'i' || c == 'I') && cycle) {
        if (!readCycleCell(st, label)) return LabelRead::Failed;
    } else {
        reportError(st, cycle ? text::CYCLE_AFTER_SQUARE : text::AFTER_SQUARE, ev.scan.position);
        return LabelRead::Failed;
    }
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    if (currentChar(st) == ',') {
        stepForward(st);
        if (!skipBlanksAndComments(st)) return LabelRead::Failed;
        if (!isDigit(currentChar(st))) {
            reportError(st, text::NO_COLUMN_NUMBER, ev.scan.position);
            return LabelRead::Failed;
        }
        --ev.scan.position;
        LabelNumber n;
        if (!readLabelNumber(st, NumberKind::Column, n)) return LabelRead::Failed;
        label.hasColumn = true;
        label.column = n.value;
        label.afterColumn = n.afterDigits;
    }
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    if (currentChar(st) != ']') {
        reportError(st, text::NO_CLOSING_SQUARE, ev.scan.position);
        return LabelRead::Failed;
    }
    label.last = ev.scan.position;
    stepForward(st);
    if (!skipBlanksAndComments(st)) return LabelRead::Failed;
    if (!mayFollowBracketLabel(currentChar(st))) {
        reportError(st, text::AFTER_LABEL, ev.scan.position);
        return LabelRead::Failed;
    }
    return LabelRead::Reference;
}

} // namespace

int cellTextLength(const ProgramState& st, int cell) {
    for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
        if (cells::cellAt(st, cell, p) == cells::END_MARK) return p - 1;
    return cells::CELL_TEXT_LENGTH;
}

LabelRead parseCellLabel(ProgramState& st, CellLabel& label, bool blankAfterComment,
                         bool mayAssign) {
    EvalState& ev = st.eval;
    LabelRead read;
    // A 0 after the m is read as a number too, so that m0 and m012 get the range message.
    if (isDigit(charAt(st, ev.scan.position + 1)) && !blankAfterComment) {
        LabelNumber n;
        if (!readLabelNumber(st, NumberKind::Cell, n)) return LabelRead::Failed;
        label.cell = n.value;
        // The blanks and comments after the number belong to the label.
        label.last = ev.scan.position - 1;
        read = LabelRead::Reference;
    } else {
        ev.scan.position = label.first;
        read = parseBracketLabel(st, label);
    }
    if (read == LabelRead::Reference && mayAssign) return checkAssignment(st, label);
    return read;
}

std::optional<CellSpan> columnSpan(ProgramState& st, int cell, int column, int position) {
    int pipes = 0;
    int first = 1;
    int p = 1;
    bool closed = false; // by the end mark or by the pipe after the column
    for (; p <= cells::CELL_TEXT_LENGTH; ++p) {
        std::uint8_t ch = cells::cellAt(st, cell, p);
        if (ch == cells::END_MARK) {
            closed = true;
            break;
        }
        if (ch == cells::PIPE) {
            ++pipes;
            if (pipes == column) first = p + 1;
            if (pipes == column + 1) {
                closed = true;
                break;
            }
        }
    }
    if (pipes < column) {
        reportError(st, text::PIPES, position, {{"column", column}, {"cell", cell}});
        return std::nullopt;
    }
    int last = closed ? p - 1 : cells::CELL_TEXT_LENGTH;
    return CellSpan{first, last >= first ? last - first + 1 : 0};
}

} // namespace eval
