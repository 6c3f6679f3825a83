// The whole program on a pseudo-terminal: a ProgramState whose console is a TerminalConsole
// on the slave side of a pty, a fresh data directory, and the real key loop. Keys go in as
// the bytes a terminal sends ("7", "\x1b[D" for Left) through the pty's master, and what
// the program writes back is read from the master. Per key the benchmarks report the
// bytes written to the terminal and the processor time of the program's thread, from the
// moment the key reaches it until it waits for the next one again (key decoding, the
// editing, the page indicator, present() and its write).
//
// The key loop drops type-ahead: a key that arrives while the program is still busy with
// the previous one is thrown away, as it should be for a user. So the program runs in a
// thread of its own and a key is written only when that thread is blocked in readKey's
// poll() again, which the driver sees in /proc (the thread's current system call and its
// timeout, and that it has run since the key was sent, so the wait seen is a new one). The
// thread's processor-time clock is read around each key; its write count (/proc io,
// wchar) says how many bytes the key produced, and the driver then reads exactly that
// many from the master, so every byte is counted against the key that caused it and the
// lines it touched can be told from the cursor movements in it.
//
// With UseManualTime, the "Time" column of the key benchmarks is the program thread's
// processor time per key (also in the cpu_us counter); the "CPU" column is the driver's
// own, spent waiting, and means nothing here. Start-up runs in the benchmark thread
// itself, so there the CPU column is the program's.
//
// Counters of the key benchmarks: bytes_per_key and max_bytes (what one key wrote),
// line25_only and line21_too (the share of keys that wrote characters on line 25 alone,
// and on line 21, the page indicator, among others), kernel_share (the part of the
// program thread's time spent in the kernel, from the kernel's tick sampling: a rough
// figure). The label lists each set of lines written and how many keys wrote it.
//
// Every wait has a limit: a program that does not come back aborts the run with a message
// instead of hanging it.
#include "console/terminal.h"
#include "control/main_loop.h"
#include "editor/editor_state.h"
#include "editor/key_loop.h"
#include "files/settings.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto WAIT_LIMIT = std::chrono::seconds(5);

constexpr std::string_view LEFT = "\x1b[D";
constexpr std::string_view RIGHT = "\x1b[C";
constexpr std::string_view HOME = "\x1b[H";
constexpr std::string_view END = "\x1b[F";
constexpr std::string_view PGDN = "\x1b[6~";
constexpr std::string_view DELETE = "\x1b[3~";
constexpr std::string_view BACKSPACE = "\x7f";
constexpr std::string_view ALT_X = "\x1bx";

constexpr int SCREEN_LINES = 25;
constexpr int WORKING_LINE = 25;
constexpr int INDICATOR_LINE = 21;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "program_bench: %s\n", why.c_str());
    std::fflush(stderr);
    std::abort();
}

void checkDeadline(SteadyClock::time_point deadline, const char* what) {
    if (SteadyClock::now() > deadline) fail(std::string("timed out: ") + what);
}

// A formula without blanks, so the whole text is one formula however long it is.
std::string formulaText(int length) {
    static constexpr std::string_view PATTERN = "(12.5+3.75)*sin(0.25)-4/7+";
    std::string s;
    s.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        s.push_back(PATTERN[static_cast<std::size_t>(i) % PATTERN.size()]);
    return s;
}

// --- /proc: what a thread of this process is doing ---------------------------------

std::string readSmallFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open " + path);
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

long long numberAfter(const std::string& text, std::string_view name) {
    std::size_t at = text.find(name);
    if (at == std::string::npos) fail("no " + std::string(name) + " in /proc");
    return std::strtoll(text.c_str() + at + name.size(), nullptr, 10);
}

class ThreadProbe {
  public:
    explicit ThreadProbe(pid_t tid) : dir_("/proc/self/task/" + std::to_string(tid) + "/") {}

