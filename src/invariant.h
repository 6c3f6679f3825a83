// QUORBEL_CHECK(condition): a state the code relies on (the end mark in its slot, a
// position inside the line, a cell's text inside its row, the window inside the line).
// Where the build defines QUORBEL_CHECKS (Debug and sanitizer builds, or asked for), a
// broken one prints the file, the line and the condition and aborts where it broke;
// elsewhere the condition is not evaluated, so the program pays nothing for it.
#pragma once

#ifdef QUORBEL_CHECKS
#include <cstdio>
#include <cstdlib>

namespace invariant {

[[noreturn]] inline void broken(const char* file, int line, const char* condition) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace invariant

#define QUORBEL_CHECK(condition)                                                                   \
    ((condition) ? static_cast<void>(0) : ::invariant::broken(__FILE__, __LINE__, #condition))
#else
// Unevaluated, but its names still count as used.
#define QUORBEL_CHECK(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
