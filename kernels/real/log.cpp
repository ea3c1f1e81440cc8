// Logarithms of one real value: log, log10 and log2 in double and single precision; log10 and log2
// rescale x and call log. Every operation is written in evaluation order; nothing is fused.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using bits::defaultNaN;
using bits::defaultNaNf;
using bits::fromBits;
using bits::fromBits32;
using bits::fromWord;
using bits::highWord;
using bits::kInf;
using bits::kInfF;
using bits::lowWord;
using bits::withHighWord;
using bits::wordOf;

namespace {

constexpr double kTwo54 = fromBits(0x4350000000000000);  // 2^54
constexpr float kTwo25F = fromBits32(0x4C000000);        // 2^25

// The screening of log and log10: sets result and returns true for zero (-Inf), a set sign bit
// (default NaN), +Inf and NaN (x unchanged). Otherwise scales a subnormal x by 2^54, sets hx to the
// upper word of the normal x and k to the exponent of the original x.
bool screenLogArgument(double& x, std::int32_t& hx, int& k, double& result) {
    hx = highWord(x);
    const std::uint32_t lx = lowWord(x);
    k = 0;
    if (hx < 0x00100000) {  // zero, subnormal or sign bit set
        if (((hx & 0x7FFFFFFF) | static_cast<std::int32_t>(lx)) == 0) {
            result = -kInf;
            return true;
        }
        if (hx < 0) {
            result = defaultNaN();
            return true;
        }
        k -= 54;
        x *= kTwo54;
        hx = highWord(x);
    }
    if (hx >= 0x7FF00000) {
        result = x;
        return true;
    }
    k += (hx >> 20) - 1023;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// log(x)
// Method: write x = 2^k*(1 + f) with sqrt(2)/2 <= 1 + f < sqrt(2); with s = f/(2 + f),
//         log(1 + f) = f - s*(f - R) where R approximates the series in s^2; near f = 0 a
//         short series, and for mantissas far from 1 the half-square form f - (f^2/2 - s*(f^2/2 + R)).
//         The result is k*ln2_hi + (k*ln2_lo + log(1 + f)), summed smallest first.
// Special cases: +-0 -> -Inf; sign bit set otherwise -> default NaN; +Inf and a positive NaN
//         -> unchanged; log(1) = +0.
double skFdlibm_log(double x) {
    std::int32_t hx;
    int k;
    double special;
    if (screenLogArgument(x, hx, k, special)) return special;
    hx &= 0x000FFFFF;
    const std::int32_t i = (hx + 0x95F64) & 0x100000;  // set when the mantissa is >= sqrt(2)
    x = withHighWord(x, hx | (i ^ 0x3FF00000));        // x or x/2 in [sqrt(2)/2, sqrt(2))
    k += i >> 20;
    const double f = x - 1.0;
    const double dk = k;

    if ((0x000FFFFF & (2 + hx)) < 3) {  // |f| < 2^-20
        if (f == 0.0) {
            if (k == 0) return 0.0;
            return dk * kLn2Hi[0] + dk * kLn2Lo[0];
        }
        const double R = (f * f) * (0.5 - kThird * f);
        if (k == 0) return f - R;
        return dk * kLn2Hi[0] - ((R - dk * kLn2Lo[0]) - f);
    }

    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
    const double t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    const double R = t2 + t1;
    if (((hx - 0x6147A) | (0x6B851 - hx)) > 0) {  // mantissa well away from 1: half-square form
        const double hfsq = (0.5 * f) * f;
        if (k == 0) return f - (hfsq - s * (hfsq + R));
        return dk * kLn2Hi[0] - ((hfsq - (s * (hfsq + R) + dk * kLn2Lo[0])) - f);
    }
    if (k == 0) return f - s * (f - R);
    return dk * kLn2Hi[0] - ((s * (f - R) - dk * kLn2Lo[0]) - f);
}

// ---------------------------------------------------------------------------------------------
// log(x) in single precision
// Method: as the double kernel with a four-term series; always the s*(f - R) form.
// Special cases: +-0 -> -Inf; negative -> default NaN; +Inf and a positive NaN -> unchanged;
//         log(1) = +0.
float skSingleLibm_log(float x) {
    std::int32_t hx = wordOf(x);
    int k;
    if (hx <= 0x007FFFFF) {  // zero, subnormal or sign bit set
        if ((hx & 0x7FFFFFFF) == 0) return -kInfF;
        if (hx < 0) return defaultNaNf();
        x *= kTwo25F;
        hx = wordOf(x);
        k = -152;
    } else {
        k = -127;
    }
    if (hx > 0x7F7FFFFF) return x;

    const std::int32_t m = hx & 0x007FFFFF;
    const std::int32_t i = (m + 0x4AFB0D) & 0x800000;  // set when the mantissa is >= sqrt(2)
    const float f = fromWord(m | (i ^ 0x3F800000)) - 1.0f;
    k += (hx >> 23) + (i >> 23);
    const float dk = static_cast<float>(k);

    if (((hx + 15) & 0x007FFFF0) <= 15) {  // |f| tiny
        if (f == 0.0f) {
            if (k == 0) return 0.0f;
            return dk * kLn2HiLogF + dk * kLn2LoLogF;
        }
        const float R = (0.5f - kThirdF * f) * (f * f);
        if (k == 0) return f - R;
        return dk * kLn2HiLogF - ((R - dk * kLn2LoLogF) - f);
    }

    const float s = f / (2.0f + f);
    const float z = s * s;
    const float w = z * z;
    const float R = z * (kLg1F + w * kLg3F) + w * (kLg2F + w * kLg4F);
    if (k == 0) return f - s * (f - R);
    return dk * kLn2HiLogF - ((s * (f - R) - dk * kLn2LoLogF) - f);
}

// ---------------------------------------------------------------------------------------------
// log10(x)
// Method: x = 2^y * m with m in [1, 2) for y >= 0 and in [1/2, 1) for y < 0 (so that
//         log(m) and y have the same sign); log10(x) = (log(m)*ivln10 + y*log10_2lo) + y*log10_2hi.
// Special cases: as log.
double log10Kernel(double x) {
    std::int32_t hx;
    int k;
    double special;
    if (screenLogArgument(x, hx, k, special)) return special;
    const int i = k < 0 ? 1 : 0;
    const double y = k + i;
    x = withHighWord(x, (hx & 0x000FFFFF) | ((0x3FF - i) << 20));
    const double z = skFdlibm_log(x) * kIvLn10 + y * kLog10_2Lo;
    return z + y * kLog10_2Hi;
}

// log10(x) in single precision: the same scheme on the single log.
float log10Kernel(float x) {
    std::int32_t hx = wordOf(x);
    int k = 0;
    if (hx <= 0x007FFFFF) {
        if ((hx & 0x7FFFFFFF) == 0) return -kInfF;
        if (hx < 0) return defaultNaNf();
        k -= 25;
        x *= kTwo25F;
        hx = wordOf(x);
    }
    if (hx > 0x7F7FFFFF) return x;
    k += (hx >> 23) - 127;
    const int i = k < 0 ? 1 : 0;
    const float y = static_cast<float>(k + i);
    x = fromWord((hx & 0x007FFFFF) | ((0x7F - i) << 23));
    const float z = skSingleLibm_log(x) * kIvLn10F + y * kLog10_2LoF;
    return z + y * kLog10_2HiF;
}

// ---------------------------------------------------------------------------------------------
// log2(x)
// Method: |x| = f*2^e with 0.5 <= f < 1 (a subnormal scaled by 2^(p+1) first, p the fraction bits);
//         f = 0.5 gives e - 1 exactly, otherwise e + log(f)/ln 2, the quotient rounded before e is added.
// Special cases: +-0 -> -Inf; x < 0 -> default NaN; exponent field all ones (Inf, any NaN) -> x.
namespace {

template <class T>
inline T log2Scheme(T x, T scale, T ln2) {
    typedef bits::IeeeFormat<T> F;
    typedef typename F::U U;
    constexpr U kHalfExponent = U(F::kBias - 1) << F::kFracBits;
    if (x == T(0)) return -F::fromU(F::kExpMask);
    if (x < T(0)) return bits::defaultNaNOf<T>();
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
