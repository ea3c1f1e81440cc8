// Hyperbolic functions of one real value and their inverses: cosh, csch, sinh and tanh on the
// exp/expm1 kernels, asinh, acosh and atanh on the log/log1p kernels, in double and single
// precision. Every operation is written in evaluation order; nothing is fused.
#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using bits::defaultNaNOf;
using bits::infinityOf;

namespace {

// The precisions differ in the word (WordView), the thresholds on it and the kernels they call
// (expKernel and the rest, by overload).
struct HypDouble : WordView<double> {
    static constexpr std::uint32_t kHalfLn2HighWord = 0x3FD62E42;  // 0.5*ln2
    static constexpr std::uint32_t kCoshTinyHighWord = 0x3C800000;  // 2^-55
    static constexpr std::uint32_t kSinhTinyHighWord = 0x3E300000;  // 2^-28
    static constexpr std::uint32_t kTanhTinyHighWord = 0x3C800000;  // 2^-55
    static constexpr std::uint32_t kAtanhTinyHighWord = 0x3E300000;  // 2^-28
    static constexpr std::uint32_t kAsinhTinyHighWord = 0x3E300000;  // 2^-28
    static constexpr std::uint32_t kAsinhLargeHighWord = 0x41B00001;  // above 2^28
    static constexpr std::int32_t kAcoshLargeHighWord = 0x41B00000;   // 2^28
    static constexpr std::uint32_t kBelow22HighWord = 0x4035FFFF;
    static constexpr std::uint32_t kExpMaxHighWord = 0x40862E41;  // exp finite up to here
    static constexpr double kLn2 = sk_scalar::detail::kLn2;
    // |x| up to which exp(|x|/2)^2/2 stays finite: high word 0x408633CE, low word 0x8FB9F87D
    // (710.4758600739439).
    static bool belowCoshOverflow(std::uint32_t ix, double x) {
        return ix < 0x408633CE || (ix == 0x408633CE && bits::lowWord(x) <= 0x8FB9F87D);
    }
    static double acoshOfInf(double v) { return v + v; }  // +Inf and a positive NaN
};

struct HypSingle : WordView<float> {
    static constexpr std::uint32_t kHalfLn2HighWord = 0x3EB17216;
    static constexpr std::uint32_t kCoshTinyHighWord = 0x33000000;  // 2^-25
    static constexpr std::uint32_t kSinhTinyHighWord = 0x31800016;  // about 2^-28
    static constexpr std::uint32_t kTanhTinyHighWord = 0x24000080;  // about 2.8e-17
    static constexpr std::uint32_t kAtanhTinyHighWord = 0x31800016;
    static constexpr std::uint32_t kAsinhTinyHighWord = 0x38000000;   // 2^-15
    static constexpr std::uint32_t kAsinhLargeHighWord = 0x47000001;  // above 2^15
    static constexpr std::int32_t kAcoshLargeHighWord = 0x4D800000;   // 2^28
    static constexpr std::uint32_t kBelow22HighWord = 0x41AFFFFF;
    static constexpr std::uint32_t kExpMaxHighWord = 0x42B17217;
    static constexpr float kLn2 = kLn2F;
    static bool belowCoshOverflow(std::uint32_t ix, float) { return ix <= 0x42B2D4FC; }  // 89.415985
    static float acoshOfInf(float v) { return v; }
};

// |v| > 1 or v a NaN, on the whole pattern.
template <class T>
bool beyondOne(T v) {
    using F = bits::IeeeFormat<T>;
    return (F::toU(v) & ~F::kSign) > F::toU(T(1));
}

// ---------------------------------------------------------------------------------------------
// cosh(x)
// Method: with t = expm1(|x|), 1 + t^2/(2(1 + t)) for |x| <= 0.5*ln2; with t = exp(|x|),
//         t/2 + 1/(2t) below 22 and t/2 up to the exp overflow threshold; beyond it
//         (w/2)*w with w = exp(|x|/2) so that the square overflows only at the true limit.
// Special cases: NaN and +-Inf -> x*x; |x| < 2^-55 (2^-25 in single) -> 1;
//         |x| > 710.4758600739439 (89.415985) -> +Inf (overflow).
template <class P>
typename P::T coshOf(typename P::T x) {
    using T = typename P::T;
    const std::uint32_t ix = static_cast<std::uint32_t>(P::word(x)) & 0x7FFFFFFF;
    if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) return x * x;
    const T ax = std::fabs(x);

