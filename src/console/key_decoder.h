// Terminal input bytes into PC keys. The decoder does no I/O and reads no clock: the
// terminal back end hands it every byte with the time it arrived, and asks it when the
// next time-out falls due (a lone ESC, a sequence cut short, a paste whose end never came).
// Feeding the bytes of a key in one go or one at a time gives the same keys.
//
// It also carries the Ctrl+F latch, the way in for keys that a desktop or terminal keeps
// for itself: Ctrl+F, any of S C A (Shift, Ctrl, Alt), then a digit for F1..F9 (0 for F10),
// a letter or - for Alt+letter / Alt+minus, or a cursor or function key. A modifier letter
// given a second time is the letter itself (Ctrl+F A A is Alt+A).
#pragma once

#include "console/keys.h"
#include "console/terminal_key_tables.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// How long a lone ESC waits for the rest of a sequence before it counts as the ESC key.
constexpr double DEFAULT_ESC_TIMEOUT_SECONDS = 0.030;
// A paste whose closing bracket does not come within this time is taken as ended, so that a
// lost byte cannot turn every later key into pasted text.
constexpr double DEFAULT_PASTE_IDLE_SECONDS = 1.0;
// Parameter bytes kept of one sequence; a longer one is read to its end and dropped.
constexpr std::size_t MAX_SEQUENCE_BYTES = 16;

enum class DecoderPhase : std::uint8_t {
    Ground,        // between keys
    Escape,        // after ESC
    EscapeEscape,  // after ESC ESC: the ESC key, or rxvt's Alt before a sequence
    Csi,           // after ESC [
    Ss3,           // after ESC O
    LinuxFunction, // after ESC [ [ (the Linux console's F1..F5)
    Utf8,          // inside a multi-byte character
    LegacyMouse,   // after ESC [ M: the three bytes of an older mouse report
};

struct DecoderState {
    double escTimeoutSeconds = DEFAULT_ESC_TIMEOUT_SECONDS;
    double pasteIdleSeconds = DEFAULT_PASTE_IDLE_SECONDS;
    // Whose meanings the sequences that differ between terminals take.
    KeyDialect dialect = KeyDialect::Common;
    // Latin-1 letters and the soft hyphen are Alt+letter and Alt+minus: xterm's 8-bit Alt as
    // it reaches a program inside tmux or GNU screen, which takes the mode asking for ESC.
    bool eightBitMeta = false;

    DecoderPhase phase = DecoderPhase::Ground;
    double lastByteSeconds = 0;
    // The sequence being read: its parameter bytes, whether it was longer than we keep,
    // and whether an extra ESC before it means Alt (rxvt).
    std::string parameters;
    bool overflow = false;
    bool altPrefix = false;
    // The character being read: code point so far, bytes still to come, its length, and
    // whether it follows an ESC (Alt with a non-ASCII key: no PC code, dropped).
    char32_t utf8Code = 0;
    int utf8Remaining = 0;
    int utf8Length = 0;
    bool utf8AfterEscape = false;

    bool pasting = false;
    bool latched = false;
    std::uint8_t latchModifiers = 0; // modifier:: bits

    // The Linux console's held modifiers at the time of the bytes now being fed, when the
    // terminal can tell them; they give F-keys and cursor keys their Shift, Ctrl and Alt.
    std::optional<std::uint8_t> linuxShiftState;
};

// Sets what the terminal's type tells the decoder: `term` is $TERM, `multiplexed` says that
// the program runs inside tmux or GNU screen ($TMUX or $STY set) whatever $TERM says.
void configureForTerminal(DecoderState& st, std::string_view term, bool multiplexed);

void feedByte(DecoderState& st, std::uint8_t byte, double nowSeconds, std::vector<Key>& out);
void feedBytes(DecoderState& st, std::string_view bytes, double nowSeconds, std::vector<Key>& out);
// feedBytes for bytes that have just arrived, asking `clock` for the time only when it
// matters: when something waits on time before the bytes or after them. Most keys arrive
// alone and whole, and then the clock is not read at all.
void feedArrivedBytes(DecoderState& st, std::string_view bytes, double (*clock)(),
                      std::vector<Key>& out);
// Settles whatever has waited past its time-out: a lone ESC becomes the ESC key, ESC ESC one
// ESC key, ESC O Alt+O, a sequence cut short is dropped, an unfinished paste ends.
void feedTimeout(DecoderState& st, double nowSeconds, std::vector<Key>& out);
// When feedTimeout next has something to do; none while nothing waits on time.
std::optional<double> decoderDeadline(const DecoderState& st);
// Drops a half-read sequence or character (type-ahead being thrown away); a paste in
// progress and the latch stay.
void resetDecoder(DecoderState& st);
// The TIOCLINUX shift-state bits, read right after the bytes arrived; nullopt on terminals
// that cannot report them.
void setLinuxShiftState(DecoderState& st, std::optional<std::uint8_t> shiftState);
// "Ctrl+F A _" while the latch waits for its key, empty otherwise.
std::string latchText(const DecoderState& st);

} // namespace console
