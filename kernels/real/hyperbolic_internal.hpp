// Library-internal hyperbolic functions of one real value (hyperbolic.cpp): sinh, tanh, cosh and
// the inverse hyperbolic functions. Each is overloaded for double and float and computes in that
// precision with that precision's kernels. Not exported; the scalar functions and element-wise
// operations call them directly.
#ifndef VXKIT_KERNELS_REAL_HYPERBOLIC_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_HYPERBOLIC_INTERNAL_HPP

#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

// cosh(x); the double one is skFdlibm_cosh.
inline double coshKernel(double x) { return skFdlibm_cosh(x); }
float coshKernel(float x);

// sinh(x): NaN and +-Inf returned unchanged; overflow gives infinity with the sign of x.
double sinhKernel(double x);
float sinhKernel(float x);

// csch(x) = 1/sinh(x); the double one is locCsch<double>.
inline double cschKernel(double x) { return locCsch<double>(x); }
inline float cschKernel(float x) { return 1.0f / sinhKernel(x); }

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
