// Cell references: labels such as m12 or m[12,3] are replaced by their cells' texts on
// the first pass of an ENTER. Until cell references are read, a formula is taken as it
// stands and a label is refused as an improper character by the series.
#include "eval/evaluator.h"

namespace eval {

void substituteCellReferences(ProgramState&) {}

} // namespace eval
