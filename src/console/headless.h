// The console of tests and of the non-interactive mode: keys come from a script, time
// from a virtual clock that moves only when the script or a tone says so, and the screen
// can be read back as text, cursor and colours. The monotonic clock moves with the
// virtual clock's pauses and sleeps but not with setClock, which sets the time of day as a
// user setting the system clock would.
#pragma once

#include "console/console.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Thrown by readKey when the script has no key left: ends a test run of the program.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("headless console: no scripted key left") {}
};

struct ToneRecord {
    int hertz = 0;
    double startSeconds = 0;  // virtual time of day when it started
    double lengthSeconds = 0; // virtual time until it stopped
};

class HeadlessConsole : public Console {
  public:
    HeadlessConsole();

    // Queues keys written in the transcript notation of parseKeys (key_names.h).
    void type(std::string_view keys);
    void pushKey(Key key, bool typedAhead = false);
    // Queues a pause: the clock moves on by `seconds` before the next key is read.
    void pushWait(double seconds);
    void advanceClock(double seconds);
    void setClock(int hours, int minutes, int seconds, int hundredths);
    double clockSeconds() const { return clockHundredths_ / 100.0; }
    bool scriptEmpty() const { return script_.empty(); }
    std::size_t keysRead() const { return keysRead_; }
    const std::vector<ToneRecord>& tones() const { return tones_; }
    void clearTones() { tones_.clear(); }
    // Makes keyWaiting() answer true even without a typed-ahead key (the automatic cycle's stop
    // test).
    void setKeyWaitingOverride(bool on) { keyWaitingOverride_ = on; }

    Key readKey() override;
    bool keyWaiting() override;
    void discardTypeAhead() override;
    TimeOfDay timeOfDay() override;
    double monotonicSeconds() override;
    void startTone(int hertz, int expectedMs) override;
    void stopTone() override;
    void sleepSeconds(double seconds) override;
    void present() override {}

  private:
    struct Event {
        Key key;
        bool typedAhead = false;      // arrived while the program was busy
        long long waitHundredths = 0; // a pause instead of a key when > 0
        bool isWait = false;
    };
    std::deque<Event> script_;
    static constexpr long long NOON = 12LL * 3600 * 100;
    long long clockHundredths_ = NOON; // the time of day, in hundredths
    long long fractionalMicros_ = 0;   // time below a hundredth, from sleeps
    // The time of day where the monotonic clock is 0: the start, moved by each setClock.
    long long monotonicZero_ = NOON;
    std::vector<ToneRecord> tones_;
    bool toneOn_ = false;
    std::size_t keysRead_ = 0;
    bool keyWaitingOverride_ = false;
};

} // namespace console
