// Sin, Cos, Tan, SinCos, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech, Csch and Coth over arrays. Every
// element goes through the one-value kernels of its precision; the reciprocal functions divide 1 by
// the function's value on the real line, and in the complex plane take the complex reciprocal of the
// complex kernel's value unless the source's imaginary part is zero.
#include "vxkit/unary/trig_hyperbolic.hpp"

#include "frame/loops.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "kernels/real/trig_lanes.hpp"
#include "vxkit/kernels/complex/hyperbolic.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

// The real elements of Sin, Cos and Tan are one whole-argument kernel call: full blocks run through
// the kernels' lane forms.
namespace detail {
template <class T>
struct LanesOf<SinFtor<T>> {
    typedef sk::sinLanes<T> type;
};
template <class T>
struct LanesOf<CosFtor<T>> {
    typedef sk::cosLanes<T> type;
};
template <class T>
struct LanesOf<TanFtor<T>> {
    typedef sk::tanLanes<T> type;
};
}  // namespace detail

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

// Real entries.
template <class T>
void Sin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SinFtor<T>());
}
template <class T>
void Cos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CosFtor<T>());
}
template <class T>
void Tan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, TanFtor<T>());
}
template <class T>
void Sec(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SecFtor<T>());
}
template <class T>
void Csc(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CscFtor<T>());
}
template <class T>
void Cot(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CotFtor<T>());
}
template <class T>
void Sinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SinhFtor<T>());
}
template <class T>
void Cosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CoshFtor<T>());
}
template <class T>
void Tanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, TanhFtor<T>());
}
template <class T>
void Sech(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SechFtor<T>());
}
template <class T>
void Csch(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CschFtor<T>());
}
template <class T>
void Coth(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CothFtor<T>());
}

// Split entries.
template <class T>
unsigned long Sin(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SinFtor<T>());
    return 0;
}
template <class T>
unsigned long Cos(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CosFtor<T>());
    return 0;
}
template <class T>
unsigned long Tan(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, TanFtor<T>());
    return 0;
}
template <class T>
unsigned long Sec(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SecFtor<T>());
    return 0;
}
template <class T>
unsigned long Csc(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CscFtor<T>());
    return 0;
}
template <class T>
unsigned long Cot(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                  unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CotFtor<T>());
    return 0;
}
template <class T>
unsigned long Sinh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SinhFtor<T>());
    return 0;
}
template <class T>
unsigned long Cosh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CoshFtor<T>());
    return 0;
}
template <class T>
unsigned long Tanh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, TanhFtor<T>());
    return 0;
}
template <class T>
unsigned long Sech(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SechFtor<T>());
    return 0;
}
template <class T>
unsigned long Csch(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CschFtor<T>());
    return 0;
}
template <class T>
unsigned long Coth(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CothFtor<T>());
    return 0;
}

// Interleaved entries.
template <class T>
void ComplexInterleavedSin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, SinFtor<T>());
}
template <class T>
void ComplexInterleavedCos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, CosFtor<T>());
}
template <class T>
void ComplexInterleavedTan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, TanFtor<T>());
}
template <class T>
void ComplexInterleavedSinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                            unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, SinhFtor<T>());
}
template <class T>
void ComplexInterleavedCosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                            unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, CoshFtor<T>());
}
template <class T>
void ComplexInterleavedTanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                            unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, TanhFtor<T>());
}

// Real to interleaved complex entries: (f(x), +0).
template <class T>
void ComplexInterleavedSinRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealResultAsComplex<SinFtor<T>>());
}
template <class T>
void ComplexInterleavedCosRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealResultAsComplex<CosFtor<T>>());
}
template <class T>
void ComplexInterleavedTanRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealResultAsComplex<TanFtor<T>>());
}
template <class T>
void ComplexInterleavedSinhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count,
                                  frame::RealResultAsComplex<SinhFtor<T>>());
}
template <class T>
void ComplexInterleavedCoshRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count,
                                  frame::RealResultAsComplex<CoshFtor<T>>());
}
template <class T>
void ComplexInterleavedTanhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count,
                                  frame::RealResultAsComplex<TanhFtor<T>>());
}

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
#define VXKIT_TRIG_FTOR(F, T)             \
    template T F<T>::operator()(T) const; \
    template void F<T>::operator()(T*, T*, T, T) const;
VXKIT_TRIG_FTOR(SinFtor, double)
VXKIT_TRIG_FTOR(SinFtor, float)
VXKIT_TRIG_FTOR(CosFtor, double)
VXKIT_TRIG_FTOR(CosFtor, float)
VXKIT_TRIG_FTOR(TanFtor, double)
VXKIT_TRIG_FTOR(TanFtor, float)
VXKIT_TRIG_FTOR(SecFtor, double)
VXKIT_TRIG_FTOR(SecFtor, float)
VXKIT_TRIG_FTOR(CscFtor, double)
VXKIT_TRIG_FTOR(CscFtor, float)
VXKIT_TRIG_FTOR(CotFtor, double)
VXKIT_TRIG_FTOR(CotFtor, float)
VXKIT_TRIG_FTOR(SinhFtor, double)
VXKIT_TRIG_FTOR(SinhFtor, float)
VXKIT_TRIG_FTOR(CoshFtor, double)
VXKIT_TRIG_FTOR(CoshFtor, float)
VXKIT_TRIG_FTOR(TanhFtor, double)
VXKIT_TRIG_FTOR(TanhFtor, float)
VXKIT_TRIG_FTOR(SechFtor, double)
VXKIT_TRIG_FTOR(SechFtor, float)
VXKIT_TRIG_FTOR(CschFtor, double)
VXKIT_TRIG_FTOR(CschFtor, float)
VXKIT_TRIG_FTOR(CothFtor, double)
VXKIT_TRIG_FTOR(CothFtor, float)
#undef VXKIT_TRIG_FTOR
template void SinCosFtor<double>::operator()(double*, double*, double) const;
template void SinCosFtor<double>::operator()(double*, double*, double*, double*, double, double) const;
template void SinCosFtor<float>::operator()(float*, float*, float) const;
template void SinCosFtor<float>::operator()(float*, float*, float*, float*, float, float) const;

#define VXKIT_TRIG_HYPERBOLIC(T)                                                                              \
    template void Sin<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Cos<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Tan<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Sec<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Csc<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Cot<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template void Sinh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Cosh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Tanh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Sech<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Csch<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Coth<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template unsigned long Sin<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Cos<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Tan<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Sec<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Csc<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Cot<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Sinh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Cosh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Tanh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Sech<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Csch<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Coth<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedSin<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedCos<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedTan<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedSinh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedCosh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedTanh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedSinRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedCosRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedTanRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedSinhRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedCoshRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedTanhRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void SinCos<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long, unsigned long);         \
    template unsigned long SinCos<T>(T*, T*, T*, T*, T*, T*, unsigned long, unsigned long, unsigned long,    \
                                     unsigned long);                                                         \
    template void ComplexInterleavedSinCos<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long,       \
                                              unsigned long);                                                \
    template void ComplexInterleavedSinCosRC<T>(T*, T*, T*, unsigned long, unsigned long, unsigned long,     \
                                                unsigned long);
VXKIT_TRIG_HYPERBOLIC(double)
VXKIT_TRIG_HYPERBOLIC(float)
#undef VXKIT_TRIG_HYPERBOLIC

}  // namespace vx
