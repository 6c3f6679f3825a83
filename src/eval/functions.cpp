// The function stage of a pass: the name written before a bracket, the function applied
// to the bracket's value, and the message of a function error. sum(N) and auth(...) are
// recognised here too: the first hands the main loop a cell summation, the second shows
// three lines about the program.
#include "cells/cell_state.h"
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "eval/scan_support.h"
#include "screen/screen.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace eval {
namespace {

constexpr Extended HALF_PI = PI / 2;
constexpr Extended RIGHT_ANGLE_DEGREES = 90;
constexpr Extended HALF_TURN_DEGREES = 180;
constexpr Extended RADIAN_TO_DEGREE = 57.29577951308232087665L; // 180/pi
constexpr Extended EXPONENT_LIMIT = 11282.7L;                   // e^x beyond it passes 10^4900
constexpr Extended RADIAN_LIMIT = 62831853071795864.77L;        // 2 pi 10^16
constexpr Extended DEGREE_LIMIT = 36e17L;
constexpr Extended SQUARE_GUARD = 1e2440L;   // its square would pass 10^4880
constexpr Extended TINY_ARGUMENT = 1e-2441L; // its square vanishes beside 1
constexpr int AUTH_TRIGGER = 42;
constexpr Extended AUTH_TOLERANCE = 0.0001L;

enum class Function { Exp, Ln, Abs, Sin, Cos, Tan, Arcsin, Arccos, Arctan, Sqrt, Sqr, Log, Sum };

// A name of up to FUNCTION_NAME_LENGTH letters as one word, the first the lowest byte and
// zeros after the last: a name in the line holds no zero, so equal words are equal names.
constexpr std::uint64_t nameWord(std::string_view name) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < name.size() && i < FUNCTION_NAME_LENGTH; ++i)
        word |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(name[i])) << (8 * i);
    return word;
}
static_assert(FUNCTION_NAME_LENGTH <= static_cast<int>(sizeof(std::uint64_t)));

// The three spellings of a name as words, so that a comparison is one each.
struct NameEntry {
    std::uint64_t small;
    std::uint64_t capitals;
    std::uint64_t capitalFirst;
    Function function;
};

constexpr NameEntry spellings(std::string_view small, std::string_view capitals,
                              std::string_view capitalFirst, Function function) {
    return {nameWord(small), nameWord(capitals), nameWord(capitalFirst), function};
}

// Exactly three spellings each; SiN or sinh are unknown names.
constexpr NameEntry NAMES[] = {
    spellings("exp", "EXP", "Exp", Function::Exp),
    spellings("ln", "LN", "Ln", Function::Ln),
    spellings("abs", "ABS", "Abs", Function::Abs),
    spellings("sin", "SIN", "Sin", Function::Sin),
    spellings("cos", "COS", "Cos", Function::Cos),
    spellings("tan", "TAN", "Tan", Function::Tan),
    spellings("arcsin", "ARCSIN", "Arcsin", Function::Arcsin),
    spellings("arccos", "ARCCOS", "Arccos", Function::Arccos),
    spellings("arctan", "ARCTAN", "Arctan", Function::Arctan),
    spellings("sqrt", "SQRT", "Sqrt", Function::Sqrt),
    spellings("sqr", "SQR", "Sqr", Function::Sqr),
    spellings("log", "LOG", "Log", Function::Log),
    spellings("sum", "SUM", "Sum", Function::Sum),
};
constexpr std::uint64_t NO_FUNCTION_WORD = nameWord(NO_FUNCTION);

bool isSpelling(std::uint64_t name, const NameEntry& e) {
    return name == e.small || name == e.capitals || name == e.capitalFirst;
}

bool stopsNameSearch(std::uint8_t c) { return c == '(' || isOperator(c); }

void nameApart(ProgramState& st) { reportError(st, text::NAME_APART, st.eval.nameStart); }

