// log1p of one real value in double and single precision, log's series on 1 + x with its rounding
// error carried. Every operation is written in evaluation order; nothing is fused.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

namespace {

// The two precisions differ in the word they test (WordView), the thresholds and the series; the
// algorithm is written once below.
struct Log1pDouble : WordView<double> {
    static constexpr std::int32_t kSqrt2M1Word = 0x3FDA827A;   // x < sqrt(2) - 1 below this
    static constexpr std::int32_t kTinyWord = 0x3E200000;      // 2^-29
    static constexpr std::int32_t kNegligibleWord = 0x3C900000;  // 2^-54
    static constexpr std::int32_t kDirectLowWord = static_cast<std::int32_t>(0xBFD2BEC3);  // -0.2929
    static constexpr std::int32_t kExactSumWord = 0x43400000;  // 2^53
    static constexpr std::int32_t kSqrt2Frac = 0x6A09E;        // fraction of sqrt(2) in the word
    static constexpr double kLn2Hi = sk_scalar::detail::kLn2Hi[0];
    static constexpr double kLn2Lo = sk_scalar::detail::kLn2Lo[0];
    static constexpr double kTwoThirds = sk_scalar::detail::kTwoThirds;
    static double series(double z) {
        return z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
    }
};

struct Log1pSingle : WordView<float> {
    static constexpr std::int32_t kSqrt2M1Word = 0x3ED413D0;   // x < sqrt(2) - 1 below this
    static constexpr std::int32_t kTinyWord = 0x31000000;      // 2^-29
    static constexpr std::int32_t kNegligibleWord = 0x24800000;  // 2^-54
    static constexpr std::int32_t kDirectLowWord = static_cast<std::int32_t>(0xBE95F618);  // -0.2928931
    static constexpr std::int32_t kExactSumWord = 0x4C000000;  // 2^25
    static constexpr std::int32_t kSqrt2Frac = 0x3504F7;       // fraction of sqrt(2) in the word, rounded up
    static constexpr float kLn2Hi = kLn2HiLogF;
    static constexpr float kLn2Lo = kLn2LoLogF;
    static constexpr float kTwoThirds = kTwoThirdsF;
    static float series(float z) { return z * (kLg1F + z * (kLg2F + z * (kLg3F + z * kLg4F))); }
};

// ---------------------------------------------------------------------------------------------
// log1p(x) = log(1 + x)
// Method: as log on u = 1 + x, with the rounding error of 1 + x carried as c/u; for
//         -0.2929 < x < 0.41422 the series runs on f = x directly (k = 0). Near f = 0 a short series.
//         The single has the single log's constants and a four-term series.
// Special cases: x = -1 -> -Inf (divide-by-zero); x < -1 and -Inf -> default NaN (invalid), a NaN
//         with the sign bit set -> default NaN;
//         +Inf and a positive NaN -> unchanged; |x| < 2^-54 -> x.
template <class P>
typename P::T log1pKernel(typename P::T x) {
    using T = typename P::T;
    const std::int32_t hx = P::word(x);
    const std::int32_t ax = hx & 0x7FFFFFFF;

    int k = 1;
    T f = T(0);
    T c = T(0);
    std::int32_t hu = 0;
    if (hx < P::kSqrt2M1Word) {
        if (ax >= P::kOneHighWord) {  // x <= -1
            if (x == T(-1)) {
                vx::fp::raiseDivideByZero();
                return -bits::infinityOf<T>();
            }
            if (!P::isNaN(x)) vx::fp::raiseInvalid();
            return bits::defaultNaNOf<T>();
        }
        if (ax < P::kTinyWord) {
            if (ax < P::kNegligibleWord) return tinyResult(x);
            return x - (x * x) * T(0.5);
        }
        if (hx > 0 || hx <= P::kDirectLowWord) {
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx >= P::kInfHighWord) return x;

    if (k != 0) {
        T u;
        if (hx < P::kExactSumWord) {  // 1 + x rounds, keep its error
            u = T(1) + x;
            hu = P::word(u);
            k = (hu >> P::kExpShift) - P::kBias;
            c = (k > 0) ? T(1) - (u - x) : x - (u - T(1));
            c = c / u;
        } else {
            u = x;
            hu = P::word(u);
            k = (hu >> P::kExpShift) - P::kBias;
            c = T(0);
        }
        hu &= P::kFracMask;
        if (hu < P::kSqrt2Frac) {  // u in [1, sqrt(2))
            u = P::withWord(u, hu | P::kOneHighWord);
        } else {  // u/2 in [sqrt(2)/2, 1)
            k += 1;
            u = P::withWord(u, hu | P::kHalfHighWord);
            hu = ((P::kFracMask + 1) - hu) >> 2;
        }
        f = u - T(1);
    }

    const T dk = static_cast<T>(k);
    const T hfsq = (T(0.5) * f) * f;
    if (hu == 0) {  // |f| tiny
        if (f == T(0)) {
            if (k == 0) return T(0);
            return dk * P::kLn2Hi + (c + dk * P::kLn2Lo);
        }
        const T R = hfsq * (T(1) - P::kTwoThirds * f);
        if (k == 0) return f - R;
        return dk * P::kLn2Hi - ((R - (c + dk * P::kLn2Lo)) - f);
    }
    const T s = f / (T(2) + f);
    const T z = s * s;
    const T R = P::series(z);
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * P::kLn2Hi - ((hfsq - (s * (hfsq + R) + (c + dk * P::kLn2Lo))) - f);
}

}  // namespace

double skFdlibm_log1p(double x) { return log1pKernel<Log1pDouble>(x); }
float skSingleLibm_log1p(float x) { return log1pKernel<Log1pSingle>(x); }

}  // namespace sk_scalar::detail
