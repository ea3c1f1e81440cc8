// SinD, CosD, TanD, CotD, CscD and SecD over arrays. The real values come from the degree kernels,
// which are exact at multiples of 45 degrees; CotD, CscD and SecD divide 1 by them. Complex angles
// go through the complex degree kernels, CscD and SecD through the complex reciprocal of the complex
// sine and cosine unless the source's imaginary part is zero.
#include "vxkit/unary/degree.hpp"

#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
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

VXKIT_DEGREE_OPERATIONS(VXKIT_UNARY_ENTRIES)

// Exported instances: the functors, the drivers of the maybe-complex entries, and the entries.
VXKIT_DEGREE_OPERATIONS(VXKIT_UNARY_INSTANCES)

}  // namespace vx
