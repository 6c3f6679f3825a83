// What one cell command carries from its first answer to its end: the numbers answered,
// how the window's text is to be written, and where the next cell text goes into the
// working line. The runner sets every field back at the start of each command.
#pragma once

namespace cells::commands {

// Ctrl+F5 with pipes for position 0: into every cell, or only into cells with text.
enum class ZeroDelimiters { EveryCell, CellsWithText };

struct RunnerState {
    int cellCount = 1;                 // cells (or pages) of the first answer, 1..500
    int selectedCell = 1;              // the one cell of F4 (1..501) and F5 (1..500)
    int startPosition = 1;             // text position the command works at in each cell, 0..73
    bool copyFromMark = false;         // Shift+F5: pages from the mark column, not from column 1
    int writeLength = 0;               // characters of the window to write, 0..73
    bool setsProhibitionSigns = false; // the line is a lone "!"
    bool setsDelimiters = false;       // the line is a lone "|"
    ZeroDelimiters zeroDelimiters = ZeroDelimiters::EveryCell;
    bool boundedByPipe = false; // the work in a cell stops before the next pipe
    int insertPosition = 1;     // where the next cell text goes into the working line
    int currentPage = 1;        // page of the window's start when the command executes
    int shiftDistance = 0;      // Alt+F4: cell numbers the group moves by; > 0 to higher ones
    bool arrowShift = false;    // Alt+F4: one step of Up or Down, not a typed new beginning
    // Ctrl+F8: pipes rather than prohibition signs. Chosen at the key, before the runner
    // starts, so it is kept when the runner sets the other fields back.
    bool removesPipes = false;
    int deleteQuestionAsked = 0; // F8, Shift+F8: cells reached in the per-cell loop
    // A refusal that was acknowledged at once ended the command where it stood: its end
    // leaves the input hint that the refusal restored.
    bool stopped = false;
};

} // namespace cells::commands