void showAbout(ProgramState& st) {
    st.eval.authShown = true;
    // The non-interactive mode prints the texts itself.
    if (st.control.presentation == control::Presentation::PrintOnly) return;
    screen::clearFormulaLine(st);
    console::writeText(screenOf(st), text::ABOUT_1);
    screen::showMessage(st, text::ABOUT_2, text::ABOUT_3);
}

bool degrees(const ProgramState& st) { return st.options.angleUnit == options::AngleUnit::Degrees; }

// An angle result of arcsin, arccos or arctan in the unit the user works in.
Extended angleOut(const ProgramState& st, Extended radians) {
    return degrees(st) ? radians * RADIAN_TO_DEGREE : radians;
}

// The argument of sin, cos, tan in radians, or nothing when its modulus is too large for
// the result to keep a few valid digits.
bool angleIn(ProgramState& st, Extended x, Extended& radians) {
    if (degrees(st)) {
        if (!(fabsl(x) < DEGREE_LIMIT)) return false;
        radians = x / HALF_TURN_DEGREES * PI;
    } else {
        if (!(fabsl(x) < RADIAN_LIMIT)) return false;
        radians = x;
    }
    return true;
}

} // namespace

void findFunctionName(ProgramState& st) {
    EvalState& ev = st.eval;
    int& p = ev.scan.position;
    int bracket = ev.seriesStart;
    ev.functionName = NO_FUNCTION;
    if (bracket == 1) {
        ev.nameStart = 1;
        return;
    }
    p = bracket;
    for (;;) {
        stepBack(st);
        if (!skipBlanksAndCommentsBack(st)) return;
        if (stopsNameSearch(currentChar(st))) {
            ++p;
            break;
        }
        if (p == 1) break;
    }
    if (!skipBlanksAndComments(st)) return;
    ev.nameStart = p;
    if (ev.nameStart == bracket) return;

    FunctionName name;
    // A name with no comment in it: the steps below would take it letter by letter, find no
    // comment after any, and leave the comment fields as their last step sets them.
    const std::uint8_t* t = st.line.text.data();
    int q = p + 1; // the first letter is the name's whatever it is
    while (q != bracket && t[q] != ' ' && t[q] != '|' && t[q] != '{')
        ++q;
    if (t[q] != '{') {
        name =
            std::string_view(reinterpret_cast<const char*>(t + p), static_cast<std::size_t>(q - p));
        p = q;
        ev.scan.commentStart = 0;
        ev.scan.blanksAfterComments = 0;
    } else {
        do {
            name.append(static_cast<char>(currentChar(st)));
            stepForward(st);
            skipCommentsForward(st);
            if (failed(st)) return;
            if (ev.scan.blanksAfterComments > 0) {
                nameApart(st); // blanks after a comment inside or after the name
                return;
            }
        } while (p != bracket && currentChar(st) != ' ' && currentChar(st) != '|' &&
                 currentChar(st) != '{');
    }
    ev.functionName = name;

    if (!skipBlanksAndComments(st)) return;
    if (p < bracket) {
        nameApart(st);
        return;
    }
    const std::string_view n = name;
    if ((n == "auth" || n == "AUTH" || n == "Auth") &&
        fabsl(ev.seriesValue - AUTH_TRIGGER) <= AUTH_TOLERANCE) {
        showAbout(st);
        ev.functionName = NO_FUNCTION; // the bracket keeps its value
    }
}

