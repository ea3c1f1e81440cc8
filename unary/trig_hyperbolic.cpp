// Sin, Cos, Tan, SinCos, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech, Csch and Coth over arrays. Every
// element goes through the one-value kernels of its precision; the reciprocal functions divide 1 by
// the function's value on the real line, and in the complex plane take the complex reciprocal of the
// complex kernel's value unless the source's imaginary part is zero.
#include "vxkit/unary/trig_hyperbolic.hpp"

#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/trig_lanes.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vx {

namespace sk = sk_scalar::detail;


template <class T>
T SinFtor<T>::operator()(T x) const {
    return sk::wholeArgumentSin(x);
}
template <class T>
void SinFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexSin(xr, xi, *re, *im);
}

template <class T>
T CosFtor<T>::operator()(T x) const {
    return sk::wholeArgumentCos(x);
}
template <class T>
void CosFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexCos(xr, xi, *re, *im);
}

// Double tan is the reduction and the tangent kernel; single tan is locTan<float>.
template <class T>
T TanFtor<T>::operator()(T x) const {
    return sk::wholeArgumentTan(x);
}
template <class T>
void TanFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexTan(xr, xi, *re, *im);
}

template <class T>
void SinCosFtor<T>::operator()(T* s, T* c, T x) const {
    sk::sincosKernel(x, *s, *c);
}
template <class T>
void SinCosFtor<T>::operator()(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T xr, T xi) const {
    sk::locComplexSinCos(xr, xi, *sinRe, *sinIm, *cosRe, *cosIm);
}

template <class T>
T SecFtor<T>::operator()(T x) const {
    return T(1) / sk::wholeArgumentCos(x);
}
template <class T>
void SecFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::reciprocalOfKernel(xr, xi, CosFtor<T>(), sk::locComplexCos<T>, *re, *im);
}

template <class T>
T CscFtor<T>::operator()(T x) const {
    return T(1) / sk::wholeArgumentSin(x);
}
template <class T>
void CscFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::reciprocalOfKernel(xr, xi, SinFtor<T>(), sk::locComplexSin<T>, *re, *im);
}

template <class T>
T CotFtor<T>::operator()(T x) const {
    return T(1) / sk::wholeArgumentTan(x);
}
template <class T>
void CotFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::reciprocalOfKernel(xr, xi, TanFtor<T>(), sk::locComplexTan<T>, *re, *im);
}

template <class T>
T SinhFtor<T>::operator()(T x) const {
    return sk::sinhKernel(x);
}
template <class T>
void SinhFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::complexSinhKernel(xr, xi, *re, *im);
}

// Double cosh is skFdlibm_cosh; single cosh the same scheme with single kernels.
template <class T>
T CoshFtor<T>::operator()(T x) const {
    return sk::coshKernel(x);
}
template <class T>
void CoshFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::complexCoshKernel(xr, xi, *re, *im);
}

template <class T>
T TanhFtor<T>::operator()(T x) const {
    return sk::tanhKernel(x);
}
template <class T>
void TanhFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk_scalar::ComplexTanh(xr, xi, *re, *im);
}

template <class T>
T SechFtor<T>::operator()(T x) const {
    return T(1) / sk::coshKernel(x);
}
template <class T>
void SechFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexSech(xr, xi, *re, *im);
}

// Double csch is locCsch<double> (1/x for non-finite and tiny x); single csch is 1/sinh x.
template <class T>
T CschFtor<T>::operator()(T x) const {
    return sk::cschKernel(x);
}
template <class T>
void CschFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexCsch(xr, xi, *re, *im);
}

template <class T>
T CothFtor<T>::operator()(T x) const {
    return T(1) / sk::tanhKernel(x);
}
template <class T>
void CothFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexCoth(xr, xi, *re, *im);
}

VXKIT_TRIG_HYPERBOLIC_OPERATIONS(VXKIT_UNARY_ENTRIES)

// SinCos: one joint computation per element, the sine to the first destination.
template <class T>
void SinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
            unsigned long strideSrc, unsigned long count) {
    frame::unaryTwoResultLoop(dstSin, dstCos, src, strideSin, strideCos, strideSrc, count, SinCosFtor<T>());
}
template <class T>
unsigned long SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T* srcRe, T* srcIm, unsigned long strideSin,
                     unsigned long strideCos, unsigned long strideSrc, unsigned long count) {
    frame::unaryTwoResultSplitLoop(sinRe, sinIm, cosRe, cosIm, srcRe, srcIm, strideSin, strideCos, strideSrc, count,
                                   SinCosFtor<T>());
    return 0;
}
template <class T>
void ComplexInterleavedSinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
                              unsigned long strideSrc, unsigned long count) {
    frame::unaryTwoResultInterleavedLoop(dstSin, dstCos, src, strideSin, strideCos, strideSrc, count,
                                         SinCosFtor<T>());
}
template <class T>
void ComplexInterleavedSinCosRC(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
                                unsigned long strideSrc, unsigned long count) {
    frame::unaryTwoResultRealToComplexLoop(dstSin, dstCos, src, strideSin, strideCos, strideSrc, count,
                                           SinCosFtor<T>());
}

// Exported instances: the functors' call operators and the entries.
VXKIT_TRIG_HYPERBOLIC_OPERATIONS(VXKIT_UNARY_INSTANCES)
template void SinCosFtor<double>::operator()(double*, double*, double) const;
template void SinCosFtor<double>::operator()(double*, double*, double*, double*, double, double) const;
template void SinCosFtor<float>::operator()(float*, float*, float) const;
template void SinCosFtor<float>::operator()(float*, float*, float*, float*, float, float) const;

#define VXKIT_SINCOS(T)                                                                              \
    template void SinCos<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);         \
    template unsigned long SinCos<T>(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long,    \
                                     unsigned long);                                                         \
    template void ComplexInterleavedSinCos<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long,       \
                                              unsigned long);                                                \
    template void ComplexInterleavedSinCosRC<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long,     \
                                                unsigned long);
VXKIT_SINCOS(double)
VXKIT_SINCOS(float)
#undef VXKIT_SINCOS

}  // namespace vx
