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

/* Sign, magnitude and rounding */
VXKIT_API double vxDoubleScalarAbs(double x);
VXKIT_API float vxSingleScalarAbs(float x);
VXKIT_API double vxDoubleScalarCeil(double x);
VXKIT_API float vxSingleScalarCeil(float x);
VXKIT_API double vxDoubleScalarFloor(double x);
VXKIT_API float vxSingleScalarFloor(float x);
VXKIT_API double vxDoubleScalarRound(double x);
VXKIT_API float vxSingleScalarRound(float x);
VXKIT_API double vxDoubleScalarFix(double x);
VXKIT_API float vxSingleScalarFix(float x);
VXKIT_API double vxDoubleScalarSign(double x);
VXKIT_API float vxSingleScalarSign(float x);

/* Square root, exponential and logarithms */
VXKIT_API double vxDoubleScalarSqrt(double x);
VXKIT_API float vxSingleScalarSqrt(float x);
VXKIT_API double vxDoubleScalarExp(double x);
VXKIT_API float vxSingleScalarExp(float x);
VXKIT_API double vxDoubleScalarLog(double x);
VXKIT_API float vxSingleScalarLog(float x);
VXKIT_API double vxDoubleScalarLog10(double x);
VXKIT_API float vxSingleScalarLog10(float x);

/* Hyperbolic functions */
VXKIT_API double vxDoubleScalarCosh(double x);
VXKIT_API float vxSingleScalarCosh(float x);
VXKIT_API double vxDoubleScalarSinh(double x);
VXKIT_API float vxSingleScalarSinh(float x);
VXKIT_API double vxDoubleScalarTanh(double x);
VXKIT_API float vxSingleScalarTanh(float x);

/* Trigonometric functions (radians) */
VXKIT_API double vxDoubleScalarSin(double x);
VXKIT_API float vxSingleScalarSin(float x);
VXKIT_API double vxDoubleScalarCos(double x);
VXKIT_API float vxSingleScalarCos(float x);
VXKIT_API void vxDoubleScalarSinCos(double x, double* s, double* c);
VXKIT_API void vxSingleScalarSinCos(float x, float* s, float* c);
VXKIT_API double vxDoubleScalarTan(double x);
VXKIT_API float vxSingleScalarTan(float x);

/* Inverse trigonometric functions */
VXKIT_API double vxDoubleScalarAsin(double x);
VXKIT_API float vxSingleScalarAsin(float x);
VXKIT_API double vxDoubleScalarAcos(double x);
VXKIT_API float vxSingleScalarAcos(float x);
VXKIT_API double vxDoubleScalarAtan(double x);
VXKIT_API float vxSingleScalarAtan(float x);
VXKIT_API double vxDoubleScalarAtan2(double y, double x);
VXKIT_API float vxSingleScalarAtan2(float y, float x);

/* Inverse hyperbolic functions */
VXKIT_API double vxDoubleScalarAsinh(double x);
VXKIT_API float vxSingleScalarAsinh(float x);
VXKIT_API double vxDoubleScalarAcosh(double x);
VXKIT_API float vxSingleScalarAcosh(float x);
VXKIT_API double vxDoubleScalarAtanh(double x);
VXKIT_API float vxSingleScalarAtanh(float x);

/* Two-argument functions */
VXKIT_API double vxDoubleScalarHypot(double x, double y);
VXKIT_API float vxSingleScalarHypot(float x, float y);
VXKIT_API double vxDoubleScalarPower(double x, double y);
VXKIT_API float vxSingleScalarPower(float x, float y);
VXKIT_API double vxDoubleScalarMod(double x, double y);
VXKIT_API float vxSingleScalarMod(float x, float y);
VXKIT_API double vxDoubleScalarRem(double x, double y);
VXKIT_API float vxSingleScalarRem(float x, float y);
VXKIT_API double vxDoubleScalarMax(double a, double b);
VXKIT_API float vxSingleScalarMax(float a, float b);
VXKIT_API double vxDoubleScalarMin(double a, double b);
VXKIT_API float vxSingleScalarMin(float a, float b);

/* Classification and decomposition */
VXKIT_API bool vxDoubleScalarIsFinite(double x);
VXKIT_API bool vxSingleScalarIsFinite(float x);
VXKIT_API bool vxDoubleScalarIsInf(double x);
VXKIT_API bool vxSingleScalarIsInf(float x);
VXKIT_API bool vxDoubleScalarIsNaN(double x);
VXKIT_API bool vxSingleScalarIsNaN(float x);
VXKIT_API double vxDoubleScalarFrexp(double x, int* e);
VXKIT_API float vxSingleScalarFrexp(float x, int* e);

#ifdef __cplusplus
}
#endif

#endif
