// Logarithms of one real value: log, log10 and log2 in double and single precision; log10 and log2
// rescale x and call log. Every operation is written in evaluation order; nothing is fused.
#include <cmath>
#include <cstdint>

#include "frame/fp_environment.hpp"
#include "kernels/real/bits.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using namespace bits;

namespace {

constexpr double kTwo54 = fromBits(0x4350000000000000);  // 2^54
constexpr float kTwo25F = fromBits32(0x4C000000);        // 2^25

// The precisions differ in the word (WordView), the subnormal scale, the tests on the mantissa and
// the series; the single has no half-square form.
struct LogDouble : WordView<double> {
    static constexpr double kSubnormalScale = kTwo54;
    static constexpr int kSubnormalScaleBits = 54;
    static constexpr std::int32_t kSqrt2Offset = 0x95F64;  // carries into the exponent from sqrt(2) on
    static constexpr double kLn2Hi = sk_scalar::detail::kLn2Hi[0];
    static constexpr double kLn2Lo = sk_scalar::detail::kLn2Lo[0];
    static constexpr double kThird = sk_scalar::detail::kThird;
    static constexpr double kIvLn10 = sk_scalar::detail::kIvLn10;
    static constexpr double kLog10_2Hi = sk_scalar::detail::kLog10_2Hi;
    static constexpr double kLog10_2Lo = sk_scalar::detail::kLog10_2Lo;
    static bool nearOne(std::int32_t m) { return (0x000FFFFF & (2 + m)) < 3; }  // |f| < 2^-20
    static double tinyR(double f) { return (f * f) * (0.5 - kThird * f); }
    static double series(double z, double w) {
        const double t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
        const double t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
        return t2 + t1;
    }
    // Mantissa well away from 1: the half-square form.
    static bool awayFromOne(std::int32_t m) { return ((m - 0x6147A) | (0x6B851 - m)) > 0; }
};

struct LogSingle : WordView<float> {
    static constexpr float kSubnormalScale = kTwo25F;
    static constexpr int kSubnormalScaleBits = 25;
    static constexpr std::int32_t kSqrt2Offset = 0x4AFB0D;
    static constexpr float kLn2Hi = kLn2HiLogF;
    static constexpr float kLn2Lo = kLn2LoLogF;
    static constexpr float kThird = kThirdF;
    static constexpr float kIvLn10 = kIvLn10F;
    static constexpr float kLog10_2Hi = kLog10_2HiF;
    static constexpr float kLog10_2Lo = kLog10_2LoF;
    static bool nearOne(std::int32_t m) { return ((m + 15) & 0x007FFFF0) <= 15; }
    static float tinyR(float f) { return (0.5f - kThird * f) * (f * f); }
    static float series(float z, float w) { return z * (kLg1F + w * kLg3F) + w * (kLg2F + w * kLg4F); }
    static bool awayFromOne(std::int32_t) { return false; }
};

// The screening of log and log10: sets result and returns true for zero (-Inf, divide-by-zero), a
// set sign bit (default NaN; invalid unless x is a NaN), +Inf and NaN (x unchanged). Otherwise scales a subnormal x by 2^54 (2^25 in single),
// sets hx to the word of the normal x and k to the exponent of the original x.
template <class P>
bool screenLogArgument(typename P::T& x, std::int32_t& hx, int& k, typename P::T& result) {
    using T = typename P::T;
    hx = P::word(x);
    k = 0;
    if (hx < P::kMinNormalHighWord) {  // zero, subnormal or sign bit set
        if (P::isZero(x)) {
            vx::fp::raiseDivideByZero();
            result = -infinityOf<T>();
            return true;
        }
        if (hx < 0) {
            if (!P::isNaN(x)) vx::fp::raiseInvalid();
            result = defaultNaNOf<T>();
            return true;
        }
        k -= P::kSubnormalScaleBits;
        x *= P::kSubnormalScale;
        hx = P::word(x);
    }
    if (hx >= P::kInfHighWord) {
        result = x;
        return true;
    }
    k += (hx >> P::kExpShift) - P::kBias;
    return false;
}

// ---------------------------------------------------------------------------------------------
// log(x)
// Method: write x = 2^k*(1 + f) with sqrt(2)/2 <= 1 + f < sqrt(2); with s = f/(2 + f),
//         log(1 + f) = f - s*(f - R) where R approximates the series in s^2; near f = 0 a
//         short series, and for mantissas far from 1 the half-square form f - (f^2/2 - s*(f^2/2 + R)).
//         The result is k*ln2_hi + (k*ln2_lo + log(1 + f)), summed smallest first. The single has a
//         four-term series and always the s*(f - R) form.
// Special cases: +-0 -> -Inf (divide-by-zero); sign bit set otherwise -> default NaN (invalid
//         unless x is a NaN); +Inf and a positive NaN -> unchanged; log(1) = +0.
template <class P>
typename P::T logOf(typename P::T x) {
    using T = typename P::T;
    std::int32_t hx;
    int k;
    T special;
    if (screenLogArgument<P>(x, hx, k, special)) return special;
    const std::int32_t m = hx & P::kFracMask;
    const std::int32_t i = (m + P::kSqrt2Offset) & P::kExpUnit;  // set when the mantissa is >= sqrt(2)
    x = P::withWord(x, m | (i ^ P::kOneHighWord));                // x or x/2 in [sqrt(2)/2, sqrt(2))
    k += i >> P::kExpShift;
    const T f = x - T(1);
    const T dk = static_cast<T>(k);

    if (P::nearOne(m)) {
        if (f == T(0)) {
            if (k == 0) return T(0);
            return dk * P::kLn2Hi + dk * P::kLn2Lo;
        }
        const T R = P::tinyR(f);
        if (k == 0) return f - R;
        return dk * P::kLn2Hi - ((R - dk * P::kLn2Lo) - f);
    }

    const T s = f / (T(2) + f);
    const T z = s * s;
    const T w = z * z;
    const T R = P::series(z, w);
    if (P::awayFromOne(m)) {
        const T hfsq = (T(0.5) * f) * f;
        if (k == 0) return f - (hfsq - s * (hfsq + R));
        return dk * P::kLn2Hi - ((hfsq - (s * (hfsq + R) + dk * P::kLn2Lo)) - f);
    }
    if (k == 0) return f - s * (f - R);
    return dk * P::kLn2Hi - ((s * (f - R) - dk * P::kLn2Lo) - f);
}

// ---------------------------------------------------------------------------------------------
// log10(x)
// Method: x = 2^y * m with m in [1, 2) for y >= 0 and in [1/2, 1) for y < 0 (so that
//         log(m) and y have the same sign); log10(x) = (log(m)*ivln10 + y*log10_2lo) + y*log10_2hi.
// Special cases: as log.
template <class P>
typename P::T log10Of(typename P::T x) {
    using T = typename P::T;
    std::int32_t hx;
    int k;
    T special;
    if (screenLogArgument<P>(x, hx, k, special)) return special;
    const int i = k < 0 ? 1 : 0;
    const T y = static_cast<T>(k + i);
    x = P::withWord(x, (hx & P::kFracMask) | ((P::kBias - i) << P::kExpShift));
    const T z = logKernel(x) * P::kIvLn10 + y * P::kLog10_2Lo;
    return z + y * P::kLog10_2Hi;
}

}  // namespace

