#include "control/table_io.h"

#include "cells/cell_store.h"
#include "console/cp866.h"
#include "control/messages.h"
#include "files/active_file.h"
#include "files/atomic_file.h"
#include "files/csv.h"
#include "files/data_directory.h"
#include "files/data_file.h"
#include "files/data_io.h"
#include "files/dir_lock.h"
#include "files/messages.h"
#include "line/line_state.h"
#include "program_state.h"
#include "screen/text_fill.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace control {
namespace {

namespace csv = files::csv;

// Every table that can be imported fits: 500 rows of the longest record, their CR LF and
// a byte order mark. Input is read no further, so a line without end never fills the
// memory: within this much the reader has met a record too long or one row too many.
constexpr std::size_t MAX_INPUT_BYTES = 3 + (cells::CELL_COUNT + 1) * (csv::MAX_RECORD_BYTES + 2);
constexpr std::size_t READ_CHUNK = 65536;

// The descriptor, or -1 when it is closed: found before any file is opened, which would
// take its number and receive what was meant for it.
int openOrNone(int fd) { return fcntl(fd, F_GETFL) == -1 ? -1 : fd; }

// The message on `fd`, unless that is closed; the status of a refusal.
int say(int fd, const std::string& message) {
    if (fd < 0) return 1;
    std::string line = "quorbel: " + message + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t n = write(fd, line.data() + done, line.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            break;
    }
    return 1;
}

int refuseAt(int fd, csv::Place at, const std::string& text) {
    return say(fd, "line " + std::to_string(at.line) + ": column " + std::to_string(at.column) +
                       ": " + text);
}

// The empty error string when all of `bytes` went out, else the system's reason.
std::string writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            return std::strerror(errno);
    }
    return {};
}

// Cells of the file as the -e mode reads them: a missing file has empty cells, and the
// save option of a fresh state, option 1, which a new file is written with.
std::unique_ptr<ProgramState> loadCells(const TableOptions& options, std::string& error) {
    auto st = std::make_unique<ProgramState>();
    files::useDataDirectory(*st, options.dataDirectory);
    cells::initialiseCells(*st);
    if (!files::readCellsOnly(*st, options.fileNumber, error)) return nullptr;
    return st;
}

std::string faultText(csv::Fault fault) {
    switch (fault) {
    case csv::Fault::NotUtf8:
        return text::TABLE_NOT_UTF8;
    case csv::Fault::LoneCr:
        return text::TABLE_LONE_CR;
    case csv::Fault::QuoteInField:
        return text::TABLE_QUOTE_IN_FIELD;
    case csv::Fault::AfterQuote:
        return text::TABLE_AFTER_QUOTE;
    case csv::Fault::OpenQuote:
        return text::TABLE_OPEN_QUOTE;
    case csv::Fault::RecordTooLong:
        return screen::fillText(text::TABLE_ROW_TOO_LONG,
                                {{"limit", static_cast<long>(csv::MAX_RECORD_BYTES)}});
    case csv::Fault::TooManyRecords:
        return screen::fillText(text::TABLE_PAST_LAST_CELL, {{"cell", cells::CELL_COUNT}});
    case csv::Fault::None:
        break;
    }
    return {};
}

// The bytes that stand in a cell by the code points shown for them, sorted by code point:
// every byte but 0 and those that end a data file's line or the file itself.
struct GlyphByte {
    char32_t cp;
    std::uint8_t byte;
};
using GlyphTable = std::array<GlyphByte, 252>;
GlyphTable glyphBytes() {
    GlyphTable table{};
    std::size_t n = 0;
    for (int b = 1; b < 256; ++b)
        if (b != files::CR && b != files::LF && b != files::END_OF_FILE)
            table[n++] = {console::cp866ToUnicode(static_cast<std::uint8_t>(b)),
                          static_cast<std::uint8_t>(b)};
    std::sort(table.begin(), table.end(),
              [](const GlyphByte& x, const GlyphByte& y) { return x.cp < y.cp; });
    return table;
}

// The code-page-866 byte shown as `cp`: the glyphs of the control bytes too, so that a
// cell's every byte comes back as it was exported; -1 when there is none.
int cellByte(char32_t cp) {
    if (cp >= U' ' && cp < 0x7F) return static_cast<int>(cp);
    static const GlyphTable table = glyphBytes();
    auto at = std::lower_bound(table.begin(), table.end(), cp,
                               [](const GlyphByte& g, char32_t c) { return g.cp < c; });
    return at != table.end() && at->cp == cp ? at->byte : -1;
}

struct RowText {
    std::array<std::uint8_t, cells::CELL_TEXT_LENGTH> bytes{};
    int length = 0;
};

// A record's fields joined by pipes, or the refusal's text and place.
std::optional<RowText> rowText(const csv::Record& r, csv::Place& at, std::string& why) {
    RowText row;
    const auto put = [&row](std::uint8_t b) {
        if (row.length == cells::CELL_TEXT_LENGTH) return false;
        row.bytes[static_cast<std::size_t>(row.length++)] = b;
        return true;
    };
    std::size_t k = 0;
    for (std::size_t field = 0; field < r.fieldEnds.size(); ++field) {
        if (field > 0) {
            at = r.separators[field - 1];
            if (!put(cells::PIPE)) {
                why = screen::fillText(text::TABLE_TOO_WIDE, {{"width", cells::CELL_TEXT_LENGTH}});
                return std::nullopt;
            }
        }
        for (; k < r.fieldEnds[field]; ++k) {
            at = r.places[k];
            const char32_t cp = r.chars[k];
            if (cp < U' ') {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(cp));
                why = screen::fillText(text::TABLE_CONTROL, {{"code", std::string_view(code)}});
                return std::nullopt;
            }
            const int b = cellByte(cp);
            if (b < 0) {
                why = text::TABLE_NO_CP866;
                return std::nullopt;
            }
            if (!put(static_cast<std::uint8_t>(b))) {
                why = screen::fillText(text::TABLE_TOO_WIDE, {{"width", cells::CELL_TEXT_LENGTH}});
                return std::nullopt;
            }
        }
    }
    return row;
}

