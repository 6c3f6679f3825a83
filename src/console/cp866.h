// Code page 866, the character set of the program's texts and data files, and its
// mapping to the Unicode that today's terminals speak.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The Unicode code point shown for a CP866 byte. Bytes below 32 show as the PC glyphs.
char32_t cp866ToUnicode(std::uint8_t byte);
// The CP866 byte of a code point, or -1 when code page 866 has none.
int unicodeToCp866(char32_t cp);
void appendUtf8(std::string& out, char32_t cp);
std::string cp866ToUtf8(std::string_view cp866);
// The CP866 byte of the UTF-8 character at `i`, moving `i` past it; -1 when the text is cut
// short there or code page 866 has no byte for the character.
int nextUtf8AsCp866(std::string_view utf8, std::size_t& i);

} // namespace console
