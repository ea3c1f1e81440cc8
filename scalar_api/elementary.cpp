// One-value square root, exponential, logarithmic, hyperbolic, inverse trigonometric and
// two-argument functions. Each is its precision's kernel, computed in the default floating-point
// environment; none switches to a complex result, so out-of-domain arguments give the kernel's value
// (the default NaN, raising invalid).
#include "frame/fp_environment.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "scalar_api/one_value.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/scalar.h"

namespace sk = sk_scalar::detail;

// X(name, double kernel, single kernel) of the one-argument functions and of the two-argument ones.
// clang-format off
#define VXKIT_ELEMENTARY_UNARY(X)                             \
    X(Sqrt,  sk::sqrtKernel,       sk::sqrtKernel)            \
    X(Exp,   sk::skFdlibm_exp,     sk::skSingleLibm_exp)      \
    X(Log,   sk::skFdlibm_log,     sk::skSingleLibm_log)      \
    X(Log10, sk::log10Kernel,      sk::log10Kernel)           \
    X(Cosh,  sk::skFdlibm_cosh,    sk::coshKernel)            \
    X(Sinh,  sk::sinhKernel,       sk::sinhKernel)            \
    X(Tanh,  sk::tanhKernel,       sk::tanhKernel)            \
    X(Asin,  sk::skFdlibm_asin,    sk::skSingleLibm_asin)     \
    X(Acos,  sk::skFdlibm_acos,    sk::skSingleLibm_acos)     \
    X(Atan,  sk::skFdlibm_atan,    sk::atanKernel)            \
    X(Asinh, sk::asinhKernel,      sk::asinhKernel)           \
    X(Acosh, sk::acoshKernel,      sk::acoshKernel)           \
    X(Atanh, sk::atanhKernel,      sk::atanhKernel)
#define VXKIT_ELEMENTARY_BINARY(X)                            \
    X(Atan2, sk::skFdlibm_atan2,   sk::skSingleLibm_atan2)    \
    X(Hypot, sk::skFdlibm_hypot,   sk::skSingleLibm_hypot)    \
    X(Power, sk::skFdlibm_pow,     sk::skSingleLibm_pow)
// clang-format on

VXKIT_ELEMENTARY_UNARY(VXKIT_ONE_VALUE_UNARY)
VXKIT_ELEMENTARY_BINARY(VXKIT_ONE_VALUE_BINARY)

// +0 when x/y is an integer to within rounding, else the truncated (Rem) or floored (Mod) remainder.
double vxDoubleScalarRem(double x, double y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : sk::skFdlibm_fmod(x, y);
}
float vxSingleScalarRem(float x, float y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk_scalar::Rem<float>(x, y);
}
double vxDoubleScalarMod(double x, double y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk::CheckResetTheComputedResultToZeroForRemMod<double>(x, y) ? 0.0 : sk::skFdlibm_mod(x, y);
}
float vxSingleScalarMod(float x, float y) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return sk_scalar::Mod<float>(x, y);
}
