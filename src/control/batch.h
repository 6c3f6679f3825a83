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
    std::string dataDirectory;         // settings come from here when a file exists
};

// Reads the input file descriptor for "-", writes results to `outFd` and refusals to
// `errFd`. Returns the exit status: 0 when every formula gave a result and all input was
// read and all output written, 1 otherwise.
int runBatch(const BatchOptions& options, int inFd, int outFd, int errFd);

} // namespace control
