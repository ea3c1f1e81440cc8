// Hyperbolic functions of one real value and their inverses: cosh, csch, sinh and tanh on the
// exp/expm1 kernels, asinh, acosh and atanh on the log/log1p kernels, in double and single
// precision. Every operation is written in evaluation order; nothing is fused.
#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using bits::defaultNaN;
using bits::defaultNaNf;
using bits::fromBits;
using bits::fromBits32;
using bits::fromWords;
using bits::highWord;
using bits::kInf;
using bits::kInfF;
using bits::lowWord;
using bits::wordOf;

namespace {

// |x| up to which exp(|x|/2)^2/2 stays finite: high word 0x408633CE, low word 0x8FB9F87D
// (710.4758600739439), and 89.415985 in single.
inline bool belowCoshOverflow(std::uint32_t ix, std::uint32_t lx) {
    return ix < 0x408633CE || (ix == 0x408633CE && lx <= 0x8FB9F87D);
}
constexpr std::uint32_t kCoshOverflowF = 0x42B2D4FC;  // 89.415985

}  // namespace

// ---------------------------------------------------------------------------------------------
// cosh(x)
// Method: with t = expm1(|x|), 1 + t^2/(2(1 + t)) for |x| <= 0.5*ln2; with t = exp(|x|),
//         t/2 + 1/(2t) below 22 and t/2 up to the exp overflow threshold; beyond it
//         (w/2)*w with w = exp(|x|/2) so that the square overflows only at the true limit.
// Special cases: NaN and +-Inf -> x*x; |x| < 2^-55 -> 1; |x| > 710.4758600739439 -> +Inf.
double skFdlibm_cosh(double x) {
    const std::uint32_t ix = static_cast<std::uint32_t>(highWord(x)) & 0x7FFFFFFF;
    if (ix >= 0x7FF00000) return x * x;
    const double ax = std::fabs(x);

    if (ix <= 0x3FD62E42) {
        const double t = skFdlibm_expm1(ax);
        const double w = 1.0 + t;
        if (ix < 0x3C800000) return w;
        return 1.0 + (t * t) / (w + w);
    }
    if (ix <= 0x4035FFFF) {
        const double t = skFdlibm_exp(ax);
        return 0.5 * t + 0.5 / t;
    }
    if (ix <= 0x40862E41) return 0.5 * skFdlibm_exp(ax);
    if (belowCoshOverflow(ix, lowWord(x))) {
        const double w = skFdlibm_exp(0.5 * ax);
        const double t = 0.5 * w;
        return t * w;
    }
    return kInf;
}

// cosh(x) in single precision: the double scheme with single kernels; |x| < about 1e-30 -> 1,
// |x| > 89.415985 -> +Inf.
float coshKernel(float x) {
    const std::uint32_t ix = static_cast<std::uint32_t>(wordOf(x)) & 0x7FFFFFFF;
    if (ix >= 0x7F800000) return x * x;
    const float ax = std::fabs(x);

    if (ix <= 0x3EB17216) {
        const float t = skSingleLibm_expm1(ax);
        const float w = 1.0f + t;
        if (ix < 0x0DA24260) return w;
        return 1.0f + (t * t) / (w + w);
    }
    if (ix <= 0x41AFFFFF) {
        const float t = skSingleLibm_exp(ax);
        return 0.5f * t + 0.5f / t;
    }
    if (ix <= 0x42B17217) return 0.5f * skSingleLibm_exp(ax);
    if (ix <= kCoshOverflowF) {
        const float w = skSingleLibm_exp(0.5f * ax);
        const float t = 0.5f * w;
        return t * w;
    }
    return kInfF;
}

// ---------------------------------------------------------------------------------------------
// sinh(x)
// Method: with t = expm1(|x|) and h = +-0.5, h*(2t - t^2/(1 + t)) below 1 and h*(t/(1 + t) + t)
//         below 22; h*exp(|x|) up to the exp overflow threshold; (h*w)*w with w = exp(|x|/2)
//         up to the cosh limit.
// Special cases: NaN and +-Inf -> unchanged; |x| < 2^-28 -> x; beyond 710.4758600739439 ->
//         infinity with the sign of x.
double sinhKernel(double x) {
    const std::int32_t jx = highWord(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix >= 0x7FF00000) return x;
    const double h = jx < 0 ? -0.5 : 0.5;
    const double ax = std::fabs(x);

    if (ix <= 0x4035FFFF) {
        if (ix < 0x3E300000) return x;
        const double t = skFdlibm_expm1(ax);
        if (ix <= 0x3FEFFFFF) return h * (2.0 * t - (t * t) / (1.0 + t));
        return h * (t / (1.0 + t) + t);
    }
    if (ix <= 0x40862E41) return h * skFdlibm_exp(ax);
    if (belowCoshOverflow(ix, lowWord(x))) {
        const double w = skFdlibm_exp(0.5 * ax);
        const double t = h * w;
        return t * w;
    }
    return jx < 0 ? -kInf : kInf;
}

