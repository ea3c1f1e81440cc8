// The real kernels by precision: the double kernel for double arguments, the single one for float,
// so that code written once for both precisions calls the right one.
#ifndef VXKIT_KERNELS_REAL_BY_PRECISION_HPP
#define VXKIT_KERNELS_REAL_BY_PRECISION_HPP

#include <cmath>

#include "frame/fp_environment.hpp"
#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"
#include "vxkit/kernels/inverse_trig.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/kernels/trig.hpp"

namespace sk_scalar::detail {

inline double hypotKernel(double x, double y) { return skFdlibm_hypot(x, y); }
inline float hypotKernel(float x, float y) { return skSingleLibm_hypot(x, y); }
inline double atan2Kernel(double y, double x) { return skFdlibm_atan2(y, x); }
inline float atan2Kernel(float y, float x) { return skSingleLibm_atan2(y, x); }

inline double expKernel(double x) { return skFdlibm_exp(x); }
inline float expKernel(float x) { return skSingleLibm_exp(x); }
inline double expm1Kernel(double x) { return skFdlibm_expm1(x); }
inline float expm1Kernel(float x) { return skSingleLibm_expm1(x); }
inline double logKernel(double x) { return skFdlibm_log(x); }
inline float logKernel(float x) { return skSingleLibm_log(x); }
inline double log1pKernel(double x) { return skFdlibm_log1p(x); }
inline float log1pKernel(float x) { return skSingleLibm_log1p(x); }
inline double powKernel(double x, double y) { return skFdlibm_pow(x, y); }
inline float powKernel(float x, float y) { return skSingleLibm_pow(x, y); }

// Square root of +0 + x, correctly rounded: -0 gives +0; below zero the default NaN (invalid).
template <class T>
inline T sqrtKernel(T x) {
    if (std::isless(x, T(0))) {
        vx::fp::raiseInvalid();
        return bits::defaultNaNOf<T>();
    }
    return std::sqrt(T(0) + x);
}

}  // namespace sk_scalar::detail

#endif
