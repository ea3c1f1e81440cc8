// Reduction of a radian argument modulo pi/2: x = n*pi/2 + y[0] + y[1], with y[1] the tail of the
// reduced argument (0 when the reduction is exact). Callers use n mod 4. Inf and NaN give the
// default NaN in both parts and n = 0.
#ifndef VXKIT_KERNELS_REDUCTION_HPP
#define VXKIT_KERNELS_REDUCTION_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

VXKIT_API int fdlibm_rem_pio2(double x, double* y);
VXKIT_API int skSingleLibm_rem_pio2(float x, float* y);

// Reduction of a large argument against 2/pi held to 1584 bits. x holds nx chunks of 24 bits (double)
// or 8 bits (float) as floating-point integers, the argument being sum x[i]*2^(e0 - k*i) with k the
// chunk width; y receives head and tail of the fraction; the result is n mod 8.
VXKIT_API int kernel_rem_pio2(double* x, double* y, int e0, int nx);
VXKIT_API int kernel_rem_pio2(float* x, float* y, int e0, int nx);

}  // namespace sk_scalar::detail

#endif
