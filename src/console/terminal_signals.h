// Signals while the program holds the terminal. Every signal that ends the program (SIGTERM,
// SIGINT, SIGQUIT, SIGHUP, SIGUSR1, SIGALRM, ... and the crashes) gives the terminal back in
// its handler, with nothing but tcsetattr(), a write that cannot wait and raise(), from
// copies prepared when the terminal was taken. A hang-up and SIGTERM, the two that a user's
// work must outlive, then only raise a flag, like a resize or a resume: those wake the key
// wait through a pipe, and the terminal back end acts on them outside the handler. So that
// no program that cannot get there (a computation, a disk that hangs) outlives them for
// long, they also start a deadline, after which the program ends by that signal anyway.
#pragma once

#include <cstddef>
#include <string_view>
#include <sys/types.h>
#include <termios.h>

namespace console {

// Seconds from a hang-up or SIGTERM to the end of the program, whatever it is doing.
constexpr unsigned ENDING_DEADLINE_SECONDS = 2;

struct SignalEvents {
    bool resized = false;
    bool continued = false; // stopped and resumed: modes and screen must be set again
    int ending = 0;         // SIGHUP or SIGTERM came: the program ends by it
};

// `restore` is written to `outputFd` and `saved` set on `ttyFd` before the program ends or
// stops. False (with nothing installed) when the wake-up pipe cannot be made.
bool installTerminalSignals(int ttyFd, int outputFd, const termios& saved,
                            std::string_view restore);
void uninstallTerminalSignals();
// The events since the last call; clears them and empties the wake-up pipe.
SignalEvents takeSignalEvents();
// Polled beside the terminal's input: readable when a signal has come.
int signalWakeFd();
// Reads the terminal as read() does, waiting without a poll before it: a signal that wakes
// the program (as the pipe above becomes readable) ends the wait with EINTR, whether it came
// during the read or just before it. False when that cannot be done (then: poll, read).
bool canReadUntilSignal();
ssize_t readUntilSignal(char* buffer, std::size_t size);
// What the handlers do for a terminal that may be gone: its modes set back, and the restore
// string written as far as the terminal takes it at once.
void giveBackTerminalWithoutWaiting();
// A hang-up or SIGTERM waits to be acted on: output to the terminal gives up at once.
bool endingPending();
// Once the handlers are gone, the program about to end by `sig`: the deadline (started now
// unless a handler started it) still ends the program by `sig`.
void keepEndingDeadline(int sig);

} // namespace console
