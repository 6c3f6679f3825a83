// The program on the headless console with a data directory of its own: start-up, keys and
// the files it leaves, for the tests of the active file, its save and its recovery file.
#pragma once

#include "control/main_loop.h"
#include "data_file_support.h"
#include "file_test_dir.h"
#include "support/harness.h"

#include <string>
#include <string_view>

namespace active_file_test {

class ActiveFile : public file_test::TestDir {
  protected:
    void SetUp() override {
        TestDir::SetUp();
        h.st.files.dataDirectory = dir.string();
    }

    // Types the keys, then starts the program as it starts; true when the start-up went on
    // to the first screen. Keys the start-up does not read are left for run().
    bool start(std::string_view keys = "") {
        h.con.type(keys);
        try {
            return control::startUp(h.st);
        } catch (const console::ScriptEnded&) {
            ADD_FAILURE() << "the start-up waits for a key";
            return false;
        }
    }
    // Types the keys and starts; true when the start-up is left waiting for another key,
    // its question or message still on the screen.
    bool startWaits(std::string_view keys = "") {
        h.con.type(keys);
        try {
            control::startUp(h.st);
            return false;
        } catch (const console::ScriptEnded&) {
            return true;
        }
    }
    bool run(std::string_view keys) { return h.run(keys); }
    // The program ended: the next start is a new run on the same directory and console.
    void newRun() {
        h.st = ProgramState{};
        h.st.console = &h.con;
        control::initialiseState(h.st);
        h.st.files.dataDirectory = dir.string();
    }
    void emptyDirectory() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
    }

    std::string dataFile(int n = 1) const { return path(files::dataFileName(n)); }
    std::string recoveryFile(int n = 1) const { return dataFile(n) + ".save"; }
    std::string settingsFile() const { return path("s_mem01.wrk"); }

    // Text positions of cell c up to its first end mark.
    std::string cell(int c) const { return data_file_test::cellText(h.st.cells.rows[c]); }

    testing_support::Harness h;
};

} // namespace active_file_test
