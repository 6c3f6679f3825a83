// Every way out while the terminal is held, each in a child process so that the signal
// can do what it does: the terminal must be given back as it was found, and a terminal
// that does not read must not keep the program from ending.
#include "console/terminal.h"

#include "pty_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

using namespace console;

namespace {

constexpr std::string_view RESTORE =
    "\x1b[?1006l\x1b[?1000l\x1b>\x1b[?1l\x1b[?1036r\x1b[?2004l\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr int CHILD_PATIENCE_MS = 5000;

// Waits for the child to end or stop; kills it if it does neither in time.
int waitChild(pid_t pid, int options = 0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(CHILD_PATIENCE_MS);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        pid_t r = waitpid(pid, &status, options | WNOHANG);
        if (r == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "child " << pid << " neither ended nor stopped";
    return -1;
}

// Runs `body` in a child holding the terminal on `slave`; the child ends through `body`.
template <typename Body> pid_t childOnTerminal(int slave, Body body) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    TerminalConsole term(slave, slave);
    std::string error;
    if (!term.enter(error)) _exit(90);
    writeText(term.screen(), "running");
    term.present();
    body(term);
    _exit(91); // body should not come back
}

void crash(int sig) {
    if (sig == SIGABRT) abort();
    raise(sig);
}

// Waits for keys until the program is ended from outside.
void waitForKeys(TerminalConsole& term) {
    for (;;)
        term.readKey();
}

TEST(TerminalSignals, EndingSignalsAndCrashesGiveTheTerminalBackAndEndByThatSignal) {
    pty_support::XtermEnvironment env;
    struct Case {
        int sig;
        bool fromOutside; // sent while the program waits for a key; else raised by the program
    };
    const Case cases[] = {
        {SIGTERM, true},  {SIGINT, true},  {SIGQUIT, true},   {SIGHUP, true},  {SIGUSR1, true},
        {SIGUSR2, true},  {SIGALRM, true}, {SIGVTALRM, true}, {SIGPROF, true}, {SIGXCPU, true},
        {SIGPOLL, true},  {SIGPWR, true},  {SIGSEGV, false},  {SIGBUS, false}, {SIGFPE, false},
        {SIGABRT, false}, {SIGILL, false}, {SIGTRAP, false},  {SIGSYS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.sig));
        pty_support::Pty pty;
        termios before = pty_support::modesOf(pty.slave);
        pid_t pid = childOnTerminal(pty.slave, [c](TerminalConsole& term) {
            if (c.fromOutside) waitForKeys(term);
            crash(c.sig);
        });
        std::string out = pty.outputUntil("running");
        if (c.fromOutside) kill(pid, c.sig);
        int status = waitChild(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), c.sig);
        EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
        out += pty.output();
        ASSERT_GE(out.size(), RESTORE.size());
        EXPECT_EQ(out.substr(out.size() - RESTORE.size()), RESTORE);
    }
}

// The program ignores SIGXFSZ from its start: holding the terminal, and keeping the cells
// after a hang-up, must leave it so, for a write past the file-size limit to fail with EFBIG
// (and be reported) instead of ending the program with the cells unsaved.
int writePastLimit() {
    char name[] = "/tmp/quorbel-fsize-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return -1;
    unlink(name);
    errno = 0;
    ssize_t n = write(fd, "0123456789", 10);
    int error = n < 0 ? errno : 0;
    close(fd);
    return error;
}
int g_limitPipe = -1;
void reportLimitedWrite() {
    char code = writePastLimit() == EFBIG ? 'E' : '?';
    [[maybe_unused]] ssize_t w = write(g_limitPipe, &code, 1);
}

TEST(TerminalSignals, AWritePastTheFileSizeLimitFailsWithEfbigInsteadOfEndingTheProgram) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    g_limitPipe = fds[1];
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        TerminalConsole term(pty.slave, pty.slave);
        std::string error;
        if (!term.enter(error)) _exit(90);
        reportLimitedWrite(); // while the terminal is held
        kill(getpid(), SIGXFSZ);
        onHangup = reportLimitedWrite; // and once it is given back at a hang-up
        raise(SIGHUP);
        term.readKey();
        _exit(91);
    }
    close(fds[1]);
    int status = waitChild(pid);
    char got[4] = {};
    ssize_t n = read(fds[0], got, sizeof got);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<std::size_t>(n) : 0), "EE");
}

// Fills the terminal's output until it takes no more, as a terminal that has stopped reading.
void fillOutput(int fd) {
    int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    fcntl(fd, F_SETFL, flags);
}

