// Ctrl+F2 back and forth between two full files (500 cells of 73 characters each), headless:
// the old file saved safely, the new one read, checked and loaded, the memory screen drawn.
// The target is under 5 ms a change besides the wait for the disk's syncs.
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "files/data_file.h"
#include "files/file_commands.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void writeFullFile(const std::string& path, char digit) {
    files::CellRows rows{};
    for (int c = 1; c <= cells::CELL_COUNT; ++c) {
        rows[c].fill(0);
        rows[c][0] = ':';
        rows[c][1] = ' ';
        for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
            rows[c][p + 1] = static_cast<std::uint8_t>(digit + (c + p) % 5);
    }
    files::WriteRequest request;
    request.lastFilledCell = cells::CELL_COUNT;
    files::EncodedFile encoded = files::encodeDataFile(rows, request);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(encoded.bytes.data()),
               static_cast<std::streamsize>(encoded.bytes.size()));
}

void BM_ChangeBetweenFullFiles(benchmark::State& state) {
    char name[] = "/tmp/quorbel-bench-change-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    const std::string dir = name;
    writeFullFile(dir + "/" + files::dataFileName(1), '0');
    writeFullFile(dir + "/" + files::dataFileName(2), '5');
    console::HeadlessConsole con;
    ProgramState st;
    st.console = &con;
    control::initialiseState(st);
    st.files.dataDirectory = dir;
    if (!control::startUp(st)) std::abort();
    for (auto _ : state) {
        st.files.fileTyped = st.files.activeFile == 1 ? 2 : 1;
        files::changeActiveFile(st);
        if (st.screen.turn.commandCancelled) state.SkipWithError("the change was refused");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ChangeBetweenFullFiles)->Unit(benchmark::kMicrosecond);

} // namespace
