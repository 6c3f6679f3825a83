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

constexpr int DRAWN_LINES = 18; // memory-screen lines 3..20: the cell rows, ruler, aux cell, rule
// The bytes of those lines in the screen model: 80 cells of character, foreground, background.
constexpr int DRAWN_BYTES = DRAWN_LINES * 80 * 3;

// The memory screen's lines 3..20 as the rows were last drawn for a full screenful, and what
// they were drawn from. A scroll by one cell that finds the screen and the cells as they
// were moves the lines and draws the one row that comes in, which gives what drawing them
// all again would give.
struct DrawnRows {
    bool valid = false;                            // false: the next scroll draws every row
    int topCell = 0;                               // the first cell of that drawing
    std::uint8_t fg = 0, bg = 0;                   // the normal colours it was drawn in
    std::array<std::uint8_t, DRAWN_BYTES> lines{}; // the screen model's bytes of lines 3..20
    std::array<CellRow, VISIBLE_CELLS + 1> rows{}; // cells topCell..topCell+14, then the aux cell
};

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
    DrawnRows drawn; // lines 3..20 of the last drawing of the rows
};

} // namespace cells
