#include "control/batch_input.h"

#include "console/cp866.h"
#include "line/byte_words.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace control {
namespace {

constexpr std::size_t MOST_CHARACTERS = editor::LINE_LENGTH;

bool continues(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `i`; 0 for a malformed one: an overlong
// form, a surrogate, a code point beyond U+10FFFF, a lone or missing continuation byte.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// A read would not wait: input, its end or an error is there. Regular files always are.
bool inputWaiting(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

// Refills the buffer; false at the end of the input or after a failed read.
bool fill(LineReader& r) {
    if (r.ended) return false;
    if (r.beforeWait && !inputWaiting(r.fd)) r.beforeWait();
    for (;;) {
        ssize_t n = read(r.fd, r.buffer.data(), r.buffer.size());
        if (n > 0) {
            r.next = 0;
            r.filled = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (r.beforeWait) // what poll saw, another reader of the same input took
                r.beforeWait();
            pollfd wait{r.fd, POLLIN, 0}; // input opened without blocking: wait all the same
            poll(&wait, 1, -1);
            continue;
        }
        r.error = n < 0 ? errno : 0;
        r.ended = true;
        return false;
    }
}

LineRead finishLine(LineReader& r, std::string& line, std::size_t characters) {
    ++r.lineNumber;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        --characters;
    }
    return characters > MOST_CHARACTERS ? LineRead::TooLong : LineRead::Line;
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        n += !continues(static_cast<unsigned char>(c));
    return n;
}

bool isPlainFormula(std::string_view utf8) {
    if (utf8.size() > MOST_CHARACTERS) return false;
    std::size_t i = 0;
    for (; i + line::words::SIZE <= utf8.size(); i += line::words::SIZE)
        if (line::words::anyUnprintable(line::words::load(utf8.data() + i))) return false;
    for (; i < utf8.size(); ++i)
        if (static_cast<unsigned char>(utf8[i]) < 0x20 ||
            static_cast<unsigned char>(utf8[i]) >= 0x7F)
            return false;
    return true;
}

FormulaText toFormula(std::string_view utf8) {
    FormulaText f;
    auto refuse = [&f](FormulaFault fault) {
        f.fault = fault;
        f.position = static_cast<int>(f.cp866.size()) + 1;
        f.cp866.clear();
        return f;
    };
    if (characterCount(utf8) > MOST_CHARACTERS) {
        f.fault = FormulaFault::TooLong;
        f.position = static_cast<int>(MOST_CHARACTERS) + 1;
        return f;
    }
    f.cp866.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Formulas are mostly printable ASCII, which is its own CP866 text: taken a run at
        // a time.
        std::size_t run = i;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) >= 0x20 &&
               static_cast<unsigned char>(utf8[run]) < 0x7F)
            ++run;
        f.cp866.append(utf8.data() + i, run - i);
        i = run;
        if (i == utf8.size()) break;
        std::size_t length = sequenceLength(utf8, i);
        if (length == 0) return refuse(FormulaFault::NotUtf8);
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            if (b != '\t') {
                f.control = b;
                return refuse(FormulaFault::Control);
            }
            f.cp866.push_back(' ');
            ++i;
            continue;
        }
        int c = console::nextUtf8AsCp866(utf8, i);
        if (c < 0) return refuse(FormulaFault::NoCp866);
        f.cp866.push_back(static_cast<char>(c));
    }
    return f;
}

LineRead readLine(LineReader& r, std::string& line) {
    line.clear();
    std::size_t characters = 0;
    bool begun = false; // a byte of this line has been read
    for (;;) {
        if (r.next == r.filled && !fill(r)) {
            if (r.skipping || !begun) {
                r.skipping = false;
                return LineRead::End;
            }
            return finishLine(r, line, characters);
        }
        const char* start = r.buffer.data() + r.next;
        std::size_t available = r.filled - r.next;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        std::size_t taken = lf ? static_cast<std::size_t>(lf - start) : available;
        if (r.skipping) {
            r.next += taken + (lf ? 1 : 0);
            r.skipping = lf == nullptr;
            continue;
        }
        begun = true;
        // The bytes are counted in place and kept in one piece: a line is mostly a few
        // dozen characters, and a byte at a time was a fair part of reading it.
        std::size_t keep = std::min(taken, LINE_BYTES_KEPT - line.size());
        std::size_t k = 0;
        // ASCII, eight bytes at a time: each byte starts a character.
        while (k + line::words::SIZE <= keep &&
               characters + line::words::SIZE <= MOST_CHARACTERS + 1 &&
               !line::words::anyHigh(line::words::load(start + k))) {
            k += line::words::SIZE;
            characters += line::words::SIZE;
        }
        for (; k < keep; ++k) {
            bool starts = !continues(static_cast<unsigned char>(start[k]));
            if (starts && characters == MOST_CHARACTERS + 1) break;
            characters += starts;
        }
        line.append(start, k);
        if (k < taken) {
            // Known to be too long: said at once, even if the line never ends.
            r.next += k;
            r.skipping = true;
            ++r.lineNumber;
            return LineRead::TooLong;
        }
        r.next += taken + (lf ? 1 : 0);
        if (lf) return finishLine(r, line, characters);
    }
}

} // namespace control
