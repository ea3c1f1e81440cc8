// Hyperbolic tangent, cotangent, secant and cosecant of one complex value x + iy; float and double.
// Results go through the references, real part first. A zero imaginary part of either sign takes
// the real path and gives a +0 imaginary part.
#ifndef VXKIT_KERNELS_COMPLEX_HYPERBOLIC_HPP
#define VXKIT_KERNELS_COMPLEX_HYPERBOLIC_HPP

#include "vxkit/export.h"

namespace sk_scalar {

template <class T>
VXKIT_API void ComplexTanh(T x, T y, T& re, T& im);

}  // namespace sk_scalar

namespace sk_scalar::detail {

template <class T>
VXKIT_API void locComplexCoth(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexSech(T x, T y, T& re, T& im);
template <class T>
VXKIT_API void locComplexCsch(T x, T y, T& re, T& im);

}  // namespace sk_scalar::detail

#endif
