// SinD, CosD, TanD, CotD, CscD and SecD over arrays. The real values come from the degree kernels,
// which are exact at multiples of 45 degrees; CotD, CscD and SecD divide 1 by them. Complex angles
// go through the complex degree kernels, CscD and SecD through the complex reciprocal of the complex
// sine and cosine unless the source's imaginary part is zero.
#include "vxkit/unary/degree.hpp"

#include "frame/loops.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "vxkit/kernels/complex/trig.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

template <class T>
T SinDFtor<T>::operator()(T x) const {
    return sk::sindKernel(x);
}
template <class T>
void SinDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexSinD(xr, xi, *re, *im);
}

template <class T>
T CosDFtor<T>::operator()(T x) const {
    return sk::cosdKernel(x);
}
template <class T>
void CosDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexCosD(xr, xi, *re, *im);
}

template <class T>
T TanDFtor<T>::operator()(T x) const {
    return sk::tandKernel(x);
}
template <class T>
void TanDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexTanD(xr, xi, *re, *im);
}

// cotd(+-90) = +-0, cotd(180) = -Inf, cotd(-180) = +Inf, cotd(+-0) = +-Inf.
template <class T>
T CotDFtor<T>::operator()(T x) const {
    return T(1) / sk::tandKernel(x);
}
template <class T>
void CotDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::locComplexCotD(xr, xi, *re, *im);
}

// cscd(180) = +Inf, cscd(-180) = -Inf.
template <class T>
T CscDFtor<T>::operator()(T x) const {
    return T(1) / sk::sindKernel(x);
}
template <class T>
void CscDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::reciprocalOfKernel(xr, xi, SinDFtor<T>(), sk::locComplexSinD<T>, *re, *im);
}

// secd of every odd multiple of 90 is +Inf (cosd gives +0 there).
template <class T>
T SecDFtor<T>::operator()(T x) const {
    return T(1) / sk::cosdKernel(x);
}
template <class T>
void SecDFtor<T>::operator()(T* re, T* im, T xr, T xi) const {
    sk::reciprocalOfKernel(xr, xi, CosDFtor<T>(), sk::locComplexCosD<T>, *re, *im);
}

// Real entries.
template <class T>
void SinD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SinDFtor<T>());
}
template <class T>
void CosD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CosDFtor<T>());
}
template <class T>
void TanD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, TanDFtor<T>());
}
template <class T>
void CscD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CscDFtor<T>());
}
template <class T>
void SecD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, SecDFtor<T>());
}
template <class T>
void CotD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, CotDFtor<T>());
}

// Split entries.
template <class T>
unsigned long SinD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SinDFtor<T>());
    return 0;
}
template <class T>
unsigned long CosD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CosDFtor<T>());
    return 0;
}
template <class T>
unsigned long TanD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, TanDFtor<T>());
    return 0;
}
template <class T>
unsigned long CscD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CscDFtor<T>());
    return 0;
}
template <class T>
unsigned long SecD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, SecDFtor<T>());
    return 0;
}
template <class T>
unsigned long CotD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                   unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, CotDFtor<T>());
    return 0;
}

// Exported instances: the functors' call operators and the entries.
#define VXKIT_DEGREE_FTOR(F, T)           \
    template T F<T>::operator()(T) const; \
    template void F<T>::operator()(T*, T*, T, T) const;
VXKIT_DEGREE_FTOR(SinDFtor, double)
VXKIT_DEGREE_FTOR(SinDFtor, float)
VXKIT_DEGREE_FTOR(CosDFtor, double)
VXKIT_DEGREE_FTOR(CosDFtor, float)
VXKIT_DEGREE_FTOR(TanDFtor, double)
VXKIT_DEGREE_FTOR(TanDFtor, float)
VXKIT_DEGREE_FTOR(CotDFtor, double)
VXKIT_DEGREE_FTOR(CotDFtor, float)
VXKIT_DEGREE_FTOR(CscDFtor, double)
VXKIT_DEGREE_FTOR(CscDFtor, float)
VXKIT_DEGREE_FTOR(SecDFtor, double)
VXKIT_DEGREE_FTOR(SecDFtor, float)
#undef VXKIT_DEGREE_FTOR

#define VXKIT_DEGREE(T)                                                                                    \
    template void SinD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void CosD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void TanD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void CscD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void SecD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template void CotD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                           \
    template unsigned long SinD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long CosD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long TanD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long CscD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long SecD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long CotD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long);
VXKIT_DEGREE(double)
VXKIT_DEGREE(float)
#undef VXKIT_DEGREE

}  // namespace vx
