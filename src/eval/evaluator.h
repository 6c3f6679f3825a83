// The evaluator works on the text of the working line itself: each pass finds the
// innermost bracket pair (or the whole formula), sums its series of terms, applies a
// function named before the bracket, and writes the value back as 23-character
// exponential text. The main loop repeats passes until reductionPending is 0 or an
// error is reported.
#pragma once

#include "program_state.h"

namespace eval {

// Scanning primitives, moving eval.scanPosition over the working line.
void skipBlanksForward(ProgramState& st);
void skipBlanksBackward(ProgramState& st);
void skipCommentsForward(ProgramState& st);
void skipCommentsBackward(ProgramState& st);
void closeHoles(ProgramState& st);
void precheckFormula(ProgramState& st);

// Numbers.
void readNumber(ProgramState& st);
void readDecimal(ProgramState& st);
void readExponent(ProgramState& st);
void checkAfterNumber(ProgramState& st);

// One reduction pass, and the replacement of the reduced region by its value.
void reducePass(ProgramState& st);
void replaceRegion(ProgramState& st);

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

// Replaces cell labels by cell texts before the first pass (cell references).
void substituteCellReferences(ProgramState& st);
// Working-line position of the first cell label outside comments, or 0.
int firstCellLabel(const ProgramState& st);

} // namespace eval
