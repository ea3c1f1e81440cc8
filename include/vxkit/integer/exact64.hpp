// The exact 64-bit helpers of the integer operations with a double operand (integer/exact64.cpp):
// each computes its value exactly, then rounds and saturates once.
#ifndef VXKIT_INTEGER_EXACT64_HPP
#define VXKIT_INTEGER_EXACT64_HPP

#include "vxkit/export.h"

namespace vx {

// Exact 64-bit sums: a + x rounded half away from zero, saturated; NaN gives 0.
VXKIT_API long long IntPlusFtorIMPL(long long a, double x);
VXKIT_API unsigned long long IntPlusFtorIMPL(unsigned long long a, double x);

// Exact product a * x for x >= 0 (anything else gives 0), rounded half up and saturated.
VXKIT_API unsigned long long IntTimesFtorIMPL(unsigned long long a, double x);

// Exact quotients a / x and x / b, rounded half up and saturated; see the entries for the signs.
VXKIT_API unsigned long long IntRdivideFtorIMPL(unsigned long long a, double x);
VXKIT_API unsigned long long IntRdivideFtorIMPL(double x, unsigned long long b);

// For finite x > 0: a rem x, or with complement x - (a rem x) when that remainder is not 0; the exact
// value rounded half up and saturated.
VXKIT_API unsigned long long IntRemModFtorIMPL(unsigned long long a, double x, bool complement);

// For finite x > 0 and b > 0: x rem b, exactly, rounded half up.
VXKIT_API unsigned long long IntRemModFtorIMPL(double x, unsigned long long b);

// a^b for b >= 0, exactly, saturated.
VXKIT_API long long IntPowerFtorIMPL(long long a, long long b);

}  // namespace vx

#endif
