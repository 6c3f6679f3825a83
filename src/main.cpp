// quorbel: a full-screen calculator with 500 memory cells for an 80x25 text terminal.
#include "console/terminal.h"
#include "control/batch.h"
#include "control/main_loop.h"
#include "files/data_directory.h"

#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* USAGE = R"(usage: quorbel [--dir DIR]
       quorbel [--dir DIR] -e FORMULA [-e FORMULA ...] [--exponential] [--plain]
       quorbel [--dir DIR] -e -          (one formula per line from standard input)
       quorbel --test-keys
       quorbel --help | --version

A full-screen calculator with 500 memory cells for an 80x25 terminal.

  --dir DIR       data directory (absolute path); default $QUORBEL_DIR, else ~/QUORBEL
  -e FORMULA      evaluate FORMULA without the screen and print its result text
  -e -            evaluate every line of standard input the same way
  --exponential   with -e: print the 23-character exponential text
  --plain         with -e: print decimal texts without digit groups
  --test-keys     name each key pressed, to see what the terminal sends (ESC twice ends)
  --help          this text
  --version       the version

Keys a desktop or terminal takes for itself (Alt+F4, Ctrl+F1, ...) are reached with the
Ctrl+F latch: Ctrl+F, then any of S, C, A (Shift, Ctrl, Alt), then a digit 1..9 for
F1..F9 (0 for F10), a letter or - for Alt+letter, or an arrow, Home, End, PgUp, PgDn.
Examples: Alt+F4 = Ctrl+F A 4; Ctrl+F9 = Ctrl+F C 9; Alt+X = Ctrl+F x. ESC drops the latch.
Alt+S, Alt+C and Alt+A take the letter twice (Alt+C = Ctrl+F C C).

tmux users: set  set -sg escape-time 10  so that ESC reaches the program at once.
)";

int refuse(const std::string& message, int status) {
    std::cerr << "quorbel: " << message << "\n";
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string dirOption;
    control::BatchOptions batch;
    bool testKeys = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (a == "--version") {
            std::cout << "quorbel " << QUORBEL_VERSION << "\n";
            return 0;
        }
        if (a == "--dir" || a == "-e") {
            if (i + 1 >= argc)
                return refuse(a + " needs a value (see quorbel --help)", 2);
            (a == "--dir" ? dirOption : batch.formulas.emplace_back()) = argv[++i];
            if (a == "--dir" && dirOption.empty())
                return refuse("--dir needs a directory", 2);
        } else if (a.rfind("--dir=", 0) == 0) {
            dirOption = a.substr(6);
            if (dirOption.empty())
                return refuse("--dir needs a directory", 2);
        } else if (a == "--exponential") {
            batch.exponential = true;
        } else if (a == "--plain") {
            batch.plain = true;
        } else if (a == "--test-keys") {
            testKeys = true;
        } else {
            return refuse("unknown option " + a + " (see quorbel --help)", 2);
        }
    }
    if ((batch.exponential || batch.plain) && batch.formulas.empty())
        return refuse("--exponential and --plain go with -e", 2);

    std::string error;
    if (!batch.formulas.empty()) {
        // The same checks as for the screen, but a missing directory is never made.
        std::string dir = files::resolveDataDirectory(dirOption, error);
        if (dir.empty() || !files::prepareDataDirectory(dir, false, error))
            return refuse(error, 2);
        batch.dataDirectory = dir;
        return control::runBatch(batch, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    }

    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return refuse("standard input and output must be a terminal (use -e for scripts)", 2);

    console::TerminalConsole terminal(STDIN_FILENO, STDOUT_FILENO);
    if (testKeys) {
        if (!terminal.enter(error))
            return refuse(error, 2);
        int status = console::runTestKeys(terminal);
        terminal.leave();
        return status;
    }

    std::string dir = files::resolveDataDirectory(dirOption, error);
    if (dir.empty() || !files::prepareDataDirectory(dir, true, error))
        return refuse(error, 2);
    if (!terminal.enter(error))
        return refuse(error, 2);

    ProgramState st;
    st.console = &terminal;
    st.files.dataDirectory = dir;
    control::initialiseState(st);
    control::startUp(st);
    control::mainLoop(st);
    terminal.leave();
    return 0;
}
