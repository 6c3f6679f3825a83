// The pre-check's quick look may pass a formula only where its steps find no fault, and
// must then leave the scan where the steps leave it. Every formula of up to six
// characters of brackets, signs and others is tried, and longer random ones with blanks
// and comments.
#include "eval/evaluator.h"
#include "line/line_text.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Checked {
    bool quick = false; // the quick look passed it
    int quickPasses = 0;
    int stepsPass = 0; // the steps found no fault
};

void prepare(ProgramState& st, const std::string& formula) {
    line::loadFormula(st.line, formula);
    st.screen.turn.errorFlag = false;
    st.eval.scan = line::ScanCursor{7, 7, 7, 7};
}

void check(testing_support::Harness& quick, testing_support::Harness& steps,
           const std::string& formula, Checked& counts) {
    prepare(quick.st, formula);
    prepare(steps.st, formula);
    const bool passed = eval::precheckPlainFormula(quick.st);
    eval::precheckSteps(steps.st);
    const bool fine = !steps.st.screen.turn.errorFlag;
    counts.quickPasses += passed;
    counts.stepsPass += fine;
    if (!passed) {
        // Nothing changed: the steps start from where they would have.
        EXPECT_EQ(quick.st.eval.scan.position, 7) << formula;
        return;
    }
    ASSERT_TRUE(fine) << "the quick look passed \"" << formula << "\", the steps refuse it";
    const line::ScanCursor& a = quick.st.eval.scan;
    const line::ScanCursor& b = steps.st.eval.scan;
    EXPECT_EQ(a.position, b.position) << formula;
    EXPECT_EQ(a.commentStart, b.commentStart) << formula;
    EXPECT_EQ(a.blanksAfterComments, b.blanksAfterComments) << formula;
    EXPECT_EQ(a.blanksBeforeComments, b.blanksBeforeComments) << formula;
}

TEST(Precheck, TheQuickLookPassesOnlyWhatTheStepsPass) {
    testing_support::Harness quick;
    testing_support::Harness steps;
    Checked counts;
    const std::string alphabet = "()+-*1a";
    int total = 0;
    for (int length = 1; length <= 6; ++length) {
        std::string f(static_cast<std::size_t>(length), ' ');
        std::vector<std::size_t> digit(static_cast<std::size_t>(length), 0);
        for (;;) {
            for (int i = 0; i < length; ++i)
                f[static_cast<std::size_t>(i)] = alphabet[digit[static_cast<std::size_t>(i)]];
            check(quick, steps, f, counts);
            ++total;
            if (::testing::Test::HasFatalFailure()) return;
            int i = 0;
            while (i < length && ++digit[static_cast<std::size_t>(i)] == alphabet.size())
                digit[static_cast<std::size_t>(i++)] = 0;
            if (i == length) break;
        }
    }
    // Longer ones, some with blanks, braces and other signs, which the steps must read.
    std::mt19937 random(7);
    const std::string wider = "(((())))+-*/^12.a {}";
    for (int n = 0; n < 20000; ++n) {
        std::string f;
        const int length = 7 + static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            f += (n % 2 == 0 ? alphabet
                             : wider)[random() % (n % 2 == 0 ? alphabet.size() : wider.size())];
        check(quick, steps, f, counts);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Deep nesting, and a formula that fills the line to its last position.
    std::string deep(50, '(');
    deep += "8.94+6.29)";
    for (int i = 0; i < 49; ++i)
        deep += "*1.19)";
    check(quick, steps, deep, counts);
    std::string full = "(1+2)*3";
    full += std::string(7300 - full.size() - 2, '1') + "+1";
    check(quick, steps, full, counts);
    check(quick, steps, full.substr(0, 7299) + ")", counts);
    // The quick look is no look at all if it leaves everything to the steps.
    EXPECT_GT(counts.quickPasses, counts.stepsPass / 3) << "of " << total;
    EXPECT_GT(counts.quickPasses, 2);
}

} // namespace
