#include "result/format_dialogue.h"

#include "console/keys.h"
#include "options/help_marks.h"
#include "options/status_line.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "result/messages.h"
#include "screen/screen.h"
#include "screen/turn.h"

namespace result {
namespace {

namespace code = console::code;

// The questions of the dialogue, each a state of its walk.
enum class Step { Summary, Decimal, Groups, Count, Marks, End };

// The keys the single-key questions take.
enum class Answer { Enter, Escape, Space, AltZ };

struct Walk {
    Step step = Step::Summary;
    DialogueEnd end = DialogueEnd::Done;
};

// Waits for one of the question's keys; every other key is read and ignored. Alt+Z
// answers only where the question offers it.
Answer waitAnswer(ProgramState& st, bool altZ) {
    for (;;) {
        screen::waitCommandKey(st);
        const std::uint8_t c = st.screen.lastCode;
        if (c == code::ENTER) return Answer::Enter;
        if (c == code::ESC) return Answer::Escape;
        if (c == code::SPACE) return Answer::Space;
        if (c == 0 && altZ && st.screen.lastScan == console::scan::ALT_Z) return Answer::AltZ;
    }
}

Walk cancelled(ProgramState& st) {
    screen::cancelCommand(st);
    return {Step::End, DialogueEnd::Cancelled};
}

const screen::Message& summaryText(const ResultState& res) {
    if (res.resultForm == ResultForm::Exponential) return text::SUMMARY_EXPONENTIAL;
    if (res.digitMode == DigitMode::Significant)
        return res.digitGroups ? text::SUMMARY_SIGNIFICANT_GROUPED
                               : text::SUMMARY_SIGNIFICANT_PLAIN;
    return res.digitGroups ? text::SUMMARY_AFTER_POINT_GROUPED : text::SUMMARY_AFTER_POINT_PLAIN;
}

Walk summary(ProgramState& st) {
    ResultState& res = st.result;
    screen::showMessage(st, summaryText(res), {{"count", res.digitCount}});
    for (;;) {
        switch (waitAnswer(st, false)) {
        case Answer::Enter:
            if (res.resultForm == ResultForm::Decimal) return {Step::Decimal};
            // The way back from the exponential form is this ENTER alone: the summary
            // shows the decimal options that are now in force.
            res.resultForm = ResultForm::Decimal;
            return {Step::Summary};
        case Answer::Escape:
            return cancelled(st);
        default:
            break;
        }
    }
}

Walk decimalQuestion(ProgramState& st) {
    screen::showMessage(st, text::DECIMAL_QUESTION);
    for (;;) {
        switch (waitAnswer(st, true)) {
        case Answer::Space:
            return {Step::Groups};
        case Answer::Enter:
            return {Step::Count};
        case Answer::AltZ:
            // The digit settings stay for a later return to the decimal form.
            st.result.resultForm = ResultForm::Exponential;
            return {Step::Marks};
        case Answer::Escape:
            return cancelled(st);
        }
    }
}

Walk groupsQuestion(ProgramState& st) {
    ResultState& res = st.result;
    screen::showMessage(st, res.digitGroups ? text::GROUPS_ON_QUESTION : text::GROUPS_OFF_QUESTION);
    for (;;) {
        switch (waitAnswer(st, false)) {
        case Answer::Space:
            res.digitGroups = true;
            return {Step::End};
        case Answer::Enter:
            res.digitGroups = false;
            return {Step::End};
        case Answer::Escape:
            return cancelled(st);
        default:
            break;
        }
    }
}

bool afterPoint(const ResultState& res) { return res.digitMode == DigitMode::AfterPoint; }

// The count question of the mode in force, the answer read after it.
void askCount(ProgramState& st, bool afterSwitch) {
    const ResultState& res = st.result;
    const screen::Message& question = afterSwitch
                                          ? (afterPoint(res) ? text::AFTER_POINT_COUNT_AFTER_SWITCH
                                                             : text::SIGNIFICANT_COUNT_AFTER_SWITCH)
                                          : (afterPoint(res) ? text::AFTER_POINT_COUNT_QUESTION
                                                             : text::SIGNIFICANT_COUNT_QUESTION);
    screen::showMessage(st, question, {{"count", res.digitCount}, {"max", MAX_DIGITS}});
    prompt::setBounds(st, afterPoint(res) ? 0 : 1, MAX_DIGITS);
    prompt::startAnswer(st);
}

Walk countQuestion(ProgramState& st) {
    ResultState& res = st.result;
    askCount(st, false);
    for (;;) {
        const prompt::AnswerKey key = prompt::readAnswer(st);
        // ENTER on the answer line marks a cell command for the main loop; this is none.
        screen::setCommandKeyFlag(st, false);
        if (key == prompt::AnswerKey::Escape) return {Step::End, DialogueEnd::Cancelled};
        const prompt::CheckOutcome r = prompt::settleOption(st, prompt::OptionMode::DigitCount);
        screen::setCommandKeyFlag(st, false);
        switch (r.verdict) {
        case prompt::Verdict::Empty:
            // No number: the other way of counting, with the count as it is; another empty
            // answer switches back. setResultFormat keeps a significant count in 1..15.
            setResultFormat(st, res.resultForm,
                            afterPoint(res) ? DigitMode::Significant : DigitMode::AfterPoint,
                            res.digitCount);
            askCount(st, true);
            break;
        case prompt::Verdict::Number:
            // A lone 0 passes every check; as a significant count it changes nothing.
            if (afterPoint(res) || r.value >= 1) res.digitCount = r.value;
            return {Step::Marks};
        default:
            return {Step::End, DialogueEnd::CancelledAfterRefusal};
        }
    }
}

// Every path ends here: the prompt lines, the hint line and the status field of the form
// as the options now are, and the cursor back where it was on line 25.
void finish(ProgramState& st, int column) {
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    screen::showInputHint(st);
    screen::cursorToWorkingRow(st, column);
    screen::setCommandKeyFlag(st, false);
    options::drawStatusLine(st);
    // The ENTER or ESC that answered is no key of the editor's any more.
    screen::rememberKey(st, console::charKey(code::SPACE));
}

} // namespace

DialogueEnd resultFormatDialogue(ProgramState& st) {
    const int column = st.editor.cursorColumn;
    ResultState& res = st.result;
    Walk walk;
    if (help::pageShown(st.help)) {
        // With a help page up the key toggles back to the decimal form without a question,
        // or asks straight away what of the decimal form is to change.
        if (res.resultForm == ResultForm::Exponential) {
            res.resultForm = ResultForm::Decimal;
            walk.step = Step::Marks;
        } else {
            walk.step = Step::Decimal;
        }
    }
    while (walk.step != Step::End) {
        switch (walk.step) {
        case Step::Summary:
            walk = summary(st);
            break;
        case Step::Decimal:
            walk = decimalQuestion(st);
            break;
        case Step::Groups:
            walk = groupsQuestion(st);
            break;
        case Step::Count:
            walk = countQuestion(st);
            break;
        case Step::Marks:
            options::redrawOptionMarks(st);
            walk.step = Step::End;
            break;
        case Step::End:
            break;
        }
    }
    finish(st, column);
    return walk.end;
}

KeyFlow formatDialogueKey(ProgramState& st) {
    switch (resultFormatDialogue(st)) {
    case DialogueEnd::CancelledAfterRefusal:
        return KeyFlow::Return;
    case DialogueEnd::Cancelled:
        // The user goes on editing: the next ENTER calculates.
        screen::forgetCancel(st);
        return KeyFlow::Continue;
    case DialogueEnd::Done:
        break;
    }
    return KeyFlow::Continue;
}

void setResultFormat(ProgramState& st, ResultForm form, DigitMode mode, int digits) {
    ResultState& res = st.result;
    res.resultForm = form;
    res.digitMode = mode;
    res.digitCount = mode == DigitMode::Significant && digits == 0 ? MAX_DIGITS : digits;
}

void setDigitGroups(ProgramState& st, bool groups) { st.result.digitGroups = groups; }

} // namespace result
