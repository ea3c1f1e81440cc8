// Sqrt, Exp, Expm1, Log, Log2, Log10 and Log1p over arrays. Sqrt and the logarithms stop a real-only
// request before the first element below their real domain (x < 0; x < -1 for Log1p; -0 and NaN never
// stop) and give that element its complex value when the caller asks for complex output.
#include "frame/lane_blocks.hpp"
#include "frame/loops.hpp"
#include "frame/maybe_complex_drivers.hpp"
#include "kernels/complex/complex_exp.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_lanes.hpp"
#include "unary/complex_log1p.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

// The lane forms the real loops run full blocks through (same bits as the functors' real calls).
namespace detail {
template <class T>
struct LanesOf<ExpFtor<T>> {
    typedef sk::expLanes<T> type;
};
template <class T>
struct LanesOf<Expm1Ftor<T>> {
    typedef sk::expm1Lanes<T> type;
};
template <class T>
struct LanesOf<LogFtor<T>> {
    typedef sk::logLanes<T> type;
};
template <class T>
struct LanesOf<Log10Ftor<T>> {
    typedef sk::log10Lanes<T> type;
};
template <class T>
struct LanesOf<Log1pFtor<T>> {
    typedef sk::log1pLanes<T> type;
};
}  // namespace detail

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

// Real entries.
template <class T>
unsigned long Sqrt(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst,
                                     strideSrc, count, SqrtFtor<T>());
}
template <class T>
void Exp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, ExpFtor<T>());
}
template <class T>
void Expm1(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, Expm1Ftor<T>());
}
template <class T>
unsigned long Log(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst,
                                     strideSrc, count, LogFtor<T>());
}
template <class T>
unsigned long Log2(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst,
                                     strideSrc, count, Log2Ftor<T>());
}
template <class T>
unsigned long Log10(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst,
                                     strideSrc, count, Log10Ftor<T>());
}
template <class T>
unsigned long Log1p(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOpTEMP(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr),
                                         strideDst, strideSrc, count, Log1pFtor<T>());
}

// Split entries. Exp and Expm1 always write dstIm; a null srcIm reads as +0.0 there as everywhere.
template <class T>
unsigned long Sqrt(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SqrtFtor<T>());
}
template <class T>
unsigned long Exp(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, ExpFtor<T>());
    return 0;
}
template <class T>
unsigned long Expm1(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, Expm1Ftor<T>());
    return 0;
}
template <class T>
unsigned long Log(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, LogFtor<T>());
}
template <class T>
unsigned long Log2(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, Log2Ftor<T>());
}
template <class T>
unsigned long Log10(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, Log10Ftor<T>());
}
template <class T>
unsigned long Log1p(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOpTEMP(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count,
                                         Log1pFtor<T>());
}

// Interleaved entries.
template <class T>
void ComplexInterleavedSqrt(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, SqrtFtor<T>());
}
template <class T>
void ComplexInterleavedExp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, ExpFtor<T>());
}
template <class T>
void ComplexInterleavedLog(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, LogFtor<T>());
}
template <class T>
void ComplexInterleavedLog10(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, Log10Ftor<T>());
}

// Real to interleaved complex entries.
template <class T>
void ComplexInterleavedSqrtRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputAsComplex<SqrtFtor<T>>());
}
template <class T>
void ComplexInterleavedExpRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputAsComplex<ExpFtor<T>>());
}
template <class T>
void ComplexInterleavedLogRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputAsComplex<LogFtor<T>>());
}
template <class T>
void ComplexInterleavedLog10RC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                               unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count,
                                  frame::RealInputAsComplex<Log10Ftor<T>>());
}

// Exported instances: the functors, the drivers of the maybe-complex entries, and the entries.
// The functors' out-of-line members (the inline domain tests stay hidden).
#define VXKIT_COMPLEX_FTOR(F, T)                                \
    template T F<T>::operator()(T) const;                       \
    template void F<T>::operator()(T*, T*, T, T) const;
#define VXKIT_MAYBE_COMPLEX_FTOR(F, T) \
    VXKIT_COMPLEX_FTOR(F, T)           \
    template void F<T>::realToComplex(T*, T*, T) const;
VXKIT_MAYBE_COMPLEX_FTOR(SqrtFtor, double)
VXKIT_MAYBE_COMPLEX_FTOR(SqrtFtor, float)
VXKIT_MAYBE_COMPLEX_FTOR(ExpFtor, double)
VXKIT_MAYBE_COMPLEX_FTOR(ExpFtor, float)
VXKIT_COMPLEX_FTOR(Expm1Ftor, double)
VXKIT_COMPLEX_FTOR(Expm1Ftor, float)
VXKIT_MAYBE_COMPLEX_FTOR(LogFtor, double)
VXKIT_MAYBE_COMPLEX_FTOR(LogFtor, float)
VXKIT_MAYBE_COMPLEX_FTOR(Log2Ftor, double)
VXKIT_MAYBE_COMPLEX_FTOR(Log2Ftor, float)
VXKIT_MAYBE_COMPLEX_FTOR(Log10Ftor, double)
VXKIT_MAYBE_COMPLEX_FTOR(Log10Ftor, float)
VXKIT_MAYBE_COMPLEX_FTOR(Log1pFtor, double)
VXKIT_MAYBE_COMPLEX_FTOR(Log1pFtor, float)
#undef VXKIT_MAYBE_COMPLEX_FTOR
#undef VXKIT_COMPLEX_FTOR

#define VXKIT_MAYBE_COMPLEX_DRIVER(Driver, F, T)                                                         \
    template unsigned long Driver<T, F<T>>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long, \
                                           F<T>);
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, SqrtFtor, double)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, SqrtFtor, float)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, LogFtor, double)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, LogFtor, float)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, Log2Ftor, double)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, Log2Ftor, float)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, Log10Ftor, double)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOp, Log10Ftor, float)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOpTEMP, Log1pFtor, double)
VXKIT_MAYBE_COMPLEX_DRIVER(unaryVectorMaybeComplexOpTEMP, Log1pFtor, float)
#undef VXKIT_MAYBE_COMPLEX_DRIVER

#define VXKIT_SQRT_EXP_LOG(T)                                                                                \
    template unsigned long Sqrt<T>(T*, T*, unsigned long, unsigned long, unsigned long);                    \
    template void Exp<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Expm1<T>(T*, T*, unsigned long, unsigned long, unsigned long);                            \
    template unsigned long Log<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long Log2<T>(T*, T*, unsigned long, unsigned long, unsigned long);                    \
    template unsigned long Log10<T>(T*, T*, unsigned long, unsigned long, unsigned long);                   \
    template unsigned long Log1p<T>(T*, T*, unsigned long, unsigned long, unsigned long);                   \
    template unsigned long Sqrt<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template unsigned long Exp<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Expm1<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template unsigned long Log<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Log2<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);            \
    template unsigned long Log10<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template unsigned long Log1p<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedSqrt<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedExp<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedLog<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedLog10<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedSqrtRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);         \
    template void ComplexInterleavedExpRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedLogRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedLog10RC<T>(T*, T*, unsigned long, unsigned long, unsigned long);
VXKIT_SQRT_EXP_LOG(double)
VXKIT_SQRT_EXP_LOG(float)
#undef VXKIT_SQRT_EXP_LOG

}  // namespace vx
