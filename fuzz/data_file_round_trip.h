// What must hold for any bytes read as a data file; shared by the fuzz target and the
// test of the inputs it found. Returns nothing when all holds, else what failed.
//
// - Counting and decoding end, with a count of 1..501 and faults only in lines that exist.
// - A file that loads, written again in its own format, loads to the same cells (cells
//   after the last filled one come back empty: a save does not write them, except with
//   the first format up to the last protected cell), and writing those gives the same
//   bytes.
// - Written in each format, with pipes kept or not, it loads in that format with the signs
//   and pipes that format keeps.
// - Appending cells to it with the copy command gives a file that still loads, with its
//   old cells, the separator and the copied cells.
#pragma once

#include "cells/cell_store.h"
#include "files/data_file.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

namespace data_file_check {

inline int lastFilledCell(const files::CellRows& rows) {
    static const std::unique_ptr<ProgramState> st = std::make_unique<ProgramState>();
    st->cells.rows = rows;
    return cells::scanCells(*st).lastFilledCell;
}

inline int lastProtectedCell(const files::CellRows& rows) {
    for (int c = cells::CELL_COUNT; c >= 1; --c)
        if (rows[c][0] == cells::SIGN_PROTECTED) return c;
    return 0;
}

inline cells::CellRow emptyRow() {
    cells::CellRow row{};
    row[0] = cells::SIGN_NORMAL;
    row[1] = ' ';
    return row;
}

// `row` as a file of `option` with `pipesKept` gives it back.
inline cells::CellRow asWritten(cells::CellRow row, int option, bool pipesKept) {
    if (option != files::OPTION_MARKS) row[0] = cells::SIGN_NORMAL;
    if (!pipesKept)
        for (int p = 2; p < cells::ROW_BYTES; ++p)
            if (row[p] == cells::PIPE) row[p] = ' ';
    return row;
}

inline const char* roundTripFault(files::Bytes input) {
    using namespace files;
    LineCount count = countLines(input);
    if (count.count < 1 || count.count > COUNT_STOP) return "line count out of range";
    if (count.singleEmptyLine && count.count != 1) return "empty flag on a file of several lines";
    auto decoded = decodeDataFile(input);
    auto detected = detectSaveOption(input);
    if (const LoadFault* fault = std::get_if<LoadFault>(&detected))
        if (!std::holds_alternative<LoadFault>(decoded) || std::get<LoadFault>(decoded) != *fault)
            return "the format of line 1 is refused but the file loads otherwise";
    if (const LoadFault* fault = std::get_if<LoadFault>(&decoded)) {
        if (fault->kind == LoadFault::Kind::TooManyLines)
            return count.count > MAX_FILE_LINES ? nullptr : "too many lines in a short file";
        if (count.count > MAX_FILE_LINES) return "a file of too many lines read line by line";
        if (fault->line < 1 || fault->line > count.count)
            return "fault in a line the file does not have";
        return nullptr;
    }
    const auto first = std::make_unique<LoadedFile>(std::get<LoadedFile>(decoded));
    if (!std::holds_alternative<int>(detected) || std::get<int>(detected) != first->saveOption)
        return "detected option differs from the loaded one";
    const int lastFilled = lastFilledCell(first->rows);
    const int lastProtected = lastProtectedCell(first->rows);

    for (int option = OPTION_MARKS; option <= OPTION_BLANK; ++option)
        for (bool pipesKept : {true, false}) {
            const int written =
                std::max({1, lastFilled, option == OPTION_MARKS ? lastProtected : 0});
            WriteRequest save;
            save.saveOption = option;
            save.pipesKept = pipesKept;
            save.lastFilledCell = lastFilled;
            EncodedFile out = encodeDataFile(first->rows, save);
            if (out.lastLine != written) return "save wrote another number of lines";
            auto again = decodeDataFile(out.bytes);
            const LoadedFile* second = std::get_if<LoadedFile>(&again);
            if (!second) return "a saved file does not load";
            if (second->saveOption != option) return "a saved file loads in another format";
            for (int c = 1; c <= cells::AUX_CELL; ++c) {
                cells::CellRow expected = c <= written
                                              ? asWritten(first->rows[c], option, pipesKept)
                                          : c == cells::AUX_CELL ? first->rows[c]
                                                                 : emptyRow();
                if (second->rows[c] != expected) return "a saved file loads other cells";
            }
            if (option == first->saveOption && pipesKept &&
                encodeDataFile(second->rows, save).bytes != out.bytes)
                return "saving the loaded cells again gives other bytes";
        }

    WriteRequest append;
    append.mode = WriteMode::CopyAppend;
    append.saveOption = first->saveOption;
    append.topCell = 1 + static_cast<int>(input.size() % cells::CELL_COUNT);
    append.count = 3;
    append.existing = input;
    EncodedFile out = encodeDataFile(first->rows, append);
    auto joined = decodeDataFile(out.bytes);
    const LoadedFile* result = std::get_if<LoadedFile>(&joined);
    if (!result) return "appending to a file that loads gives one that does not";
    if (out.appended != !count.singleEmptyLine)
        return "append kept a single empty line or dropped a file";
    if (!out.appended) return nullptr;
    for (int c = 1; c <= count.count; ++c)
        if (result->rows[c] != first->rows[c]) return "appending changed the old cells";
    for (int n = out.firstLine; n <= out.lastLine; ++n) {
        const cells::CellRow& row = result->rows[n];
        if (n == out.firstLine) {
            if (row[1] != ' ' || row[2] != SEPARATOR_DASH ||
                row[cells::ROW_BYTES - 1] != SEPARATOR_DASH)
                return "no separator line after the old lines";
        } else if (row != asWritten(first->rows[append.topCell + n - out.firstLine - 1],
                                    first->saveOption, true)) {
            return "appended cells load differently";
        }
    }
    return nullptr;
}

} // namespace data_file_check
