// The bytes of a data file qrbNNN.txt and the cells they stand for: one line per cell in
// code page 866, a 5-character label by the file's save option, the cell's position 0 and
// its text, CR LF after each line and one 0x1A after the last. Pure: no file is touched
// here; the caller reads and writes the bytes.
//
// Files edited by hand are read by these rules, so that any bytes load or give a fault
// and never more:
// - A line ends at CR LF, at a lone LF or at a lone CR; a file without 0x1A ends with its
//   last byte, and a last line without a line end is still a line.
// - A 0x1A ends the file when nothing follows it but line ends, blanks, bytes 0 and more
//   0x1A. Any other 0x1A is read as if it were not there, so that lines added after the
//   mark of a saved file load or are refused like the lines before it, and count towards
//   the 500; none is passed over unseen for the next save to overwrite.
// - With the first format every label names the cell of its own line ("  m5:" in line
//   5); one that names another cell is refused with that cell, so that no line goes
//   silently into a cell its label does not name.
// - A byte 0 is a position without a character, the same as the end mark a save writes:
//   inside a text it becomes a blank like any other gap; at the end of the text it is the
//   end mark.
// - A line of 80 bytes or more is a format error, whatever its 80th byte is.
// - Every other byte (0x80..0xFF, controls such as TAB) is kept in the cell as it is and
//   shown by its code page 866 glyph.
#pragma once

#include "cells/cell_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace files {

using CellRows = std::array<cells::CellRow, cells::AUX_CELL + 1>; // rows[1..501], rows[0] unused
using Bytes = std::span<const std::uint8_t>;

constexpr int MAX_FILE_LINES = cells::CELL_COUNT; // one line per cell
constexpr int COUNT_STOP = MAX_FILE_LINES + 1;    // countLines stops counting here
constexpr int COPY_FULL_LINES = 498;              // more lines leave no room to copy into
constexpr int LABEL_WIDTH = 5;
constexpr int LINE_BUFFER = 80;                    // positions a line is read into
constexpr int FIRST_TEXT_COLUMN = LABEL_WIDTH + 2; // line position of text position 1
constexpr std::uint8_t END_OF_FILE = 0x1A;
constexpr std::uint8_t CR = '\r';
constexpr std::uint8_t LF = '\n';
constexpr std::uint8_t SEPARATOR_DASH = '-';

// Line formats: 1 labels with prohibition signs, 2 line numbers, 3 five blanks.
constexpr int OPTION_MARKS = 1;
constexpr int OPTION_NUMBERS = 2;
constexpr int OPTION_BLANK = 3;

struct LineCount {
    int count = 1;               // lines in the file, 1 when it has none, at most COUNT_STOP
    bool singleEmptyLine = true; // count 1 and positions 6..80 only blanks or nothing
};
LineCount countLines(Bytes file);

// What a write does. Save: line n holds cell n, up to lastFilledCell (at least one line),
// and with the first format up to the last protected cell if that comes later.
// CopyRewrite: the file is rewritten with `count` cells from topCell. CopyAppend: the
// lines of `existing` stay, then a separator line and `count` cells from topCell; an
// existing file of a single empty line is rewritten instead.
enum class WriteMode { Save, CopyRewrite, CopyAppend };

struct WriteRequest {
    WriteMode mode = WriteMode::Save;
    int saveOption = OPTION_MARKS; // anything but 2 or 3 is written as 1
    bool pipesKept = true;         // false: pipes of positions 1..73 are written as blanks
    int lastFilledCell = 0;        // Save: from scanCells
    int topCell = 1;               // Copy*: the first cell copied
    int count = 0;                 // Copy*: cells to copy
    Bytes existing;                // CopyAppend: the target file as it is
};

struct EncodedFile {
    std::vector<std::uint8_t> bytes; // the whole file
    int firstLine = 1;               // line number of the first line written
    int lastLine = 0;                // of the last line written; firstLine - 1 when none
    bool appended = false;           // CopyAppend kept the existing lines
};
EncodedFile encodeDataFile(const CellRows& rows, const WriteRequest& request);

struct LoadFault {
    // WrongLabel: a line of the first format labelled as another cell than its own.
    enum class Kind { TooManyLines, FormatError, WrongLabel };
    Kind kind;
    int line;      // the line in a wrong format; COUNT_STOP for too many lines
    int label = 0; // WrongLabel: the cell that the label names
    bool operator==(const LoadFault&) const = default;
};
struct LoadedFile {
    int saveOption = OPTION_MARKS;
    // Cells 1..500 from the lines, empty after them (":", blank position 0, no text); the
    // aux cell ":" with no character in positions 0..73, as the store keeps it.
    CellRows rows{};
};
std::variant<LoadedFile, LoadFault> decodeDataFile(Bytes file);
// Only the save option from line 1, after the line count has been checked.
std::variant<int, LoadFault> detectSaveOption(Bytes file);

} // namespace files
