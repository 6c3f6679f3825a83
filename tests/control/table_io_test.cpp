// --export and --import on fixture directories: CSV texts against data-file bytes, a round
// trip through an empty file, and the refusals with their place, nothing written.
#include "control/table_io.h"
#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/dir_lock.h"
#include "files/fifo_guard.h"
#include "files/file_test_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using data_file_test::fileOf;
using namespace std::string_literals;

// A file descriptor of an unnamed temporary file, for input given or output looked at.
struct TempFd {
    TempFd() : file(std::tmpfile()) {}
    ~TempFd() { std::fclose(file); }
    // A copy would hold the same stream, and the second destructor would close it again, so
    // copying is ruled out.
    TempFd(const TempFd&) = delete;
    TempFd& operator=(const TempFd&) = delete;
    int fd() const { return fileno(file); }
    // The tested code writes through the descriptor, which shares its file offset with the stream.
    // After the write the offset stands at the end, so the stream is rewound before anything is
    // read. This moves the shared offset too, so the text is taken only once the call under test
    // has returned.
    std::string text() const {
        std::string s;
        std::rewind(file);
        // The int keeps a 0xFF byte apart from EOF; NUL bytes are collected like the rest.
        for (int c; (c = std::fgetc(file)) != EOF;)
            s.push_back(static_cast<char>(c));
        return s;
    }
    // Open to the tests because input is put in through the stream, while the code under test gets
    // only the descriptor.
    std::FILE* file;
};

struct Outcome {
    // The tests expect 0 or 1, so an outcome that was never filled in fails either check.
    int status = -1;
    std::string out; // standard output (export)
    std::string err; // standard error
};

// Runs the export and import functions inside the test process on the fixture's own directory,
// with temporary files in place of the standard streams.
class TableIo : public file_test::TestDir {
  protected:
    // The one `first` serves both directions: the cell an export starts at, and the cell that
    // receives the first row of an import.
    control::TableOptions options(int file, int first = 1) const {
        control::TableOptions o;
        o.dataDirectory = dir.string();
        o.fileNumber = file;
        o.firstCell = first;
        return o;
    }
    // By default the range is the whole file, cells 1 to CELL_COUNT; both ends belong to it.
    Outcome exportCells(int file, int first = 1, int last = cells::CELL_COUNT) const {
        TempFd out, err;
        control::TableOptions o = options(file, first);
        o.lastCell = last;
        Outcome r;
        r.status = control::exportTable(o, out.fd(), err.fd());
        r.out = out.text();
        r.err = err.text();
        return r;
    }
    Outcome importCsv(const std::string& csv, int file, int at = 1) const {
        TempFd in, err;
        std::fwrite(csv.data(), 1, csv.size(), in.file);
        // The import reads from the descriptor and sees neither the stream's buffer nor the bytes
        // before the offset. The text must therefore be flushed to the file and the offset set
        // back to 0, or the import would find no input.
        std::fflush(in.file);
        std::rewind(in.file);
        Outcome r;
        r.status = control::importTable(options(file, at), in.fd(), err.fd());
        r.err = err.text();
        return r;
    }
    // The number is padded to three digits: 7 gives qrb007.txt.
    std::string dataFile(int n) const {
        char name[16];
        std::snprintf(name, sizeof name, "qrb%03d.txt", n);
        return path(name);
    }
};

struct ImportCase {
    const char* what;
    std::string existing; // the file before; empty: there is none
    std::string csv;
    int at;
    // Compared byte for byte. The expected texts mark the end of a short cell with a NUL, which is
    // why they carry the s suffix: a plain literal turned into a string would stop there. A cell
    // with all 73 positions filled has no NUL.
    std::string file; // the file after
};

