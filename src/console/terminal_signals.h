// Signals while the program holds the terminal. Handlers that end the program (SIGTERM,
// SIGINT, SIGQUIT and the crashes) give the terminal back themselves, with nothing but
// write(), tcsetattr() and raise(), from copies prepared when the terminal was taken.
// Everything else (a resize, a resume, a hang-up) only raises a flag and wakes the key
// wait through a pipe; the terminal back end acts on it outside the handler.
#pragma once

#include <string_view>
#include <termios.h>

namespace console {

struct SignalEvents {
    bool resized = false;
    bool continued = false; // stopped and resumed: modes and screen must be set again
    bool hangup = false;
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

} // namespace console
