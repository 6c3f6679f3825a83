// Keys as the PC keyboard names them: a character code, or code 0 and a scan code for
// extended keys. Every back end delivers keys in this form, so the rest of the program
// is written against one keyboard whatever terminal the bytes came from.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// What a mouse report asked for. The PC keyboard has no such key: a report reaches the
// program as an extended key of its own (scan::MOUSE) that no row of keys names.
enum class MouseAction : std::uint8_t { None, Click, WheelUp, WheelDown };

struct Key {
    std::uint8_t code = 0; // character code (CP866), or 0 for an extended key
    std::uint8_t scan = 0; // PC scan code when code is 0
    bool pasted = false;   // arrived inside a bracketed paste: typed text, never type-ahead
    MouseAction mouse = MouseAction::None; // a mouse report, not a key
    std::uint8_t column = 0;               // a click's screen column, 1..80
    std::uint8_t line = 0;                 // a click's screen line, 1..25
};

constexpr Key charKey(std::uint8_t c) { return Key{c, 0, false}; }
constexpr Key extKey(std::uint8_t s) { return Key{0, s, false}; }
// Two keys are the same key whether pasted or not; mouse reports also by what and where.
inline bool operator==(const Key& a, const Key& b) {
    return a.code == b.code && a.scan == b.scan && a.mouse == b.mouse && a.column == b.column &&
           a.line == b.line;
}
inline bool isMouse(const Key& k) { return k.mouse != MouseAction::None; }

// Character codes with a meaning of their own.
namespace code {
constexpr std::uint8_t CTRL_C = 3;
constexpr std::uint8_t CTRL_F = 6; // the latch that reaches keys a desktop takes
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t TAB = 9;
constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t CTRL_Y = 25;
constexpr std::uint8_t CTRL_Z = 26;
constexpr std::uint8_t ESC = 27;
constexpr std::uint8_t SPACE = 32;
} // namespace code

// PC scan codes of the extended keys the program uses.
namespace scan {
constexpr std::uint8_t SHIFT_TAB = 15;
constexpr std::uint8_t ALT_Q = 16, ALT_W = 17, ALT_E = 18, ALT_R = 19, ALT_T = 20, ALT_Y = 21,
                       ALT_U = 22, ALT_I = 23, ALT_O = 24, ALT_P = 25;
constexpr std::uint8_t ALT_A = 30, ALT_S = 31, ALT_D = 32, ALT_F = 33, ALT_G = 34, ALT_H = 35,
                       ALT_J = 36, ALT_K = 37, ALT_L = 38;
constexpr std::uint8_t ALT_Z = 44, ALT_X = 45, ALT_C = 46, ALT_V = 47, ALT_B = 48, ALT_N = 49,
                       ALT_M = 50;
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                       F9 = 67, F10 = 68;
constexpr std::uint8_t HOME = 71, UP = 72, PGUP = 73, LEFT = 75, RIGHT = 77, END = 79, DOWN = 80,
                       PGDN = 81, INSERT = 82, DELETE = 83;
constexpr std::uint8_t SHIFT_F1 = 84; // Shift+F1..F10 are 84..93
constexpr std::uint8_t CTRL_F1 = 94;  // Ctrl+F1..F10 are 94..103
constexpr std::uint8_t ALT_F1 = 104;  // Alt+F1..F10 are 104..113
constexpr std::uint8_t CTRL_LEFT = 115, CTRL_RIGHT = 116, CTRL_END = 117, CTRL_PGDN = 118,
                       CTRL_HOME = 119;
constexpr std::uint8_t ALT_1 = 120; // Alt+1..Alt+9 are 120..128, Alt+0 is 129
constexpr std::uint8_t ALT_MINUS = 130, ALT_EQUALS = 131, CTRL_PGUP = 132;
constexpr std::uint8_t F11 = 133, F12 = 134, SHIFT_F11 = 135, SHIFT_F12 = 136, CTRL_F11 = 137,
                       CTRL_F12 = 138, ALT_F11 = 139, ALT_F12 = 140;
constexpr std::uint8_t CTRL_UP = 141, CTRL_DOWN = 145, CTRL_DELETE = 147;
constexpr std::uint8_t ALT_HOME = 151, ALT_UP = 152, ALT_PGUP = 153, ALT_LEFT = 155,
                       ALT_RIGHT = 157, ALT_END = 159, ALT_DOWN = 160, ALT_PGDN = 161,
                       ALT_DELETE = 163;
// A typed character that code page 866 has no byte for (€, é). No PC key gives one, so it
// takes a code that no PC key uses; the program refuses it as it refuses unusable typing.
constexpr std::uint8_t NO_CP866_CHARACTER = 255;
// A mouse report (Key::mouse says which); also a code that no PC key uses.
constexpr std::uint8_t MOUSE = 254;
} // namespace scan

// "Shift+F7", "Alt+F4", "Ctrl+Left", "a", "Ctrl+C": the name shown by --test-keys.
std::string keyDisplayName(const Key& key);

constexpr Key mouseKey(MouseAction action, int column, int line) {
    return Key{0,
               scan::MOUSE,
               false,
               action,
               static_cast<std::uint8_t>(column),
               static_cast<std::uint8_t>(line)};
}

} // namespace console