    if (ix <= P::kHalfLn2HighWord) {
        if (ix < P::kCoshTinyHighWord) return T(1);  // 1 + expm1(|x|) rounds to 1; expm1 would underflow
        const T t = expm1Kernel(ax);
        const T w = T(1) + t;
        return T(1) + (t * t) / (w + w);
    }
    if (ix <= P::kBelow22HighWord) {
        const T t = expKernel(ax);
        return T(0.5) * t + T(0.5) / t;
    }
    if (ix <= P::kExpMaxHighWord) return T(0.5) * expKernel(ax);
    if (P::belowCoshOverflow(ix, x)) {
        const T w = expKernel(T(0.5) * ax);
        const T t = T(0.5) * w;
        return t * w;
    }
    vx::fp::raiseOverflow();
    return infinityOf<T>();
}

// ---------------------------------------------------------------------------------------------
// sinh(x)
// Method: with t = expm1(|x|) and h = +-0.5, h*(2t - t^2/(1 + t)) below 1 and h*(t/(1 + t) + t)
//         below 22; h*exp(|x|) up to the exp overflow threshold; (h*w)*w with w = exp(|x|/2)
//         up to the cosh limit.
// Special cases: NaN and +-Inf -> unchanged; |x| < 2^-28 (about, in single) -> x; beyond
//         710.4758600739439 (89.415985) -> infinity with the sign of x (overflow).
template <class P>
typename P::T sinhOf(typename P::T x) {
    using T = typename P::T;
    const std::int32_t jx = P::word(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) return x;
    const T h = jx < 0 ? T(-0.5) : T(0.5);
    const T ax = std::fabs(x);

    if (ix <= P::kBelow22HighWord) {
        if (ix < P::kSinhTinyHighWord) return tinyResult(x);
        const T t = expm1Kernel(ax);
        if (ix < static_cast<std::uint32_t>(P::kOneHighWord)) return h * (T(2) * t - (t * t) / (T(1) + t));
        return h * (t / (T(1) + t) + t);
    }
    if (ix <= P::kExpMaxHighWord) return h * expKernel(ax);
    if (P::belowCoshOverflow(ix, x)) {
        const T w = expKernel(T(0.5) * ax);
        const T t = h * w;
        return t * w;
    }
    vx::fp::raiseOverflow();
    return jx < 0 ? -infinityOf<T>() : infinityOf<T>();
}

// ---------------------------------------------------------------------------------------------
// tanh(x)
// Method: 1 - 2/(expm1(2|x|) + 2) for 1 <= |x| < 22, -t/(t + 2) with t = expm1(-2|x|) below 1,
//         1 from 22 on; the sign of x is applied last.
// Special cases: +-Inf -> +-1 (as 1/x +- 1, which keeps a NaN a NaN); |x| < 2^-55 (about 2.8e-17
//         in single) -> x*(1 + x).
template <class P>
typename P::T tanhOf(typename P::T x) {
    using T = typename P::T;
    const std::int32_t jx = P::word(x);
    const std::uint32_t ix = static_cast<std::uint32_t>(jx) & 0x7FFFFFFF;
    if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) {
        if (jx >= 0) return T(1) / x + T(1);
        return T(1) / x - T(1);
    }
    T z;
    if (ix <= P::kBelow22HighWord) {
        if (ix < P::kTanhTinyHighWord) return tinyResult(x * (T(1) + x));
        if (ix >= static_cast<std::uint32_t>(P::kOneHighWord)) {
            const T t = expm1Kernel(T(2) * std::fabs(x));
            z = T(1) - T(2) / (t + T(2));
        } else {
            const T t = expm1Kernel(T(-2) * std::fabs(x));
            z = -t / (t + T(2));
        }
    } else {
        z = T(1);
    }
    return jx >= 0 ? z : -z;
}

// ---------------------------------------------------------------------------------------------
// asinh(v) = sign(v)*log(|v| + sqrt(v^2 + 1))
// Method: log|v| + ln2 above 2^28 (2^15 single); log(2|v| + 1/(|v| + sqrt(v^2 + 1))) above 2;
//         below, log1p(|v| + v^2/(1 + sqrt(1 + v^2))). The magnitude is negated unless hx > 0.
// Special cases: NaN and +-Inf -> v + v; |v| < 2^-28 (2^-15 single) -> v.
template <class P>
typename P::T asinhOf(typename P::T v) {
    using T = typename P::T;
    const std::int32_t hx = P::word(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) return v + v;
    if (ix < P::kAsinhTinyHighWord) return tinyResult(v);
    const T t = std::fabs(v);
    T w;
    if (ix >= P::kAsinhLargeHighWord) {
        w = logKernel(t) + P::kLn2;
    } else if (ix >= 0x40000001) {  // above 2, the same word in both precisions
        w = logKernel(T(2) * t + T(1) / (t + std::sqrt(v * v + T(1))));
    } else {
        const T v2 = v * v;
        w = log1pKernel(t + v2 / (T(1) + std::sqrt(T(1) + v2)));
    }
    return hx > 0 ? w : -w;
}

