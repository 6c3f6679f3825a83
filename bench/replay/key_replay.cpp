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
//   quorbel_key_replay --keys KIND KEYS ...     which keys (below); typing when not given
//   quorbel_key_replay --cpu KEYS ...           prints the program's processor time in
//                                               microseconds: user, system, their sum
// The program runs with TERM=xterm-256color, or what KEY_REPLAY_TERM says.
//
// The typist sends a key only when the output of the one before has arrived, so every key
// is read alone and answered by one write, as a user's typing is. Every key must change the
// screen, or the typist would wait for an answer that never comes; so the kinds whose key
// alone may change nothing go in pairs or triples with typed characters:
//   typing   ten digits typed at the end of the formula, then taken back with BackSpace
//   cursor   after ten digits typed first, the cursor five places left, five right
//   enter    "+", "1", ENTER: the line holds the last result, so ENTER evaluates result+1
//   esc      "1", ESC: ESC empties the working line
//   updown   the memory screen ten cells down (Ar_Down), then ten up (Ar_Up)
//   mix      a formula of five keys, cursor keys, ENTER, the memory screen down and up,
//            BackSpace, ESC: sixteen keys, the first digit of the formula changing each time
// Keys typed before the counted ones (the cursor kind's ten digits) are typed in a run of 0
// keys too. Per key: (CPU time of a run with KEYS keys - the run with 0 keys) / KEYS.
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int WAIT_LIMIT_MS = 5000; // a program that does not answer ends the run
// The first screen has ended when nothing more comes for this long; KEY_REPLAY_QUIET_MS
// sets a longer time for a program that starts slowly (under valgrind).
constexpr int QUIET_MS = 50;
constexpr int RUN_LENGTH = 10; // digits typed before they are taken back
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
    if (r <= 0) return false;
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

constexpr std::string_view ENTER = "\r";
constexpr std::string_view ESC = "\x1b";
// The cursor keys as a terminal in keypad transmit mode sends them (the program sets it).
constexpr std::string_view UP = "\x1bOA";
constexpr std::string_view DOWN = "\x1bOB";
constexpr std::string_view RIGHT = "\x1bOC";
constexpr std::string_view LEFT = "\x1bOD";
constexpr std::string_view DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

enum class Kind { Typing, Cursor, Enter, Esc, UpDown, Mix };

struct KindName {
    std::string_view name;
    Kind kind;
};
constexpr KindName KIND_NAMES[] = {{"typing", Kind::Typing}, {"cursor", Kind::Cursor},
                                   {"enter", Kind::Enter},   {"esc", Kind::Esc},
                                   {"updown", Kind::UpDown}, {"mix", Kind::Mix}};

Kind g_kind = Kind::Typing;

// Keys typed before the counted ones.
long setupKeys() { return g_kind == Kind::Cursor ? RUN_LENGTH : 0; }

std::string_view setupKey(long k) { return DIGITS[k % RUN_LENGTH]; }

std::string_view mixKey(long k) {
    constexpr std::string_view MIX[] = {"",    "+",   "2",  "*",  "3", LEFT, LEFT,      RIGHT,
                                        RIGHT, ENTER, DOWN, DOWN, UP,  UP,   BACKSPACE, ESC};
    constexpr long LENGTH = sizeof MIX / sizeof MIX[0];
    long step = k % LENGTH;
    if (step == 0) return DIGITS[(k / LENGTH) % RUN_LENGTH];
    return MIX[step];
}

std::string_view keyNumber(long k) {
    long step = k % (2 * RUN_LENGTH);
    switch (g_kind) {
    case Kind::Typing:
        return step >= RUN_LENGTH ? BACKSPACE : DIGITS[step];
    case Kind::Cursor:
        return step % RUN_LENGTH < RUN_LENGTH / 2 ? LEFT : RIGHT;
    case Kind::Enter:
        return k % 3 == 0 ? "+" : k % 3 == 1 ? "1" : ENTER;
    case Kind::Esc:
        return k % 2 == 0 ? "1" : ESC;
    case Kind::UpDown:
        return step >= RUN_LENGTH ? UP : DOWN;
    case Kind::Mix:
        return mixKey(k);
    }
    return BACKSPACE;
}

