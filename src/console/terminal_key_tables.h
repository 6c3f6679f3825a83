// What terminals send for the keys that are not plain characters, and which PC code each
// key gives with which modifiers. Only data and look-ups live here; the state machine that
// reads the bytes is key_decoder.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

// Terminals whose bytes for some keys mean another key everywhere else. st sends Delete and
// Ctrl+End as CSI P and CSI J while its keypad is not in transmit mode; rxvt sends Shift+F1
// and Shift+F2 as CSI 23~ and CSI 24~, which are F11 and F12 elsewhere.
enum class KeyDialect : std::uint8_t { Common, St, Rxvt };

// The dialect of a terminal type ($TERM): st, st-256color, stterm..., rxvt, rxvt-unicode...
KeyDialect keyDialectOf(std::string_view term);

// Keys that terminals send as escape sequences, before modifiers are applied.
// clang-format off
enum class SpecialKey : std::uint8_t {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Insert, Delete,
    ShiftTab,
};
// clang-format on

// Modifier bits as in the xterm modifier parameter (parameter = 1 + bits).
namespace modifier {
constexpr std::uint8_t SHIFT = 1, ALT = 2, CTRL = 4, META = 8;
constexpr std::uint8_t ALL = SHIFT | ALT | CTRL | META;
} // namespace modifier

// A sequence's key with the modifiers its bytes imply on their own (rxvt's CSI 25~ is
// Shift+F3; its SS3 a is Ctrl+Up).
struct SequenceKey {
    SpecialKey key;
    std::uint8_t impliedModifiers = 0;
};

// CSI n ~ (and rxvt's CSI n ^ / n @ / n $).
std::optional<SequenceKey> tildeKey(int number, KeyDialect dialect);
// The Linux console and rxvt send Shift+F1 and Shift+F2 as F11 and F12 do; when the held
// Shift is known, this gives the key actually meant.
std::optional<SpecialKey> shiftedTildeKey(int number);
// CSI [1;m] X for a final letter X; `bare`: the sequence has no parameters at all.
std::optional<SequenceKey> csiLetterKey(char final, KeyDialect dialect, bool bare);
// SS3 [m] X.
std::optional<SequenceKey> ss3LetterKey(char final);
// SS3 X of the application keypad: the character the key is labelled with.
std::optional<std::uint8_t> ss3KeypadChar(char final);
// The Linux console's CSI [ A .. CSI [ E.
std::optional<SpecialKey> linuxFunctionKey(char final);
// rxvt puts the modifiers in the final byte: ^ Ctrl, @ Ctrl+Shift, $ Shift.
std::optional<std::uint8_t> rxvtFinalModifiers(char final);

// The character key that xterm's 8-bit Alt sends as the code point `cp` (0x80 | the key's
// byte): a letter of either case, or '-' for U+00AD; nullopt for any other code point.
std::optional<std::uint8_t> eightBitAltKey(char32_t cp);

// The PC code of a key with modifiers; 0 when the PC keyboard has none. Alt wins over Ctrl
// and Ctrl over Shift, as the PC keyboard reports a key with several held.
std::uint8_t pcScanOf(SpecialKey key, std::uint8_t modifiers);
// The PC code of Alt with a character key (ESC x): letters of either case, digits, - and =.
std::uint8_t altCharScan(std::uint8_t byte);

// Bits of the Linux console's shift state (TIOCLINUX subcode 6).
namespace linux_shift {
constexpr std::uint8_t SHIFT = 1 << 0, CTRL = 1 << 2, ALT = 1 << 3;
}
std::uint8_t modifiersFromLinuxShift(std::uint8_t shiftState);

} // namespace console
