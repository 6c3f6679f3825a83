// quorbel: a full-screen calculator with 500 memory cells for an 80x25 text terminal.
#include "console/terminal.h"
#include "control/batch.h"
#include "control/main_loop.h"
#include "control/messages.h"
#include "control/table_io.h"
#include "files/data_directory.h"
#include "files/dir_lock.h"
#include "files/files_state.h"
#include "files/help_files.h"
#include "files/messages.h"
#include "files/recovery.h"

#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Printed as it stands, line breaks included. The limits 999 and 500 are typed into the text,
// while the checks below use files::HIGHEST_FILE and cells::CELL_COUNT, so a change there has to
// be carried over here by hand.
constexpr const char* USAGE = R"(usage: quorbel [--dir DIR]
       quorbel [--dir DIR] [--file N] -e FORMULA [-e FORMULA ...] [--exponential] [--plain]
       quorbel [--dir DIR] [--file N] -e -   (one formula per line from standard input)
       quorbel [--dir DIR] --export N [--cells A-B] > table.csv
       quorbel [--dir DIR] --import N [--at C] < table.csv
       quorbel --test-keys
       quorbel --help | --version

A full-screen calculator with 500 memory cells for an 80x25 terminal.

  --dir DIR       data directory (absolute path); default $QUORBEL_DIR, else ~/QUORBEL
  -e FORMULA      evaluate FORMULA without the screen and print its result text
  -e -            evaluate every line of standard input the same way
  --file N        with -e: read the cells of data file N (1..999), not the active one
  --exponential   with -e: print the 23-character exponential text
  --plain         with -e: print decimal texts without digit groups
  --export N      write the cells of data file N to standard output as CSV, a row a cell
  --cells A-B     with --export: only the rows of cells A..B
  --import N      write the CSV rows of standard input into data file N, a cell a row
  --at C          with --import: the first row goes into cell C (default 1)
  --test-keys     name each key pressed, to see what the terminal sends (ESC twice ends)
  --no-mouse      leave the mouse to the terminal (its own selection), not the program
  -h, --help      this text
  --version       the version

Keys a desktop or terminal takes for itself (Alt+F4, Ctrl+F1, ...) are reached with the
Ctrl+F latch: Ctrl+F, then any of S, C, A (Shift, Ctrl, Alt), then a digit 1..9 for
F1..F9 (0 for F10), a letter or - for Alt+letter, or an arrow, Home, End, PgUp, PgDn.
Examples: Alt+F4 = Ctrl+F A 4; Ctrl+F9 = Ctrl+F C 9; Alt+X = Ctrl+F x. ESC drops the latch.
Alt+S, Alt+C and Alt+A take the letter twice (Alt+C = Ctrl+F C C).

tmux users: set  set -sg escape-time 10  so that ESC reaches the program at once.
)";

// Hands the status back so that main can print and end in one return statement. The message goes
// to standard error, which keeps it out of redirected results.
int refuse(const std::string& message, int status) {
    std::cerr << "quorbel: " << message << "\n";
    return status;
}

// The plain 2 in main is the same status; it also covers a data directory or a terminal that
// cannot be used. Status 1 stands for a directory lock not obtained or a start-up that failed.
constexpr int STATUS_USAGE = 2;
constexpr int STATUS_NOT_STARTED = 1;

// 1..999, or 0 when the text is no such number.
int fileNumber(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be the number: "12x" stops at the x, so end falls short and the answer
    // is 0. An empty text or one too large for an int sets ec, and "-5" parses but is below 1.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > files::HIGHEST_FILE)
        return 0;
    return n;
}

// A cell number 1..500, or 0.
int cellNumber(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > cells::CELL_COUNT)
        return 0;
    return n;
}

// "A-B" into the table's range; false when it is no range of cells.
bool cellRange(const std::string& text, control::TableOptions& table) {
    // The first dash divides the text, so "10-20" gives 10 and 20, while "-5" has an empty first
    // half and fails.
    std::size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    int first = cellNumber(std::string_view(text).substr(0, dash));
    int last = cellNumber(std::string_view(text).substr(dash + 1));
    // A bad second number is 0 and so below any valid first one, which lets one comparison catch
    // it together with a reversed range such as "20-10". "7-7" passes as a single cell. The table
    // is written only after this test.
    if (first == 0 || last < first) return false;
    table.firstCell = first;
    table.lastCell = last;
    return true;
}

