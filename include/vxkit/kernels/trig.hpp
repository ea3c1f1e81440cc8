// Sine, cosine, simultaneous sine and cosine, and tangent of one radian argument in double and
// single precision. Inf and NaN give the default NaN (sign set, quiet) whatever the input.
#ifndef VXKIT_KERNELS_TRIG_HPP
#define VXKIT_KERNELS_TRIG_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

VXKIT_API double skFdlibm_sin(double x);
VXKIT_API double skFdlibm_cos(double x);
// Writes sin x to s and cos x to c, bit for bit the values of skFdlibm_sin and skFdlibm_cos.
VXKIT_API void skFdlibm_sincos(double x, double& s, double& c);
// tan(x + y) for iy = 1, -1/tan(x + y) for iy = -1; |x| <~ pi/4, y the tail of a reduced argument.
VXKIT_API double kernel_tan(double x, double y, int iy);

VXKIT_API float skSingleLibm_sin(float x);
VXKIT_API float skSingleLibm_cos(float x);
VXKIT_API void skSingleLibm_sincos(float x, float& s, float& c);
VXKIT_API float kernel_tan(float x, float y, int iy);

// tan x; instantiated for float.
template <class T>
VXKIT_API T locTan(T x);

}  // namespace sk_scalar::detail

#endif
