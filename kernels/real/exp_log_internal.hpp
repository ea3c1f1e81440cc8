// The library-internal member of the exponential and logarithm family (exp_log.cpp): the base-10
// logarithm of one real value, overloaded for double and float, computed in that precision with
// that precision's kernels. Not exported; the scalar functions and element-wise operations call it
// directly. The hyperbolic ones are in hyperbolic_internal.hpp.
#ifndef VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_EXP_LOG_INTERNAL_HPP

#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

// log10(x): same screening as log (sign bit set other than -0 -> default NaN).
double log10Kernel(double x);
float log10Kernel(float x);

}  // namespace sk_scalar::detail

#endif
