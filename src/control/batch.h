// The non-interactive mode: formulas from the command line or standard input evaluated
// by the same code as on screen, on a headless console, printing result texts.
#pragma once

#include <string>
#include <vector>

namespace control {

struct BatchOptions {
    std::vector<std::string> formulas; // "-" reads one formula per line from the input
    bool exponential = false;          // print the 23-character exponential text
    bool plain = false;                // leave out the digit-group blanks
    std::string dataDirectory;         // settings and cells come from here when files exist
    int fileNumber = 0;                // the data file whose cells are read; 0: the active one
};

// Reads the input file descriptor for "-", writes results to `outFd` and refusals to
// `errFd`. Returns the exit status: 0 when every formula gave a result and all input was
// read and all output written, 1 otherwise (also when the data file cannot be read; then
// no formula is evaluated). No file is ever written.
int runBatch(const BatchOptions& options, int inFd, int outFd, int errFd);

} // namespace control
