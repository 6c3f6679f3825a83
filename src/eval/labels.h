// Reading one cell label of a formula (m12, M12, m[12], m[12,3], m[i-1,3]) and, for the
// first label of a formula, the assignment m12:= after it. Shared by the scan that
// replaces labels by their cells' texts.
#pragma once

#include "program_state.h"

namespace eval {

constexpr int HIGHEST_COLUMN = 24;

struct CellLabel {
    int first = 0; // the m
    int last = 0;  // the "]", or the last blank or comment after the cell number
    int cell = 0;
    bool brackets = false;
    bool hasColumn = false;
    int column = 0;
    int afterColumn = 0; // just after the column number: where a missing column is shown
};

enum class LabelRead {
    Failed,     // a message was reported
    Reference,  // the label names a text to insert
    Assignment, // the label is the target of := and is no longer a label; the scan goes on
                // after it from eval.scan.position
};

// The m stands at label.first and eval.scan.position is just before the first character
// after the m that is not a comment; `blankAfterComment` tells whether the comments there
// were followed by blanks. `mayAssign`: this is the formula's first label, at its start.
LabelRead parseCellLabel(ProgramState& st, CellLabel& label, bool blankAfterComment,
                         bool mayAssign);

// Positions 1 up to the first end mark of cell `cell`, or all 73.
int cellTextLength(const ProgramState& st, int cell);

} // namespace eval