    // Times the thread has been put on a processor (the third figure of schedstat).
    long long timesScheduled() const {
        std::string s = readSmallFile(dir_ + "schedstat");
        char* p = s.data();
        std::strtoull(p, &p, 10);
        std::strtoull(p, &p, 10);
        return static_cast<long long>(std::strtoull(p, nullptr, 10));
    }
    long long bytesWritten() const { return numberAfter(readSmallFile(dir_ + "io"), "wchar:"); }
    // For a message when the thread does not come back.
    std::string describe() const {
        std::string call = readSmallFile(dir_ + "syscall");
        std::string sched = readSmallFile(dir_ + "schedstat");
        std::string status = readSmallFile(dir_ + "status");
        std::size_t state = status.find("State:");
        return "system call " + call.substr(0, call.find('\n')) + ", schedstat " +
               sched.substr(0, sched.find('\n')) + ", " +
               (state == std::string::npos
                    ? std::string("no state")
                    : status.substr(state, status.find('\n', state) - state));
    }
    // User and system time in clock ticks (stat fields 14 and 15), sampled by the kernel.
    std::pair<long long, long long> userAndSystemTicks() const {
        std::string s = readSmallFile(dir_ + "stat");
        std::size_t close = s.rfind(')'); // the name may hold blanks
        if (close == std::string::npos) fail("unreadable stat");
        std::istringstream fields(s.substr(close + 1));
        std::string skipped;
        for (int field = 3; field <= 13; ++field)
            fields >> skipped;
        long long user = 0;
        long long system = 0;
        fields >> user >> system;
        return {user, system};
    }
    // Blocked (not merely running) in a poll() without a time limit: readKey waiting for
    // the next key. A poll with a limit is the decoder waiting for the rest of a sequence
    // whose first bytes came alone; the key is not handled yet.
    bool waitingForKey() const {
        std::string s = readSmallFile(dir_ + "syscall");
        if (s.empty() || s[0] < '0' || s[0] > '9') return false; // "running"
        char* p = s.data();
        long number = std::strtol(p, &p, 10);
        unsigned long long args[3] = {};
        for (unsigned long long& a : args)
            a = std::strtoull(p, &p, 16);
#ifdef SYS_poll
        if (number == SYS_poll) return (args[2] & 0xffffffffULL) == 0xffffffffULL; // timeout -1
#endif
        return number == SYS_ppoll && args[2] == 0; // no timespec
    }

  private:
    std::string dir_;
};

// The kernel must keep what the probes read (task I/O accounting, schedstat, and the
// system call of a blocked thread); without them the benchmarks are skipped.
bool probesAvailable() {
    for (const char* name : {"io", "schedstat", "syscall", "stat"}) {
        std::string path = std::string("/proc/thread-self/") + name;
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        char c;
        bool readable = read(fd, &c, 1) == 1;
        close(fd);
        if (!readable) return false;
    }
    return true;
}

long long ownBytesWritten() { return numberAfter(readSmallFile("/proc/thread-self/io"), "wchar:"); }

long long cpuNanoseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// --- the terminal's side ---------------------------------------------------------------

// Which screen lines the terminal was told to write characters on: absolute moves set the
// line, every printed byte marks it, "ESC [ 2 J" marks them all.
class LineTracker {
  public:
    void feed(std::string_view bytes) {
        for (char ch : bytes) {
            auto c = static_cast<unsigned char>(ch);
            switch (mode_) {
            case Mode::Text:
                if (c == 0x1b)
                    mode_ = Mode::Escape;
                else if (c >= 0x20)
                    written_ |= 1u << line_;
                break;
            case Mode::Escape:
                mode_ = c == '[' ? Mode::Csi : Mode::Text;
                parameters_.clear();
                break;
            case Mode::Csi:
                if (c >= 0x40 && c <= 0x7e) {
                    finishSequence(static_cast<char>(c));
                    mode_ = Mode::Text;
                } else {
                    parameters_.push_back(static_cast<char>(c));
                }
                break;
            }
        }
    }
    std::uint32_t takeWritten() { return std::exchange(written_, 0); }

  private:
    void finishSequence(char final) {
        if (final == 'H')
            line_ = std::clamp(parameters_.empty() ? 1 : std::atoi(parameters_.c_str()), 0,
                               SCREEN_LINES);
        else if (final == 'J' && parameters_ == "2")
            for (int l = 1; l <= SCREEN_LINES; ++l)
                written_ |= 1u << l;
    }

    enum class Mode { Text, Escape, Csi } mode_ = Mode::Text;
    std::string parameters_;
    int line_ = 0; // 0 until the first move
    std::uint32_t written_ = 0;
};

std::string describeLines(std::uint32_t mask) {
    std::string s;
    for (int l = 0; l <= SCREEN_LINES; ++l)
        if (mask & (1u << l)) s += (s.empty() ? "" : "+") + std::to_string(l);
    return s.empty() ? "none" : s;
}

