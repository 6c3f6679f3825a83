// The number type of every formula, cell and result: the x86 80-bit extended format.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG != 64
#error "quorbel needs long double with a 64-bit mantissa (80-bit extended, as on x86-64)"
#endif
#if defined(__FAST_MATH__)
#error "quorbel must not be built with -ffast-math: results depend on exact IEEE arithmetic"
#endif

using Extended = long double;
