#include "files/data_file.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace files {
namespace {

using cells::CELL_COUNT;
using cells::CELL_TEXT_LENGTH;
using cells::CellRow;

constexpr std::uint8_t NO_CHARACTER = 0;
constexpr std::uint8_t BLANK_BYTE = ' ';
constexpr int OPTION_COLUMNS = 4; // line 1 positions 1..4 tell the save option
constexpr int MARK_COLUMN = 5;
constexpr int ZERO_COLUMN = 6;
constexpr int TEXT_LAST_COLUMN = FIRST_TEXT_COLUMN + CELL_TEXT_LENGTH - 1; // 79

struct Line {
    std::size_t start = 0;
    std::size_t length = 0;
};

bool nothingToRead(std::uint8_t b) {
    return b == CR || b == LF || b == BLANK_BYTE || b == NO_CHARACTER || b == END_OF_FILE;
}

// The bytes that the lines are read from. A 0x1A with nothing after it but line ends,
// blanks, bytes 0 and more 0x1A ends the file, as the one a save writes does. Any other
// 0x1A is read as if it were not there: lines added after the mark of a saved file are
// lines of the file, loaded or refused by their line, and never left unread for the next
// save to overwrite.
std::vector<std::uint8_t> fileContent(Bytes file) {
    std::size_t last = file.size();
    while (last > 0 && nothingToRead(file[last - 1]))
        --last;
    std::size_t end = static_cast<std::size_t>(
        std::find(file.begin() + static_cast<std::ptrdiff_t>(last), file.end(), END_OF_FILE) -
        file.begin());
    std::vector<std::uint8_t> content;
    content.reserve(end);
    for (std::size_t i = 0; i < end; ++i)
        if (file[i] != END_OF_FILE) content.push_back(file[i]);
    return content;
}

// Lines of a file's content. CR LF, a lone LF and a lone CR each end a line.
class LineReader {
  public:
    explicit LineReader(Bytes file) : content_(fileContent(file)) {}

    bool next(Line& line) {
        const std::size_t end = content_.size();
        if (pos_ >= end) return false;
        std::size_t start = pos_;
        while (pos_ < end && content_[pos_] != CR && content_[pos_] != LF)
            ++pos_;
        line = {start, pos_ - start};
        if (pos_ < end) {
            bool crlf = content_[pos_] == CR && pos_ + 1 < end && content_[pos_ + 1] == LF;
            pos_ += crlf ? 2 : 1;
        }
        return true;
    }
    Bytes content() const { return content_; }

