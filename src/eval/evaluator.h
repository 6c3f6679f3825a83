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

// Replaces cell labels by cell texts before the first pass (cell references).
void substituteCellReferences(ProgramState& st);

} // namespace eval