[[noreturn]] void typist(int master, long keys) {
    if (!takeOutput(master, WAIT_LIMIT_MS)) fail("no first screen");
    const char* quiet = std::getenv("KEY_REPLAY_QUIET_MS");
    int quietMs = quiet ? std::atoi(quiet) : QUIET_MS;
    while (takeOutput(master, quietMs)) {
    }
    for (long k = 0; k < setupKeys(); ++k) {
        send(master, setupKey(k));
        if (!takeOutput(master, WAIT_LIMIT_MS)) fail("no answer to a key");
    }
    for (long k = 0; k < keys; ++k) {
        send(master, keyNumber(k));
        if (!takeOutput(master, WAIT_LIMIT_MS)) fail("no answer to a key");
    }
    send(master, ALT_X);
    while (takeOutput(master, WAIT_LIMIT_MS)) {
    }
    _exit(0);
}

// The least a program on a terminal can do per key: wait, read, write.
int floorLoop(long keys) {
    termios raw{};
    if (tcgetattr(0, &raw) != 0) return 1;
    cfmakeraw(&raw);
    if (tcsetattr(0, TCSANOW, &raw) != 0 || write(1, "\x1b[2J", 4) != 4) return 1;
    for (long k = 0; k <= keys + setupKeys(); ++k) {
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, -1) <= 0) return 1;
        char buffer[4096];
        ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0) return 1;
        if (std::string_view(buffer, static_cast<std::size_t>(n)) == ALT_X) return 0;
        if (write(1, FLOOR_ANSWER.data(), FLOOR_ANSWER.size()) < 0) return 1;
    }
    return 0;
}

// Runs the rest of main in a child and prints the child's processor time: the program's
// own, as the typist is its child and never waited for.
void reportChildTime() {
    pid_t child = fork();
    if (child < 0) fail("fork");
    if (child == 0) return;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) fail("wait4");
    long user = usage.ru_utime.tv_sec * 1000000L + usage.ru_utime.tv_usec;
    long system = usage.ru_stime.tv_sec * 1000000L + usage.ru_stime.tv_usec;
    std::printf("%ld %ld %ld\n", user, system, user + system);
    std::fflush(stdout);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 2);
}

bool takeKind(std::string_view name) {
    for (const KindName& k : KIND_NAMES)
        if (k.name == name) {
            g_kind = k.kind;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: %s [--record FILE] [--keys typing|cursor|enter|esc|updown|mix] "
                        "[--cpu] KEYS PROGRAM [ARG ...] | KEYS --floor\n";
    bool cpu = false;
    for (;;) {
        std::string_view option = argc >= 2 ? argv[1] : "";
        if (option == "--cpu") {
            cpu = true;
            argv[1] = argv[0];
            argv += 1;
            argc -= 1;
            continue;
        }
        if (argc < 3 || (option != "--record" && option != "--keys")) break;
        if (option == "--record") {
            g_record = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (g_record < 0) fail(argv[2]);
        } else if (!takeKind(argv[2])) {
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    long keys = std::strtol(argv[1], nullptr, 10);
    if (cpu) reportChildTime();
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) fail("openpty");
    pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        close(slave);
        typist(master, keys);
    }
    close(master);
    if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0) fail("dup2");
    close(slave);
    if (std::string_view(argv[2]) == "--floor") return floorLoop(keys);
    const char* term = std::getenv("KEY_REPLAY_TERM");
    setenv("TERM", term != nullptr && *term != '\0' ? term : "xterm-256color", 1);
    execvp(argv[2], argv + 2);
    fail("exec");
}