TEST_F(TableIo, ImportWritesRowsIntoCellsByTheFilesOwnFormat) {
    const std::string full73(73, 'z');
    // Rows go into consecutive cells from `at`, and each comma outside quotes becomes a pipe. For
    // the row 2,b at cell 2, whose line is "  m2:|two", the text becomes 2|b, while the pipe in
    // position 0 stays. Cells 1, 3 and 4 keep their text, yet their lines gain the NUL too,
    // because the file is written as a whole.
    const ImportCase cases[] = {
        {"a new file: option 1, fields joined by pipes", "", "a,b\r\nc\n", 1,
         fileOf({"  m1: a|b\0"s, "  m2: c\0"s})},
        {"from cell 3 of a new file", "", "x", 3, fileOf({"  m1: \0"s, "  m2: \0"s, "  m3: x\0"s})},
        {"quoted fields, empty fields, a BOM", "",
         "\xEF\xBB\xBF\"1,5\",\"say \"\"hi\"\"\"\n,,\n\"\"\nend", 1,
         fileOf({"  m1: 1,5|say \"hi\"\0"s, "  m2: ||\0"s, "  m3: \0"s, "  m4: end\0"s})},
        {"Cyrillic and box glyphs become their code-page-866 bytes", "", "абв,╬,☺", 1,
         fileOf({"  m1: \xA0\xA1\xA2|\xCE|\x01\0"s})},
        {"73 positions fit", "", full73, 1, fileOf({"  m1: " + full73})},
        {"cells outside the rows keep their text, position 0 and sign stay",
         fileOf({"  m1: one", "  m2:|two", "  m3: three", "  m4! four"}), "2,b\n", 2,
         fileOf({"  m1: one\0"s, "  m2:|2|b\0"s, "  m3: three\0"s, "  m4! four\0"s})},
        {"an empty line empties its cell; the file keeps its line numbers",
         fileOf({"1     a", "2     b", "3     c"}), "\r\nB2\r\n", 2,
         fileOf({"1     a\0"s, "2     \0"s, "3     B2\0"s})},
        {"a file of blank labels stays so", fileOf({"      a"}), "x\ny\n", 1,
         fileOf({"      x\0"s, "      y\0"s})},
        {"the last rows empty: the file ends at the last cell with text",
         fileOf({"  m1: a", "  m2: b", "  m3: c"}), "A\n\n\n", 1, fileOf({"  m1: A\0"s})},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share file 7. Without the removal, a case that expects a new file would
        // inherit the labels and texts of the case before it.
        std::filesystem::remove(dataFile(7));
        if (!c.existing.empty()) write(dataFile(7), c.existing);
        Outcome r = importCsv(c.csv, 7, c.at);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(read(dataFile(7)), c.file);
    }
    // Written the way of every save: no temporary file stays, no lock file held.
    EXPECT_EQ(names(), (std::vector<std::string>{".quorbel.lock", "qrb007.txt"}));
}

// `first` and `last` both belong to the range: 2 and 3 export two rows.
struct ExportCase {
    const char* what;
    std::string file;
    int first;
    int last;
    std::string csv;
};

TEST_F(TableIo, ExportWritesARowPerCellUpToTheLastFilledOne) {
    // An empty cell between filled ones still needs its row, written as a pair of quotes, so that
    // later rows keep their cells. Empty cells after the last filled one give no row, and a cell
    // of blanks alone counts as empty there: of a, three blanks and nothing, only the row a is
    // left.
    const ExportCase cases[] = {
        {"columns as fields, quoted where they must be",
         fileOf({"  m1: 1|2", "  m2: a,b|say \"hi\"", "  m3:", "  m4: ||x"}), 1, 500,
         "1,2\r\n\"a,b\",\"say \"\"hi\"\"\"\r\n\"\"\r\n,,x\r\n"},
        {"code-page-866 bytes as UTF-8, a control byte as its glyph",
         fileOf({"  m1: \xA0\xA1\xA2 \xCE\x01"}), 1, 500, "абв ╬☺\r\n"},
        {"up to the last filled cell, not the last line", fileOf({"  m1: a", "  m2:   ", "  m3:"}),
         1, 500, "a\r\n"},
        {"a range of cells", fileOf({"  m1: a", "  m2: b", "  m3: c", "  m4: d"}), 2, 3,
         "b\r\nc\r\n"},
        {"a range past the last filled cell", fileOf({"  m1: a", "  m2: b"}), 2, 9, "b\r\n"},
        {"position 0 is no field", fileOf({"  m1:|a"}), 1, 500, "a\r\n"},
        {"a file with no text", fileOf({"  m1:"}), 1, 500, ""},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(2), c.file);
        Outcome r = exportCells(2, c.first, c.last);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.csv);
        // An export must leave the data file exactly as it found it.
        EXPECT_EQ(read(dataFile(2)), c.file);
    }
    // Nothing written into the directory, not even the lock file.
    EXPECT_EQ(names(), (std::vector<std::string>{"qrb002.txt"}));
    // A missing file has empty cells, as for -e.
    Outcome missing = exportCells(3);
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.out, "");
    EXPECT_FALSE(std::filesystem::exists(dataFile(3)));
}