// ---------------------------------------------------------------------------------------------
// acosh(v) = log(v + sqrt(v^2 - 1))
// Method: log(v) + ln2 from 2^28 on; log(2v - 1/(sqrt(v^2 - 1) + v)) above 2; below, with
//         t = v - 1, log1p(sqrt(2t + t^2) + t).
// Special cases: v < 1, -0 and every other value with the sign bit set (NaNs included) ->
//         default NaN (invalid unless v is a NaN); acosh(1) = +0; +Inf and a positive NaN -> v + v (double), v (single).
template <class P>
typename P::T acoshOf(typename P::T v) {
    using T = typename P::T;
    const std::int32_t hx = P::word(v);
    if (hx < P::kOneHighWord) {
        if (!P::isNaN(v)) vx::fp::raiseInvalid();
        return defaultNaNOf<T>();
    }
    if (hx >= P::kAcoshLargeHighWord) {
        if (hx >= P::kInfHighWord) return P::acoshOfInf(v);
        return logKernel(v) + P::kLn2;
    }
    if (v == T(1)) return T(0);
    if (hx >= 0x40000001) {
        const T v2 = v * v;
        return logKernel(T(2) * v - T(1) / (std::sqrt(v2 - T(1)) + v));
    }
    const T t = v - T(1);
    return log1pKernel(std::sqrt((t + t) + t * t) + t);
}

// ---------------------------------------------------------------------------------------------
// atanh(v) = 0.5*log((1 + v)/(1 - v))
// Method: with t = |v|, 0.5*log1p(2t + 2t^2/(1 - t)) below 0.5 and 0.5*log1p(2t/(1 - t)) from
//         0.5 on; the result takes the sign of v.
// Special cases: |v| > 1 (invalid) and NaN -> default NaN; +-1 -> +-Inf (divide-by-zero); |v| < 2^-28 (about, both
//         precisions) -> v.
template <class P>
typename P::T atanhOf(typename P::T v) {
    using T = typename P::T;
    const std::int32_t hx = P::word(v);
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;
    if (beyondOne(v)) {
        if (!P::isNaN(v)) vx::fp::raiseInvalid();
        return defaultNaNOf<T>();
    }
    if (ix == static_cast<std::uint32_t>(P::kOneHighWord)) {
        vx::fp::raiseDivideByZero();
        return hx < 0 ? -infinityOf<T>() : infinityOf<T>();
    }
    if (ix < P::kAtanhTinyHighWord) return tinyResult(v);
    const T t = std::fabs(v);
    T r;
    if (ix < static_cast<std::uint32_t>(P::kHalfHighWord)) {
        r = T(0.5) * log1pKernel((t * (t + t)) / (T(1) - t) + (t + t));
    } else {
        r = T(0.5) * log1pKernel((t + t) / (T(1) - t));
    }
    return hx >= 0 ? r : -r;
}

}  // namespace

double skFdlibm_cosh(double x) { return coshOf<HypDouble>(x); }
float coshKernel(float x) { return coshOf<HypSingle>(x); }
double sinhKernel(double x) { return sinhOf<HypDouble>(x); }
float sinhKernel(float x) { return sinhOf<HypSingle>(x); }
double tanhKernel(double x) { return tanhOf<HypDouble>(x); }
float tanhKernel(float x) { return tanhOf<HypSingle>(x); }
double asinhKernel(double v) { return asinhOf<HypDouble>(v); }
float asinhKernel(float v) { return asinhOf<HypSingle>(v); }
double acoshKernel(double v) { return acoshOf<HypDouble>(v); }
float acoshKernel(float v) { return acoshOf<HypSingle>(v); }
double atanhKernel(double v) { return atanhOf<HypDouble>(v); }
float atanhKernel(float v) { return atanhOf<HypSingle>(v); }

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

}  // namespace sk_scalar::detail
