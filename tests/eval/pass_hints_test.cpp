// The bracket search and the character check step over the value the last pass wrote in
// one go. On every line here they must end as the scans that read each character do:
// the same region, the same scan fields, the same refusal at the same place.
#include "eval/evaluator.h"
#include "line/line_text.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A written value of each sign, as a pass writes it back.
const std::string POSITIVE = " 1.25000000000000E+0000";
const std::string NEGATIVE = "-1.25000000000000E+0003";

struct Scanned {
    int seriesStart = 0;
    int regionEnd = 0;
    int position = 0;
    int blanksBeforeComments = 0;
    int commentStart = 0;
    int blanksAfterComments = 0;
    bool failed = false;
    int errorPosition = 0;
    std::string message;
};

// The search and the check over `line`, told (or not) where the last pass wrote its value.
Scanned scan(const std::string& line, int writtenAt) {
    testing_support::Harness h;
    ProgramState& st = h.st;
    line::loadFormula(st.line, line);
    st.eval.writtenValueAt = writtenAt;
    eval::locateInnermostBracket(st);
    if (!st.screen.turn.errorFlag) eval::checkExpressionCharacters(st);
    Scanned s;
    s.seriesStart = st.eval.seriesStart;
    s.regionEnd = st.eval.regionEnd;
    s.position = st.eval.scan.position;
    s.blanksBeforeComments = st.eval.scan.blanksBeforeComments;
    s.commentStart = st.eval.scan.commentStart;
    s.blanksAfterComments = st.eval.scan.blanksAfterComments;
    s.failed = st.screen.turn.errorFlag;
    s.errorPosition = st.screen.turn.errorPosition;
    s.message = h.line(23) + "|" + h.line(24);
    return s;
}

TEST(PassHints, SteppingOverTheWrittenValueEndsAsReadingEveryCharacter) {
    struct Case {
        std::string before; // the text before the value
        const std::string& value;
        std::string after;
        bool refused; // the check finds an improper character
    };
    const Case cases[] = {
        {"((", POSITIVE, "*3)+1)", false},
        {"(2*(", NEGATIVE, ")+1)", false},
        {"", POSITIVE, "", false},     // the whole formula, from position 1
        {"", NEGATIVE, "+2", false},   // a written negative opens the line
        {"(", POSITIVE, ")", false},   // the value right after the bracket
        {"(2*", NEGATIVE, ")", false}, // a run that reaches the value from before it
        {"((", POSITIVE, "{c}x)+1)", true},
        {"((", POSITIVE, " {c} *3)", false},
        {"((a*", POSITIVE, ")+1)", true},
        {"((", NEGATIVE, "*q)", true},
        {"(m2+(", POSITIVE, "))", false},
        {"(sin(", NEGATIVE, ")*2)", false},
        {"(3^(", POSITIVE, "{ } )+1)", false},
        {"(", POSITIVE, "+(2))", false}, // the innermost bracket after the value
        {"{a}(", POSITIVE, "}", true},   // a brace without its partner after the value
        {"(", NEGATIVE, "|x)", true},
        {"((2 ", POSITIVE, ")+1)", false},
    };
    for (const Case& c : cases) {
        const std::string line = c.before + c.value + c.after;
        const int at = static_cast<int>(c.before.size()) + 1;
        Scanned full = scan(line, 0);
        Scanned hinted = scan(line, at);
        EXPECT_EQ(full.failed, c.refused) << line;
        EXPECT_EQ(hinted.seriesStart, full.seriesStart) << line;
        EXPECT_EQ(hinted.regionEnd, full.regionEnd) << line;
        EXPECT_EQ(hinted.position, full.position) << line;
        EXPECT_EQ(hinted.blanksBeforeComments, full.blanksBeforeComments) << line;
        EXPECT_EQ(hinted.commentStart, full.commentStart) << line;
        EXPECT_EQ(hinted.blanksAfterComments, full.blanksAfterComments) << line;
        EXPECT_EQ(hinted.failed, full.failed) << line;
        EXPECT_EQ(hinted.errorPosition, full.errorPosition) << line;
        EXPECT_EQ(hinted.message, full.message) << line;
    }
}

} // namespace
