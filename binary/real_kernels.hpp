// The real kernels by precision: the double kernel for double arguments, the single one for float.
#ifndef VXKIT_BINARY_REAL_KERNELS_HPP
#define VXKIT_BINARY_REAL_KERNELS_HPP

#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace sk_scalar::detail {

inline double hypotKernel(double x, double y) { return skFdlibm_hypot(x, y); }
inline float hypotKernel(float x, float y) { return skSingleLibm_hypot(x, y); }
inline double atan2Kernel(double y, double x) { return skFdlibm_atan2(y, x); }
inline float atan2Kernel(float y, float x) { return skSingleLibm_atan2(y, x); }

}  // namespace sk_scalar::detail

#endif
