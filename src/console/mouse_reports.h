// The terminal's mouse reports, read into what the program does with them: a click of the
// left button at a screen cell, or one step of the wheel. Everything else a mouse can
// report (releases, the other buttons, motion, a sideways wheel) and every place outside
// the 80x25 screen is no report at all. Held Shift, Alt and Ctrl change nothing.
#pragma once

#include "console/keys.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace console {

// The bytes of a legacy report after its CSI M: button, column and line, each plus 32.
constexpr std::size_t LEGACY_MOUSE_BYTES = 3;
constexpr std::uint8_t LEGACY_MOUSE_OFFSET = 32;

// SGR mode (1006): `parameters` is what stands between CSI and the final, "<b;x;y", and
// `final` is M for a press, m for a release.
std::optional<Key> sgrMouseReport(std::string_view parameters, char final);
// The older form CSI M b x y, where a terminal without SGR mode sends it.
std::optional<Key> legacyMouseReport(std::uint8_t button, std::uint8_t column, std::uint8_t line);

} // namespace console
