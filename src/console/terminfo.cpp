/*
 * Decides whether a terminal type erases in its current background colour by reading the compiled
 * terminfo entry directly. The caller passes a directory list, such as the one built here from the
 * environment and the system paths. The first readable entry found under the terminal's name
 * settles the answer, and a failed lookup, read or parse counts as no.
 */
#include "console/terminfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console {
namespace {

constexpr int LEGACY_MAGIC = 0432;
constexpr int WIDE_NUMBERS_MAGIC = 01036;
constexpr std::size_t HEADER_BYTES = 12; // six 16-bit counts
constexpr int BCE_INDEX = 28;            // bce's place among the standard booleans
// The header, the names and the booleans lie within the first bytes of any entry.
constexpr std::size_t READ_LIMIT = 8192;
constexpr std::string_view SYSTEM_DIRECTORIES[] = {"/etc/terminfo", "/lib/terminfo",
                                                   "/usr/share/terminfo"};

// Little-endian and sign-extended: bytes 1a 01 give 0432, ff ff give -1. The caller must make sure
// that at + 1 lies inside s.
int shortAt(std::string_view s, std::size_t at) {
    auto lo = static_cast<unsigned char>(s[at]);
    auto hi = static_cast<unsigned char>(s[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8));
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Not blocking: a FIFO put where an entry should be must not hold up the start.
std::string readStart(const std::string& path) {
    std::string bytes;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return bytes;
    // Checked on the open descriptor, so the file tested is the file read.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return bytes;
    }
    bytes.resize(READ_LIMIT);
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(got);
    return bytes;
}

// Asks for read permission, so an unreadable entry is passed over and the search goes on.
bool exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

} // namespace

bool entryHasBackgroundErase(std::string_view entry) {
    if (entry.size() < HEADER_BYTES) return false;
    int magic = shortAt(entry, 0);
    if (magic != LEGACY_MAGIC && magic != WIDE_NUMBERS_MAGIC) return false;
    int namesBytes = shortAt(entry, 2);
    int booleans = shortAt(entry, 4);
    // An entry may store fewer booleans than the standard has; one that stops before bce does not
    // set it.
    if (namesBytes < 0 || booleans <= BCE_INDEX) return false;
    // Booleans are one byte each, right after the names: with 20 bytes of names, bce is at 12 + 20
    // + 28 = 60.
    std::size_t at = HEADER_BYTES + static_cast<std::size_t>(namesBytes) + BCE_INDEX;
    return at < entry.size() && entry[at] == 1;
}

// The order is the search priority; a directory listed twice is merely tried twice.
std::vector<std::string> terminfoDirectories() {
    std::vector<std::string> dirs;
    if (std::string_view own = environment("TERMINFO"); !own.empty()) dirs.emplace_back(own);
    if (std::string_view home = environment("HOME"); !home.empty())
        dirs.push_back(std::string(home) + "/.terminfo");
    std::string_view list = environment("TERMINFO_DIRS");
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        std::string_view dir = list.substr(0, colon);
        // An empty element stands for /usr/share/terminfo, so ":/a" gives that and then /a; a
        // trailing colon adds nothing.
        dirs.emplace_back(dir.empty() ? SYSTEM_DIRECTORIES[2] : dir);
        list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
    }
    for (std::string_view dir : SYSTEM_DIRECTORIES)
        dirs.emplace_back(dir);
    return dirs;
}

bool terminalHasBackgroundErase(std::string_view term,
                                const std::vector<std::string>& directories) {
    // The name becomes part of a path, so it must not lead out of the directory.
    if (term.empty() || term.find('/') != std::string_view::npos || term[0] == '.') return false;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    // Entries lie under their first character, or its hexadecimal code where file names
    // ignore case.
    for (const std::string& dir : directories)
        for (std::string_view sub : {std::string_view(term.data(), 1), std::string_view(hex)}) {
            std::string path = dir + "/" + std::string(sub) + "/" + std::string(term);
            // The first hit is final, even when its entry is malformed or lacks bce.
            if (exists(path)) return entryHasBackgroundErase(readStart(path));
        }
    return false;
}

} // namespace console
