// What the non-interactive mode reads: formulas as UTF-8 text, turned into the CP866
// characters of the working line, and the lines of standard input, read with a bound so
// that input without line ends never fills the memory.
#pragma once

#include "editor/editor_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace control {

enum class FormulaFault { None, TooLong, NotUtf8, NoCp866, Control };

struct FormulaText {
    std::string cp866; // the working-line characters, when there is no fault
    FormulaFault fault = FormulaFault::None;
    int position = 0;         // working-line position of the refused character
    std::uint8_t control = 0; // the refused control character
};

// Characters as the length limit counts them: each byte that does not continue a UTF-8
// sequence starts one.
std::size_t characterCount(std::string_view utf8);
// A TAB becomes a blank. Refused: more than 7300 characters (before anything else), a
// malformed sequence, a character without a CP866 byte, any other control character.
FormulaText toFormula(std::string_view utf8);
// Printable ASCII alone, at most 7300 characters: the line is its own CP866 text and
// toFormula would find nothing to refuse or change.
bool isPlainFormula(std::string_view utf8);

// Bytes of one line kept at most: 7301 characters of the longest UTF-8 form.
constexpr std::size_t LINE_BYTES_KEPT = 4 * (editor::LINE_LENGTH + 1);
constexpr std::size_t READ_CHUNK = 65536;

struct LineReader {
    int fd = 0;
    // Runs before a read that may wait: nothing more of the input has arrived. The place
    // to hand over what the lines read so far produced, and only there, so that a program
    // feeding lines one at a time gets each answer at once and lines that are already
    // there cost no system call of their own.
    std::function<void()> beforeWait;
    std::array<char, READ_CHUNK> buffer{};
    std::size_t next = 0;
    std::size_t filled = 0;
    bool ended = false;
    int error = 0;            // errno of a failed read; the input ends there
    bool skipping = false;    // the rest of an over-long line is being passed over
    long long lineNumber = 0; // of the line read last
};

enum class LineRead { Line, TooLong, End };

// The next line, without its LF and the CR of a CR LF; the last line may lack its LF.
// A line of more than 7300 characters is TooLong as soon as that is known, even before
// its end arrives; the next call passes over the rest of it.
LineRead readLine(LineReader& r, std::string& line);

} // namespace control