// Standard input up to MAX_INPUT_BYTES; false with the system's reason when a read fails.
bool readInput(int fd, std::string& input, std::string& error) {
    while (input.size() < MAX_INPUT_BYTES) {
        const std::size_t at = input.size();
        const std::size_t want = std::min(READ_CHUNK, MAX_INPUT_BYTES - at);
        input.resize(at + want);
        const ssize_t n = read(fd, input.data() + at, want);
        input.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0) break;
        if (n < 0 && errno != EINTR) {
            error = std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace

int exportTable(const TableOptions& options, int outFd, int errFd) {
    errFd = openOrNone(errFd);
    if (openOrNone(outFd) < 0)
        return say(errFd, text::BATCH_CANNOT_WRITE + std::string(std::strerror(EBADF)));
    std::string error;
    std::unique_ptr<ProgramState> st = loadCells(options, error);
    if (!st) return say(errFd, error);
    const int last = std::min(options.lastCell, cells::scanCells(*st).lastFilledCell);
    std::string out;
    std::vector<std::string> fields;
    std::vector<std::string_view> views;
    for (int c = options.firstCell; c <= last; ++c) {
        const cells::CellRow& row = st->cells.rows[static_cast<std::size_t>(c)];
        fields.assign(1, {});
        // Positions 1..73 up to the end mark, as a save writes them.
        for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p) {
            std::uint8_t b = row[static_cast<std::size_t>(p + 1)];
            if (b == line::END_MARK) break;
            if (b == cells::PIPE)
                fields.emplace_back();
            else
                console::appendUtf8(fields.back(), console::cp866ToUnicode(b));
        }
        views.assign(fields.begin(), fields.end());
        csv::appendRecord(out, views);
    }
    error = writeAll(outFd, out);
    if (!error.empty()) return say(errFd, text::BATCH_CANNOT_WRITE + error);
    return 0;
}

int importTable(const TableOptions& options, int inFd, int errFd) {
    errFd = openOrNone(errFd);
    std::string input;
    std::string error;
    if (!readInput(inFd, input, error)) return say(errFd, text::BATCH_CANNOT_READ + error);
    const std::size_t room = static_cast<std::size_t>(cells::CELL_COUNT - options.firstCell + 1);
    csv::Reading table = csv::readTable(input, room);
    if (table.fault != csv::Fault::None)
        return refuseAt(errFd, table.place, faultText(table.fault));
    if (table.records.empty()) return say(errFd, text::TABLE_EMPTY);
    std::vector<RowText> rows;
    rows.reserve(table.records.size());
    for (const csv::Record& r : table.records) {
        csv::Place at = r.start;
        std::optional<RowText> row = rowText(r, at, error);
        if (!row) return refuseAt(errFd, at, error);
        rows.push_back(*row);
    }

    files::DirectoryLock lock = files::DirectoryLock::acquire(options.dataDirectory);
    if (lock.status() == files::DirectoryLock::Status::Held)
        return say(errFd, std::string(files::text::DIRECTORY_IN_USE_1) + options.dataDirectory +
                              std::string(files::text::DIRECTORY_IN_USE_2));
    if (!lock.locked())
        return say(errFd, std::string(files::text::CANNOT_LOCK) + options.dataDirectory + ": " +
                              lock.reason());
    std::unique_ptr<ProgramState> st = loadCells(options, error);
    if (!st) return say(errFd, error);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int c = options.firstCell + static_cast<int>(k);
        if (cells::cellIsProtected(*st, c))
            return refuseAt(errFd, table.records[k].start,
                            screen::fillText(text::TABLE_PROTECTED, {{"cell", c}}));
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int c = options.firstCell + static_cast<int>(k);
        cells::CellText t = cells::cellText(*st, c); // position 0 stays
        std::fill(t.begin() + 1, t.end(), line::END_MARK);
        std::copy_n(rows[k].bytes.begin(), rows[k].length, t.begin() + 1);
        cells::setCellText(*st, c, t);
    }
    files::WriteRequest request;
    request.saveOption = st->files.saveOption;
    request.lastFilledCell = cells::scanCells(*st).lastFilledCell;
    files::EncodedFile encoded = files::encodeDataFile(st->cells.rows, request);
    const std::string path = files::dataFilePath(*st, options.fileNumber);
    std::optional<files::SaveFailure> failure =
        files::replaceFile(files::saveTarget(path), encoded.bytes);
    if (!failure) return 0;
    if (failure->replaced) {
        say(errFd, path + text::TABLE_NOT_SYNCED + failure->reason);
        return 0;
    }
    return say(errFd, path + text::TABLE_CANNOT_WRITE + files::saveStepName(failure->step) + ": " +
                          failure->reason);
}

} // namespace control
