/*
 * Converts between single CP866 bytes, Unicode code points and UTF-8, using two constant glyph
 * tables and no other state. Outgoing text goes byte by byte through the tables and is then
 * encoded as UTF-8; incoming UTF-8 is decoded one character at a time and looked up in the upper
 * table. The two directions are not symmetric: bytes below 32 and byte 127 become glyphs on the
 * way out, but those glyphs are not found on the way back.
 */
#include "console/cp866.h"

#include <array>

namespace console {
namespace {

// clang-format off
// Bytes 0..31 as the PC text screen shows them; 0 is a blank.
constexpr char32_t LOW[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};

// Bytes 128..255.
constexpr char32_t HIGH[128] = {
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■', U'\u00A0'};
// clang-format on

} // namespace

char32_t cp866ToUnicode(std::uint8_t byte) {
    if (byte < 32) return LOW[byte];
    if (byte == 127) return U'⌂';
    if (byte < 128) return byte;
    return HIGH[byte - 128];
}

// Only printable ASCII and the upper table are searched, so control codes, 127 and the glyphs of
// the lower table all give -1. The no-break space gives 255, not 32.
int unicodeToCp866(char32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (HIGH[i] == cp) return 128 + i;
    return -1;
}

// Each continuation byte carries six bits under the mark 0x80. U+0416 becomes 0xC0 | 0x10 = 0xD0,
// then 0x80 | 0x16 = 0x96.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// `i` must be below the text's size, since the lead byte is read unchecked.
int nextUtf8AsCp866(std::string_view utf8, std::size_t& i) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // The mask strips the length mark from the lead byte: for two bytes 0x7F >> 2 = 0x1F, so 0xD0
    // leaves 0x10, and a following 0x96 makes 0x416.
    char32_t cp = len > 1 ? b & (0x7F >> len) : b;
    for (int j = 1; j < len; ++j) {
        if (i + j >= utf8.size()) {
            // Moving to the end lets a caller's loop finish instead of meeting the same cut
            // character again.
            i = utf8.size();
            return -1;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
    }
    i += len;
    return unicodeToCp866(cp);
}

// Control bytes turn into glyphs too: a line feed (10) comes out as ◙, not as a line break.
std::string cp866ToUtf8(std::string_view cp866) {
    std::string out;
    out.reserve(cp866.size());
    for (char c : cp866)
        appendUtf8(out, cp866ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

} // namespace console