TEST(TerminalSignals, ATerminalThatDoesNotReadCannotKeepAnEndingSignalFromEndingTheProgram) {
    pty_support::XtermEnvironment env;
    for (int sig : {SIGTERM, SIGHUP, SIGUSR1, SIGSEGV}) {
        SCOPED_TRACE(strsignal(sig));
        pty_support::Pty pty;
        termios before = pty_support::modesOf(pty.slave);
        int slave = pty.slave;
        pid_t pid = childOnTerminal(slave, [sig, slave](TerminalConsole& term) {
            fillOutput(slave);
            crash(sig);
            term.readKey(); // where a hang-up is acted on
        });
        int status = waitChild(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
        EXPECT_EQ(fcntl(pty.slave, F_GETFL) & O_NONBLOCK, 0)
            << "the terminal the shell shares stays blocking";
    }
}

TEST(TerminalSignals, StopFromOutsideGivesTheTerminalBackAndResumingTakesItAndRedraws) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    termios before = pty_support::modesOf(pty.slave);
    pid_t pid = childOnTerminal(pty.slave, [](TerminalConsole& term) {
        while (!(term.readKey() == extKey(scan::ALT_X))) {
        }
        term.leave();
        _exit(0);
    });
    ASSERT_NE(pty.outputUntil("running").find("running"), std::string::npos);

    kill(pid, SIGTSTP);
    int status = waitChild(pid, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
    EXPECT_NE(pty.output().find(RESTORE), std::string::npos);

    kill(pid, SIGCONT);
    std::string again = pty.outputUntil("running");
    EXPECT_NE(again.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(again.find("\x1b[?1h\x1b="), std::string::npos) << "the keypad transmits again";
    EXPECT_NE(again.find("running"), std::string::npos) << "the screen is drawn anew";
    EXPECT_EQ(pty_support::modesOf(pty.slave).c_lflag & ICANON, 0u);

    pty.type("\x1bx");
    status = waitChild(pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
}

int g_hookPipe = -1;
void keepCells() { [[maybe_unused]] ssize_t w = write(g_hookPipe, "kept", 4); }

struct HookPipe {
    int fds[2] = {-1, -1};
    HookPipe() {
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
    }
    ~HookPipe() {
        close(fds[0]);
        if (fds[1] >= 0) close(fds[1]);
    }
    // What the child's hook wrote, once the child has ended.
    std::string read() {
        close(fds[1]);
        fds[1] = -1;
        char b[16] = {};
        ssize_t n = ::read(fds[0], b, sizeof b);
        return n > 0 ? std::string(b, static_cast<std::size_t>(n)) : std::string();
    }
};

TEST(TerminalSignals, HangupGivesTheTerminalBackKeepsTheCellsAndDrawsNothingMore) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    termios before = pty_support::modesOf(pty.slave);
    HookPipe hook;
    g_hookPipe = hook.fds[1];
    pid_t pid = childOnTerminal(pty.slave, [](TerminalConsole& term) {
        onHangup = keepCells;
        writeText(term.screen(), " after the hang-up");
        raise(SIGHUP);
        term.present();
    });
    int status = waitChild(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(hook.read(), "kept");
    EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
    std::string out = pty.output();
    EXPECT_NE(out.find("running"), std::string::npos);
    EXPECT_EQ(out.find("after the hang-up"), std::string::npos);
    ASSERT_GE(out.size(), RESTORE.size());
    EXPECT_EQ(out.substr(out.size() - RESTORE.size()), RESTORE);
}

TEST(TerminalSignals, ATerminalThatClosesIsAHangup) {
    pty_support::XtermEnvironment env;
    HookPipe hook;
    g_hookPipe = hook.fds[1];
    pid_t pid = fork();
    if (pid == 0) {
        pty_support::Pty own;
        TerminalConsole term(own.slave, own.slave);
        std::string error;
        if (!term.enter(error)) _exit(90);
        onHangup = keepCells;
        close(own.master);
        term.readKey();
        _exit(91);
    }
    int status = waitChild(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(hook.read(), "kept");
}

// SIGTERM is the other ending the user's work must outlive: sent while the program waits
// for a key, or while it is stuck writing to a terminal that does not read.
TEST(TerminalSignals, SigtermKeepsTheCellsLikeAHangupAndEndsBySigterm) {
    pty_support::XtermEnvironment env;
    for (bool stuckWriting : {false, true}) {
        SCOPED_TRACE(stuckWriting ? "stuck writing" : "waiting for a key");
        pty_support::Pty pty;
        termios before = pty_support::modesOf(pty.slave);
        HookPipe hook;
        g_hookPipe = hook.fds[1];
        int slave = pty.slave;
        pid_t pid = childOnTerminal(slave, [stuckWriting, slave](TerminalConsole& term) {
            onHangup = keepCells;
            if (stuckWriting) {
                // Once the test has stopped reading the terminal, until the terminal's
                // buffers, which drain into one another for a while, are all full.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                for (int i = 0; i < 10; ++i) {
                    fillOutput(slave);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                for (int line = 1; line <= 25; ++line) {
                    gotoXY(term.screen(), 1, line);
                    writeText(term.screen(), std::string(80, static_cast<char>('a' + line)));
                }
                term.present(); // blocks: the terminal takes nothing more
            }
            waitForKeys(term);
        });
        pty.outputUntil("running");
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        kill(pid, SIGTERM);
        int status = waitChild(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
        EXPECT_EQ(hook.read(), "kept");
        EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
    }
}

// A hook that cannot finish (a disk that hangs) does not keep the program from ending by
// its signal soon after.
TEST(TerminalSignals, TheProgramEndsByItsSignalEvenWhenKeepingTheCellsHangs) {
    pty_support::XtermEnvironment env;
    for (int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        pty_support::Pty pty;
        pid_t pid = childOnTerminal(pty.slave, [](TerminalConsole& term) {
            onHangup = [] {
                for (;;)
                    pause();
            };
            waitForKeys(term);
        });
        pty.outputUntil("running");
        auto sent = std::chrono::steady_clock::now();
        kill(pid, sig);
        int status = waitChild(pid);
        auto took = std::chrono::steady_clock::now() - sent;
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), sig);
        // The deadline is what ended it, not the patience of waitChild.
        EXPECT_LT(took, std::chrono::milliseconds(CHILD_PATIENCE_MS - 1000));
    }
}

// A closed terminal hangs up more than once (the emulator, then the kernel): the later
// ones, and a SIGTERM after them, do not cut the keeping of the cells short.
TEST(TerminalSignals, MoreEndingSignalsWhileTheCellsAreKeptDoNotCutItShort) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    HookPipe hook;
    g_hookPipe = hook.fds[1];
    pid_t pid = childOnTerminal(pty.slave, [](TerminalConsole& term) {
        onHangup = [] {
            raise(SIGHUP);
            raise(SIGTERM);
            keepCells();
        };
        waitForKeys(term);
    });
    pty.outputUntil("running");
    kill(pid, SIGHUP);
    int status = waitChild(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(hook.read(), "kept");
}

// A closed terminal's hang-ups come from more than one sender, at no fixed moment: one that
// comes while the handlers are being taken down must not end the program before the cells
// are kept. The program is sent hang-ups without a pause until it has ended.
TEST(TerminalSignals, HangupsThatKeepComingWhileTheHandlersGoDoNotCutTheKeepingShort) {
    pty_support::XtermEnvironment env;
    constexpr int ROUNDS = 10;
    constexpr int HANGUP_PAUSE_US = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        pty_support::Pty pty;
        HookPipe hook;
        g_hookPipe = hook.fds[1];
        pid_t pid = childOnTerminal(pty.slave, [](TerminalConsole& term) {
            onHangup = keepCells;
            waitForKeys(term);
        });
        pty.outputUntil("running");
        int status = 0;
        for (;;) {
            kill(pid, SIGHUP);
            if (waitpid(pid, &status, WNOHANG) == pid) break;
            // Each hang-up runs a handler: without a pause they would leave the program no
            // time for anything else until its deadline.
            std::this_thread::sleep_for(std::chrono::microseconds(HANGUP_PAUSE_US));
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), SIGHUP);
        EXPECT_EQ(hook.read(), "kept");
    }
}

// The key wait is a read with no poll before it: a resize must still end it at once, also
// when the signals come one on the heels of the other, and the last size is what is shown.
TEST(TerminalSignals, EveryResizeWhileWaitingForAKeyIsActedOnAtOnce) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    pid_t pid = childOnTerminal(pty.slave, waitForKeys);
    // Also when an assertion below gives up: a child left waiting would hold the test's output.
    struct Ender {
        pid_t pid;
        ~Ender() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } ender{pid};
    ASSERT_NE(pty.outputUntil("running").find("running"), std::string::npos);
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        pty.resize(60, 20);
        kill(pid, SIGWINCH);
        ASSERT_NE(pty.outputUntil("60x20").find("60x20"), std::string::npos);
        pty.resize(80, 25);
        kill(pid, SIGWINCH);
        if (round % 2 == 1) {
            // Two at once: the second may come while the first is acted on.
            pty.resize(70, 20);
            kill(pid, SIGWINCH);
            pty.resize(80, 25);
            kill(pid, SIGWINCH);
        }
        ASSERT_NE(pty.outputUntil("running").find("running"), std::string::npos);
    }
}

// A terminal that another program left non-blocking cannot wait in a read: the key wait
// polls instead of spinning, and takes the key when it comes.
TEST(TerminalSignals, ANonBlockingTerminalStillWaitsForItsKey) {
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    constexpr int WAIT_MS = 300;
    int slave = pty.slave;
    pid_t pid = childOnTerminal(slave, [slave](TerminalConsole& term) {
        fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        Key k = term.readKey();
        getrusage(RUSAGE_SELF, &after);
        auto ms = [](const rusage& r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L +
                   (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
        };
        term.leave();
        if (!(k == charKey('a'))) _exit(1);
        _exit(ms(after) - ms(before) < WAIT_MS / 2 ? 0 : 2);
    });
    ASSERT_NE(pty.outputUntil("running").find("running"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(WAIT_MS));
    pty.type("a");
    int status = waitChild(pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the key typed; 2: the wait used the processor";
}

} // namespace
