// One-value sine, cosine, sine-and-cosine and tangent of a radian argument, computed in the default
// floating-point environment. Inf and NaN give the default NaN (an infinity raising invalid).
#include "frame/fp_environment.hpp"
#include "kernels/real/trig_internal.hpp"
#include "scalar_api/one_value.hpp"
#include "vxkit/kernels/trig.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

VXKIT_ONE_VALUE_UNARY(Sin, sk::skFdlibm_sin, sk::skSingleLibm_sin)
VXKIT_ONE_VALUE_UNARY(Cos, sk::skFdlibm_cos, sk::skSingleLibm_cos)
VXKIT_ONE_VALUE_UNARY(Tan, sk::wholeArgumentTan, sk::locTan<float>)

void vxDoubleScalarSinCos(double x, double* s, double* c) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    sk::skFdlibm_sincos(x, *s, *c);
}
void vxSingleScalarSinCos(float x, float* s, float* c) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    sk::skSingleLibm_sincos(x, *s, *c);
}