TEST_F(TableIo, ExportOfAFullFileImportedIntoAnEmptyOneGivesTheSameBytes) {
    // Every byte a cell can hold from a file, in every position, 500 cells of 73.
    std::string bytes;
    // Line-end bytes and the end-of-file byte are left out because they would break up the file
    // itself; 0 is left out because it ends a short cell.
    for (int b = 1; b < 256; ++b)
        if (b != files::CR && b != files::LF && b != files::END_OF_FILE) bytes.push_back(char(b));
    // Cells count from 1, and position p of a cell stands at index p + 1, so the loop leaves the
    // elements at indexes 0 and 1 as emptyRows gave them. The factor 7 shifts the run of bytes
    // from cell to cell: position 1 takes byte 8 in cell 1 and byte 15 in cell 2, so a row that
    // landed in the wrong cell would show.
    files::CellRows rows = data_file_test::emptyRows();
    for (int c = 1; c <= cells::CELL_COUNT; ++c)
        for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
            rows[c][p + 1] = static_cast<std::uint8_t>(bytes[(c * 7 + p) % bytes.size()]);
    rows[9] = data_file_test::row("");     // an empty cell among them
    rows[10] = data_file_test::row("x  "); // blanks at the end
    files::WriteRequest save;
    // The loop fills the last cell, so the encoder is told to write the file up to it.
    save.lastFilledCell = cells::CELL_COUNT;
    files::EncodedFile original = files::encodeDataFile(rows, save);
    write(dataFile(1), data_file_test::textOf(original.bytes));

    // File 2 does not exist yet, so the import has to choose the format of a new file. Equal bytes
    // at the end therefore show that this format matches the encoder's, besides the texts coming
    // through unchanged.
    Outcome exported = exportCells(1);
    ASSERT_EQ(exported.status, 0) << exported.err;
    Outcome imported = importCsv(exported.out, 2);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(read(dataFile(2)), read(dataFile(1)));
}

// `message` is the whole of standard error, with its line end, so a second message would fail the
// case as well.
struct RefusalCase {
    const char* what;
    std::string csv;
    int at;
    std::string message;
};

