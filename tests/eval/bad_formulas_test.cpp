// Every line of bad_formulas.txt is a malformed formula: each must stop with a formula
// error on lines 23 and 24, the cursor inside the text or just after it.
#include "eval_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> badFormulas() {
    std::ifstream in(std::string(QUORBEL_SOURCE_DIR) + "/tests/eval/bad_formulas.txt",
                     std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(BadFormulas, EachLineIsRefusedWithAMessage) {
    std::vector<std::string> formulas = badFormulas();
    ASSERT_GE(formulas.size(), 90u) << "bad_formulas.txt not found or cut short";
    for (const std::string& f : formulas) {
        SCOPED_TRACE("formula [" + f + "]");
        eval_test::Evaluator ev;
        eval_test::Outcome o = ev.evaluate(f);
        EXPECT_EQ(o.kind, control::Evaluation::Error);
        EXPECT_TRUE(ev.st.screen.turn.errorFlag);
        EXPECT_EQ(o.line23.rfind("error", 0) == 0 || o.line23.rfind("check it", 0) == 0, true)
            << o.line23;
        EXPECT_GE(o.errorPosition, 1);
        EXPECT_LE(o.errorPosition, static_cast<int>(f.size()) + 1);
    }
}

} // namespace