// sinh(x) in single precision: the double scheme with single kernels; |x| < 2^-28 (about) -> x,
// beyond 89.415985 -> infinity with the sign of x.
float sinhKernel(float x) {
    const std::int32_t jx = wordOf(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix > 0x7F7FFFFF) return x;
    const float h = jx < 0 ? -0.5f : 0.5f;
    const float ax = std::fabs(x);

    if (ix <= 0x41AFFFFF) {
        if (ix < 0x31800016) return x;
        const float t = skSingleLibm_expm1(ax);
        if (ix <= 0x3F7FFFFF) return h * (2.0f * t - (t * t) / (1.0f + t));
        return h * (t / (1.0f + t) + t);
    }
    if (ix <= 0x42B17217) return h * skSingleLibm_exp(ax);
    if (ix <= kCoshOverflowF) {
        const float w = skSingleLibm_exp(0.5f * ax);
        const float t = h * w;
        return t * w;
    }
    return jx < 0 ? -kInfF : kInfF;
}

// ---------------------------------------------------------------------------------------------
// csch(x) = 1/sinh(x)
// Method: the reciprocal of sinh above, so 1/x for non-finite and tiny x and +-0 where sinh
//         overflows.
// Special cases: +-0 -> +-Inf; +-Inf -> +-0; NaN -> NaN.
template <class T>
T locCsch(T x) {
    return T(1) / sinhKernel(x);
}

template VXKIT_API double locCsch<double>(double);

// ---------------------------------------------------------------------------------------------
// tanh(x)
// Method: 1 - 2/(expm1(2|x|) + 2) for 1 <= |x| < 22, -t/(t + 2) with t = expm1(-2|x|) below 1,
//         1 from 22 on; the sign of x is applied last.
// Special cases: +-Inf -> +-1 (as 1/x +- 1, which keeps a NaN a NaN); |x| < 2^-55 -> x*(1 + x).
double tanhKernel(double x) {
    const std::int32_t jx = highWord(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix >= 0x7FF00000) {
        if (jx >= 0) return 1.0 / x + 1.0;
        return 1.0 / x - 1.0;
    }
    double z;
    if (ix <= 0x4035FFFF) {
        if (ix < 0x3C800000) return x * (1.0 + x);
        if (ix >= 0x3FF00000) {
            const double t = skFdlibm_expm1(2.0 * std::fabs(x));
            z = 1.0 - 2.0 / (t + 2.0);
        } else {
            const double t = skFdlibm_expm1(-2.0 * std::fabs(x));
            z = -t / (t + 2.0);
        }
    } else {
        z = 1.0;
    }
    return jx >= 0 ? z : -z;
}

// tanh(x) in single precision: the double scheme with the single expm1; |x| <= about 2.8e-17 ->
// x*(1 + x).
float tanhKernel(float x) {
    const std::int32_t jx = wordOf(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix >= 0x7F800000) {
        if (jx >= 0) return 1.0f / x + 1.0f;
        return 1.0f / x - 1.0f;
    }
    float z;
    if (ix <= 0x41AFFFFF) {
        if (ix <= 0x2400007F) return x * (1.0f + x);
        if (ix >= 0x3F800000) {
            const float t = skSingleLibm_expm1(2.0f * std::fabs(x));
            z = 1.0f - 2.0f / (t + 2.0f);
        } else {
            const float t = skSingleLibm_expm1(-2.0f * std::fabs(x));
            z = -t / (t + 2.0f);
        }
    } else {
        z = 1.0f;
    }
    return jx >= 0 ? z : -z;
}

