// Sqrt, Exp, Expm1, Log, Log2, Log10 and Log1p over arrays. Sqrt and the logarithms stop a real-only
// request before the first element below their real domain (x < 0; x < -1 for Log1p; -0 and NaN never
// stop) and give that element its complex value when the caller asks for complex output.
#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_exp.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_lanes.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vx {

namespace sk = sk_scalar::detail;


// Square root: sqrt(+0 + x) on the real line (-0 gives +0); real input below zero gives (+0, sqrt|x|).
template <class T>
T SqrtFtor<T>::operator()(T x) const {
    return sk::sqrtKernel(x);
}
template <class T>
void SqrtFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexSqrt(xr, xi, *re, *im);
}
template <class T>
void SqrtFtor<T>::realToComplex(T* re, T* im, T x) const {
    sk::locComplexSqrt(x, T(0), *re, *im);
}

// Exponential: real input keeps a +0 imaginary part.
template <class T>
T ExpFtor<T>::operator()(T x) const {
    return sk::expKernel(x);
}
template <class T>
void ExpFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::complexExpKernel(xr, xi, *re, *im);
}
template <class T>
void ExpFtor<T>::realToComplex(T* re, T* im, T x) const {
    *re = sk::expKernel(x);
    *im = T(0);
}

template <class T>
T Expm1Ftor<T>::operator()(T x) const {
    return sk::expm1Kernel(x);
}
template <class T>
void Expm1Ftor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexExpm1(xr, xi, *re, *im);
}

// Logarithms: real input below zero gives (log|x|, pi) in the function's base.
template <class T>
T LogFtor<T>::operator()(T x) const {
    return sk::logKernel(x);
}
template <class T>
void LogFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexLog(xr, xi, *re, *im);
}
template <class T>
void LogFtor<T>::realToComplex(T* re, T* im, T x) const {
    sk::locComplexLog(x, T(0), *re, *im);
}

template <class T>
T Log2Ftor<T>::operator()(T x) const {
    return sk::log2Kernel(x);
}
template <class T>
void Log2Ftor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexLog2(xr, xi, *re, *im);
}
template <class T>
void Log2Ftor<T>::realToComplex(T* re, T* im, T x) const {
    sk::locComplexLog2(x, T(0), *re, *im);
}

template <class T>
T Log10Ftor<T>::operator()(T x) const {
    return sk::log10Kernel(x);
}
template <class T>
void Log10Ftor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexLog10(xr, xi, *re, *im);
}
template <class T>
void Log10Ftor<T>::realToComplex(T* re, T* im, T x) const {
    sk::locComplexLog10(x, T(0), *re, *im);
}

// log(1 + x): real input below -1 gives (log|1 + x|, pi).
template <class T>
T Log1pFtor<T>::operator()(T x) const {
    return sk::log1pKernel(x);
}
template <class T>
void Log1pFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::complexLog1pKernel(xr, xi, *re, *im);
}
template <class T>
void Log1pFtor<T>::realToComplex(T* re, T* im, T x) const {
    sk::complexLog1pKernel(x, T(0), *re, *im);
}

VXKIT_SQRT_EXP_LOG_OPERATIONS(VXKIT_UNARY_ENTRIES)

// Exported instances: the functors, the drivers of the maybe-complex entries, and the entries.
VXKIT_SQRT_EXP_LOG_OPERATIONS(VXKIT_UNARY_INSTANCES)

}  // namespace vx