class Pty {
  public:
    Pty() {
        setenv("TERM", "xterm-256color", 1);
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) fail("openpty");
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        close(master);
        close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // What the user types.
    void send(std::string_view bytes) const {
        if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            fail("write to the pty master");
    }
    // Takes what the program has written so far.
    void drain() {
        char buffer[8192];
        ssize_t n;
        while ((n = read(master, buffer, sizeof buffer)) > 0) {
            received += n;
            lines.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
        }
    }
    // Reads until `total` bytes have come since the pty was opened. The pty passes output
    // on asynchronously, so what was written need not be readable yet.
    void receiveUntil(long long total) {
        auto deadline = SteadyClock::now() + WAIT_LIMIT;
        for (;;) {
            drain();
            if (received == total) return;
            if (received > total) fail("more output than the program wrote");
            checkDeadline(deadline, "output on its way to the terminal");
            pollfd p{master, POLLIN, 0};
            poll(&p, 1, 10);
        }
    }
    // Key bytes not yet read by the program.
    int unreadInput() const {
        int n = 0;
        ioctl(slave, FIONREAD, &n);
        return n;
    }

    int master = -1;
    int slave = -1;
    long long received = 0;
    LineTracker lines;
};

class TempDirectory {
  public:
    TempDirectory() {
        char name[] = "/tmp/quorbel-bench-XXXXXX";
        if (!mkdtemp(name)) fail("mkdtemp");
        path = name;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    std::string path;
};

// --- the program in its own thread ---------------------------------------------------

struct KeyCost {
    long long bytes = 0;
    long long cpuNs = 0;
    std::uint32_t lines = 0;
};

using Setup = std::function<void(ProgramState&)>;

class LiveProgram {
  public:
    LiveProgram() {
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        auto started = [this] { return idle_.load() || !startError_.empty(); };
        if (!changed_.wait_for(lock, WAIT_LIMIT, started)) fail("timed out: start-up");
        if (!startError_.empty()) fail(startError_);
        lock.unlock();
        probe_.emplace(tid_);
        if (pthread_getcpuclockid(thread_.native_handle(), &cpuClock_) != 0)
            fail("pthread_getcpuclockid");
        awaitOutput();
    }
    ~LiveProgram() {
        if (inSession_) endSession();
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;

    // `setup` changes the state, then the key loop starts; returns when it waits for a key.
    void beginSession(Setup setup) {
        {
            std::lock_guard lock(mutex_);
            pendingSetup_ = std::move(setup);
            idle_ = false;
        }
        changed_.notify_all();
        inSession_ = true;
        // Between sessions the thread waits on the condition variable, never in poll(),
        // so any key wait seen from now on is the new loop's. (Whether it has run since
        // is no test here: it may not have gone to sleep yet when the session was posted.)
        awaitKeyWait(-1, "the key loop's first key wait");
        awaitOutput();
        pty_.lines.takeWritten();
    }
    // One key, handled and shown.
    KeyCost press(std::string_view bytes) {
        long long scheduled = probe_->timesScheduled();
        long long cpu = cpuNanoseconds(cpuClock_);
        long long written = probe_->bytesWritten();
        pty_.send(bytes);
        awaitKeyWait(scheduled, "the key loop's next key wait");
        KeyCost cost;
        cost.cpuNs = cpuNanoseconds(cpuClock_) - cpu;
        cost.bytes = probe_->bytesWritten() - written;
        awaitOutput();
        cost.lines = pty_.lines.takeWritten();
        return cost;
    }
    // Alt+X: the key loop returns, with the state left for a look.
    void endSession() {
        pty_.send(ALT_X);
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, WAIT_LIMIT, [this] { return idle_.load(); }))
            fail("timed out: the key loop did not return for Alt+X");
        lock.unlock();
        inSession_ = false;
        awaitOutput();
    }
    std::pair<long long, long long> userAndSystemTicks() const {
        return probe_->userAndSystemTicks();
    }
    // Only between sessions, when the program thread waits for the next one.
    const ProgramState& state() const { return *st_; }

