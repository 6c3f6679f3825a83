/*
 * Reduces both wire forms of a terminal mouse report to a button number, a 1-based cell and a
 * press flag, then lets one shared function decide what counts. The two parsers therefore cannot
 * disagree about which buttons or cells are accepted. Nothing is kept between calls, and a
 * malformed report gives the same empty result as an unwanted one.
 */
#include "console/mouse_reports.h"

#include "console/screen.h"

#include <array>

namespace console {
namespace {

// Bits of the button number.
constexpr int HELD_MODIFIERS = 4 | 8 | 16; // Shift, Alt (Meta), Ctrl
constexpr int LEFT_BUTTON = 0;
constexpr int WHEEL_UP = 64;
constexpr int WHEEL_DOWN = 65;
constexpr int LEGACY_RELEASE = 3; // the old form cannot say which button was let go
constexpr int MAX_NUMBER = 9999;

std::optional<Key> report(int button, int column, int line, bool press) {
    if (!press || column < 1 || column > SCREEN_COLUMNS || line < 1 || line > SCREEN_LINES)
        return std::nullopt;
    MouseAction action = MouseAction::None;
    // Ctrl with the left button (16) masks to 0 and Shift with wheel up (68) to 64; other bits
    // stay and reach the default.
    switch (button & ~HELD_MODIFIERS) {
    case LEFT_BUTTON:
        action = MouseAction::Click;
        break;
    case WHEEL_UP:
        action = MouseAction::WheelUp;
        break;
    case WHEEL_DOWN:
        action = MouseAction::WheelDown;
        break;
    default:
        return std::nullopt;
    }
    return mouseKey(action, column, line);
}

} // namespace

std::optional<Key> sgrMouseReport(std::string_view parameters, char final) {
    if (parameters.empty() || parameters[0] != '<' || (final != 'M' && final != 'm'))
        return std::nullopt;
    std::array<int, 3> v{};
    std::size_t index = 0;
    bool digits = false; // the current number has at least one digit
    for (char c : parameters.substr(1)) {
        if (c == ';') {
            // The index grows before the test, so a third semicolon is refused before v[3] could
            // be written.
            if (!digits || ++index >= v.size()) return std::nullopt;
            digits = false;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        v[index] = v[index] * 10 + (c - '0');
        // Tested after each digit, so v never exceeds 99999 and cannot overflow.
        if (v[index] > MAX_NUMBER) return std::nullopt;
        digits = true;
    }
    if (!digits || index != v.size() - 1) return std::nullopt; // cut short
    return report(v[0], v[1], v[2], final == 'M');
}

std::optional<Key> legacyMouseReport(std::uint8_t button, std::uint8_t column, std::uint8_t line) {
    int b = button - LEGACY_MOUSE_OFFSET;
    if (b < 0) return std::nullopt;
    // A release with Shift held sends 39: b is 7, which masks to 3.
    return report(b, column - LEGACY_MOUSE_OFFSET, line - LEGACY_MOUSE_OFFSET,
                  (b & ~HELD_MODIFIERS) != LEGACY_RELEASE);
}

} // namespace console
