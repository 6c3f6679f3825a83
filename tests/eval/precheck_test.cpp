// The pre-check's quick look may pass a formula only where its steps find no fault, and
// must then leave the scan where the steps leave it. Every formula of up to six
// characters of brackets, signs and others is tried, and longer random ones with blanks
// and comments. The look at sixteen characters together must pass exactly what the look
// at one character at a time passed, and stop where it stopped.
#include "eval/evaluator.h"
#include "eval/previous_precheck.h"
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

// A formula the quick look passes: numbers, names and bracketed formulas between signs.
void plainFormula(std::mt19937& random, std::string& f, int depth, std::size_t length) {
    const std::string signs = "+-*/^";
    const std::string items[] = {"1", "2.5", "a", "x1", "0.75"};
    do {
        if (depth < 60 && random() % 3 == 0) {
            f += '(';
            plainFormula(random, f, depth + 1, length);
            f += ')';
        } else {
            f += items[random() % 5];
        }
        if (f.size() >= length || random() % 3 == 0) return;
        f += signs[random() % signs.size()];
    } while (true);
}

TEST(Precheck, TheLookAtSixteenCharactersMatchesTheLookAtOne) {
    testing_support::Harness present;
    testing_support::Harness previous;
    std::mt19937 random(16);
    // One character of these put anywhere: a fault, a blank, a comment or a harmless one.
    const std::string changes = "()+-*/^1a {}";
    int passed = 0;
    int refused = 0;
    for (int n = 0; n < 6000; ++n) {
        // Lengths over every place in a chunk, up to a full line now and then.
        const std::size_t length = n % 50 == 0 ? 7000 + random() % 300 : 1 + random() % 200;
        std::string f;
        while (f.size() < length) {
            if (!f.empty()) f += '+';
            plainFormula(random, f, 0, length);
        }
        if (f.size() > 7300) f.resize(7300);
        // A character changed, or two put in: a pair of any two classes, which keeps the
        // brackets balanced where it is ")(" or "()".
        if (n % 4 == 1) f[random() % f.size()] = changes[random() % changes.size()];
        if (n % 4 == 3) {
            const std::string pair = {changes[random() % 5], changes[random() % 5]};
            f.insert(random() % f.size(), pair);
        }
        // Deep nesting whose brackets cross the chunks at every place.
        if (n % 7 == 0) f = std::string(n % 41, '(') + "1" + std::string(n % 41, ')') + "*" + f;
        if (f.size() > 7300) f.resize(7300);
        prepare(present.st, f);
        prepare(previous.st, f);
        const bool now = eval::precheckPlainFormula(present.st);
        const bool before = previous_precheck::precheckPlainFormula(previous.st);
        ASSERT_EQ(now, before) << f;
        EXPECT_EQ(present.st.eval.scan.position, previous.st.eval.scan.position) << f;
        EXPECT_EQ(present.st.eval.scan.commentStart, previous.st.eval.scan.commentStart) << f;
        EXPECT_EQ(present.st.eval.scan.blanksAfterComments,
                  previous.st.eval.scan.blanksAfterComments)
            << f;
        (now ? passed : refused) += 1;
    }
    // Both outcomes, many times each.
    EXPECT_GT(passed, 1000);
    EXPECT_GT(refused, 1000);
}

} // namespace
