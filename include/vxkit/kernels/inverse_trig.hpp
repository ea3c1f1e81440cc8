// Arcsine, arccosine, arctangent and the two-argument arctangent in double and single precision,
// and the single arctangent in degrees and arccotangent. Arguments outside [-1, 1] for asin and acos,
// and NaN arguments of the one-argument functions, give the default NaN.
#ifndef VXKIT_KERNELS_INVERSE_TRIG_HPP
#define VXKIT_KERNELS_INVERSE_TRIG_HPP

#include "vxkit/export.h"

namespace sk_scalar::detail {

VXKIT_API double skFdlibm_asin(double x);
VXKIT_API double skFdlibm_acos(double x);
VXKIT_API double skFdlibm_atan(double x);
// Angle of the point (x, y); atan2 of two zeros is +0.
VXKIT_API double skFdlibm_atan2(double y, double x);

VXKIT_API float skSingleLibm_asin(float x);
VXKIT_API float skSingleLibm_acos(float x);
VXKIT_API float skSingleLibm_atan2(float y, float x);

// Instance: float.
template <class T>
VXKIT_API T locAtanD(T x);  // arctangent in degrees
template <class T>
VXKIT_API T locAcot(T x);  // arctangent of 1/x

}  // namespace sk_scalar::detail

#endif
