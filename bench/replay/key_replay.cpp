// Replays keys into a program on a pseudo-terminal so that a whole-process timer (such as
// /usr/bin/time) measures what the keys cost the program and nothing else: this process
// makes the pty, forks the typist, and then becomes the program (exec), so the program's
// own accounting holds the program alone; the typist is never waited for by it.
//
//   quorbel_key_replay KEYS PROGRAM [ARG ...]   KEYS keys, then Alt+X
//   quorbel_key_replay KEYS --floor             the same keys into a loop that only polls,
//                                               reads and writes what a key writes
//   quorbel_key_replay --record FILE KEYS ...   as above, and all the program wrote goes
//                                               to FILE (to compare two builds' bytes)
//
// The typist sends a key only when the output of the one before has arrived, so every key
// is read alone and answered by one write, as a user's typing is. The keys type ten digits
// at the end of the formula, then take them back with BackSpace, over and over.
// Per key: (CPU time of a run with KEYS keys - the run with 0 keys) / KEYS.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int WAIT_LIMIT_MS = 5000; // a program that does not answer ends the run
constexpr int QUIET_MS = 50;        // the first screen has ended when nothing more comes
constexpr int RUN_LENGTH = 10;      // digits typed before they are taken back
constexpr std::string_view ALT_X = "\x1bx";
constexpr std::string_view BACKSPACE = "\x7f";
// What a typed character writes: the page indicator and the character (18 bytes).
constexpr std::string_view FLOOR_ANSWER = "\x1b[21;79H5\x1b[25;34H3";

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "key_replay: %s: %s\n", what, std::strerror(errno));
    _exit(2);
}

int g_record = -1; // where the program's output is kept, or -1

// Waits for output and takes all that has come; false when none comes within the limit.
bool takeOutput(int master, int limitMs) {
    pollfd p{master, POLLIN, 0};
    int r = poll(&p, 1, limitMs);
    if (r <= 0)
        return false;
    char buffer[65536];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0 && g_record >= 0 && write(g_record, buffer, static_cast<std::size_t>(n)) != n)
        fail("write to the record");
    return n > 0;
}

void send(int master, std::string_view bytes) {
    if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        fail("write to the terminal");
}

std::string_view keyNumber(long k) {
    static const char DIGITS[] = "0123456789";
    long step = k % (2 * RUN_LENGTH);
    if (step >= RUN_LENGTH)
        return BACKSPACE;
    return std::string_view(DIGITS + step, 1);
}

[[noreturn]] void typist(int master, long keys) {
    if (!takeOutput(master, WAIT_LIMIT_MS))
        fail("no first screen");
    while (takeOutput(master, QUIET_MS)) {
    }
    for (long k = 0; k < keys; ++k) {
        send(master, keyNumber(k));
        if (!takeOutput(master, WAIT_LIMIT_MS))
            fail("no answer to a key");
    }
    send(master, ALT_X);
    while (takeOutput(master, WAIT_LIMIT_MS)) {
    }
    _exit(0);
}

// The least a program on a terminal can do per key: wait, read, write.
int floorLoop(long keys) {
    termios raw{};
    if (tcgetattr(0, &raw) != 0)
        return 1;
    cfmakeraw(&raw);
    if (tcsetattr(0, TCSANOW, &raw) != 0 || write(1, "\x1b[2J", 4) != 4)
        return 1;
    for (long k = 0; k <= keys; ++k) {
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, -1) <= 0)
            return 1;
        char buffer[4096];
        ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0)
            return 1;
        if (std::string_view(buffer, static_cast<std::size_t>(n)) == ALT_X)
            return 0;
        if (write(1, FLOOR_ANSWER.data(), FLOOR_ANSWER.size()) < 0)
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: %s [--record FILE] KEYS PROGRAM [ARG ...] | KEYS --floor\n";
    if (argc >= 3 && std::string_view(argv[1]) == "--record") {
        g_record = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (g_record < 0)
            fail(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    long keys = std::strtol(argv[1], nullptr, 10);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0)
        fail("openpty");
    pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        close(slave);
        typist(master, keys);
    }
    close(master);
    if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0)
        fail("dup2");
    close(slave);
    if (std::string_view(argv[2]) == "--floor")
        return floorLoop(keys);
    setenv("TERM", "xterm-256color", 1);
    execvp(argv[2], argv + 2);
    fail("exec");
}