TEST_F(TableIo, RefusedInputNamesItsLineAndColumnAndWritesNothing) {
    // Cell 2 carries the sign that forbids writing. Cases about the content of a row mostly start
    // at cell 3, past it, so that the sign cannot be the reason for the refusal.
    const std::string before = fileOf({"  m1: keep", "  m2! guarded"});
    const std::string wide(74, 'w');
    const RefusalCase cases[] = {
        {"a missing closing quote", "a\nb,\"c\nd\n", 1,
         "quorbel: line 2: column 3: this quote is never closed\n"},
        {"a lone CR", "a\rb\n", 1, "quorbel: line 1: column 2: a CR without its LF ends no line\n"},
        {"binary bytes", "ab\x80\x81\n", 1,
         "quorbel: line 1: column 3: the table is not valid UTF-8 here\n"},
        {"a quote inside a field", "ab\"c", 1,
         "quorbel: line 1: column 3: a quote inside a field that does not start with one\n"},
        {"a character after a closing quote", "\"ab\"c", 1,
         "quorbel: line 1: column 5: only a comma or a line end may follow a closing quote\n"},
        {"an empty file", "", 1, "quorbel: the standard input holds no rows\n"},
        {"a byte order mark alone", "\xEF\xBB\xBF", 1,
         "quorbel: the standard input holds no rows\n"},
        {"74 positions", "x\n" + wide, 3,
         "quorbel: line 2: column 74: the row does not fit the 73 positions of a cell\n"},
        {"73 positions and a pipe", "x\n" + wide.substr(1) + ",", 3,
         "quorbel: line 2: column 74: the row does not fit the 73 positions of a cell\n"},
        {"no code-page-866 byte", "x\nab,€", 3,
         "quorbel: line 2: column 4: a character of the row has no code-page-866 form\n"},
        {"a glyph of a line end", "◙", 3,
         "quorbel: line 1: column 1: a character of the row has no code-page-866 form\n"},
        {"a tab", "a\tb", 3,
         "quorbel: line 1: column 2: a control character (0x09) cannot stand in a cell\n"},
        {"a line end inside quotes", "\"a\nb\"", 3,
         "quorbel: line 1: column 3: a control character (0x0A) cannot stand in a cell\n"},
        {"rows past cell 500", "a\nb\nc\n", 499,
         "quorbel: line 3: column 1: the rows run past cell 500\n"},
        {"a protected target cell", "new\nnew\n", 1,
         "quorbel: line 2: column 1: cell 2 carries the prohibition sign\n"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        write(dataFile(1), before);
        Outcome r = importCsv(c.csv, 1, c.at);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        // A refusal covers the whole import: in the case of the protected cell the first row could
        // have gone into cell 1, and it must not.
        EXPECT_EQ(read(dataFile(1)), before);
    }
    std::vector<std::string> left = names();
    // The lock file may or may not be there after these refusals; anything else besides the data
    // file, such as a temporary file, fails the test.
    std::erase(left, std::string(files::LOCK_FILE_NAME));
    EXPECT_EQ(left, (std::vector<std::string>{"qrb001.txt"}));
}

TEST_F(TableIo, AHugeLineIsRefusedWithoutReadingItAll) {
    TempFd in, err;
    const std::string chunk(1 << 20, 'a');
    // Eight chunks make 8 MiB without a single line end.
    for (int k = 0; k < 8; ++k)
        std::fwrite(chunk.data(), 1, chunk.size(), in.file);
    std::fflush(in.file);
    std::rewind(in.file);
    EXPECT_EQ(control::importTable(options(1), in.fd(), err.fd()), 1);
    // The limit is 1024 bytes, so the first byte too many is in column 1025.
    EXPECT_EQ(err.text(), "quorbel: line 1: column 1025: the row is longer than 1024 bytes\n");
    // The descriptor's offset tells how much the import consumed. It has to stay below 1 MiB of
    // the 8, so the refusal comes while reading and not after the whole line is in memory.
    EXPECT_LT(lseek(in.fd(), 0, SEEK_CUR), 1 << 20);
    EXPECT_FALSE(std::filesystem::exists(dataFile(1)));
}

TEST_F(TableIo, TargetsThatAreNoDataFileOrAreInUseAreRefused) {
    std::filesystem::create_directory(dataFile(5));
    ASSERT_EQ(mkfifo(dataFile(6).c_str(), 0600), 0);
    // The second line belongs to cell 2 but has the label of cell 1.
    write(dataFile(8), fileOf({"  m1: a", "  m1: b"}));
    const std::string reason = "quorbel: " + dir.string();
    EXPECT_EQ(importCsv("x", 5).err,
              reason + "/qrb005.txt: cannot read it: it is not a regular file\n");
    Outcome fifo;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // import runs under a guard that notices the waiting.
    EXPECT_TRUE(
        fifo_guard::finishesWithoutWaitingOn(dataFile(6), [&] { fifo = importCsv("x", 6); }));
    EXPECT_EQ(fifo.err, reason + "/qrb006.txt: cannot read it: it is not a regular file\n");
    EXPECT_EQ(fifo.status, 1);
    Outcome wrong = importCsv("x", 8);
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, reason + "/qrb008.txt: line 2 has the label m1 of another cell\n");
    Outcome exported = exportCells(8);
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.out, "");
    // Both directions report a wrong label in the same words, and the export puts out no rows
    // before it.
    EXPECT_EQ(exported.err, wrong.err);
    EXPECT_EQ(read(dataFile(8)), fileOf({"  m1: a", "  m1: b"}));
    EXPECT_TRUE(std::filesystem::is_directory(dataFile(5)));
    EXPECT_TRUE(std::filesystem::is_fifo(dataFile(6)));

    // A data file kept elsewhere and linked in is written where it is kept.
    std::filesystem::create_directory(dir / "elsewhere");
    write(path("elsewhere/kept.txt"), fileOf({"  m1: a", "  m2: b"}));
    std::filesystem::create_symlink(dir / "elsewhere/kept.txt", dataFile(10));
    EXPECT_EQ(importCsv("B", 10, 2).status, 0);
    // Renaming a new file over the link would have left a regular file in its place, with the kept
    // file unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(dataFile(10)));
    EXPECT_EQ(read(path("elsewhere/kept.txt")), fileOf({"  m1: a\0"s, "  m2: B\0"s}));

    // The screen program holds the directory.
    files::DirectoryLock screen = files::DirectoryLock::acquire(dir.string());
    ASSERT_TRUE(screen.locked());
    Outcome held = importCsv("x", 9);
    EXPECT_EQ(held.status, 1);
    EXPECT_NE(held.err.find(" is in use by another quorbel"), std::string::npos) << held.err;
    EXPECT_FALSE(std::filesystem::exists(dataFile(9)));
    // Exporting needs no lock.
    EXPECT_EQ(exportCells(8).err, wrong.err);
    screen.release();
    // The same import now succeeds, so the lock alone was the reason for the refusal above.
    EXPECT_EQ(importCsv("x", 9).status, 0);
    // The import let the lock go.
    EXPECT_TRUE(files::DirectoryLock::acquire(dir.string()).locked());
}

} // namespace