// ---------------------------------------------------------------------------------------------
// asinh(v) = sign(v)*log(|v| + sqrt(v^2 + 1))
// Method: log|v| + ln2 above 2^28 (2^15 single); log(2|v| + 1/(|v| + sqrt(v^2 + 1))) above 2;
//         below, log1p(|v| + v^2/(1 + sqrt(1 + v^2))). The magnitude is negated unless hx > 0.
// Special cases: NaN and +-Inf -> v + v; |v| < 2^-28 (2^-15 single) -> v.
double asinhKernel(double v) {
    const std::int32_t hx = highWord(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if (ix >= 0x7FF00000) return v + v;
    if (ix < 0x3E300000) return v;
    const double t = std::fabs(v);
    double w;
    if (ix >= 0x41B00001) {
        w = skFdlibm_log(t) + kLn2;
    } else if (ix >= 0x40000001) {
        w = skFdlibm_log(2.0 * t + 1.0 / (t + std::sqrt(v * v + 1.0)));
    } else {
        const double v2 = v * v;
        w = skFdlibm_log1p(t + v2 / (1.0 + std::sqrt(1.0 + v2)));
    }
    return hx > 0 ? w : -w;
}

float asinhKernel(float v) {
    const std::int32_t hx = wordOf(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if (ix >= 0x7F800000) return v + v;
    if (ix < 0x38000000) return v;
    const float t = std::fabs(v);
    float w;
    if (ix >= 0x47000001) {
        w = skSingleLibm_log(t) + kLn2F;
    } else if (ix >= 0x40000001) {
        w = skSingleLibm_log(2.0f * t + 1.0f / (t + std::sqrt(v * v + 1.0f)));
    } else {
        const float v2 = v * v;
        w = skSingleLibm_log1p(t + v2 / (1.0f + std::sqrt(1.0f + v2)));
    }
    return hx > 0 ? w : -w;
}

// ---------------------------------------------------------------------------------------------
// acosh(v) = log(v + sqrt(v^2 - 1))
// Method: log(v) + ln2 from 2^28 on; log(2v - 1/(sqrt(v^2 - 1) + v)) above 2; below, with
//         t = v - 1, log1p(sqrt(2t + t^2) + t).
// Special cases: v < 1, -0 and every other value with the sign bit set (NaNs included) ->
//         default NaN; acosh(1) = +0; +Inf and a positive NaN -> v + v (double), v (single).
double acoshKernel(double v) {
    const std::int32_t hx = highWord(v);
    if (hx < 0x3FF00000) return defaultNaN();
    if (hx >= 0x41B00000) {
        if (hx >= 0x7FF00000) return v + v;
        return skFdlibm_log(v) + kLn2;
    }
    if (((hx - 0x3FF00000) | static_cast<std::int32_t>(lowWord(v))) == 0) return 0.0;
    if (hx >= 0x40000001) {
        const double v2 = v * v;
        return skFdlibm_log(2.0 * v - 1.0 / (std::sqrt(v2 - 1.0) + v));
    }
    const double t = v - 1.0;
    return skFdlibm_log1p(std::sqrt((t + t) + t * t) + t);
}

float acoshKernel(float v) {
    const std::int32_t hx = wordOf(v);
    if (hx < 0x3F800000) return defaultNaNf();
    if (hx >= 0x4D800000) {
        if (hx >= 0x7F800000) return v;
        return skSingleLibm_log(v) + kLn2F;
    }
    if (hx == 0x3F800000) return 0.0f;
    if (hx >= 0x40000001) {
        const float v2 = v * v;
        return skSingleLibm_log(2.0f * v - 1.0f / (std::sqrt(v2 - 1.0f) + v));
    }
    const float t = v - 1.0f;
    return skSingleLibm_log1p(std::sqrt((t + t) + t * t) + t);
}

// ---------------------------------------------------------------------------------------------
// atanh(v) = 0.5*log((1 + v)/(1 - v))
// Method: with t = |v|, 0.5*log1p(2t + 2t^2/(1 - t)) below 0.5 and 0.5*log1p(2t/(1 - t)) from
//         0.5 on; the result takes the sign of v.
// Special cases: |v| > 1 and NaN -> default NaN; +-1 -> +-Inf; |v| < 2^-28 (about, both
//         precisions) -> v.
double atanhKernel(double v) {
    const std::int32_t hx = highWord(v);
    const std::uint32_t lx = lowWord(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if ((ix | ((lx | (0u - lx)) >> 31)) > 0x3FF00000) return defaultNaN();  // |v| > 1 or NaN
    if (ix == 0x3FF00000) return hx < 0 ? -kInf : kInf;
    if (ix < 0x3E300000) return v;
    const double t = fromWords(static_cast<std::int32_t>(ix), lx);
    double r;
    if (ix <= 0x3FDFFFFF) {
        r = 0.5 * skFdlibm_log1p((t * (t + t)) / (1.0 - t) + (t + t));
    } else {
        r = 0.5 * skFdlibm_log1p((t + t) / (1.0 - t));
    }
    return hx >= 0 ? r : -r;
}

float atanhKernel(float v) {
    const std::int32_t hx = wordOf(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if (ix > 0x3F800000) return defaultNaNf();
    if (ix == 0x3F800000) return hx < 0 ? -kInfF : kInfF;
    if (ix < 0x31800016) return v;
    const float t = std::fabs(v);
    float r;
    if (ix <= 0x3EFFFFFF) {
        r = 0.5f * skSingleLibm_log1p((t * (t + t)) / (1.0f - t) + (t + t));
    } else {
        r = 0.5f * skSingleLibm_log1p((t + t) / (1.0f - t));
    }
    return hx >= 0 ? r : -r;
}

}  // namespace sk_scalar::detail
