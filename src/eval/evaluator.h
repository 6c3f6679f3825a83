// The evaluator works on the text of the working line itself: each pass finds the
// innermost bracket pair (or the whole formula), sums its series of terms, applies a
// function named before the bracket, and writes the value back as 23-character
// exponential text. The main loop repeats passes until reductionPending is 0 or an
// error is reported.
#pragma once

#include "program_state.h"

#include <optional>

namespace eval {

// The line's comment steps over eval.scan, reporting an unclosed comment; the pre-check.
void skipCommentsForward(ProgramState& st);
void skipCommentsBackward(ProgramState& st);
void precheckFormula(ProgramState& st);
// The pre-check's steps, which name the first fault; and a quick look that finds a
// formula with no blank or comment free of faults (true: the steps' end is set, and they
// would find nothing) or leaves it to the steps (false, nothing changed).
void precheckSteps(ProgramState& st);
bool precheckPlainFormula(ProgramState& st);

// Numbers.
void readNumber(ProgramState& st);
void readDecimal(ProgramState& st);
void readExponent(ProgramState& st);
void checkAfterNumber(ProgramState& st);

// The passes of the formula in the working line, as the main loop runs them after ENTER.
enum class Reduction {
    Complete,      // seriesValue holds the value of the whole formula
    PassFailed,    // a pass reported an error
    ReplaceFailed, // a reduced region's value did not fit into the line
    About,         // the auth lines are shown (authShown)
    SumRequested,  // sum(N): the main loop adds the cells (sumRequested)
    Exit,          // the user asked to leave
};
Reduction reduceFormula(ProgramState& st);
// The blanks and comments at the start of the line stepped over with their check; false
// after a report. A result is shown only after it.
bool leadingCommentsClosed(ProgramState& st);

// One reduction pass, and the replacement of the reduced region by its value.
void reducePass(ProgramState& st);
// The pass that reads every bracket and number by the scan's steps.
void reduceAnyPass(ProgramState& st);
// The pass over a bracket that holds only the value the last pass wrote, alone or with one
// of + - * / and a plain number, as "( 1.50000000000000E+0000*2.5)": the same fields, slots and
// value as reduceAnyPass leaves, without its steps. False, with nothing changed, where the bracket
// is not of that shape or the pass could end in a refusal.
bool reduceWrittenBracket(ProgramState& st);
// The same for up to `mostLevels` such brackets nested one in the next, "(" W ")" among
// them: the fields the last level's general pass leaves, with regionShift set so that
// replaceRegion replaces every level taken. The levels taken; 0, with nothing changed,
// where the first is not of that shape.
int reduceWrittenBrackets(ProgramState& st, int mostLevels);
void replaceRegion(ProgramState& st);

// Start values of the evaluator's fields that the main loop's start-up sets.
void resetForStart(ProgramState& st);
// A new formula in the line: it is to be reduced from its first pass, with no request of
// an earlier one left.
void startFormula(ProgramState& st);
// The line was just loaded into an emptied line: until the next reduceFormula ends, the
// passes read only the positions below its end mark when they close holes, as every
// position from there on holds an end mark (unless a cell's text is put in for a label).
void trustLoadedLine(ProgramState& st);
// After a reduction of a trusted line: the line holds end marks from this position on
// (the replacements write no further); 0 when the line was not trusted.
int clearFromAfterReduction(const ProgramState& st);
// The requests one formula makes of the main loop (the auth lines, sum(N)) are forgotten.
void forgetRequests(ProgramState& st);
// A command error was acknowledged, or the line was cleared: an assignment waiting for its
// result is given up.
void dropPendingAssignment(ProgramState& st);

// Steps of a pass. locateInnermostBracket sets seriesStart and regionEnd (or reports the
// empty formula); evaluateSeries sums the series from seriesStart into seriesValue and
// sets reductionPending.
void locateInnermostBracket(ProgramState& st);
void checkExpressionCharacters(ProgramState& st);
void evaluateSeries(ProgramState& st);
// Slot `a` and slot a+1 of the term table combined into slot a; the positions are where
// a refusal puts the cursor.
void multiplyTerms(ProgramState& st, int a, int secondFactorStart);
void divideTerms(ProgramState& st, int a, int divisorStart);
void raiseTerm(ProgramState& st, int a, int caretPosition, int baseStart);

// The function stage: the name before the bracket at seriesStart (nameStart, functionName,
// or the auth lines), the function applied to seriesValue (or a recorded error, or a
// sum request), and the message of a recorded error.
void findFunctionName(ProgramState& st);
void applyFunction(ProgramState& st);
void reportFunctionError(ProgramState& st);

// Replaces every cell label outside comments by its cell's text, before the first pass;
// the first label of a formula followed by := becomes the target of its result.
void substituteCellReferences(ProgramState& st);

// Where a column's text stands in a cell: from `first`, `length` characters (maybe 0).
struct CellSpan {
    int first = 1;
    int length = 0;
};
// Column `column` of cell `cell` as the pipes in its positions 1..73 divide it; a cell
// with fewer pipes is refused with the formula error that names both, at `position`.
std::optional<CellSpan> columnSpan(ProgramState& st, int cell, int column, int position);

// The target of the assignment recognised in a formula, handed over once: assignmentPending
// becomes 'N'. Column 0 also when the target named no column.
struct AssignmentTarget {
    int cell = 0;
    int column = 0;
};
AssignmentTarget takeAssignment(ProgramState& st);

} // namespace eval