void applyFunction(ProgramState& st) {
    EvalState& ev = st.eval;
    ev.functionError = FunctionError::None;
    const std::uint64_t name = nameWord(ev.functionName);
    if (name == NO_FUNCTION_WORD) return;
    const NameEntry* entry = nullptr;
    for (const NameEntry& e : NAMES)
        if (isSpelling(name, e)) {
            entry = &e;
            break;
        }
    if (entry == nullptr) {
        ev.functionError = FunctionError::Name;
        return;
    }
    Extended x = ev.seriesValue;
    Extended r = x;
    FunctionError error = FunctionError::None;
    switch (entry->function) {
    case Function::Exp:
        if (fabsl(x) < EXPONENT_LIMIT)
            r = expl(x);
        else if (x <= -EXPONENT_LIMIT)
            r = 0;
        else
            error = FunctionError::Exponent;
        break;
    case Function::Ln:
        if (x > 0)
            r = logl(x);
        else
            error = FunctionError::Argument;
        break;
    case Function::Abs:
        r = x < 0 ? -x : x;
        break;
    case Function::Sin:
    case Function::Cos: {
        Extended y = 0;
        if (!angleIn(st, x, y))
            error = FunctionError::Modulus;
        else
            r = entry->function == Function::Sin ? sinl(y) : cosl(y);
        break;
    }
    case Function::Tan: {
        Extended y = 0;
        if (!angleIn(st, x, y)) {
            error = FunctionError::Modulus;
        } else if (cosl(y) == 0) {
            error = FunctionError::Argument;
        } else {
            r = sinl(y) / cosl(y);
        }
        break;
    }
    case Function::Arcsin: {
        if (fabsl(x) >= SQUARE_GUARD) {
            error = FunctionError::Argument;
            break;
        }
        if (fabsl(x) <= TINY_ARGUMENT) {
            r = 0;
            break;
        }
        Extended t = 1 - x * x;
        if (t > 0)
            r = angleOut(st, atanl(x / sqrtl(t)));
        else if (t == 0)
            r = degrees(st) ? (x > 0 ? RIGHT_ANGLE_DEGREES : -RIGHT_ANGLE_DEGREES)
                            : (x > 0 ? HALF_PI : -HALF_PI);
        else
            error = FunctionError::Argument;
        break;
    }
    case Function::Arccos: {
        if (fabsl(x) >= SQUARE_GUARD) {
            error = FunctionError::Argument;
            break;
        }
        if (fabsl(x) <= TINY_ARGUMENT) {
            r = degrees(st) ? RIGHT_ANGLE_DEGREES : HALF_PI;
            break;
        }
        Extended t = 1 - x * x;
        if (t < 0) {
            error = FunctionError::Argument;
            break;
        }
        Extended a = atanl(sqrtl(t) / x);
        r = angleOut(st, x > 0 ? a : a + PI);
        break;
    }
    case Function::Arctan:
        r = angleOut(st, atanl(x));
        break;
    case Function::Sqrt:
        if (x >= 0)
            r = sqrtl(x);
        else
            error = FunctionError::Argument;
        break;
    case Function::Sqr:
        if (fabsl(x) >= SQUARE_GUARD)
            error = FunctionError::Argument;
        else
            r = x * x;
        break;
    case Function::Log:
        if (x > 0)
            r = logl(x) / logl(10.0L);
        else
            error = FunctionError::Argument;
        break;
    case Function::Sum: {
        Extended n = nearbyintl(x); // halves to the even neighbour
        if (n >= 1 && n <= cells::CELL_COUNT) {
            ev.sumRequested = true;
            ev.sumCount = static_cast<int>(n);
            ev.sumColumnStart = 1;
        } else {
            error = FunctionError::Argument;
        }
        break;
    }
    }
    ev.functionError = error;
    if (error == FunctionError::None) ev.seriesValue = r;
}

void reportFunctionError(ProgramState& st) {
    EvalState& ev = st.eval;
    if (ev.authShown) return;
    int at = ev.nameStart;
    switch (ev.functionError) {
    case FunctionError::None:
        return;
    case FunctionError::Name:
        reportError(st, text::UNKNOWN_NAME, at);
        return;
    case FunctionError::Argument:
        reportError(st, text::BAD_ARGUMENT, at);
        return;
    case FunctionError::Exponent:
        reportError(st, text::EXPONENT_TOO_GREAT, at);
        return;
    case FunctionError::Modulus:
        reportError(st, degrees(st) ? text::MODULUS_DEGREES : text::MODULUS_RADIANS, at);
        return;
    }
}

} // namespace eval
