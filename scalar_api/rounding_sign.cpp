// One-value functions that are exact on the bit pattern: Abs, the four roundings, Sign, Max and
// Min, classification and Frexp. A zero rounding result keeps the sign of x; NaN, Inf and values
// with no fraction bits come back unchanged, a NaN with its payload. Abs and classification run no
// floating-point instruction and need no environment.
#include "frame/fp_environment.hpp"
#include "kernels/real/rounding.hpp"
#include "scalar_api/one_value.hpp"
#include "unary/classification.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

double vxDoubleScalarAbs(double x) { return sk::absKernel(x); }
float vxSingleScalarAbs(float x) { return sk::absKernel(x); }

VXKIT_ONE_VALUE_UNARY(Ceil, sk::ceilKernel, sk::ceilKernel)
VXKIT_ONE_VALUE_UNARY(Floor, sk::floorKernel, sk::floorKernel)
VXKIT_ONE_VALUE_UNARY(Round, sk::roundKernel, sk::roundKernel)
VXKIT_ONE_VALUE_UNARY(Fix, sk::fixKernel, sk::fixKernel)
VXKIT_ONE_VALUE_UNARY(Sign, sk::signKernel, sk::signKernel)

// The array operations' element functors: one rule for both.
namespace {
typedef vx::MaxFtor<double, double, double> MaxDouble;
typedef vx::MaxFtor<float, float, float> MaxSingle;
typedef vx::MinFtor<double, double, double> MinDouble;
typedef vx::MinFtor<float, float, float> MinSingle;
}  // namespace
VXKIT_ONE_VALUE_BINARY(Max, MaxDouble(), MaxSingle())
VXKIT_ONE_VALUE_BINARY(Min, MinDouble(), MinSingle())

bool vxDoubleScalarIsFinite(double x) { return vx::IsFiniteFtor()(x); }
bool vxSingleScalarIsFinite(float x) { return vx::IsFiniteFtor()(x); }
bool vxDoubleScalarIsInf(double x) { return vx::IsInfFtor()(x); }
bool vxSingleScalarIsInf(float x) { return vx::IsInfFtor()(x); }
bool vxDoubleScalarIsNaN(double x) { return vx::IsNaNFtor()(x); }
bool vxSingleScalarIsNaN(float x) { return vx::IsNaNFtor()(x); }

double vxDoubleScalarFrexp(double x, int* e) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::frexpKernel(x, e);
}
float vxSingleScalarFrexp(float x, int* e) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::frexpKernel(x, e);
}
