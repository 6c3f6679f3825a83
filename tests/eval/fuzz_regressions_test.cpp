// Inputs the fuzzer found (tests/eval/fuzz_regressions/*.bin) and the faults they showed,
// each evaluated as the fuzz target does: the evaluation ends, the line keeps its end
// marks, and a reported position lies on the line so the cursor stays in the window.
#include "eval/evaluator.h"
#include "eval_support.h"
#include "message_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using eval_test::Evaluator;

TEST(FuzzRegressions, EveryFoundInputEndsWithPositionsOnTheLine) {
    std::filesystem::path dir =
        std::filesystem::path(QUORBEL_SOURCE_DIR) / "tests/eval/fuzz_regressions";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        for (char& c : bytes)
            if (c == '\0') c = ' ';
        SCOPED_TRACE(entry.path().filename().string());
        Evaluator ev(bytes.size() % 2 == 0 ? eval_test::RAD : eval_test::DEG);
        eval_test::Outcome o = ev.evaluate(bytes);
        EXPECT_EQ(ev.st.line.text[0], 0);
        EXPECT_EQ(ev.st.line.text[editor::END_SLOT], 0);
        if (o.kind == control::Evaluation::Error) {
            EXPECT_GE(o.errorPosition, 1);
            EXPECT_LE(o.errorPosition, editor::LINE_LENGTH);
            EXPECT_EQ(o.cursorColumn, o.errorPosition - o.windowStart);
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

// A fault at the end mark of a line filled to position 7300 is shown on position 7300:
// the end mark at 7301 has no column in the window.
TEST(FuzzRegressions, FaultAtTheEndOfAFullLineIsShownOnItsLastCharacter) {
    struct Case {
        std::string formula;
        std::string line23;
    };
    const Case cases[] = {
        {"((1)" + std::string(7296, ' '), eval_test::msg::bracketCount(2, 1)},
        {"1" + std::string(7295, ' ') + "+12.", eval_test::msg::POINT_1},
        {"1" + std::string(7292, ' ') + "+9e4900", eval_test::msg::TOO_GREAT},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.formula.size(), 7300u);
        Evaluator ev;
        eval_test::Outcome o = ev.evaluate(c.formula);
        EXPECT_EQ(o.line23, c.line23);
        EXPECT_EQ(o.errorPosition, 7300);
        EXPECT_EQ(o.windowStart, 7227);
        EXPECT_EQ(o.cursorColumn, 73);
    }
}

} // namespace
