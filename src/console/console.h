// The platform under the program: one 80x25 screen, a keyboard that delivers PC key
// codes, a tone, the time of day and a clock for intervals. Two back ends exist behind this
// interface: the real terminal (terminal.h) and a headless one for tests and scripts (headless.h).
// The program draws only into screen(); a back end shows it when the program waits
// for a key or for time to pass.
#pragma once

#include "console/keys.h"
#include "console/screen.h"

namespace console {

struct TimeOfDay {
    int hours = 0;      // 0..23
    int minutes = 0;    // 0..59
    int seconds = 0;    // 0..59
    int hundredths = 0; // 0..99
};

class Console {
  public:
    virtual ~Console() = default;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Blocks until a key arrives; what the program drew is on the terminal before it waits.
    virtual Key readKey() = 0;
    // True when a key has arrived that the program has not read yet.
    virtual bool keyWaiting() = 0;
    // Drops keys typed ahead while the program was busy; a paste in progress is kept.
    virtual void discardTypeAhead() = 0;
    virtual TimeOfDay timeOfDay() = 0;
    // Seconds on a clock that only goes forward at the pace of time, whatever the time of
    // day does (midnight, a clock set by hand): for measuring intervals. Its zero means
    // nothing.
    virtual double monotonicSeconds() = 0;
    // The tone: `expectedMs` lets a back end that cannot time a tone itself (BEL) set its length.
    virtual void startTone(int hertz, int expectedMs) = 0;
    virtual void stopTone() = 0;
    // Lets time pass without using the processor (the tone's wait).
    virtual void sleepSeconds(double seconds) = 0;
    // Shows the screen now, without waiting for a key.
    virtual void present() = 0;

  protected:
    Screen screen_;
};

} // namespace console
