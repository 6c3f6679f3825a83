// The memory cells and the window of the memory screen onto them.
#pragma once

#include <array>
#include <cstdint>

namespace cells {

constexpr int CELL_COUNT = 500;
constexpr int AUX_CELL = 501;
constexpr int ROW_BYTES = 75; // sign, position 0, text positions 1..73
constexpr int CELL_TEXT_LENGTH = 73;
constexpr int SCREEN_ROWS = 16; // memory-screen rows: at most 15 cells and the aux row
constexpr int VISIBLE_CELLS = 15;
constexpr int EMPTY_ENTRY = 999; // marks an unused slot of the cell lists
constexpr std::uint8_t SIGN_NORMAL = ':';
constexpr std::uint8_t SIGN_PROTECTED = '!';
constexpr std::uint8_t PIPE = '|';

// A list of cell or page numbers with every entry unused.
constexpr std::array<int, AUX_CELL + 1> EMPTY_LIST = [] {
    std::array<int, AUX_CELL + 1> list{};
    list.fill(EMPTY_ENTRY);
    return list;
}();

// byte 0 the sign, byte 1 text position 0, bytes 2..74 text positions 1..73.
using CellRow = std::array<std::uint8_t, ROW_BYTES>;

struct CellState {
    std::array<CellRow, AUX_CELL + 1> rows{}; // rows[1..500] cells, rows[501] aux; rows[0] unused
    int topCell = 1;                          // cell on screen line 3
    int previousTopCell = 1;                  // topCell before the last scroll
    // Entry k: the cell drawn on line k+2; 501 for the aux row, EMPTY_ENTRY below it.
    std::array<int, SCREEN_ROWS + 1> screenCells{};
    int auxRowIndex = 16;                                   // index of the aux entry in screenCells
    int rulerLine = 18;                                     // screen line of the ruler last drawn
    std::array<int, AUX_CELL + 1> targetCells = EMPTY_LIST; // 1..501, EMPTY_ENTRY when unused
    std::array<int, AUX_CELL + 1> targetPages = EMPTY_LIST;
    // A cell 1..500 changed since the cells were last loaded or saved: what a closed
    // terminal would lose. The aux cell is never saved, so it does not count.
    bool dirty = false;
};

} // namespace cells
