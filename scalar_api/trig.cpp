// One-value sine, cosine, sine-and-cosine and tangent of a radian argument. Inf and NaN give the
// default NaN.
#include "kernels/real/trig_internal.hpp"
#include "vxkit/kernels/trig.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

double vxDoubleScalarSin(double x) { return sk::skFdlibm_sin(x); }
float vxSingleScalarSin(float x) { return sk::skSingleLibm_sin(x); }
double vxDoubleScalarCos(double x) { return sk::skFdlibm_cos(x); }
float vxSingleScalarCos(float x) { return sk::skSingleLibm_cos(x); }

void vxDoubleScalarSinCos(double x, double* s, double* c) { sk::skFdlibm_sincos(x, *s, *c); }
void vxSingleScalarSinCos(float x, float* s, float* c) { sk::skSingleLibm_sincos(x, *s, *c); }

double vxDoubleScalarTan(double x) { return sk::wholeArgumentTan(x); }
float vxSingleScalarTan(float x) { return sk::locTan<float>(x); }
