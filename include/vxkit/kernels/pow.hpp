// Real power kernels: x^y in double and single precision.
#ifndef VXKIT_KERNELS_POW_HPP
#define VXKIT_KERNELS_POW_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

// x^y; the default NaN for a NaN operand (unless y is 2, 1 or -1), a negative x with a non-integer y,
// and +-1 raised to an infinite power.
VXKIT_API double skFdlibm_pow(double x, double y);
VXKIT_API float skSingleLibm_pow(float x, float y);

}  // namespace sk_scalar::detail

#endif
