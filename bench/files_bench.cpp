// Saving a full active file (500 cells of 73 characters) with F2's own save, headless: the
// format detected from the file on disk, the cells encoded, the data file and the
// settings file replaced safely. With the real fsync calls, and with them left out, which
// is the save's own work without the wait for the disk.
#include "cells/cell_store.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "files/save.h"
#include "program_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct FullCells {
    FullCells() {
        char name[] = "/tmp/quorbel-bench-save-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        dir = name;
        st.console = &con;
        control::initialiseState(st);
        st.files.dataDirectory = dir;
        cells::initialiseCells(st);
        for (int c = 1; c <= cells::CELL_COUNT; ++c)
            for (int p = 1; p <= cells::CELL_TEXT_LENGTH; ++p)
                cells::setCellByte(st, c, p, static_cast<std::uint8_t>('0' + (c + p) % 10));
    }
    ~FullCells() { std::filesystem::remove_all(dir); }
    console::HeadlessConsole con;
    ProgramState st;
    std::string dir;
};

void BM_SaveFullFile(benchmark::State& state) {
    FullCells full;
    files::SystemCalls calls = files::realSystemCalls();
    if (state.range(0) == 0) calls.fsync = [](int) { return 0; };
    for (auto _ : state) {
        if (files::saveActiveFile(full.st, files::SaveFor::Key, calls) != files::SaveOutcome::Saved)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveFullFile)->Arg(0)->Arg(1)->ArgName("fsync")->Unit(benchmark::kMicrosecond);

} // namespace