  private:
    std::vector<std::uint8_t> content_;
    std::size_t pos_ = 0;
};

// Positions 1..80 of a line; 0 where the line has no character (also for a byte 0).
using LineBuffer = std::array<std::uint8_t, LINE_BUFFER + 1>;

LineBuffer readIntoBuffer(Bytes file, const Line& line) {
    LineBuffer buffer{};
    std::size_t n = std::min<std::size_t>(line.length, LINE_BUFFER);
    for (std::size_t i = 0; i < n; ++i)
        buffer[i + 1] = file[line.start + i];
    return buffer;
}

bool blankOrEmpty(std::uint8_t b) { return b == BLANK_BYTE || b == NO_CHARACTER; }
bool isDigit(std::uint8_t b) { return b >= '0' && b <= '9'; }

// The save option that positions 1..4 of line 1 stand for, 0 when none.
int optionOfFirstLine(const LineBuffer& b) {
    bool allBlank = true;
    for (int i = 1; i <= OPTION_COLUMNS; ++i)
        allBlank = allBlank && blankOrEmpty(b[i]);
    if (allBlank) return OPTION_BLANK;
    if (blankOrEmpty(b[1]) && blankOrEmpty(b[2]) && b[3] == 'm' && b[4] == '1') return OPTION_MARKS;
    if (b[1] == '1' && blankOrEmpty(b[2]) && blankOrEmpty(b[3]) && blankOrEmpty(b[4]))
        return OPTION_NUMBERS;
    return 0;
}

// The cell that positions 1..4 of a line of the first format name: blanks, "m" and the
// cell number, then blanks; 0 when they name none.
int labelledCell(const LineBuffer& b) {
    int i = 1;
    while (i <= OPTION_COLUMNS && blankOrEmpty(b[i]))
        ++i;
    if (i > OPTION_COLUMNS || b[i] != 'm') return 0;
    int cell = 0;
    for (++i; i <= OPTION_COLUMNS && isDigit(b[i]); ++i)
        cell = cell * 10 + (b[i] - '0');
    while (i <= OPTION_COLUMNS && blankOrEmpty(b[i]))
        ++i;
    return i > OPTION_COLUMNS ? cell : 0;
}

void emptyRow(CellRow& row) {
    row.fill(NO_CHARACTER);
    row[0] = cells::SIGN_NORMAL;
    row[1] = BLANK_BYTE;
}

// Line n into `row`; the fault when the line is not in the file's format.
std::optional<LoadFault> decodeLine(const LineBuffer& b, std::size_t length, int saveOption, int n,
                                    CellRow& row) {
    const LoadFault wrongFormat{LoadFault::Kind::FormatError, n};
    std::uint8_t mark = cells::SIGN_NORMAL;
    std::uint8_t m = b[MARK_COLUMN];
    if (saveOption == OPTION_MARKS) {
        if (m != cells::SIGN_NORMAL && m != cells::SIGN_PROTECTED) return wrongFormat;
        mark = m;
        // A label of another cell would put the line silently where it does not belong.
        int cell = labelledCell(b);
        if (cell == 0) return wrongFormat;
        if (cell != n) return LoadFault{LoadFault::Kind::WrongLabel, n, cell};
    } else if (!blankOrEmpty(m)) {
        return wrongFormat;
    }
    std::uint8_t zero = b[ZERO_COLUMN];
    if (!blankOrEmpty(zero) && zero != cells::PIPE) return wrongFormat;
    if (length >= LINE_BUFFER) return wrongFormat;

    row.fill(NO_CHARACTER);
    row[0] = mark;
    row[1] = zero == cells::PIPE ? cells::PIPE : BLANK_BYTE;
    int last = TEXT_LAST_COLUMN;
    while (last >= FIRST_TEXT_COLUMN && b[last] == NO_CHARACTER)
        --last;
    for (int col = FIRST_TEXT_COLUMN; col <= last; ++col)
        row[col - FIRST_TEXT_COLUMN + 2] = b[col] == NO_CHARACTER ? BLANK_BYTE : b[col];
    return std::nullopt;
}

// The last cell with a prohibition sign, 0 when none.
int lastProtectedCell(const CellRows& rows) {
    for (int c = CELL_COUNT; c >= 1; --c)
        if (rows[c][0] == cells::SIGN_PROTECTED) return c;
    return 0;
}

int normalOption(int option) {
    return option == OPTION_NUMBERS || option == OPTION_BLANK ? option : OPTION_MARKS;
}

void writeLabel(std::vector<std::uint8_t>& out, int option, int line, std::uint8_t sign) {
    char label[24];
    if (option == OPTION_MARKS) {
        const char* lead = line <= 9 ? "  m" : line <= 99 ? " m" : "m";
        std::snprintf(label, sizeof label, "%s%d%c", lead, line,
                      sign == cells::SIGN_PROTECTED ? '!' : ':');
    } else if (option == OPTION_NUMBERS) {
        std::snprintf(label, sizeof label, "%-5d", line);
    } else {
        std::snprintf(label, sizeof label, "%5s", "");
    }
    out.insert(out.end(), label, label + LABEL_WIDTH);
}

// A byte that would end the line or the file where it stands is written as a blank, so
// that every file written reads back line for line.
std::uint8_t textByte(std::uint8_t b, bool pipesKept) {
    if (b == CR || b == LF || b == END_OF_FILE || (b == cells::PIPE && !pipesKept))
        return BLANK_BYTE;
    return b;
}

void writeCellLine(std::vector<std::uint8_t>& out, const WriteRequest& r, int option, int line,
                   const CellRow& row) {
    writeLabel(out, option, line, row[0]);
    out.push_back(row[1] == cells::PIPE ? cells::PIPE : BLANK_BYTE);
    for (int p = 1; p <= CELL_TEXT_LENGTH; ++p) {
        std::uint8_t b = row[p + 1];
        if (b == NO_CHARACTER) {
            out.push_back(NO_CHARACTER);
            break;
        }
        out.push_back(textByte(b, r.pipesKept));
    }
    out.push_back(CR);
    out.push_back(LF);
}

void writeSeparatorLine(std::vector<std::uint8_t>& out, const CellRows& rows, int option, int line,
                        int topCell) {
    std::uint8_t sign = topCell > 1 ? rows[topCell - 1][0] : cells::SIGN_NORMAL;
    writeLabel(out, option, line, sign);
    out.push_back(BLANK_BYTE);
    out.insert(out.end(), CELL_TEXT_LENGTH, SEPARATOR_DASH);
    out.push_back(CR);
    out.push_back(LF);
}

} // namespace

