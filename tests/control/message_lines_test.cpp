// Lines 23 and 24 once a question of the save is answered: the question goes with its
// answer, and the lines that follow show nothing of it.
#include "files/active_file_support.h"
#include "support/screen_texts.h"

#include <gtest/gtest.h>

namespace {

using active_file_test::ActiveFile;
using data_file_test::fileOf;
using namespace std::string_literals;

const std::string SAVED = "data are saved in active file. Now you can type formula and - ENTER.";
const std::string RULE_LINE = testing_support::answerLine(testing_support::INPUT_RULE);

TEST_F(ActiveFile, EnterAtTheBadFormatQuestionLeavesNoQuestionOnLine24) {
    write(dataFile(), fileOf({"1     3*7\0"s}));
    ASSERT_TRUE(start());
    // Edited by hand into no format while the program ran.
    write(dataFile(), fileOf({"garbage"}));
    run("<F2><Enter>");
    EXPECT_EQ(read(dataFile()), fileOf({"  m1: 3*7\0"s}));
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_EQ(h.line(24), RULE_LINE);
    EXPECT_EQ(h.cursorLine(), 25);
    // The file is in a format now: the next F2 asks nothing, and line 24 stays as it is.
    run("<F2>");
    EXPECT_EQ(h.line(23), SAVED);
    EXPECT_EQ(h.line(24), RULE_LINE);
}

} // namespace
