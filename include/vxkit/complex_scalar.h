/* One-value complex functions in double and single precision, the scalar counterparts of the
 * complex array operations. The argument x + iy comes as its two parts; a complex result goes
 * through two pointers, real part first (SinCos: sine parts, then cosine parts), and the function
 * returns nothing. A zero y of either sign takes the real path and gives a +0 imaginary part.
 * Compiles as C99 and C++.
 *
 *   Abs       |x + iy|; Hypot the norm of the pair of values, hypot(|z1|, |z2|)
 *   Power     (x1 + iy1)^(x2 + iy2)
 *   Sign      z/|z|, and for a zero y the real sign of x: -1, +1, or x + 0 (so -0 gives +0)
 *   Exp       an overflowing e^x is applied as e^(x/2) twice so that finite parts survive
 *   Log, Sqrt, Asin, Acos, Acosh  principal values, with the cuts of the array operations
 *   Atan, Asinh  -i atanh(iz) and -i asin(iz); real on the real axis
 *   IsFinite  both parts finite; IsNaN, IsInf: either part NaN, either part infinite */
#ifndef VXKIT_COMPLEX_SCALAR_H
#define VXKIT_COMPLEX_SCALAR_H

#include "vxkit/export.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Double precision */
VXKIT_API double vxDoubleComplexScalarAbs(double x, double y);
VXKIT_API double vxDoubleComplexScalarHypot(double x1, double y1, double x2, double y2);

VXKIT_API void vxDoubleComplexScalarExp(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarLog(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarSqrt(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarPower(double x1, double y1, double x2, double y2, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarSign(double x, double y, double* re, double* im);

VXKIT_API void vxDoubleComplexScalarSin(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarCos(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarTan(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarSinCos(double x, double y, double* sinRe, double* sinIm, double* cosRe,
                                           double* cosIm);

VXKIT_API void vxDoubleComplexScalarTanh(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarSinh(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarCosh(double x, double y, double* re, double* im);

VXKIT_API void vxDoubleComplexScalarAsin(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarAcos(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarAcosh(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarAtan(double x, double y, double* re, double* im);
VXKIT_API void vxDoubleComplexScalarAsinh(double x, double y, double* re, double* im);

VXKIT_API bool vxDoubleComplexScalarIsFinite(double x, double y);
VXKIT_API bool vxDoubleComplexScalarIsNaN(double x, double y);
VXKIT_API bool vxDoubleComplexScalarIsInf(double x, double y);

/* Single precision: the same functions computed in float with the single kernels */
VXKIT_API float vxSingleComplexScalarAbs(float x, float y);
VXKIT_API float vxSingleComplexScalarHypot(float x1, float y1, float x2, float y2);

VXKIT_API void vxSingleComplexScalarExp(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarLog(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarSqrt(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarPower(float x1, float y1, float x2, float y2, float* re, float* im);
VXKIT_API void vxSingleComplexScalarSign(float x, float y, float* re, float* im);

VXKIT_API void vxSingleComplexScalarSin(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarCos(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarTan(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarSinCos(float x, float y, float* sinRe, float* sinIm, float* cosRe,
                                           float* cosIm);

VXKIT_API void vxSingleComplexScalarTanh(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarSinh(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarCosh(float x, float y, float* re, float* im);

VXKIT_API void vxSingleComplexScalarAsin(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarAcos(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarAcosh(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarAtan(float x, float y, float* re, float* im);
VXKIT_API void vxSingleComplexScalarAsinh(float x, float y, float* re, float* im);

VXKIT_API bool vxSingleComplexScalarIsFinite(float x, float y);
VXKIT_API bool vxSingleComplexScalarIsNaN(float x, float y);
VXKIT_API bool vxSingleComplexScalarIsInf(float x, float y);

#ifdef __cplusplus
}
#endif

#endif
