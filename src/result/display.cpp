#include "result/display.h"

#include "cells/cell_store.h"
#include "cells/memory_screen.h"
#include "line/line_text.h"
#include "result/format.h"
#include "result/messages.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <algorithm>
#include <string_view>

namespace result {
namespace {

using console::Screen;

// The history below the memory screen scrolls only while it has room for it.
constexpr int HISTORY_AUX_ROW_LIMIT = 15;
// The first line below the memory screen: its rows, ruler, aux row and closing rule.
constexpr int HISTORY_BELOW_AUX_ROW = 5;
constexpr int FORMULA_FRAME = 3; // "{", "=" and "}" around a formula written with its result

bool cycleRunning(const ProgramState& st) {
    return st.cycles.cycleMode == cycles::CycleMode::Running;
}
bool automaticCycle(const ProgramState& st) { return cycleRunning(st) && st.cycles.ctrlVariant; }
bool reproducingCycle(const ProgramState& st) { return cycleRunning(st) && st.cycles.altVariant; }

// Positions without a character show as blanks.
void writePositions(Screen& s, const std::uint8_t* first, int count) {
    for (int i = 0; i < count; ++i)
        console::writeChar(s, first[i] == line::END_MARK ? ' ' : first[i]);
}

// Positions 1..73 of the working line := the text, end marks after it.
void placeInWorkingLine(ProgramState& st, const ResultBuffer& text) {
    line::writeFirstPage(st.line, text.chars.data(), text.length);
}

// Nothing can be shown without a text form of the number: the fault's message names the
// only way on, and Alt+X takes the main loop to its exit path.
void reportConversionFailure(ProgramState& st, int position) {
    screen::recordFault(st, screen::makeFault(text::CONVERSION_FAILED, position));
}

void reportResultTooLong(ProgramState& st, int cell, int cursorColumn) {
    screen::reportCommandFault(st, screen::makeFault(text::TOO_LONG_FOR_CELL, 0, {{"cell", cell}}));
    repaintWorkingLine(st, cursorColumn);
    screen::keepCommandError(st);
}

} // namespace

void copyFormula(ProgramState& st, int usedColumns) {
    st.result.formulaLength = usedColumns;
    copyFormula(st);
}

void copyFormula(ProgramState& st) {
    for (int i = 0; i < FORMULA_COPY_LENGTH; ++i)
        st.result.formulaCopy[i] = st.line.text[i + 1];
}

void keepResult(ProgramState& st, Extended value) {
    st.result.resultCellCopy = st.result.formulaCopy;
    st.result.resultValue = value;
}

void resetForStart(ProgramState& st) { st.result.formulaCopy.fill(0); }

namespace {

// The non-interactive mode keeps only what it prints: the result text in positions 1..73.
// It loads every formula into an emptied line, so the positions after them need no
// clearing here.
void placeResultOnly(ProgramState& st) {
    line::setEnd(st.line, RESULT_TEXT_LENGTH);
    FormatOutcome f = formatResult(st.result, st.result.resultValue);
    if (!f.ok) {
        placeInWorkingLine(st, f.exponential);
        reportConversionFailure(st, f.failPosition);
        return;
    }
    placeInWorkingLine(st, f.resultText);
}

} // namespace

void showResult(ProgramState& st, screen::InputHint hint) {
    if (st.control.presentation == control::Presentation::PrintOnly) {
        placeResultOnly(st);
        return;
    }
    Screen& s = screenOf(st);
    const bool automatic = automaticCycle(st);
    const bool reproducing = reproducingCycle(st);
    if (!automatic) {
        if (!reproducing && hint == screen::InputHint::Shown) screen::showInputHint(st);
        if (!help::pageShown(st.help) && st.cells.auxRowIndex < HISTORY_AUX_ROW_LIMIT) {
            // Two lines per result: the previous result and formula move up as a pair.
            screen::scrollHistory(st, st.cells.auxRowIndex + HISTORY_BELOW_AUX_ROW);
            screen::scrollHistory(st, st.cells.auxRowIndex + HISTORY_BELOW_AUX_ROW);
        }
        screen::clearFormulaLine(st);
        writePositions(s, st.result.formulaCopy.data(), FORMULA_COPY_LENGTH);
    }

    line::empty(st.line);
    line::setEnd(st.line, RESULT_TEXT_LENGTH);
    FormatOutcome f = formatResult(st.result, st.result.resultValue);
    placeInWorkingLine(st, f.exponential);
    if (!f.ok) {
        reportConversionFailure(st, f.failPosition);
        return;
    }
    if (!automatic) {
        console::gotoXY(s, 1, screen::RESULT_LINE);
        console::writeText(s, std::string_view(f.exponential.chars.data(),
                                               static_cast<std::size_t>(f.exponential.length)));
    }
    placeInWorkingLine(st, f.resultText);
    // During automatic and reproducing cycles the text stays in the line for the cycle's
    // cell; with the clearing option the main loop empties the line itself.
    if (!automatic && !reproducing && st.options.afterResult == options::AfterResult::Keep)
        screen::drawWorkingRow(st, st.line, 0);
}

void writeResultToCell(ProgramState& st, int cell, int columnStart, CellWrite what) {
    if (cell < 1 || cell > cells::CELL_COUNT || columnStart < 1 ||
        columnStart > cells::CELL_TEXT_LENGTH)
        return;
    // Worked out on a copy and written once: the text positions are many, a write each
    // would cost a call and a check for every one.
    cells::CellText t = cells::cellText(st, cell);
    int pipe = 0;
    for (int p = columnStart; p <= cells::CELL_TEXT_LENGTH && pipe == 0; ++p)
        if (t[static_cast<std::size_t>(p)] == cells::PIPE) pipe = p;
    const bool endsAtPipe = pipe != 0;
    const int room = endsAtPipe ? pipe - columnStart : cells::CELL_TEXT_LENGTH + 1 - columnStart;
    const int length = line::usedColumns(st.line, st.editor.windowStart);
    const int formulaLength = std::clamp(st.result.formulaLength, 0, FORMULA_COPY_LENGTH);
    const bool withFormula = what == CellWrite::FormulaAndResult;
    const int need = withFormula ? formulaLength + length + FORMULA_FRAME : length;
    if (need > room) {
        reportResultTooLong(st, cell, length);
        return;
    }

    for (int p = 1; p < columnStart; ++p)
        if (t[static_cast<std::size_t>(p)] == cells::END_MARK)
            t[static_cast<std::size_t>(p)] = cells::BLANK;
    std::size_t p = static_cast<std::size_t>(columnStart);
    // An end mark inside the written text would cut the cell's text short there.
    auto put = [&](std::uint8_t ch) { t[p++] = ch == cells::END_MARK ? cells::BLANK : ch; };
    if (withFormula) {
        put('{');
        for (int i = 0; i < formulaLength; ++i)
            put(st.result.resultCellCopy[i]);
        put('=');
        put('}');
    }
    for (int i = 1; i <= length; ++i)
        put(st.line.text[st.editor.windowStart + i]);
    // The rest of a pipe-bounded column keeps its width; at the row's end the text stops.
    const std::size_t rest = static_cast<std::size_t>(columnStart + room) - p;
    std::fill_n(t.begin() + static_cast<std::ptrdiff_t>(p), rest,
                endsAtPipe ? cells::BLANK : cells::END_MARK);
    cells::setCellText(st, cell, t);
    cells::redrawCell(st, cell);
}

void repaintWorkingLine(ProgramState& st, int cursorColumn) {
    const editor::EditorState& ed = st.editor;
    screen::drawWorkingRow(st, st.line, ed.windowStart, {ed.selectionStart, ed.selectionEnd});
    screen::cursorToWorkingRow(st, cursorColumn);
}

} // namespace result
