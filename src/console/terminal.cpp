#include "console/terminal.h"

#include "console/key_decoder.h"
#include "console/terminal_output.h"
#include "console/terminal_signals.h"
#include "console/terminfo.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <linux/kd.h>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace console {

void (*onHangup)() = nullptr;

namespace {

// The alternate screen, bracketed paste, and xterm's Alt as ESC before the key (mode 1036,
// saved first: xterm keeps it after the program ends).
constexpr std::string_view ENTER_MODES = "\x1b[?1049h\x1b[?2004h\x1b[?1036s\x1b[?1036h";
constexpr std::string_view RESTORE_MODES = "\x1b[?1036r\x1b[?2004l\x1b[0m\x1b[?25h\x1b[?1049l";
// The keypad in transmit mode, as full-screen programs set it: st then sends Delete and
// Ctrl+End as CSI 3~ and CSI 1;5F, not as bytes that are other keys elsewhere. The cursor
// keys come as SS3 A..D. Not on the Linux console, whose keypad then sends the digits'
// sequences for its cursor keys too.
constexpr std::string_view KEYPAD_TRANSMIT = "\x1b[?1h\x1b=";
constexpr std::string_view KEYPAD_LOCAL = "\x1b>\x1b[?1l";
// Mouse reports of presses, releases and the wheel (1000) in the SGR form (1006), which
// carries any column and says which button was let go.
constexpr std::string_view MOUSE_ON = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view MOUSE_OFF = "\x1b[?1006l\x1b[?1000l";
constexpr std::string_view LINUX_TONE_RESET = "\x1b[10]\x1b[11]";
constexpr std::size_t READ_CHUNK = 4096;
constexpr char TIOCLINUX_SHIFT_STATE = 6;

double monotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        // A terminal that went away, or one that does not read, must not hold up the end.
        if (endingPending()) return;
        ssize_t w = write(fd, s.data(), s.size());
        if (w > 0) {
            s.remove_prefix(static_cast<std::size_t>(w));
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, -1);
        } else {
            return; // the terminal is gone; the hang-up path takes over
        }
    }
}

termios rawModes(const termios& saved) {
    termios raw = saved;
    raw.c_iflag &=
        ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | INPCK);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isLinuxConsole(int fd) {
    if (environment("TERM") == "linux") return true;
    char type = 0;
    return ioctl(fd, KDGKBTYPE, &type) == 0;
}

// Inside tmux or GNU screen, whatever $TERM says.
bool multiplexed() { return !environment("TMUX").empty() || !environment("STY").empty(); }

// Whether the terminal erases in the colours in effect, as its terminfo entry says. Inside
// GNU screen only screen's own entries are believed: screen erases in the default colours
// unless set otherwise, whatever $TERM is made to say inside it.
bool erasesInBackground(std::string_view term) {
    if (!environment("STY").empty() && !term.starts_with("screen")) return false;
    return terminalHasBackgroundErase(term, terminfoDirectories());
}

// The keys read and not yet taken. A deque allocated and freed a block for nearly every key
// typed alone; this keeps one buffer and starts it over each time it runs empty.
class KeyQueue {
  public:
    std::size_t size() const { return keys_.size() - taken_; }
    bool empty() const { return taken_ == keys_.size(); }
    void clear() {
        keys_.clear();
        taken_ = 0;
    }
    void append(const std::vector<Key>& more) {
        if (taken_ > 0) {
            keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(taken_));
            taken_ = 0;
        }
        keys_.insert(keys_.end(), more.begin(), more.end());
    }
    Key take() {
        Key k = keys_[taken_++];
        if (empty()) clear();
        return k;
    }
    // Drops the keys not pasted, except the first `kept`.
    void dropTypedAhead(std::size_t kept) {
        auto from = keys_.begin() + static_cast<std::ptrdiff_t>(taken_ + kept);
        keys_.erase(std::remove_if(from, keys_.end(), [](const Key& k) { return !k.pasted; }),
                    keys_.end());
        if (empty()) clear();
    }

  private:
    std::vector<Key> keys_;
    std::size_t taken_ = 0;
};

} // namespace

