// Where a line's text moved sideways: the shown line with a few cells inserted or deleted at
// one column matches more of the wanted line than it does as it is (a hint whose second half
// stays while its first half changes length, a character typed or deleted in the middle of a
// formula). The terminal then moves the text itself (insert / delete character) and only what
// still differs is written.
#pragma once

#include "console/screen.h"

#include <array>

namespace console {

using ScreenRow = std::array<ScreenCell, SCREEN_COLUMNS>;

struct CharacterShift {
    int column = 0; // where the cells are inserted (by > 0) or deleted (by < 0); 1..80
    int by = 0;     // 0: no shift matches more
    int gain = 0;   // cells that match after the shift and did not before
};

// Cells moved by at most this many places: text that moves further mostly changes too.
constexpr int MAX_CHARACTER_SHIFT = 8;

// The shift that makes the most cells of `shown` match `want`, counting the cells the
// terminal makes (inserted ones, and those at the right edge after a delete) as `made`.
CharacterShift findCharacterShift(const ScreenRow& shown, const ScreenRow& want, ScreenCell made);

// `row` as the terminal shows it after the shift.
void applyCharacterShift(ScreenRow& row, const CharacterShift& shift, ScreenCell made);

} // namespace console