  private:
    void run() {
        tid_ = static_cast<pid_t>(syscall(SYS_gettid));
        writtenBefore_ = ownBytesWritten();
        terminal_ = std::make_unique<console::TerminalConsole>(pty_.slave, pty_.slave);
        std::string error;
        if (!terminal_->enter(error)) {
            std::lock_guard lock(mutex_);
            startError_ = "terminal: " + error;
            changed_.notify_all();
            return;
        }
        st_ = std::make_unique<ProgramState>();
        st_->console = terminal_.get();
        st_->files.dataDirectory = directory_.path;
        control::initialiseState(*st_);
        control::startUp(*st_);
        terminal_->present();
        std::unique_lock lock(mutex_);
        for (;;) {
            idle_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return pendingSetup_ || quit_; });
            if (quit_) break;
            Setup setup = std::move(*pendingSetup_);
            pendingSetup_.reset();
            lock.unlock();
            setup(*st_);
            editor::keyLoop(*st_);
            lock.lock();
            if (st_->screen.turn.runState != screen::RunState::Exit)
                fail("the key loop returned before Alt+X (key " + st_->screen.turn.keyName + ")");
        }
        terminal_->leave();
    }

    // The program is back in readKey's poll(), in a new wait (it has run since
    // `scheduled` was read), and has read everything sent.
    void awaitKeyWait(long long scheduled, const char* what) {
        auto deadline = SteadyClock::now() + WAIT_LIMIT;
        for (;;) {
            pty_.drain();
            if (probe_->timesScheduled() > scheduled && probe_->waitingForKey() &&
                pty_.unreadInput() == 0)
                return;
            if (idle_.load()) fail(std::string("the key loop returned while waiting for ") + what);
            if (SteadyClock::now() > deadline)
                fail(std::string("timed out: ") + what + "; the program thread: " +
                     probe_->describe() + ", unread input " + std::to_string(pty_.unreadInput()));
        }
    }
    // Everything the program thread has written has arrived at the master.
    void awaitOutput() { pty_.receiveUntil(probe_->bytesWritten() - writtenBefore_); }

    Pty pty_;
    TempDirectory directory_;
    std::unique_ptr<console::TerminalConsole> terminal_;
    std::unique_ptr<ProgramState> st_;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Setup> pendingSetup_;
    std::atomic<bool> idle_{false};
    bool quit_ = false;
    std::string startError_;
    pid_t tid_ = 0;
    long long writtenBefore_ = 0;

    std::optional<ThreadProbe> probe_;
    clockid_t cpuClock_{};
    bool inSession_ = false;
};

// --- scenarios -------------------------------------------------------------------------

struct Scenario {
    Setup setup;                                   // the line before the session's keys
    std::vector<std::string> keys;                 // one session's keys, as the terminal sends them
    std::function<bool(const ProgramState&)> done; // the keys did their work
    std::vector<std::string> prelude = {};         // keys first, not measured
};

// The working line holds `text`, the window starts at `windowStart`, and the cursor comes
// to `column` at the loop's entry when the end of the text is outside the window.
Setup lineWith(std::string text, int windowStart, int column) {
    return [text = std::move(text), windowStart, column](ProgramState& st) {
        editor::EditorState& ed = st.editor;
        st.line.text.fill(editor::END_MARK);
        for (std::size_t i = 0; i < text.size(); ++i)
            st.line.text[i + 1] = static_cast<std::uint8_t>(text[i]);
        ed.windowStart = windowStart;
        ed.savedCursorColumn = column;
        ed.selectionStart = editor::NO_SELECTION;
    };
}

auto expect(int endPosition, int windowStart, int cursorColumn) {
    return [=](const ProgramState& st) {
        const editor::EditorState& ed = st.editor;
        if (st.line.endPosition == endPosition && ed.windowStart == windowStart &&
            ed.cursorColumn == cursorColumn)
            return true;
        std::fprintf(stderr, "program_bench: end %d window %d column %d, expected %d %d %d\n",
                     st.line.endPosition, ed.windowStart, ed.cursorColumn, endPosition, windowStart,
                     cursorColumn);
        return false;
    };
}

std::vector<std::string> digits(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.emplace_back(1, static_cast<char>('0' + i % 10));
    return keys;
}

std::vector<std::string> repeated(std::initializer_list<std::string_view> pattern, int times) {
    std::vector<std::string> keys;
    for (int i = 0; i < times; ++i)
        for (std::string_view k : pattern)
            keys.emplace_back(k);
    return keys;
}

