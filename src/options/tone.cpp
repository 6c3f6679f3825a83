// Alt+T: the error tone or the repeat guard, each switched on with a length of time, given
// a new one, or switched off with Alt+Z in the answer.
#include "options/dialogue.h"
#include "options/messages.h"
#include "options/option_keys.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/turn.h"

#include <cstdio>

namespace options {
namespace {

namespace code = console::code;

constexpr Extended SHORTEST_SECONDS = 0.1L;
constexpr Extended LONGEST_SECONDS = 3.0L;

bool inRange(Extended seconds) { return seconds >= SHORTEST_SECONDS && seconds <= LONGEST_SECONDS; }

// A length outside 0.1..3.0 is no length: its item is off, with 0; one inside is on.
void normalise(OptionsState& o) {
    if (inRange(o.beepDuration))
        o.toneOn = true;
    else
        setTone(o, 0);
    if (inRange(o.repeatInterval))
        o.repeatGuard = true;
    else
        setRepeatGuard(o, 0);
}

// Which item the dialogue is about: its questions, its state, its Alt+Z.
struct Item {
    const screen::Message& off;
    const screen::Message& fresh; // the length of an item just switched on
    const screen::Message& on;
    prompt::ToneQuestion question;
    bool OptionsState::*flag;
    Extended OptionsState::*seconds;
    void (*set)(OptionsState& o, Extended seconds);
};

const Item TONE{text::TONE_OFF,
                text::TONE_NEW,
                text::TONE_ON,
                prompt::ToneQuestion::Beep,
                &OptionsState::toneOn,
                &OptionsState::beepDuration,
                setTone};
const Item GUARD{text::GUARD_OFF,
                 text::GUARD_NEW,
                 text::GUARD_ON,
                 prompt::ToneQuestion::Repeat,
                 &OptionsState::repeatGuard,
                 &OptionsState::repeatInterval,
                 setRepeatGuard};

// The length typed after the question on line 24: ENTER takes it once it is valid, ESC
// leaves the length as it is, Alt+Z switches the item off.
void readLength(ProgramState& st, const Item& item) {
    prompt::startAnswer(st);
    prompt::openToneQuestion(st, item.question);
    if (prompt::readAnswer(st) == prompt::AnswerKey::Enter) {
        prompt::SecondsOutcome r = prompt::settleSeconds(st);
        if (r.verdict == prompt::Verdict::Number) item.set(st.options, r.seconds);
    }
    prompt::openToneQuestion(st, prompt::ToneQuestion::None);
    prompt::emptyAnswer(st);
    // The answer was the dialogue's, not a command's: the turn goes on with the key loop.
    screen::closeAnswerInKeyLoop(st);
}

void tuneItem(ProgramState& st, const Item& item) {
    OptionsState& o = st.options;
    if (!(o.*item.flag)) {
        const int key = screen::askQuestion(st, item.off.first, item.off.second, " \x1b");
        if (key == code::ESC) return;
        screen::showMessage(st, item.fresh);
        // On with no length until one is given: the next Alt+T finds it off again.
        o.*item.flag = true;
    } else {
        char seconds[screen::VALUE_TEXT_LENGTH + 1];
        std::snprintf(seconds, sizeof seconds, "%.1Lf", o.*item.seconds);
        screen::showMessage(st, item.on, {{"seconds", std::string_view(seconds)}});
    }
    readLength(st, item);
}

} // namespace

KeyFlow toneAndGuardKey(ProgramState& st) {
    const DialogueStart start = beginDialogue(st);
    normalise(st.options);
    const int key =
        screen::askQuestion(st, text::TONE_OR_GUARD.first, text::TONE_OR_GUARD.second, "\r \x1b");
    if (key == code::ENTER)
        tuneItem(st, TONE);
    else if (key == code::SPACE)
        tuneItem(st, GUARD);
    releaseFirstLine(st, start);
    endDialogue(st, start);
    return KeyFlow::ReadNext;
}

} // namespace options
