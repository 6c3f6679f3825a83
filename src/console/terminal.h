// The console on a real terminal: raw mode, the alternate screen, output of only the
// cells that changed, CP866 shown as UTF-8, key bytes decoded into PC key codes, the
// tone, and the terminal restored on every way out.
#pragma once

#include "console/console.h"

#include <cstddef>
#include <memory>
#include <string>

namespace console {

// Keys that arrive while the terminal is smaller than 80x25 wait until it is big enough
// again, none of them type-ahead; beyond this many the rest are dropped, so that a huge
// paste into a small terminal cannot grow the queue without bound.
constexpr std::size_t MAX_HELD_KEYS = 64 * 1024;

class TerminalConsole : public Console {
  public:
    TerminalConsole(int inputFd = 0, int outputFd = 1);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Takes the terminal: raw mode, alternate screen, bracketed paste, mouse reports, signal
    // handlers.
    // Returns false with a message when the terminal cannot be used.
    bool enter(std::string& error);
    // Whether enter asks the terminal for mouse reports (it does unless told not to).
    void wantMouse(bool on);
    // Gives the terminal back as it was found.
    void leave();

    Key readKey() override;
    bool keyWaiting() override;
    void discardTypeAhead() override;
    TimeOfDay timeOfDay() override;
    double monotonicSeconds() override;
    void startTone(int hertz, int expectedMs) override;
    void stopTone() override;
    void sleepSeconds(double seconds) override;
    void present() override;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// Called when the terminal has hung up (SIGHUP, or its input closed) or SIGTERM came, once
// the terminal's modes are given back and before the program ends by that signal: the
// place to keep the user's cells. It runs in the program's normal flow (the next key wait,
// output or sleep after the signal), not inside the signal handler, so it may write files;
// it must not use the console, whose terminal may be gone. The program ends by the signal
// ENDING_DEADLINE_SECONDS after it came even when the hook has not finished by then.
extern void (*onHangup)();

// quorbel --test-keys: names every key pressed until ESC is pressed twice in a row.
int runTestKeys(TerminalConsole& terminal);

} // namespace console
