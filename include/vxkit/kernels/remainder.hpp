// Hypotenuse, truncated and floored remainders, the Rem/Mod reset rule and truncation toward zero.
// The double Rem and Mod are composed by their callers:
//   Rem(x, y) = CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? +0 : skFdlibm_fmod(x, y)
//   Mod(x, y) = CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? +0 : skFdlibm_mod(x, y)
#ifndef VXKIT_KERNELS_REMAINDER_HPP
#define VXKIT_KERNELS_REMAINDER_HPP

#include "vxkit/export.h"

namespace sk_scalar {

// Instance: float. Rem has the sign of x (quotient truncated), Mod the sign of y (quotient floored);
// both give +0 when x/y is an integer to within rounding.
template <class T>
VXKIT_API T Rem(T x, T y);
template <class T>
VXKIT_API T Mod(T x, T y);

namespace detail {

// sqrt(x*x + y*y) without intermediate overflow or underflow.
VXKIT_API double skFdlibm_hypot(double x, double y);
VXKIT_API float skSingleLibm_hypot(float x, float y);

// x - trunc(x/y)*y, exact, with the sign of x; the default NaN for y = 0 or a non-finite operand.
VXKIT_API double skFdlibm_fmod(double x, double y);
VXKIT_API float skSingleLibm_fmod(float x, float y);

// x - floor(x/y)*y with the sign of y; x for y = 0; the default NaN for a non-finite operand.
VXKIT_API double skFdlibm_mod(double x, double y);
VXKIT_API float skSingleLibm_mod(float x, float y);

// Instance: double. True when a Rem or Mod result is rounding noise: y is finite and not an integer,
// x is finite, and x/y lies within a relative 2^-52 of an integer.
template <class T>
VXKIT_API bool CheckResetTheComputedResultToZeroForRemMod(T x, T y);

// Instance: double. Truncation toward zero; a zero result keeps the sign of x.
template <class T>
VXKIT_API T locFix(T x);

}  // namespace detail
}  // namespace sk_scalar

#endif