struct TerminalConsole::Impl {
    int in;
    int out;
    bool entered = false;
    termios saved{};
    termios raw{};
    bool linuxConsole = false;
    bool mouse = true;      // ask for mouse reports; off: the terminal's own selection stays
    std::string enterModes; // what takes the terminal, at the start and on every resume
    std::string restore;    // what gives it back, on every way out
    bool toneChanged = false;
    bool readCannotWait = false; // the key wait polls before it reads

    DecoderState decoder;
    KeyQueue keys;
    std::size_t heldKeys = 0; // the first keys, held while the terminal was too small
    std::vector<Key> decoded; // scratch for one feed

    ShownScreen shown;
    bool tooSmall = false;
    bool tooSmallShown = false;
    int columns = 0;
    int lines = 0;
    std::string shownLatch;
    ScreenGrid latchGrid{}; // the screen with the latch over line 1
    std::string output;     // the bytes of one present
};

namespace {

using Impl = TerminalConsole::Impl;

void updateSize(Impl& t) {
    winsize ws{};
    if (ioctl(t.out, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) {
        t.tooSmall = false; // a terminal that does not say its size is taken at its word
        return;
    }
    t.columns = ws.ws_col;
    t.lines = ws.ws_row;
    t.tooSmall = t.columns < SCREEN_COLUMNS || t.lines < SCREEN_LINES;
    t.tooSmallShown = false;
    if (t.tooSmall) t.heldKeys = t.keys.size(); // not acted on blind, and not thrown away either
}

// Ends the program by `sig` (SIGHUP or SIGTERM) once the user's cells are kept.
// `givenBack`: the signal handler has already given the terminal back.
[[noreturn]] void endKeepingCells(Impl& t, bool givenBack, int sig) {
    // The terminal may still be there (kill -HUP, SIGTERM): it gets its modes back, and the
    // restore string as far as it takes it at once. Nothing is drawn on it any more.
    t.entered = false;
    if (!givenBack) giveBackTerminalWithoutWaiting();
    // A closed terminal sends its hang-up more than once (the emulator, then the kernel):
    // the later ones must not end the program half-way through keeping the cells, nor in
    // the moment between the handlers' going and their being ignored, so they wait blocked
    // for that moment (and are dropped once ignored). The deadline still ends it.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGHUP);
    sigaddset(&ending, SIGTERM);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    uninstallTerminalSignals();
    signal(SIGHUP, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    keepEndingDeadline(sig);
    if (onHangup) onHangup();
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void takeModes(Impl& t) {
    tcsetattr(t.in, TCSANOW, &t.raw);
    writeAll(t.out, t.enterModes);
}

void serviceSignals(Impl& t) {
    if (!t.entered) return;
    SignalEvents e = takeSignalEvents();
    if (e.ending != 0) endKeepingCells(t, true, e.ending);
    if (e.continued) {
        // Whatever ran while we were stopped has had the terminal: take it again, draw all.
        takeModes(t);
        forgetShown(t.shown);
        updateSize(t);
    }
    if (e.resized) {
        forgetShown(t.shown);
        updateSize(t);
    }
}

void presentNow(Impl& t, const Screen& screen) {
    if (!t.entered) return;
    if (t.tooSmall) {
        if (!t.tooSmallShown) writeAll(t.out, tooSmallScreen(t.columns, t.lines));
        t.tooSmallShown = true;
        forgetShown(t.shown);
        return;
    }
    t.shownLatch = latchText(t.decoder);
    // The program's grid is shown as it is; only the latch needs a copy to draw on.
    const ScreenGrid* want = &screen.cells;
    if (!t.shownLatch.empty()) {
        t.latchGrid = screen.cells;
        overlayLatch(t.latchGrid, t.shownLatch);
        want = &t.latchGrid;
    }
    t.output.clear();
    renderScreen(t.shown, *want,
                 CursorWanted{screen.cursorLine, screen.cursorColumn, screen.cursorVisible},
                 t.output);
    if (!t.output.empty()) writeAll(t.out, t.output);
}

void queueDecoded(Impl& t) {
    if (t.tooSmall) {
        std::size_t room = MAX_HELD_KEYS - std::min(MAX_HELD_KEYS, t.keys.size());
        if (t.decoded.size() > room) t.decoded.resize(room);
    }
    t.keys.append(t.decoded);
    t.decoded.clear();
    if (t.tooSmall) t.heldKeys = t.keys.size();
}

// A key for the program, none while the terminal is too small to show what it does.
std::optional<Key> nextKey(Impl& t) {
    if (t.tooSmall || t.keys.empty()) return std::nullopt;
    Key k = t.keys.take();
    if (t.heldKeys > 0) --t.heldKeys;
    return k;
}

enum class Wait : bool { Polled, InRead };

// Reads what the terminal has sent (poll said there is some), or waits for it in the read:
// how many bytes, 0 when a signal took the read or nothing was there; a closed terminal is
// a hang-up.
std::size_t readInput(Impl& t, Wait wait = Wait::Polled) {
    char buffer[READ_CHUNK];
    ssize_t n = wait == Wait::InRead ? readUntilSignal(buffer, sizeof buffer)
                                     : read(t.in, buffer, sizeof buffer);
    if (n < 0 && errno == EAGAIN && wait == Wait::InRead)
        t.readCannotWait = true; // the terminal is non-blocking (the shell's choice): poll
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
    if (n <= 0) endKeepingCells(t, false, SIGHUP);
    if (t.linuxConsole) {
        char state = TIOCLINUX_SHIFT_STATE;
        if (ioctl(t.in, TIOCLINUX, &state) == 0)
            setLinuxShiftState(t.decoder, static_cast<std::uint8_t>(state));
        else
            setLinuxShiftState(t.decoder, std::nullopt);
    }
    feedArrivedBytes(t.decoder, std::string_view(buffer, static_cast<std::size_t>(n)),
                     monotonicSeconds, t.decoded);
    queueDecoded(t);
    return static_cast<std::size_t>(n);
}

bool inputReady(Impl& t, int timeoutMs) {
    pollfd fds[2] = {{t.in, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
    int count = fds[1].fd >= 0 ? 2 : 1;
    int r = poll(fds, static_cast<nfds_t>(count), timeoutMs);
    if (r <= 0) return false;
    return (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// True when anything was read. A read that did not fill the buffer took all there was:
// asking again would cost a poll that only finds what came in the meantime.
bool readAvailable(Impl& t) {
    bool any = false;
    while (inputReady(t, 0)) {
        std::size_t n = readInput(t);
        any = any || n > 0;
        if (n < READ_CHUNK) break;
    }
    return any;
}

void settleTimeouts(Impl& t) {
    if (!decoderDeadline(t.decoder)) return; // nothing waits on time: the clock need not be read
    feedTimeout(t.decoder, monotonicSeconds(), t.decoded);
    queueDecoded(t);
}

int pollTimeoutMs(const Impl& t) {
    std::optional<double> due = decoderDeadline(t.decoder);
    if (!due) return -1;
    double ms = std::ceil((*due - monotonicSeconds()) * 1000.0);
    return ms <= 0 ? 0 : static_cast<int>(ms);
}

// Waits for the terminal's next bytes and reads them. With nothing due at a time, the read
// itself waits: a poll before it would cost a system call per key.
void waitForInput(Impl& t) {
    int timeoutMs = pollTimeoutMs(t);
    if (timeoutMs < 0 && !t.readCannotWait && canReadUntilSignal())
        readInput(t, Wait::InRead);
    else if (inputReady(t, timeoutMs))
        readInput(t);
}

} // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd) : impl_(std::make_unique<Impl>()) {
    impl_->in = inputFd;
    impl_->out = outputFd;
    clearScreen(screen_);
}

TerminalConsole::~TerminalConsole() { leave(); }

bool TerminalConsole::enter(std::string& error) {
    Impl& t = *impl_;
    if (t.entered) return true;
    if (!isatty(t.in) || !isatty(t.out)) {
        error = "standard input and output must be a terminal";
        return false;
    }
    if (tcgetattr(t.in, &t.saved) != 0) {
        error = "cannot read the terminal's modes";
        return false;
    }
    t.raw = rawModes(t.saved);
    t.linuxConsole = isLinuxConsole(t.in);
    t.enterModes = std::string(ENTER_MODES);
    t.restore.clear();
    if (t.mouse) {
        t.enterModes += MOUSE_ON;
        t.restore += MOUSE_OFF;
    }
    if (!t.linuxConsole) {
        t.enterModes += KEYPAD_TRANSMIT;
        t.restore += KEYPAD_LOCAL;
    }
    t.restore += RESTORE_MODES;
    if (t.linuxConsole) t.restore += LINUX_TONE_RESET;
    if (!installTerminalSignals(t.in, t.out, t.saved, t.restore)) {
        error = "cannot watch for signals (another terminal console is active?)";
        return false;
    }
    if (tcsetattr(t.in, TCSANOW, &t.raw) != 0) {
        uninstallTerminalSignals();
        error = "cannot set the terminal's modes";
        return false;
    }
    t.entered = true;
    t.readCannotWait = false;
    writeAll(t.out, t.enterModes);
    t.decoder = DecoderState{};
    configureForTerminal(t.decoder, environment("TERM"), multiplexed());
    t.keys.clear();
    t.heldKeys = 0;
    forgetShown(t.shown);
    t.shown.backgroundErase = erasesInBackground(environment("TERM"));
    updateSize(t);
    return true;
}

void TerminalConsole::wantMouse(bool on) { impl_->mouse = on; }

void TerminalConsole::leave() {
    Impl& t = *impl_;
    if (!t.entered) return;
    t.entered = false;
    writeAll(t.out, t.restore);
    tcsetattr(t.in, TCSADRAIN, &t.saved);
    uninstallTerminalSignals();
}

Key TerminalConsole::readKey() {
    Impl& t = *impl_;
    for (;;) {
        serviceSignals(t);
        if (std::optional<Key> k = nextKey(t)) {
            // A terminal big enough again shows the screen before held keys change it, and
            // line 1 is the program's again as soon as the key ends the latch.
            if (!t.shown.known || latchText(t.decoder) != t.shownLatch) presentNow(t, screen_);
            return *k;
        }
        presentNow(t, screen_);
        waitForInput(t);
        settleTimeouts(t);
    }
}

bool TerminalConsole::keyWaiting() {
    Impl& t = *impl_;
    serviceSignals(t);
    // A key read already answers without asking the terminal.
    if (t.tooSmall || t.keys.empty()) readAvailable(t);
    settleTimeouts(t);
    if (latchText(t.decoder) != t.shownLatch) presentNow(t, screen_);
    return !t.tooSmall && !t.keys.empty();
}

void TerminalConsole::discardTypeAhead() {
    Impl& t = *impl_;
    serviceSignals(t);
    if (t.tooSmall) return; // what arrives now is held for when the screen can be seen again
    bool arrived = readAvailable(t);
    // Bytes of a paste still on their way are typed text, not type-ahead. With nothing
    // waiting there is nothing to flush, and the key path saves a system call.
    if (arrived && !t.decoder.pasting) tcflush(t.in, TCIFLUSH);
    t.keys.dropTypedAhead(t.heldKeys);
    resetDecoder(t.decoder);
}

TimeOfDay TerminalConsole::timeOfDay() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                     static_cast<int>(ts.tv_nsec / 10'000'000)};
}

double TerminalConsole::monotonicSeconds() { return console::monotonicSeconds(); }

void TerminalConsole::startTone(int hertz, int expectedMs) {
    Impl& t = *impl_;
    present();
    if (!t.entered) return;
    std::string s;
    if (t.linuxConsole) {
        s = "\x1b[10;" + std::to_string(hertz) + "]";
        if (expectedMs > 0) s += "\x1b[11;" + std::to_string(expectedMs) + "]";
        t.toneChanged = true;
    }
    s += '\a';
    writeAll(t.out, s);
}

void TerminalConsole::stopTone() {
    Impl& t = *impl_;
    serviceSignals(t);
    if (t.entered && t.toneChanged) writeAll(t.out, LINUX_TONE_RESET);
    t.toneChanged = false;
}

void TerminalConsole::sleepSeconds(double seconds) {
    present();
    if (seconds <= 0) return;
    double end = monotonicSeconds() + seconds;
    for (;;) {
        double left = end - monotonicSeconds();
        if (left <= 0) return;
        timespec ts{static_cast<time_t>(left), static_cast<long>((left - std::floor(left)) * 1e9)};
        if (nanosleep(&ts, nullptr) == 0) return;
        present(); // woken by a signal: a resize or a resume wants the screen back
    }
}

void TerminalConsole::present() {
    Impl& t = *impl_;
    serviceSignals(t);
    presentNow(t, screen_);
}

} // namespace console
