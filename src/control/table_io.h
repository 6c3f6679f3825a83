// The cells of a data file as a CSV table (RFC 4180, UTF-8), without the screen: written
// to standard output, or read from standard input into the file. A cell is a row, its
// pipe-separated columns the fields.
#pragma once

#include "cells/cell_state.h"

#include <string>

namespace control {

struct TableOptions {
    std::string dataDirectory;        // where the data file lives
    int fileNumber = 1;               // the data file, 1..999
    int firstCell = 1;                // export: the first row's cell; import: where rows go
    int lastCell = cells::CELL_COUNT; // export: the last cell asked for
};

// The rows firstCell..lastCell that lie up to the last cell with text. Nothing is written
// into the data directory and no lock is taken. 0, or 1 with the message on `errFd` when
// the file cannot be read or is no data file, or the output cannot be written.
int exportTable(const TableOptions& options, int outFd, int errFd);

// Row k of the table into cell firstCell + k, the fields joined by pipes; an empty line
// empties its cell. The cell's sign and position 0 stay, and so do the cells outside the
// rows. Refused with nothing written, the table's line and column named, when the input
// is no CSV, a row is wider than a cell, a character has no code-page-866 byte, the rows
// run past cell 500 or a target cell is protected; also when the input holds no rows or
// another program holds the directory. The file keeps its save option; a new one has
// option 1. 0, or 1 with the message on `errFd`.
int importTable(const TableOptions& options, int inFd, int errFd);

} // namespace control
