// Exponential, logarithm and hyperbolic kernels of one real value. The double kernels follow
// fdlibm's algorithms; the single kernels have the same structure with constants of their own.
// Invalid arguments give the default NaN (sign set, quiet) whatever the input.
#ifndef VXKIT_KERNELS_EXP_LOG_HPP
#define VXKIT_KERNELS_EXP_LOG_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

VXKIT_API double skFdlibm_exp(double x);
VXKIT_API double skFdlibm_expm1(double x);
VXKIT_API double skFdlibm_log(double x);
VXKIT_API double skFdlibm_log1p(double x);

// Hyperbolic kernels, defined in kernels/real/hyperbolic.cpp.
VXKIT_API double skFdlibm_cosh(double x);
// 1/sinh(x); instantiated for double.
template <class T>
VXKIT_API T locCsch(T x);

VXKIT_API float skSingleLibm_exp(float x);
VXKIT_API float skSingleLibm_expm1(float x);
VXKIT_API float skSingleLibm_log(float x);
VXKIT_API float skSingleLibm_log1p(float x);

}  // namespace sk_scalar::detail

#endif