// The value of option `name` as "--name VALUE" or "--name=VALUE"; false when `a` is not
// that option. `missing` is set when the value is not there.
bool optionValue(const std::string& name, const std::string& a, int& i, int argc, char** argv,
                 std::string& value, bool& missing) {
    // The separate form uses up the next argument by moving the caller's i, whatever that argument
    // looks like; the loop in main then goes on behind it.
    if (a == name) {
        missing = i + 1 >= argc;
        if (!missing) value = argv[++i];
        return true;
    }
    // Searching at position 0 only makes this a prefix test, and the '=' keeps longer option names
    // from matching. "--at=" yields an empty value with missing false, so the caller's own number
    // check has to refuse it.
    if (a.rfind(name + "=", 0) != 0) return false;
    value = a.substr(name.size() + 1);
    missing = false;
    return true;
}

enum class TableMode { None, Export, Import };

// The state the hang-up hook keeps: the hook is a plain function, called once the terminal
// has gone, in the program's normal flow.
ProgramState* g_running = nullptr;
void keepCellsAtHangup() {
    if (g_running) files::keepForRecovery(*g_running);
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) fails with EFBIG and takes the way of
    // every failed write, the cells kept, instead of ending the program unannounced.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string dirOption;
    control::BatchOptions batch;
    bool testKeys = false;
    bool mouse = true;
    control::TableOptions table;
    TableMode tableMode = TableMode::None;
    std::string atOption;
    std::string cellsOption;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        std::string tableFile;
        bool missing = false;
        // Acts as soon as it is met: a wrong option before it is still refused, and anything after
        // it is not looked at.
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (a == "--version") {
            std::cout << "quorbel " << QUORBEL_VERSION << "\n";
            return 0;
        }
        // For -e the target of the assignment is a new entry at the end of batch.formulas, so
        // formulas keep their order and even an empty one counts as given. A repeated --dir
        // replaces the earlier value.
        if (a == "--dir" || a == "-e") {
            if (i + 1 >= argc) return refuse(a + " needs a value (see quorbel --help)", 2);
            (a == "--dir" ? dirOption : batch.formulas.emplace_back()) = argv[++i];
            // An empty value is refused here because later an empty dirOption could not be told
            // from a --dir that was not given.
            if (a == "--dir" && dirOption.empty()) return refuse("--dir needs a directory", 2);
        } else if (a.rfind("--dir=", 0) == 0) {
            dirOption = a.substr(6);
            if (dirOption.empty()) return refuse("--dir needs a directory", 2);
        } else if (a == "--file" || a.rfind("--file=", 0) == 0) {
            std::string value;
            if (a == "--file") {
                if (i + 1 >= argc) return refuse("--file needs a file number 1..999", STATUS_USAGE);
                value = argv[++i];
            } else {
                value = a.substr(7);
            }
            // fileNumber answers 0 for a bad number, which is refused at once; after the loop 0
            // can therefore only mean that --file was not given.
            batch.fileNumber = fileNumber(value);
            if (batch.fileNumber == 0)
                return refuse("--file needs a file number 1..999, not " + value, STATUS_USAGE);
        } else if (optionValue("--export", a, i, argc, argv, tableFile, missing) ||
                   optionValue("--import", a, i, argc, argv, tableFile, missing)) {
            // Both names are eight characters long, so this cuts "--export=5" down to "--export"
            // for the mode and the message.
            const std::string name = a.substr(0, 8);
            // A second table option is refused even when it repeats the first, as there is room
            // for one file number only.
            if (tableMode != TableMode::None)
                return refuse(control::text::TABLE_ONE_MODE, STATUS_USAGE);
            table.fileNumber = missing ? 0 : fileNumber(tableFile);
            if (table.fileNumber == 0)
                return refuse(name + control::text::TABLE_NEEDS_FILE, STATUS_USAGE);
            tableMode = name == "--export" ? TableMode::Export : TableMode::Import;
        } else if (optionValue("--at", a, i, argc, argv, atOption, missing)) {
            table.firstCell = missing ? 0 : cellNumber(atOption);
            if (table.firstCell == 0) return refuse(control::text::TABLE_NEEDS_CELL, STATUS_USAGE);
        } else if (optionValue("--cells", a, i, argc, argv, cellsOption, missing)) {
            if (missing || !cellRange(cellsOption, table))
                return refuse(control::text::TABLE_NEEDS_CELLS, STATUS_USAGE);
        } else if (a == "--exponential") {
            batch.exponential = true;
        } else if (a == "--plain") {
            batch.plain = true;
        } else if (a == "--test-keys") {
            testKeys = true;
        } else if (a == "--no-mouse") {
            mouse = false;
        } else {
            return refuse("unknown option " + a + " (see quorbel --help)", 2);
        }
    }
    // These checks wait until all arguments are read, so the order of options does not matter:
    // "--plain -e 1+2" is as good as "-e 1+2 --plain".
    if ((batch.exponential || batch.plain) && batch.formulas.empty())
        return refuse("--exponential and --plain go with -e", 2);
    if (batch.fileNumber != 0 && batch.formulas.empty())
        return refuse("--file goes with -e (the screen changes files with Ctrl+F2)", STATUS_USAGE);

    // --at and --cells both write table.firstCell. One needs Import, the other Export, and only
    // one mode can be set, so the two together always end in a refusal here or just below.
    if (!atOption.empty() && tableMode != TableMode::Import)
        return refuse(control::text::TABLE_AT_ALONE, STATUS_USAGE);
    if (!cellsOption.empty() && tableMode != TableMode::Export)
        return refuse(control::text::TABLE_CELLS_ALONE, STATUS_USAGE);

    std::string error;
    // Table and formula runs return before the terminal test further down, which is what lets them
    // work with pipes and redirected files.
    if (tableMode != TableMode::None) {
        if (!batch.formulas.empty()) return refuse(control::text::TABLE_ONE_MODE, STATUS_USAGE);
        // As for -e, a missing directory is never made.
        std::string dir = files::resolveDataDirectory(dirOption, error);
        if (dir.empty() || !files::prepareDataDirectory(dir, false, error)) return refuse(error, 2);
        table.dataDirectory = dir;
        if (tableMode == TableMode::Export)
            return control::exportTable(table, STDOUT_FILENO, STDERR_FILENO);
        return control::importTable(table, STDIN_FILENO, STDERR_FILENO);
    }
    if (!batch.formulas.empty()) {
        // The same checks as for the screen, but a missing directory is never made.
        std::string dir = files::resolveDataDirectory(dirOption, error);
        if (dir.empty() || !files::prepareDataDirectory(dir, false, error)) return refuse(error, 2);
        batch.dataDirectory = dir;
        return control::runBatch(batch, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    }

    // Only the screen and --test-keys get this far, and both read keys and draw, so both ends must
    // be a terminal.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return refuse("standard input and output must be a terminal (use -e for scripts)", 2);

    console::TerminalConsole terminal(STDIN_FILENO, STDOUT_FILENO);
    terminal.wantMouse(mouse);
    // Comes before the directory is resolved and locked, so keys can be tested while another
    // quorbel holds the directory.
    if (testKeys) {
        if (!terminal.enter(error)) return refuse(error, 2);
        int status = console::runTestKeys(terminal);
        terminal.leave();
        return status;
    }

    std::string dir = files::resolveDataDirectory(dirOption, error);
    // Passing true lets a missing directory be made, unlike the two calls above.
    if (dir.empty() || !files::prepareDataDirectory(dir, true, error)) return refuse(error, 2);
    // One program at a time on a directory: held until the program ends.
    files::DirectoryLock lock = files::DirectoryLock::acquire(dir);
    if (lock.status() == files::DirectoryLock::Status::Held)
        return refuse(std::string(files::text::DIRECTORY_IN_USE_1) + dir +
                          std::string(files::text::DIRECTORY_IN_USE_2),
                      STATUS_NOT_STARTED);
    if (!lock.locked())
        return refuse(std::string(files::text::CANNOT_LOCK) + dir + ": " + lock.reason(),
                      STATUS_NOT_STARTED);
    // Entered only once directory and lock are settled, so the refusals above appear on the user's
    // ordinary screen.
    if (!terminal.enter(error)) return refuse(error, 2);

    // Declared after terminal and lock, and so destroyed before them; the state holds pointers to
    // both.
    ProgramState st;
    st.console = &terminal;
    files::useDataDirectory(st, dir);
    control::initialiseState(st);
    files::useDirectoryLock(st, &lock); // a save checks that it still locks its directory
    // Under the lock, so that two starts never copy into one directory at once.
    files::installHelpFiles(st, files::helpFilesSource());
    // The state is set before the hook is installed, and below the hook is removed before the
    // pointer is cleared, so an installed hook finds a state to keep.
    g_running = &st;
    console::onHangup = keepCellsAtHangup;
    int status = STATUS_NOT_STARTED;
    bool started = control::startUp(st);
    // When startUp fails the main loop is skipped and status keeps STATUS_NOT_STARTED, which is
    // returned even if no exit message was left.
    if (started) status = control::mainLoop(st);
    console::onHangup = nullptr;
    g_running = nullptr;
    terminal.leave();
    // The screen the message stood on is gone with the terminal's alternate screen.
    if (!started && !st.files.exitMessage.empty())
        return refuse(st.files.exitMessage, STATUS_NOT_STARTED);
    return status;
}
