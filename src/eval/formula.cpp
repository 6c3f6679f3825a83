// The evaluator's entry points for the main loop.
#include "eval/evaluator.h"
#include "eval/scan_support.h"

namespace eval {

bool leadingCommentsClosed(ProgramState& st) {
    st.eval.scan.position = 1;
    skipBlanksForward(st);
    skipCommentsForward(st);
    return !failed(st);
}

void dropPendingAssignment(ProgramState& st) { st.eval.assignmentPending = 'N'; }

} // namespace eval
