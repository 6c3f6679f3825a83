// A pseudo-terminal for driving the terminal back end from a test: the test plays the
// terminal on the master side, the console runs on the slave side.
#pragma once

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace pty_support {

constexpr int QUIET_MS = 30;      // output has ended when nothing more comes for this long
constexpr int PATIENCE_MS = 2000; // longest wait for something that must come

struct Pty {
    int master = -1;
    int slave = -1;

    explicit Pty(int columns = 80, int lines = 25) {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(lines);
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0)
            throw std::runtime_error("openpty failed");
    }
    ~Pty() {
        close(master);
        close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    void resize(int columns, int lines) const {
        winsize ws{};
        ws.ws_col = static_cast<unsigned short>(columns);
        ws.ws_row = static_cast<unsigned short>(lines);
        ioctl(master, TIOCSWINSZ, &ws);
    }

    // The terminal "types" bytes.
    void type(std::string_view bytes) const {
        if (write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("write to pty master failed");
    }

    // Types more than the pty holds at once, as fast as the console reads it: false when it
    // stops reading for PATIENCE_MS.
    bool typeWhileRead(std::string_view bytes) const {
        int flags = fcntl(master, F_GETFL);
        fcntl(master, F_SETFL, flags | O_NONBLOCK);
        while (!bytes.empty()) {
            ssize_t n = write(master, bytes.data(), bytes.size());
            if (n > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(n));
                continue;
            }
            pollfd p{master, POLLOUT, 0};
            if (poll(&p, 1, PATIENCE_MS) <= 0) break;
        }
        fcntl(master, F_SETFL, flags);
        return bytes.empty();
    }

    // Waits until typed bytes can be read on the slave side, and a little more so that a
    // burst has arrived whole.
    void waitTyped() const {
        pollfd p{slave, POLLIN, 0};
        poll(&p, 1, PATIENCE_MS);
        usleep(QUIET_MS * 1000);
    }

    // Everything the console wrote, up to a pause in the output.
    std::string output(int firstWaitMs = QUIET_MS * 3) const {
        std::string out;
        int wait = firstWaitMs;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, wait) <= 0) return out;
            char buffer[8192];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) return out;
            out.append(buffer, static_cast<std::size_t>(n));
            wait = QUIET_MS;
        }
    }

    // Output up to and including `needle` (or all there is after PATIENCE_MS).
    std::string outputUntil(std::string_view needle) const {
        std::string out;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
        while (out.find(needle) == std::string::npos && std::chrono::steady_clock::now() < end)
            out += output(QUIET_MS);
        return out;
    }
};

inline bool sameModes(const termios& a, const termios& b) {
    bool same = a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
                a.c_lflag == b.c_lflag;
    for (int i = 0; i < NCCS; ++i)
        same = same && a.c_cc[i] == b.c_cc[i];
    return same;
}

inline termios modesOf(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

// The back end reads TERM, and TMUX and STY for a multiplexer around it; tests run as if on
// a plain xterm (or the terminal type given) whatever started them.
struct XtermEnvironment {
    struct Saved {
        const char* name;
        std::string value;
        bool had = false;
    };
    Saved saved[3] = {{"TERM", "", false}, {"TMUX", "", false}, {"STY", "", false}};
    explicit XtermEnvironment(const char* term = "xterm-256color") {
        for (Saved& v : saved) {
            if (const char* now = std::getenv(v.name)) {
                v.had = true;
                v.value = now;
            }
            unsetenv(v.name);
        }
        setenv("TERM", term, 1);
    }
    ~XtermEnvironment() {
        for (const Saved& v : saved) {
            if (v.had)
                setenv(v.name, v.value.c_str(), 1);
            else
                unsetenv(v.name);
        }
    }
    XtermEnvironment(const XtermEnvironment&) = delete;
    XtermEnvironment& operator=(const XtermEnvironment&) = delete;
};

} // namespace pty_support
