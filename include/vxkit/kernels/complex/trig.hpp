// Sine, cosine, both at once and tangent of one complex value x + iy, and the sine, cosine, tangent
// and cotangent of a complex angle in degrees; float and double. Results go through the references,
// real part first. A zero imaginary part of either sign takes the real path and gives a +0
// imaginary part.
#ifndef VXKIT_KERNELS_COMPLEX_TRIG_HPP
#define VXKIT_KERNELS_COMPLEX_TRIG_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

template <class T>
VXKIT_API void locComplexSin(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexCos(T x, T y, T& re, T& im);
// sin and cos of x + iy, the bits of locComplexSin and locComplexCos.
template <class T>
VXKIT_API void locComplexSinCos(T x, T y, T& sinRe, T& sinIm, T& cosRe, T& cosIm);
template <class T>
VXKIT_API void locComplexTan(T x, T y, T& re, T& im);

// The angle x + iy is in degrees: the real part keeps the exact values of the degree kernels at
// multiples of 45, the imaginary part is converted as (y*pi)/180.
template <class T>
VXKIT_API void locComplexSinD(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexCosD(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexTanD(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexCotD(T x, T y, T& re, T& im);

}  // namespace sk_scalar::detail

#endif
