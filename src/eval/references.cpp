// Cell references: before the first pass of an ENTER every label such as m12 or m[12,3]
// is replaced in the working line itself. The label stays, wrapped in braces as a
// comment, and the cell's text follows it in brackets, so that after an error the user
// sees which cell gave which text. Cells may name cells: the line is scanned again while
// a scan replaced anything, and a count of replacements catches labels that lead back to
// themselves.
#include "cells/cell_store.h"
#include "eval/evaluator.h"
#include "eval/labels.h"
#include "eval/messages.h"
#include "eval/scan_support.h"
#include "line/byte_words.h"
#include "line/line_text.h"

#include <array>

namespace eval {
namespace {

// Replacements allowed in one ENTER; the next label after more of them is refused.
constexpr std::uint32_t SUBSTITUTION_LIMIT = 608;
// Braces around the label and brackets around the text, at most.
constexpr int MOST_ADDED = 4;

bool cycleRunning(const ProgramState& st) {
    return st.cycles.cycleMode == cycles::CycleMode::Running;
}

// The m at `p` begins a label unless it is the m of sum.
bool startsLabel(const ProgramState& st, int p) {
    std::uint8_t c = charAt(st, p);
    if (c != 'm' && c != 'M') return false;
    std::uint8_t before = charAt(st, p - 1);
    return p <= 2 || (before != 'u' && before != 'U');
}

// A character the label scan steps over with nothing to do: no blank or comment to skip,
// no end mark, and no m that may begin a label.
bool passesLabelScan(std::uint8_t c) {
    return c != ' ' && c != '{' && c != 'm' && c != 'M' && c != END_MARK;
}

// The first position from `q` on whose character does not pass the label scan, or
// LINE_END. Eight characters a step where they all may be tested: a blank, "{", "m" and
// the end mark are the ones that fold to 0x20, 0x6D or 0x7B with the 0x20 bit set ("["
// folds so too, and is looked at as it stands).
int endOfLabelScanRun(const std::uint8_t* text, int q) {
    namespace w = line::words;
    while (q < LINE_END) {
        if (q + w::SIZE <= LINE_END) {
            const std::uint64_t folded = w::load(text + q) | (w::ONES * 0x20);
            const std::uint64_t stops = w::bytesEqual(folded, ' ') | w::bytesEqual(folded, 'm') |
                                        w::bytesEqual(folded, '{');
            if (stops == 0) {
                q += w::SIZE;
                continue;
            }
            q += w::firstFlagged(stops);
        }
        if (!passesLabelScan(text[q])) return q;
        ++q; // a "[", or one of the last characters of the line
    }
    return q;
}

void reportCycles(ProgramState& st, int position) {
    reportError(st, text::CYCLES, position, {{"count", st.eval.substitutionCount}});
}

// "{label}(text)": a group of labels side by side shares one pair of brackets, so that
// m1 m2 becomes {m1 }(text1{m2}text2) and two digit groups join into one number.
bool substituteReference(ProgramState& st, const CellLabel& label) {
    EvalState& ev = st.eval;
    int textStart = 1;
    int length = 0;
    if (label.hasColumn) {
        std::optional<CellSpan> span = columnSpan(st, label.cell, label.column, label.afterColumn);
        if (!span) return false;
        textStart = span->first;
        length = span->length;
    } else {
        length = cellTextLength(st, label.cell);
    }
    line::LineText& ln = st.line;
    if (ln.endPosition + length + MOST_ADDED > st.line.room) {
        reportError(st, text::INSERT_TOO_LONG, label.first, {{"limit", text::INSERT_LIMIT_SHOWN}});
        return false;
    }
    ev.scan.position = label.last + 1;
    if (!skipBlanksAndComments(st)) return false;
    const bool closes = currentChar(st) != 'm' && currentChar(st) != 'M';
    const bool opens = ev.groupOpen;

    std::array<std::uint8_t, cells::CELL_TEXT_LENGTH + 2> inserted;
    int n = 0;
    if (opens) inserted[n++] = '(';
    for (int p = textStart; p < textStart + length; ++p)
        inserted[n++] = cells::cellAt(st, label.cell, p);
    if (closes) inserted[n++] = ')';
    line::enclose(ln, label.first, label.last, '{', '}', inserted.data(), n);
    ev.groupOpen = closes;
    ev.scan.position = label.last + 2 + n; // the scan goes on after the inserted text
    return true;
}

// One scan from position 1 to the end of the text; false after a report. `before` is the
// count at the start of the phase: equal to it, no label has been replaced yet.
bool scanOnce(ProgramState& st, std::uint32_t before, bool& replaced) {
    EvalState& ev = st.eval;
    ev.scan.position = 0;
    ev.groupOpen = true;
    for (;;) {
        stepForward(st);
        if (!skipBlanksAndComments(st)) return false;
        const int p = ev.scan.position;
        if (currentChar(st) == END_MARK) break;
        if (p >= LINE_END) {
            // Only a line that lost its closing end mark gets here.
            reportLineLimit(st, line::LINE_LENGTH);
            return false;
        }
        const bool isM = currentChar(st) == 'm' || currentChar(st) == 'M';
        if (ev.formulaStart == FormulaStart::Start && !isM) ev.formulaStart = FormulaStart::Other;
        if (!startsLabel(st, p)) {
            // The characters up to the next blank, comment, m or end mark are steps that
            // find nothing; the one before the next of them (it may be an m) comes first.
            const int q = endOfLabelScanRun(st.line.text.data(), p + 1);
            if (q > p + 1) {
                if (ev.formulaStart == FormulaStart::Start) ev.formulaStart = FormulaStart::Other;
                ev.scan.position = q - 1;
            }
            continue;
        }
        replaced = true;
        if (ev.substitutionCount > SUBSTITUTION_LIMIT) {
            reportCycles(st, p);
            return false;
        }
        CellLabel label;
        label.first = p;
        // Comments directly after the m are allowed.
        stepForward(st);
        skipCommentsHere(st);
        if (failed(st)) return false;
        const bool blankAfterComment = ev.scan.blanksAfterComments != 0;
        --ev.scan.position;
        const bool firstLabel = ev.substitutionCount == before;
        LabelRead read = parseCellLabel(st, label, blankAfterComment,
                                        firstLabel && ev.formulaStart == FormulaStart::Start);
        if (read == LabelRead::Failed) return false;
        if (read == LabelRead::Assignment) {
            // Counted once, so that no later label is taken for a target.
            ev.substitutionCount = before + 1;
            ev.formulaStart = FormulaStart::Other;
            continue;
        }
        if (!substituteReference(st, label)) return false;
        ++ev.substitutionCount;
    }
    line::setEnd(st.line, ev.scan.position);
    return true;
}

void replaceLabels(ProgramState& st) {
    EvalState& ev = st.eval;
    ev.formulaStart = FormulaStart::Start;
    const std::uint32_t before = ev.substitutionCount;
    // Inserted texts may hold labels: scan again until a scan replaces nothing.
    for (bool replaced = true; replaced;) {
        replaced = false;
        if (!scanOnce(st, before, replaced)) return;
    }
    if (cycleRunning(st) && st.cycles.assignmentOnly && !ev.assignmentPending)
        reportError(st, text::NO_ASSIGNMENT, st.line.endPosition);
}

} // namespace

void substituteCellReferences(ProgramState& st) {
    replaceLabels(st);
    st.eval.substitutionCount = 0;
}

AssignmentTarget takeAssignment(ProgramState& st) {
    st.eval.assignmentPending = false;
    return {st.eval.assignmentCell, st.eval.assignmentColumn};
}

} // namespace eval
