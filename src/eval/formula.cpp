// The evaluator's entry points for the main loop: the passes of one formula until it is
// reduced, and the fields a new formula, a new turn and the start-up set.
#include "eval/evaluator.h"
#include "eval/scan_support.h"

namespace eval {

namespace {

Reduction runPasses(ProgramState& st) {
    EvalState& ev = st.eval;
    ev.passCount = 0;
    do {
        ev.authShown = false;
        reducePass(st);
        if (st.screen.turn.runState == screen::RunState::Exit) return Reduction::Exit;
        if (failed(st)) return Reduction::PassFailed;
        if (ev.authShown) return Reduction::About;
        if (ev.sumRequested) return Reduction::SumRequested;
        if (ev.reductionPending == 1) {
            replaceRegion(st);
            if (failed(st)) return Reduction::ReplaceFailed;
        }
    } while (ev.reductionPending != 0);
    return Reduction::Complete;
}

} // namespace

Reduction reduceFormula(ProgramState& st) {
    Reduction r = runPasses(st);
    // The editor may write anywhere in the line before the next reduction.
    st.eval.reducedClearFrom = st.eval.lineClearFrom;
    st.eval.lineClearFrom = 0;
    return r;
}

void trustLoadedLine(ProgramState& st) { st.eval.lineClearFrom = st.line.endPosition; }

int clearFromAfterReduction(const ProgramState& st) { return st.eval.reducedClearFrom; }

bool leadingCommentsClosed(ProgramState& st) {
    st.eval.scan.position = 1;
    skipBlanksForward(st);
    skipCommentsForward(st);
    return !failed(st);
}

void resetForStart(ProgramState& st) {
    st.eval.regionEnd = 1;
    st.eval.reductionPending = 1;
}

void startFormula(ProgramState& st) {
    st.eval.reductionPending = 1;
    forgetRequests(st);
}

void forgetRequests(ProgramState& st) {
    st.eval.sumRequested = false;
    st.eval.authShown = false;
}

void dropPendingAssignment(ProgramState& st) { st.eval.assignmentPending = false; }

} // namespace eval