double skFdlibm_log(double x) { return logOf<LogDouble>(x); }
float skSingleLibm_log(float x) { return logOf<LogSingle>(x); }

double log10Kernel(double x) { return log10Of<LogDouble>(x); }
float log10Kernel(float x) { return log10Of<LogSingle>(x); }

// ---------------------------------------------------------------------------------------------
// log2(x)
// Method: |x| = f*2^e with 0.5 <= f < 1 (a subnormal scaled by 2^(p+1) first, p the fraction bits);
//         f = 0.5 gives e - 1 exactly, otherwise e + log(f)/ln 2, the quotient rounded before e is added.
// Special cases: +-0 -> -Inf (divide-by-zero); x < 0 -> default NaN (invalid); exponent field all
//         ones (Inf, any NaN) -> x.
namespace {

template <class T>
inline T log2Scheme(T x, T scale, T ln2) {
    typedef bits::IeeeFormat<T> F;
    typedef typename F::U U;
    constexpr U kHalfExponent = U(F::kBias - 1) << F::kFracBits;
    if (x == T(0)) {
        vx::fp::raiseDivideByZero();
        return -F::fromU(F::kExpMask);
    }
    if (std::isless(x, T(0))) {
        vx::fp::raiseInvalid();
        return bits::defaultNaNOf<T>();
    }
    U u = F::toU(x);
    if ((u & F::kExpMask) == F::kExpMask) return x;  // +Inf and NaN of either sign, bits unchanged
    int field = static_cast<int>((u & F::kExpMask) >> F::kFracBits);
    int e;
    if (field == 0) {
        u = F::toU(x * scale);
        field = static_cast<int>((u & F::kExpMask) >> F::kFracBits);
        e = field - (F::kBias - 1) - (F::kFracBits + 2);
    } else {
        e = field - (F::kBias - 1);
    }
    const T f = F::fromU((u & F::kFracMask) | kHalfExponent);
    if (f == T(0.5)) return static_cast<T>(e - 1);
    const T q = logKernel(f) / ln2;
    return static_cast<T>(e) + q;
}
}  // namespace

double log2Kernel(double x) { return log2Scheme(x, kTwo54, kLn2); }
float log2Kernel(float x) { return log2Scheme(x, kTwo25F, kLn2F); }

}  // namespace sk_scalar::detail
