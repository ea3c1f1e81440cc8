// Library-internal members of the exponential, logarithm and hyperbolic family: the base-10
// logarithm, sinh, tanh, single cosh and the inverse hyperbolic functions of one real value. Each
// is overloaded for double and float and computes in that precision with that precision's
// kernels. Not exported; the scalar functions and element-wise operations call them directly.
#ifndef VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP

#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

// log10(x): same screening as log (sign bit set other than -0 -> default NaN).
double log10Kernel(double x);
float log10Kernel(float x);

// log2(x) = e + log(f)/ln 2 for x = f*2^e, 0.5 <= f < 1; powers of two give exact integers.
// +-0 -> -Inf; x < 0 -> default NaN; Inf and every NaN returned unchanged.
double log2Kernel(double x);
float log2Kernel(float x);

// cosh(x); the double one is skFdlibm_cosh.
inline double coshKernel(double x) { return skFdlibm_cosh(x); }
float coshKernel(float x);

// sinh(x): NaN and +-Inf returned unchanged; overflow gives infinity with the sign of x.
double sinhKernel(double x);
float sinhKernel(float x);

// tanh(x): +-Inf -> +-1, NaN -> NaN.
double tanhKernel(double x);
float tanhKernel(float x);

// asinh(v): odd; NaN and +-Inf -> v + v.
double asinhKernel(double v);
float asinhKernel(float v);

// acosh(v): v < 1 and any value with the sign bit set -> default NaN; acosh(1) = +0.
double acoshKernel(double v);
float acoshKernel(float v);

// atanh(v): |v| > 1 and NaN -> default NaN; +-1 -> +-Inf.
double atanhKernel(double v);
float atanhKernel(float v);

}  // namespace sk_scalar::detail

#endif
