// One-value square root, exponential, logarithmic, hyperbolic, inverse trigonometric and
// two-argument functions. Each is its precision's kernel; none switches to a complex result, so
// out-of-domain arguments give the kernel's value (the default NaN).
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

double vxDoubleScalarSqrt(double x) { return sk::sqrtKernel(x); }
float vxSingleScalarSqrt(float x) { return sk::sqrtKernel(x); }

double vxDoubleScalarExp(double x) { return sk::skFdlibm_exp(x); }
float vxSingleScalarExp(float x) { return sk::skSingleLibm_exp(x); }
double vxDoubleScalarLog(double x) { return sk::skFdlibm_log(x); }
float vxSingleScalarLog(float x) { return sk::skSingleLibm_log(x); }
double vxDoubleScalarLog10(double x) { return sk::log10Kernel(x); }
float vxSingleScalarLog10(float x) { return sk::log10Kernel(x); }

double vxDoubleScalarCosh(double x) { return sk::skFdlibm_cosh(x); }
float vxSingleScalarCosh(float x) { return sk::coshKernel(x); }
double vxDoubleScalarSinh(double x) { return sk::sinhKernel(x); }
float vxSingleScalarSinh(float x) { return sk::sinhKernel(x); }
double vxDoubleScalarTanh(double x) { return sk::tanhKernel(x); }
float vxSingleScalarTanh(float x) { return sk::tanhKernel(x); }

double vxDoubleScalarAsin(double x) { return sk::skFdlibm_asin(x); }
float vxSingleScalarAsin(float x) { return sk::skSingleLibm_asin(x); }
double vxDoubleScalarAcos(double x) { return sk::skFdlibm_acos(x); }
float vxSingleScalarAcos(float x) { return sk::skSingleLibm_acos(x); }
double vxDoubleScalarAtan(double x) { return sk::skFdlibm_atan(x); }
float vxSingleScalarAtan(float x) { return sk::atanKernel(x); }
double vxDoubleScalarAtan2(double y, double x) { return sk::skFdlibm_atan2(y, x); }
float vxSingleScalarAtan2(float y, float x) { return sk::skSingleLibm_atan2(y, x); }

double vxDoubleScalarAsinh(double x) { return sk::asinhKernel(x); }
float vxSingleScalarAsinh(float x) { return sk::asinhKernel(x); }
double vxDoubleScalarAcosh(double x) { return sk::acoshKernel(x); }
float vxSingleScalarAcosh(float x) { return sk::acoshKernel(x); }
double vxDoubleScalarAtanh(double x) { return sk::atanhKernel(x); }
float vxSingleScalarAtanh(float x) { return sk::atanhKernel(x); }

double vxDoubleScalarHypot(double x, double y) { return sk::skFdlibm_hypot(x, y); }
float vxSingleScalarHypot(float x, float y) { return sk::skSingleLibm_hypot(x, y); }
double vxDoubleScalarPower(double x, double y) { return sk::skFdlibm_pow(x, y); }
float vxSingleScalarPower(float x, float y) { return sk::skSingleLibm_pow(x, y); }

// +0 when x/y is an integer to within rounding, else the truncated (Rem) or floored (Mod) remainder.
double vxDoubleScalarRem(double x, double y) {
    return sk::CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : sk::skFdlibm_fmod(x, y);
}
float vxSingleScalarRem(float x, float y) { return sk_scalar::Rem<float>(x, y); }
double vxDoubleScalarMod(double x, double y) {
    return sk::CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : sk::skFdlibm_mod(x, y);
}
float vxSingleScalarMod(float x, float y) { return sk_scalar::Mod<float>(x, y); }
