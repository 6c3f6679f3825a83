/*
 * Plays a queue of scripted keys and pauses against a virtual clock, so a run takes no real time.
 * Reading a key first spends the pauses queued before it; sleeps move the same clock, and tones
 * are recorded with its times.
 */
#include "console/headless.h"

#include "console/key_names.h"

#include <cmath>

namespace console {

HeadlessConsole::HeadlessConsole() { clearScreen(screen_); }

void HeadlessConsole::type(std::string_view keys) {
    for (const ScriptedKey& k : parseKeys(keys)) {
        if (k.waitSeconds > 0)
            pushWait(k.waitSeconds);
        else
            pushKey(k.key, k.typedAhead);
    }
}

void HeadlessConsole::pushKey(Key key, bool typedAhead) {
    Event e;
    e.key = key;
    e.typedAhead = typedAhead;
    script_.push_back(e);
}

void HeadlessConsole::pushWait(double seconds) {
    Event e;
    e.isWait = true;
    // A pause under half a hundredth rounds to 0, so isWait, not the length, tells a pause from a
    // key.
    e.waitHundredths = std::llround(seconds * 100);
    script_.push_back(e);
}

void HeadlessConsole::advanceClock(double seconds) {
    // The remainder below a hundredth is carried over, so short sleeps add up: 0.0125 s adds one
    // hundredth and keeps 2500 microseconds.
    long long micros = fractionalMicros_ + std::llround(seconds * 1e6);
    clockHundredths_ += micros / 10000;
    fractionalMicros_ = micros % 10000;
}

void HeadlessConsole::setClock(int hours, int minutes, int seconds, int hundredths) {
    long long set = ((hours * 60LL + minutes) * 60 + seconds) * 100 + hundredths;
    // The zero moves by the same amount as the clock: from 12:00 to 13:00 both gain 360000
    // hundredths, and their difference stays.
    monotonicZero_ += set - clockHundredths_;
    clockHundredths_ = set;
    fractionalMicros_ = 0;
}

Key HeadlessConsole::readKey() {
    while (!script_.empty() && script_.front().isWait) {
        clockHundredths_ += script_.front().waitHundredths;
        script_.pop_front();
    }
    // Pauses at the end of the script have already moved the clock when this is thrown.
    if (script_.empty()) throw ScriptEnded();
    Key k = script_.front().key;
    script_.pop_front();
    ++keysRead_;
    return k;
}

bool HeadlessConsole::keyWaiting() {
    // Only the front of the queue counts: a pause there hides typed-ahead keys behind it.
    return keyWaitingOverride_ || (!script_.empty() && script_.front().typedAhead);
}

void HeadlessConsole::discardTypeAhead() {
    // Stops at the first pause, pasted key or key not typed ahead; whatever follows it stays
    // queued.
    while (!script_.empty() && script_.front().typedAhead && !script_.front().key.pasted)
        script_.pop_front();
}

TimeOfDay HeadlessConsole::timeOfDay() {
    // The clock runs on past midnight, so whole days are taken off here: 8640050 hundredths give
    // 00:00:00.50.
    long long h = (clockHundredths_ / 100) % 86400 * 100 + clockHundredths_ % 100;
    TimeOfDay t;
    t.hundredths = static_cast<int>(h % 100);
    long long s = h / 100;
    t.seconds = static_cast<int>(s % 60);
    t.minutes = static_cast<int>(s / 60 % 60);
    t.hours = static_cast<int>(s / 3600);
    return t;
}

double HeadlessConsole::monotonicSeconds() {
    return static_cast<double>(clockHundredths_ - monotonicZero_) / 100.0 +
           static_cast<double>(fractionalMicros_) / 1e6;
}

void HeadlessConsole::startTone(int hertz, int /*expectedMs*/) {
    tones_.push_back(ToneRecord{hertz, clockHundredths_ / 100.0, 0});
    toneOn_ = true;
}

void HeadlessConsole::stopTone() {
    // toneOn_ keeps a second stop from changing the recorded length; the empty test covers tones
    // cleared while one sounds.
    if (toneOn_ && !tones_.empty())
        tones_.back().lengthSeconds = clockHundredths_ / 100.0 - tones_.back().startSeconds;
    toneOn_ = false;
}

void HeadlessConsole::sleepSeconds(double seconds) {
    if (seconds > 0) advanceClock(seconds);
}

} // namespace console
