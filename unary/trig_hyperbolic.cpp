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
#include "kernels/real/hyperbolic_lanes.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/trig_lanes.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

template <class T>
void SinCosFtor<T>::operator()(T* s, T* c, T x) const {
    sk::sincosKernel(x, *s, *c);
}
template <class T>
void SinCosFtor<T>::operator()(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T xr, T xi) const {
    sk::locComplexSinCos(xr, xi, *sinRe, *sinIm, *cosRe, *cosIm);
}

VXKIT_TRIG_HYPERBOLIC_OPERATIONS(VXKIT_UNARY_ENTRIES)

// SinCos: one joint computation per element, the sine to the first destination.
template <class T>
void SinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
            unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryTwoResultLoop(dstSin, dstCos, src, strideSin, strideCos, strideSrc, count, SinCosFtor<T>());
}
template <class T>
unsigned long SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T* srcRe, T* srcIm, unsigned long strideSin,
                     unsigned long strideCos, unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryTwoResultSplitLoop(sinRe, sinIm, cosRe, cosIm, srcRe, srcIm, strideSin, strideCos, strideSrc, count,
                                   SinCosFtor<T>());
    return 0;
}
template <class T>
void ComplexInterleavedSinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
                              unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::unaryTwoResultInterleavedLoop(dstSin, dstCos, src, strideSin, strideCos, strideSrc, count,
                                         SinCosFtor<T>());
}
template <class T>
void ComplexInterleavedSinCosRC(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
                                unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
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
