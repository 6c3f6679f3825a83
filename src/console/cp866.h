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

} // namespace console
