// The evaluator's work area: where the scan stands, the term table of the series being
// summed and what one reduction pass hands to the next.
#pragma once

#include "extended.h"
#include "line/line_state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace eval {

constexpr int TERM_SLOTS = 1001; // slots 1..1001; 1001 is scratch for exponents
constexpr int SCRATCH_SLOT = 1001;
constexpr int TERM_LIMIT_SLOT = 997;   // reading an item that needs this slot is refused
constexpr int TERM_LIMIT_SHOWN = 1000; // the limit the message names

// How the start of a formula stands while its cell labels are replaced: only blanks and
// comments so far, something else seen, a ":" after the first label, an assignment found.
enum class FormulaStart { Start, Other, ColonSeen, Assigned };

// Kinds of function error, held from applyFunction until reportFunctionError shows them.
enum class FunctionError { None, Name, Argument, Exponent, Modulus };

constexpr int FUNCTION_NAME_LENGTH = 8; // a longer name is compared by its first 8 letters
constexpr std::string_view NO_FUNCTION = "no_fun"; // the name of a bracket with none before it

// The name before a bracket, in place: a pass sets it and compares it, and a string there
// would be assigned on every pass.
class FunctionName {
  public:
    FunctionName(std::string_view name = {}) { *this = name; }
    FunctionName& operator=(std::string_view name) {
        length_ = std::min(name.size(), chars_.size());
        std::copy_n(name.begin(), length_, chars_.begin());
        return *this;
    }
    // One letter more, where the first FUNCTION_NAME_LENGTH are not yet all there.
    void append(char c) {
        if (length_ < chars_.size()) chars_[length_++] = c;
    }
    operator std::string_view() const { return {chars_.data(), length_}; }

  private:
    std::array<char, FUNCTION_NAME_LENGTH> chars_{};
    std::size_t length_ = 0;
};

struct OperatorEntry {
    int code = 0;      // 0 none, 2 '*', 3 '/', 4 '^'
    int position = 0;  // where that operator stands
    int itemStart = 0; // where the item before it began
};

struct EvalState {
    line::ScanCursor scan; // working-line position every scanning step moves
    std::array<Extended, TERM_SLOTS + 1> termTable{}; // slot 0 unused
    int slotCount = 0;                                // slots 1..slotCount hold the series so far
    int currentSlot = 1;                              // the slot readNumber writes
    std::array<OperatorEntry, 4> window{};            // entries 1..3 of the current additive term
    int windowItems = 0;                              // items in the window, 0..3
    int additiveSign = 1;                             // sign of the current additive term
    int termSign = 1;      // -1 after a unary minus, for the next number only
    bool firstItem = true; // the first additive term of the series is being started
    int seriesStart = 1;   // '(' of the innermost pair, or 1 for the whole formula
    int regionEnd = 1;     // its ')' or the end mark
    int nameStart = 1;     // first position the pass replaces
    int regionShift = 0;   // the region reaches this much past regionEnd (levels taken at once)
    Extended seriesValue = 0;
    int reductionPending = 1; // 1 while the formula of the last ENTER is not fully reduced
    int passCount = 0;
    bool seriesState = false;  // a pass has started (read by the key loop)
    int closedTextEnd = 0;     // endPosition that replaceRegion left with no holes; 0 unknown
    int bracketSearchFrom = 1; // no ")" outside comments stands before it (replaceRegion)
    int writtenValueAt = 0;    // the value the last pass wrote starts here, unchanged; 0 none
    int lineClearFrom = 0;     // the passes' line holds end marks from here on; 0 unknown
    int reducedClearFrom = 0;  // lineClearFrom as the last reduction left it
    // Function stage.
    FunctionName functionName{NO_FUNCTION}; // name before the bracket, at most 8 letters
    FunctionError functionError = FunctionError::None;
    bool authShown = false;    // the auth message is on lines 22..24
    bool sumRequested = false; // sum(N) asked the main loop for a cell summation
    int sumCount = 0;          // N of sum(N): cells to add from the first one shown
    int sumColumnStart = 1;    // column of each cell the sum starts at
    // Cell references and assignment.
    bool assignmentPending = false;
    int assignmentCell = 0;
    int assignmentColumn = 0;            // 0 also when the target names no column
    int assignmentPosition = 0;          // where the target's label began in the line
    std::uint32_t substitutionCount = 0; // labels replaced in this ENTER's first pass
    FormulaStart formulaStart = FormulaStart::Start;
    bool groupOpen = true; // the next inserted text opens a bracket group
};

} // namespace eval
