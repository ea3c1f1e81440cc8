// Sine and cosine of an angle in degrees, exact at every multiple of 45 degrees, and the reduction
// modulo 90 degrees beneath them. Non-finite arguments of sind and cosd give the default NaN.
#ifndef VXKIT_KERNELS_DEGREE_HPP
#define VXKIT_KERNELS_DEGREE_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

// Reduces x degrees modulo 360 (exactly) and then to |angle| <= 45 degrees. y[0] receives that angle
// in radians and y[1] = 0. The result is a code:
//   -2 .. 4   a quadrant number, used mod 4 like that of a radian reduction;
//   6 .. 14   x is an exact nonzero multiple of 45 degrees, 45*(code - 10) in [-180, 180] after
//             the reduction modulo 360 (code 10 never occurs).
// A non-finite x is passed through in y[0] with code 0.
VXKIT_API int skFdlibm_rem90(double x, double* y);
VXKIT_API int skSingleLibm_rem90(float x, float* y);

// sin and cos of x degrees: 0, +-1 and +-0x3FE6A09E667F3BCC (0x3F3504F3 in single) at multiples of
// 45; sind of a multiple of 180 is a zero with the sign of x, cosd of an odd multiple of 90 is +0.
VXKIT_API double skFdlibm_sind(double x);
VXKIT_API double skFdlibm_cosd(double x);
VXKIT_API float skSingleLibm_sind(float x);
VXKIT_API float skSingleLibm_cosd(float x);

}  // namespace sk_scalar::detail

#endif