struct Tally {
    long long keys = 0;
    long long bytes = 0;
    long long maxBytes = 0;
    long long cpuNs = 0;
    std::map<std::uint32_t, long long> lineSets; // lines written -> keys that wrote them

    void add(const KeyCost& c) {
        ++keys;
        bytes += c.bytes;
        maxBytes = std::max(maxBytes, c.bytes);
        cpuNs += c.cpuNs;
        ++lineSets[c.lines];
    }
};

void report(benchmark::State& state, const Tally& t, long long userTicks, long long systemTicks) {
    if (t.keys == 0) return;
    if (userTicks + systemTicks > 0)
        state.counters["kernel_share"] =
            static_cast<double>(systemTicks) / static_cast<double>(userTicks + systemTicks);
    auto keys = static_cast<double>(t.keys);
    state.counters["bytes_per_key"] = static_cast<double>(t.bytes) / keys;
    state.counters["max_bytes"] = static_cast<double>(t.maxBytes);
    state.counters["cpu_us"] = static_cast<double>(t.cpuNs) / keys / 1000.0;
    long long line25Only = 0;
    long long withIndicator = 0;
    std::string label;
    for (const auto& [mask, count] : t.lineSets) {
        if (mask == (1u << WORKING_LINE)) line25Only += count;
        if (mask & (1u << INDICATOR_LINE)) withIndicator += count;
        label +=
            (label.empty() ? "lines " : ", ") + describeLines(mask) + ": " + std::to_string(count);
    }
    state.counters["line25_only"] = static_cast<double>(line25Only) / keys;
    state.counters["line21_too"] = static_cast<double>(withIndicator) / keys;
    state.SetLabel(label);
}

void runScenario(benchmark::State& state, const Scenario& sc) {
    if (!probesAvailable()) {
        state.SkipWithError("needs /proc/<pid>/task/<tid>/{io,schedstat,syscall,stat}");
        return;
    }
    LiveProgram program;
    auto [userBefore, systemBefore] = program.userAndSystemTicks();
    Tally tally;
    std::size_t next = sc.keys.size();
    bool open = false;
    for (auto _ : state) {
        if (next == sc.keys.size()) {
            if (open) {
                program.endSession();
                open = false;
                if (!sc.done(program.state())) {
                    state.SkipWithError("the keys did not do what the benchmark expects");
                    break;
                }
            }
            program.beginSession(sc.setup);
            for (const std::string& k : sc.prelude)
                program.press(k);
            open = true;
            next = 0;
        }
        KeyCost c = program.press(sc.keys[next++]);
        state.SetIterationTime(static_cast<double>(c.cpuNs) * 1e-9);
        tally.add(c);
    }
    if (open) {
        program.endSession();
        if (next == sc.keys.size() && !sc.done(program.state()))
            state.SkipWithError("the keys did not do what the benchmark expects");
    }
    auto [userAfter, systemAfter] = program.userAndSystemTicks();
    report(state, tally, userAfter - userBefore, systemAfter - systemBefore);
}

// --- the benchmarks --------------------------------------------------------------------

// A data file of 500 cells, each 73 characters: the most a start-up has to load and draw.
std::string fullDataFile() {
    std::string file;
    for (int c = 1; c <= 500; ++c) {
        char label[8];
        std::snprintf(label, sizeof label, c <= 9 ? "  m%d:" : c <= 99 ? " m%d:" : "m%d:", c);
        file += label;
        file += ' ';
        for (int p = 0; p < 73; ++p)
            file += static_cast<char>('0' + (c + p) % 10);
        file += "\r\n";
    }
    return file + "\x1a";
}

