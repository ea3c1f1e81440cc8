/* One-value real functions in double and single precision, the scalar counterparts of the array
 * operations. They never produce complex results: where the array operation would (sqrt or log of a
 * negative number, acosh below 1, asin beyond 1), they return the default NaN, the quiet NaN with the
 * sign bit set. Compiles as C and C++.
 *
 *   Ceil, Floor, Fix, Round  toward +Inf, toward -Inf, toward zero, to nearest with halves away from
 *            zero; a zero result keeps the sign of x; NaN, Inf and |x| >= 2^52 (single 2^23) unchanged
 *   Sign     -1 or +1, and x + 0 for zeros and NaN (so -0 gives +0)
 *   Sqrt     sqrt(+0 + x); x < 0 gives the default NaN
 *   SinCos   writes sin x through s and cos x through c
 *   Atan2    the angle of the point (x, y)
 *   Rem      remainder with the sign of x; Mod with the sign of y, and Mod(x, 0) = x; both give +0
 *            when x/y is an integer to within rounding
 *   Max, Min a NaN operand loses to a number; equal operands (+0 and -0 too) give a
 *   Frexp    returns m and stores e with x = m * 2^e, 0.5 <= |m| < 1; for 0, Inf and NaN m = x, e = 0 */
#ifndef VXKIT_SCALAR_H
#define VXKIT_SCALAR_H

#include "vxkit/export.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The 34 functions of one precision: vxDoubleScalar<Name> on double, vxSingleScalar<Name> on float. */
#define VXKIT_REAL_SCALAR_DECLS(prefix, T)          \
    /* Sign, magnitude and rounding */              \
    VXKIT_API T prefix##Abs(T x);                   \
    VXKIT_API T prefix##Ceil(T x);                  \
    VXKIT_API T prefix##Floor(T x);                 \
    VXKIT_API T prefix##Round(T x);                 \
    VXKIT_API T prefix##Fix(T x);                   \
    VXKIT_API T prefix##Sign(T x);                  \
                                                    \
    /* Square root, exponential and logarithms */   \
    VXKIT_API T prefix##Sqrt(T x);                  \
    VXKIT_API T prefix##Exp(T x);                   \
    VXKIT_API T prefix##Log(T x);                   \
    VXKIT_API T prefix##Log10(T x);                 \
                                                    \
    /* Hyperbolic functions */                      \
    VXKIT_API T prefix##Cosh(T x);                  \
    VXKIT_API T prefix##Sinh(T x);                  \
    VXKIT_API T prefix##Tanh(T x);                  \
                                                    \
    /* Trigonometric functions (radians) */         \
    VXKIT_API T prefix##Sin(T x);                   \
    VXKIT_API T prefix##Cos(T x);                   \
    VXKIT_API void prefix##SinCos(T x, T* s, T* c); \
    VXKIT_API T prefix##Tan(T x);                   \
                                                    \
    /* Inverse trigonometric functions */           \
    VXKIT_API T prefix##Asin(T x);                  \
    VXKIT_API T prefix##Acos(T x);                  \
    VXKIT_API T prefix##Atan(T x);                  \
    VXKIT_API T prefix##Atan2(T y, T x);            \
                                                    \
    /* Inverse hyperbolic functions */              \
    VXKIT_API T prefix##Asinh(T x);                 \
    VXKIT_API T prefix##Acosh(T x);                 \
    VXKIT_API T prefix##Atanh(T x);                 \
                                                    \
    /* Two-argument functions */                    \
    VXKIT_API T prefix##Hypot(T x, T y);            \
    VXKIT_API T prefix##Power(T x, T y);            \
    VXKIT_API T prefix##Mod(T x, T y);              \
    VXKIT_API T prefix##Rem(T x, T y);              \
    VXKIT_API T prefix##Max(T a, T b);              \
    VXKIT_API T prefix##Min(T a, T b);              \
                                                    \
    /* Classification and decomposition */          \
    VXKIT_API bool prefix##IsFinite(T x);           \
    VXKIT_API bool prefix##IsInf(T x);              \
    VXKIT_API bool prefix##IsNaN(T x);              \
    VXKIT_API T prefix##Frexp(T x, int* e);

VXKIT_REAL_SCALAR_DECLS(vxDoubleScalar, double)
VXKIT_REAL_SCALAR_DECLS(vxSingleScalar, float)
#undef VXKIT_REAL_SCALAR_DECLS

#ifdef __cplusplus
}
#endif

#endif
