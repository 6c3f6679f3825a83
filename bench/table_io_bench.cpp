// --export and --import of a full file (500 cells of 73 characters, Cyrillic, pipes and
// commas among them): the file read and checked, the table written; the table read,
// checked and converted, the file read, encoded and replaced safely. The target is under
// 5 ms of processor time each (the CPU column), the wait for the disk's syncs aside.
#include "control/table_io.h"
#include "files/data_file.h"
#include "files/data_io.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct FullDirectory {
    FullDirectory() {
        char name[] = "/tmp/quorbel-bench-table-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        dir = name;
        const std::uint8_t alphabet[] = {'1', '2', '|', ',', '"', 0xA0, 0xE0, 0xCE, ' ', 'x'};
        files::CellRows rows{};
        for (int c = 1; c <= cells::CELL_COUNT; ++c) {
            rows[c].fill(0);
            rows[c][0] = ':';
            rows[c][1] = ' ';
            for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
                rows[c][p + 1] = alphabet[(c + p) % sizeof alphabet];
        }
        files::WriteRequest request;
        request.lastFilledCell = cells::CELL_COUNT;
        files::EncodedFile encoded = files::encodeDataFile(rows, request);
        std::ofstream(dir + "/" + files::dataFileName(1), std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.bytes.data()),
                   static_cast<std::streamsize>(encoded.bytes.size()));
        options.dataDirectory = dir;
        options.fileNumber = 1;
    }
    ~FullDirectory() { std::filesystem::remove_all(dir); }
    std::string dir;
    control::TableOptions options;
};

void BM_ExportFullFile(benchmark::State& state) {
    FullDirectory d;
    const int out = open("/dev/null", O_WRONLY);
    for (auto _ : state)
        if (control::exportTable(d.options, out, STDERR_FILENO) != 0)
            state.SkipWithError("the export failed");
    close(out);
}
BENCHMARK(BM_ExportFullFile)->Unit(benchmark::kMicrosecond);

void BM_ImportFullTable(benchmark::State& state) {
    FullDirectory d;
    std::FILE* table = std::tmpfile();
    if (control::exportTable(d.options, fileno(table), STDERR_FILENO) != 0) std::abort();
    d.options.fileNumber = 2;
    for (auto _ : state) {
        lseek(fileno(table), 0, SEEK_SET);
        if (control::importTable(d.options, fileno(table), STDERR_FILENO) != 0)
            state.SkipWithError("the import failed");
    }
    std::fclose(table);
}
BENCHMARK(BM_ImportFullTable)->Unit(benchmark::kMicrosecond);

} // namespace
