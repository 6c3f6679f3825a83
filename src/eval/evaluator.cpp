// Placeholder bodies; the evaluator replaces them.
#include "eval/evaluator.h"

namespace eval {
void skipBlanksForward(ProgramState&) {}
void skipBlanksBackward(ProgramState&) {}
void skipCommentsForward(ProgramState&) {}
void skipCommentsBackward(ProgramState&) {}
void closeHoles(ProgramState&) {}
void precheckFormula(ProgramState&) {}
void readNumber(ProgramState&) {}
void readDecimal(ProgramState&) {}
void readExponent(ProgramState&) {}
void checkAfterNumber(ProgramState&) {}
// Clearing reductionPending ends the loop in runPasses after one pass, so reduceFormula returns
// Complete; left at 1, it would call the empty replaceRegion and repeat without end.
void reducePass(ProgramState& st) { st.eval.reductionPending = 0; }
void replaceRegion(ProgramState&) {}
void substituteCellReferences(ProgramState&) {}
} // namespace eval
