// One-value complex functions. Most forward to the complex kernel of their operation, Sinh and Cosh
// to the kernels of the array operations; Abs, Hypot, Sign and the real axis of Atan and Asinh are
// composed here from real kernels. A zero imaginary part (either sign, never NaN) takes the real path
// and gives a +0 imaginary part.
#include <limits>

#include "frame/fp_environment.hpp"

#include "kernels/complex/complex_exp.hpp"
#include "kernels/complex/complex_sign.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/complex_scalar.h"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"
#include "vxkit/scalar.h"
#include "vxkit/unary/complex_inverse.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace {

namespace sk = sk_scalar::detail;

// Brings a modulus below the smallest normal number back to full precision before dividing by it.

inline bool isFinitePart(double x) { return vxDoubleScalarIsFinite(x); }
inline bool isFinitePart(float x) { return vxSingleScalarIsFinite(x); }
inline bool isNaNPart(double x) { return vxDoubleScalarIsNaN(x); }
inline bool isNaNPart(float x) { return vxSingleScalarIsNaN(x); }
inline bool isInfPart(double x) { return vxDoubleScalarIsInf(x); }
inline bool isInfPart(float x) { return vxSingleScalarIsInf(x); }

// The kernel's two result parts, stored through the caller's pointers once both are computed.
template <auto kernel, class T>
void forward(T x, T y, T* re, T* im) {
    T a, b;
    kernel(x, y, a, b);
    *re = a;
    *im = b;
}

// atan z = -i atanh(iz) and asinh z = -i asin(iz): with (a, b) = f(-y + ix) by the complex kernel
// of f, the result is (b, -a).
// Special cases: y = +-0 -> (g(x), +0) with g the real atan or asinh.
template <class T, T (*g)(T), void (*f)(T, T, T&, T&)>
void minusITimesOfIz(T x, T y, T& re, T& im) {
    if (y == T(0)) return sk::realResult(g(x), re, im);
    T a, b;
    f(-y, x, a, b);
    re = b;
    im = -a;
}
template <class T>
T asinhOf(T x) { return sk::asinhKernel(x); }
template <class T>
void complexAtan(T x, T y, T& re, T& im) { minusITimesOfIz<T, sk::atanKernel, sk::locComplexAtanh<T>>(x, y, re, im); }
template <class T>
void complexAsinh(T x, T y, T& re, T& im) { minusITimesOfIz<T, asinhOf<T>, sk::locComplexAsin<T>>(x, y, re, im); }

template <class T>
T complexHypot(T x1, T y1, T x2, T y2) {
    const T h1 = sk::hypotKernel(x1, y1);
    const T h2 = sk::hypotKernel(x2, y2);
    return sk::hypotKernel(h1, h2);
}

template <class T>
void complexPower(T x1, T y1, T x2, T y2, T* re, T* im) {
    T a, b;
    sk::locComplexPower(x1, y1, x2, y2, a, b);
    *re = a;
    *im = b;
}

template <class T>
void complexSinCos(T x, T y, T* sinRe, T* sinIm, T* cosRe, T* cosIm) {
    T sr, si, cr, ci;
    sk::locComplexSinCos(x, y, sr, si, cr, ci);
    *sinRe = sr;
    *sinIm = si;
    *cosRe = cr;
    *cosIm = ci;
}

}  // namespace

double vxDoubleComplexScalarAbs(double x, double y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::hypotKernel(x, y);
}
float vxSingleComplexScalarAbs(float x, float y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::hypotKernel(x, y);
}
double vxDoubleComplexScalarHypot(double x1, double y1, double x2, double y2) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return complexHypot(x1, y1, x2, y2);
}
float vxSingleComplexScalarHypot(float x1, float y1, float x2, float y2) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return complexHypot(x1, y1, x2, y2);
}

// The one-value form of a complex function: its kernel in each precision.
#define VX_COMPLEX_UNARY(name, kernel)                                                   \
    void vxDoubleComplexScalar##name(double x, double y, double* re, double* im) {       \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                    \
        forward<kernel<double>>(x, y, re, im);                                           \
    }                                                                                    \
    void vxSingleComplexScalar##name(float x, float y, float* re, float* im) {           \
        VXKIT_DEFAULT_FP_ENVIRONMENT;                                                    \
        forward<kernel<float>>(x, y, re, im);                                            \
    }

VX_COMPLEX_UNARY(Exp,   sk::complexExpKernel)
VX_COMPLEX_UNARY(Log,   sk::locComplexLog)
VX_COMPLEX_UNARY(Sqrt,  sk::locComplexSqrt)
VX_COMPLEX_UNARY(Sign,  sk::complexSignKernel)
VX_COMPLEX_UNARY(Sin,   sk::locComplexSin)
VX_COMPLEX_UNARY(Cos,   sk::locComplexCos)
VX_COMPLEX_UNARY(Tan,   sk::locComplexTan)
VX_COMPLEX_UNARY(Tanh,  sk_scalar::ComplexTanh)
VX_COMPLEX_UNARY(Sinh,  sk::complexSinhKernel)
VX_COMPLEX_UNARY(Cosh,  sk::complexCoshKernel)
VX_COMPLEX_UNARY(Asin,  sk::locComplexAsin)
VX_COMPLEX_UNARY(Acos,  sk::locComplexAcos)
VX_COMPLEX_UNARY(Acosh, sk::locComplexAcosh)
VX_COMPLEX_UNARY(Atan,  complexAtan)
VX_COMPLEX_UNARY(Asinh, complexAsinh)

#undef VX_COMPLEX_UNARY

void vxDoubleComplexScalarPower(double x1, double y1, double x2, double y2, double* re, double* im) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    complexPower(x1, y1, x2, y2, re, im);
}
void vxSingleComplexScalarPower(float x1, float y1, float x2, float y2, float* re, float* im) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    complexPower(x1, y1, x2, y2, re, im);
}

void vxDoubleComplexScalarSinCos(double x, double y, double* sinRe, double* sinIm, double* cosRe, double* cosIm) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    complexSinCos(x, y, sinRe, sinIm, cosRe, cosIm);
}
void vxSingleComplexScalarSinCos(float x, float y, float* sinRe, float* sinIm, float* cosRe, float* cosIm) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    complexSinCos(x, y, sinRe, sinIm, cosRe, cosIm);
}

bool vxDoubleComplexScalarIsFinite(double x, double y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isFinitePart(x) && isFinitePart(y); }
bool vxSingleComplexScalarIsFinite(float x, float y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isFinitePart(x) && isFinitePart(y); }
bool vxDoubleComplexScalarIsNaN(double x, double y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isNaNPart(x) || isNaNPart(y); }
bool vxSingleComplexScalarIsNaN(float x, float y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isNaNPart(x) || isNaNPart(y); }
bool vxDoubleComplexScalarIsInf(double x, double y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isInfPart(x) || isInfPart(y); }
bool vxSingleComplexScalarIsInf(float x, float y) { VXKIT_DEFAULT_FP_ENVIRONMENT; return isInfPart(x) || isInfPart(y); }
