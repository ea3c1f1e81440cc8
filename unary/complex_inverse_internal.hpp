// The arc cotangent of one complex value in either precision, in radians and in degrees, shared by
// the exported kernels and the element-wise Acot and AcotD. Not exported.
#ifndef VXKIT_UNARY_COMPLEX_INVERSE_INTERNAL_HPP
#define VXKIT_UNARY_COMPLEX_INVERSE_INTERNAL_HPP

namespace sk_scalar::detail {

// acot z = atan(1/z): y = +-0 -> (atan(1/x), +0); otherwise w = 1/z by the complex reciprocal, a zero
// Im w -> (atan(Re w), +0), else -i atanh(i w). The degree form converts each part as (r*180)/pi.
// Instances: double and float.
template <class T>
void complexAcotKernel(T x, T y, T& outRe, T& outIm);
template <class T>
void complexAcotDKernel(T x, T y, T& outRe, T& outIm);

}  // namespace sk_scalar::detail

#endif
