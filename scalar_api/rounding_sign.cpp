// One-value functions that are exact on the bit pattern: Abs, the four roundings, Sign, Max and
// Min, classification and Frexp. A zero rounding result keeps the sign of x; NaN, Inf and values
// with no fraction bits come back unchanged, a NaN with its payload. Abs and classification run no
// floating-point instruction and need no environment.
#include "frame/fp_environment.hpp"
#include "kernels/real/rounding.hpp"
#include "unary/classification.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

double vxDoubleScalarAbs(double x) { return sk::absKernel(x); }
float vxSingleScalarAbs(float x) { return sk::absKernel(x); }

double vxDoubleScalarCeil(double x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::ceilKernel(x);
}
float vxSingleScalarCeil(float x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::ceilKernel(x);
}
double vxDoubleScalarFloor(double x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::floorKernel(x);
}
float vxSingleScalarFloor(float x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::floorKernel(x);
}
double vxDoubleScalarRound(double x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::roundKernel(x);
}
float vxSingleScalarRound(float x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::roundKernel(x);
}
double vxDoubleScalarFix(double x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::fixKernel(x);
}
float vxSingleScalarFix(float x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::fixKernel(x);
}

double vxDoubleScalarSign(double x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::signKernel(x);
}
float vxSingleScalarSign(float x) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::signKernel(x);
}

// The array operations' element functors: one rule for both.
double vxDoubleScalarMax(double a, double b) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return vx::MaxFtor<double, double, double>()(a, b);
}
float vxSingleScalarMax(float a, float b) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return vx::MaxFtor<float, float, float>()(a, b);
}
double vxDoubleScalarMin(double a, double b) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return vx::MinFtor<double, double, double>()(a, b);
}
float vxSingleScalarMin(float a, float b) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return vx::MinFtor<float, float, float>()(a, b);
}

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