namespace {

// A descriptor closed before the mode starts: the files it opens take that number, and no
// message may go into one of them.
TEST_F(TableIo, AClosedStandardErrorOrOutputReceivesNoFileOfTheDirectory) {
    // The protected cell makes the import fail, so that it has a message to write to the closed
    // descriptor.
    const std::string before = fileOf({"  m1! guarded"});
    write(dataFile(1), before);
    TempFd in, err;
    std::fputs("new", in.file);
    std::fflush(in.file);
    std::rewind(in.file);
    // dup returns the lowest free number, and closing it frees that number again, so the next file
    // opened in the process gets it. The temporary files are opened earlier so that they do not
    // take it.
    const int closed = dup(0);
    ASSERT_GE(closed, 0);
    close(closed);
    EXPECT_EQ(control::importTable(options(1), in.fd(), closed), 1);
    // The import left its lock file behind; a message sent to the reused number could have ended
    // up in it.
    EXPECT_EQ(read(path(files::LOCK_FILE_NAME)), "");
    EXPECT_EQ(read(dataFile(1)), before);

    EXPECT_EQ(control::exportTable(options(1), closed, err.fd()), 1);
    EXPECT_EQ(err.text(), "quorbel: cannot write the standard output: Bad file descriptor\n");
    // Had the data file been opened under the number passed as standard output, the exported row
    // could have gone into it.
    EXPECT_EQ(read(dataFile(1)), before);
}

} // namespace