// From the cleared state to the first complete screen on the terminal. The terminal is
// taken (enter) and given back outside the timing; each iteration is a first screen,
// drawn whole by a TerminalConsole that has shown nothing yet. Argument 1: the active file
// is a full one, read, checked and loaded within the timing.
void BM_ProgramStartUp(benchmark::State& state) {
    if (!probesAvailable()) {
        state.SkipWithError("needs /proc/thread-self/io");
        return;
    }
    Pty pty;
    TempDirectory directory;
    // The files a start-up would make are there already: the bytes this thread writes in
    // the timing are the terminal's alone.
    auto lay = [&](const std::string& name, const std::string& bytes) {
        FILE* f = std::fopen((directory.path + "/" + name).c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            fail("cannot write " + name);
        std::fclose(f);
    };
    lay("qrb001.txt", state.range(0) == 1 ? fullDataFile() : std::string());
    {
        ProgramState defaults;
        files::applyDefaultSettings(defaults);
        std::vector<std::uint8_t> settings =
            files::encodeSettings(files::settingsRecords(defaults));
        lay(files::SETTINGS_FILE_NAME, std::string(settings.begin(), settings.end()));
    }
    long long expected = 0; // bytes this thread has written to the terminal
    long long bytes = 0;
    long long presents = 0;
    bool complete = true;
    auto written = [&](auto&& step) {
        long long before = ownBytesWritten();
        step();
        expected += ownBytesWritten() - before;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto terminal = std::make_unique<console::TerminalConsole>(pty.slave, pty.slave);
        std::string error;
        written([&] {
            if (!terminal->enter(error)) fail("terminal: " + error);
        });
        pty.receiveUntil(expected);
        pty.lines.takeWritten();
        auto st = std::make_unique<ProgramState>();
        st->console = terminal.get();
        st->files.dataDirectory = directory.path;
        long long before = ownBytesWritten();
        state.ResumeTiming();

        control::initialiseState(*st);
        if (!control::startUp(*st)) fail("the start-up refused the data file");
        terminal->present();

        state.PauseTiming();
        if (state.range(0) == 1 && st->cells.rows[500][2] == 0)
            fail("the full data file was not loaded");
        long long shown = ownBytesWritten() - before;
        bytes += shown;
        expected += shown;
        ++presents;
        pty.receiveUntil(expected);
        std::uint32_t all = ((1u << (SCREEN_LINES + 1)) - 1) & ~1u;
        complete = complete && (pty.lines.takeWritten() & all) == all;
        written([&] { terminal.reset(); });
        pty.receiveUntil(expected);
        state.ResumeTiming();
    }
    if (!complete) state.SkipWithError("a first screen did not reach every line");
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(presents);
}
BENCHMARK(BM_ProgramStartUp)->Arg(0)->Arg(1)->ArgName("full_file")->Unit(benchmark::kMicrosecond);

// Typing at the end of a 30-character formula: ten characters, then the line starts over.
void BM_ProgramTypeAtEnd30(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(30), 0, 1), digits(10), expect(41, 0, 41)});
}

// Typing at the end of a 200-character formula whose end is in column 73: the window
// scrolls by one position for every key. Two pages' worth per session, so page
// boundaries are crossed as often as in steady typing.
void BM_ProgramTypeScrolling(benchmark::State& state) {
    runScenario(state,
                {lineWith(formulaText(200), 200 + 1 - 73, 73), digits(146), expect(347, 274, 73)});
}

// The editing keys in a 7000-character formula, the window in its middle.
void BM_ProgramLeft(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(7000), 3504, 73), repeated({LEFT}, 72),
                        expect(7001, 3504, 1)});
}

void BM_ProgramRight(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(7000), 3504, 1),
                        repeated({RIGHT}, 72),
                        expect(7001, 3504, 73),
                        {std::string(HOME)}});
}

// Every BackSpace moves the rest of the formula (about 3500 characters) and rewrites the
// window from the cursor.
void BM_ProgramBackSpace(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(7000), 3504, 73), repeated({BACKSPACE}, 72),
                        expect(7001 - 72, 3504, 1)});
}

// Delete at the start of the formula: the whole formula moves, the whole window changes.
void BM_ProgramDelete(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(7000), 0, 1),
                        repeated({DELETE}, 500),
                        expect(7001 - 500, 0, 1),
                        {std::string(HOME)}});
}

// Page by page through a full line.
void BM_ProgramPageDown(benchmark::State& state) {
    runScenario(
        state, {lineWith(formulaText(7300), 0, 1), repeated({PGDN}, 98), expect(7301, 98 * 73, 1)});
}

void BM_ProgramHomeEnd(benchmark::State& state) {
    runScenario(state, {lineWith(formulaText(7000), 3504, 1), repeated({HOME, END}, 50),
                        expect(7001, 3504, 73)});
}

} // namespace

BENCHMARK(BM_ProgramTypeAtEnd30)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramTypeScrolling)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramLeft)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramRight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramBackSpace)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramDelete)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramPageDown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramHomeEnd)->UseManualTime()->Unit(benchmark::kMicrosecond);
