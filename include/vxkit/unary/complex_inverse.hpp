// Inverse trigonometric and inverse hyperbolic functions of one complex value x + iy, through square
// roots of 1 +- z so that every branch cut is taken in one fixed way. Results go through the
// references, real part first. Each kernel gives the real function's value, with a +0 imaginary part,
// where the argument lies on its real domain.
#ifndef VXKIT_UNARY_COMPLEX_INVERSE_HPP
#define VXKIT_UNARY_COMPLEX_INVERSE_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

// asin z = atan(x / Re(sqrt(1 - z) sqrt(1 + z))) + i asinh(Im(conj(sqrt(1 - z)) sqrt(1 + z))).
// The result does not depend on the sign of a zero y: on the cuts |x| > 1 the imaginary part is
// negative for x > 1 and positive for x < -1. Instances: double and float.
template <class T>
VXKIT_API void locComplexAsin(T re, T im, T& outRe, T& outIm);

// acos z = 2 atan(Re sqrt(1 - z) / Re sqrt(1 + z)) + i asinh(...), real part in [0, pi]; for x > 1 a
// zero y gives its sign to the real part, not to the imaginary part. Instances: double and float.
template <class T>
VXKIT_API void locComplexAcos(T re, T im, T& outRe, T& outIm);

// atanh z; on the cuts |x| > 1 the imaginary part is +pi/2 for x > 1 and -pi/2 for x < -1 whatever
// the sign of a zero y. Above 3.3e153 (single about 4.6e18) in either part: (Re 1/z, +-pi/2). A NaN part
// gives the default NaN in both parts. Instances: double and float.
template <class T>
VXKIT_API void locComplexAtanh(T re, T im, T& outRe, T& outIm);

// acosh z = asinh(Re(sqrt(z - 1) sqrt(z + 1))) + 2i atan(Im sqrt(z - 1) / Re sqrt(z + 1)); for x < -1
// the imaginary part is +-pi with the sign of a zero y. Instances: double and float.
template <class T>
VXKIT_API void locComplexAcosh(T re, T im, T& outRe, T& outIm);

// acsch z = asinh(1/z). Instances: double and float.
template <class T>
VXKIT_API void locComplexAcsch(T re, T im, T& outRe, T& outIm);

// acot z = atan(1/z), radians. Instance: float.
template <class T>
VXKIT_API void locComplexAcot(T re, T im, T& outRe, T& outIm);

// acot z in degrees, each part converted as (r*180)/pi. Instance: double.
template <class T>
VXKIT_API void locComplexAcotD(T re, T im, T& outRe, T& outIm);

}  // namespace sk_scalar::detail

#endif
