#include "console/terminal_signals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace console {
namespace {

constexpr std::size_t MAX_RESTORE_BYTES = 128;

// Signals that end the program: the terminal is given back, then the signal does what it
// would have done. Every signal whose default is to end the program is here, the crashes too,
// but SIGXFSZ: the program ignores it from its start, so that a write past the file-size
// limit fails with EFBIG like any other failed write and the cells stay in memory.
constexpr int ENDING[] = {SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                          SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,  SIGSEGV, SIGBUS,
                          SIGFPE,  SIGABRT, SIGILL,  SIGTRAP, SIGSYS};
constexpr int FLAGGED[] = {SIGWINCH, SIGCONT};
// Ending, but only after the program has kept the user's cells.
constexpr int ENDING_AFTER_KEEPING[] = {SIGHUP, SIGTERM};
constexpr int OTHERS_HANDLED[] = {SIGTSTP, SIGPIPE, SIGURG};
constexpr auto ALL_HANDLED = [] {
    std::array<int, std::size(ENDING) + std::size(FLAGGED) + std::size(ENDING_AFTER_KEEPING) +
                        std::size(OTHERS_HANDLED)>
        all{};
    std::size_t n = 0;
    for (int sig : ENDING)
        all[n++] = sig;
    for (int sig : FLAGGED)
        all[n++] = sig;
    for (int sig : ENDING_AFTER_KEEPING)
        all[n++] = sig;
    for (int sig : OTHERS_HANDLED)
        all[n++] = sig;
    return all;
}();

// What the handlers need, set before they are installed and left alone while they are.
int g_ttyFd = -1;
int g_outputFd = -1;
termios g_saved{};
char g_restore[MAX_RESTORE_BYTES];
std::size_t g_restoreLength = 0;
int g_wake[2] = {-1, -1};
bool g_installed = false;
struct sigaction g_previous[ALL_HANDLED.size()];

volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_ending = 0; // SIGHUP or SIGTERM, the first that came
volatile sig_atomic_t g_woken = 0;  // the wake pipe holds a byte: drain it before reading flags
// The terminal's duplicate that the key wait reads, or -1. A signal that wakes the program
// puts the wake pipe's write end in its place, which cannot be read: a read that has not
// yet begun when the signal comes then fails at once instead of waiting for the next key,
// and one already waiting is interrupted by the signal anyway.
volatile sig_atomic_t g_keyReader = -1;
// The thread waiting in that read. A signal handled by another thread (a test drives the
// console from one) does not interrupt it: that handler nudges it with NUDGE, whose own
// handler does nothing, so that the read starts again and finds it cannot read.
constexpr int NUDGE = SIGURG;
std::atomic<bool> g_readerWaiting{false};
pthread_t g_readerThread{};
static_assert(std::atomic<bool>::is_always_lock_free);

// What the terminal takes at once, and nothing more: a terminal that does not read (a hung
// emulator, output stopped, a full pty) must not keep the program from ending. The flag
// belongs to the open file, which the shell shares, so it is put back.
void writeWithoutWaiting(int fd, const char* p, std::size_t n) {
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return;
    bool switched = (flags & O_NONBLOCK) == 0;
    if (switched && fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return;
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    if (switched) fcntl(fd, F_SETFL, flags);
}

// Only calls that are safe in a signal handler and that cannot wait: TCSANOW, because
// draining would wait on the same terminal that may not read.
void giveBackTerminal() {
    int saved = errno;
    tcsetattr(g_ttyFd, TCSANOW, &g_saved);
    writeWithoutWaiting(g_outputFd, g_restore, g_restoreLength);
    errno = saved;
}

void wake() {
    int saved = errno;
    char b = 1;
    g_woken = 1;
    [[maybe_unused]] ssize_t w = write(g_wake[1], &b, 1); // a full pipe is awake already
    if (g_keyReader >= 0) {
        dup3(g_wake[1], g_keyReader, O_CLOEXEC);
        if (g_readerWaiting.load() && !pthread_equal(g_readerThread, pthread_self()))
            pthread_kill(g_readerThread, NUDGE);
    }
    errno = saved;
}

void onEnding(int sig) {
    giveBackTerminal();
    // The deadline of a hang-up or SIGTERM ends the program by that signal.
    if (sig == SIGALRM && g_ending != 0) sig = g_ending;
    signal(sig, SIG_DFL);
    raise(sig); // delivered when this handler returns; a crash faults again, by default
}

void onStop(int) {
    giveBackTerminal();
    raise(SIGSTOP);
    // Resumed: SIGCONT has asked for raw mode and a redraw.
}

void onNudge(int) {}

void onFlagged(int sig) {
    if (sig == SIGWINCH)
        g_resized = 1;
    else if (sig == SIGCONT)
        g_continued = 1;
    wake();
}

// The terminal may be gone or still there (kill -HUP, SIGTERM): it is given back either
// way, and the program ends outside the handler, after keeping the user's cells, or at the
// deadline.
void onEndingAfterKeeping(int sig) {
    giveBackTerminal();
    if (g_ending == 0) {
        g_ending = sig;
        alarm(ENDING_DEADLINE_SECONDS);
    }
    wake();
}

void onDeadline(int) {
    int sig = g_ending != 0 ? g_ending : SIGALRM;
    signal(sig, SIG_DFL);
    raise(sig);
}

void setHandler(int sig, void (*handler)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

bool makeWakePipe() {
    if (pipe(g_wake) != 0) return false;
    for (int fd : g_wake) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

} // namespace

bool installTerminalSignals(int ttyFd, int outputFd, const termios& saved,
                            std::string_view restore) {
    if (g_installed || !makeWakePipe()) return false;
    g_ttyFd = ttyFd;
    g_outputFd = outputFd;
    g_saved = saved;
    g_restoreLength = std::min(restore.size(), MAX_RESTORE_BYTES);
    std::memcpy(g_restore, restore.data(), g_restoreLength);
    g_resized = 0;
    g_continued = 0;
    g_ending = 0;
    // Made before any handler can want it; without it the key wait polls.
    g_keyReader = fcntl(ttyFd, F_DUPFD_CLOEXEC, 0);
    for (std::size_t i = 0; i < ALL_HANDLED.size(); ++i)
        sigaction(ALL_HANDLED[i], nullptr, &g_previous[i]);
    for (int sig : ENDING)
        setHandler(sig, onEnding, 0);
    for (int sig : FLAGGED)
        setHandler(sig, onFlagged, SA_RESTART);
    // Without SA_RESTART: a write to a terminal that does not read is given up.
    for (int sig : ENDING_AFTER_KEEPING)
        setHandler(sig, onEndingAfterKeeping, 0);
    setHandler(SIGTSTP, onStop, SA_RESTART);
    setHandler(SIGPIPE, SIG_IGN, 0);
    setHandler(NUDGE, onNudge, SA_RESTART);
    g_installed = true;
    return true;
}

void uninstallTerminalSignals() {
    if (!g_installed) return;
    int reader = g_keyReader;
    g_keyReader = -1;
    if (reader >= 0) close(reader);
    for (std::size_t i = 0; i < ALL_HANDLED.size(); ++i)
        sigaction(ALL_HANDLED[i], &g_previous[i], nullptr);
    close(g_wake[0]);
    close(g_wake[1]);
    g_wake[0] = g_wake[1] = -1;
    g_installed = false;
}

SignalEvents takeSignalEvents() {
    // Most calls come between keys with no signal at all: skip the read system call then.
    if (g_woken != 0 && g_wake[0] >= 0) {
        g_woken = 0;
        char buffer[64];
        while (read(g_wake[0], buffer, sizeof buffer) > 0) {
        }
    }
    SignalEvents e;
    e.resized = g_resized != 0;
    e.continued = g_continued != 0;
    e.ending = g_ending;
    g_resized = 0;
    g_continued = 0; // an ending stays: nothing undoes it
    return e;
}

int signalWakeFd() { return g_wake[0]; }

bool canReadUntilSignal() { return g_keyReader >= 0; }

ssize_t readUntilSignal(char* buffer, std::size_t size) {
    g_readerThread = pthread_self();
    g_readerWaiting.store(true);
    ssize_t n = read(g_keyReader, buffer, size);
    int error = errno;
    g_readerWaiting.store(false);
    if (n < 0 && error == EBADF) {
        // A signal came. One coming after this finds the terminal's flags read later still,
        // so nothing it says is lost.
        dup3(g_ttyFd, g_keyReader, O_CLOEXEC);
        error = EINTR;
    }
    errno = error;
    return n;
}

void giveBackTerminalWithoutWaiting() {
    if (g_installed) giveBackTerminal();
}

bool endingPending() { return g_ending != 0; }

void keepEndingDeadline(int sig) {
    g_ending = sig;
    setHandler(SIGALRM, onDeadline, 0);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    itimerval running{};
    getitimer(ITIMER_REAL, &running);
    if (running.it_value.tv_sec == 0 && running.it_value.tv_usec == 0)
        alarm(ENDING_DEADLINE_SECONDS);
}

} // namespace console