LineCount countLines(Bytes file) {
    LineReader reader(file);
    Line line;
    Line first;
    int count = 0;
    while (count < COUNT_STOP && reader.next(line)) {
        if (count == 0) first = line;
        ++count;
    }
    LineCount result;
    result.count = std::max(count, 1);
    result.singleEmptyLine = false;
    if (result.count == 1) {
        LineBuffer b = readIntoBuffer(reader.content(), first);
        result.singleEmptyLine = true;
        for (int i = ZERO_COLUMN; i <= LINE_BUFFER; ++i)
            result.singleEmptyLine = result.singleEmptyLine && blankOrEmpty(b[i]);
    }
    return result;
}

std::variant<int, LoadFault> detectSaveOption(Bytes file) {
    if (countLines(file).count > MAX_FILE_LINES)
        return LoadFault{LoadFault::Kind::TooManyLines, COUNT_STOP};
    LineReader reader(file);
    Line line;
    reader.next(line); // a file without lines reads as one line without characters
    int option = optionOfFirstLine(readIntoBuffer(reader.content(), line));
    if (option == 0) return LoadFault{LoadFault::Kind::FormatError, 1};
    return option;
}

std::variant<LoadedFile, LoadFault> decodeDataFile(Bytes file) {
    int lines = countLines(file).count;
    if (lines > MAX_FILE_LINES) return LoadFault{LoadFault::Kind::TooManyLines, COUNT_STOP};
    std::variant<LoadedFile, LoadFault> result{std::in_place_type<LoadedFile>};
    LoadedFile& loaded = std::get<LoadedFile>(result);
    LineReader reader(file);
    for (int n = 1; n <= lines; ++n) {
        Line line;
        reader.next(line);
        LineBuffer b = readIntoBuffer(reader.content(), line);
        if (n == 1) {
            loaded.saveOption = optionOfFirstLine(b);
            if (loaded.saveOption == 0) return LoadFault{LoadFault::Kind::FormatError, 1};
        }
        if (std::optional<LoadFault> fault =
                decodeLine(b, line.length, loaded.saveOption, n, loaded.rows[n]))
            return *fault;
    }
    for (int c = lines + 1; c <= CELL_COUNT; ++c)
        emptyRow(loaded.rows[c]);
    loaded.rows[cells::AUX_CELL].fill(NO_CHARACTER);
    loaded.rows[cells::AUX_CELL][0] = cells::SIGN_NORMAL;
    return result;
}

EncodedFile encodeDataFile(const CellRows& rows, const WriteRequest& r) {
    EncodedFile result;
    std::vector<std::uint8_t>& out = result.bytes;
    int existingLines = 0;
    if (r.mode == WriteMode::CopyAppend) {
        LineCount lc = countLines(r.existing);
        if (!lc.singleEmptyLine) {
            result.appended = true;
            existingLines = lc.count;
            // The old lines stay, those after an old 0x1A too; the marks give way to the
            // new lines, and a last line left without its line end gets one, so the
            // separator starts a line of its own.
            LineReader reader(r.existing);
            out.assign(reader.content().begin(), reader.content().end());
            if (!out.empty() && out.back() != CR && out.back() != LF) {
                out.push_back(CR);
                out.push_back(LF);
            }
        }
    }
    const bool copy = r.mode != WriteMode::Save;
    const bool separator = result.appended;
    const int option = normalOption(r.saveOption);
    const int L = existingLines;
    // A save goes on to the last cell with text, and with the format that keeps signs
    // to the last protected one, so that a sign on an empty cell is not lost.
    const int saveStop =
        std::max(r.lastFilledCell, option == OPTION_MARKS ? lastProtectedCell(rows) : 0);
    result.firstLine = L + 1;
    result.lastLine = L;
    for (int n = L + 1;; ++n) {
        bool separatorLine = separator && n == L + 1;
        int cell = !copy ? n : separator ? r.topCell + n - L - 2 : r.topCell + n - 1;
        if (n > MAX_FILE_LINES || (!separatorLine && (cell > CELL_COUNT || cell < 1))) break;
        if (separatorLine)
            writeSeparatorLine(out, rows, option, n, std::clamp(r.topCell, 1, CELL_COUNT));
        else
            writeCellLine(out, r, option, n, rows[cell]);
        result.lastLine = n;
        int stopLine = !copy ? saveStop : L + r.count + (separator ? 1 : 0);
        if (n >= stopLine || n >= MAX_FILE_LINES || (!separatorLine && cell >= CELL_COUNT)) break;
    }
    out.push_back(END_OF_FILE);
    return result;
}

} // namespace files
