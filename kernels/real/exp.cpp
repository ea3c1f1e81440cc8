// Exponentials of one real value: exp and expm1 in double and single precision, both on the
// reduction by ln 2 below. Every operation is written in evaluation order; nothing is fused.
#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using namespace bits;

namespace {

// Adds k to the binary exponent of y by integer arithmetic on its word.
template <class T>
inline T addExponent(T y, int k) {
    using W = WordView<T>;
    return W::withWord(y, W::word(y) + k * W::kExpUnit);
}

// The constants of the kernels below (ln 2 split, series coefficients) are in exp_log_internal.hpp,
// shared with their lane forms, pow and the hyperbolic kernels. The precisions differ in the word
// (WordView), the thresholds on it, the bounds and the polynomial lengths.
struct ExpDouble : WordView<double> {
    static constexpr std::uint32_t kOverflowHighWord = 0x40862E42;  // |x| from 709.78 on
    static constexpr std::uint32_t kExpm1FarHighWord = 0x4043687A;  // |x| >= 56*ln2
    static constexpr std::uint32_t kReduceAboveHighWord = 0x3FD62E42;  // |x| > 0.5*ln2
    static constexpr std::uint32_t kOneStepBelowHighWord = 0x3FF0A2B2;  // |x| < 1.5*ln2: k = +-1
    static constexpr std::uint32_t kExpTinyHighWord = 0x3E300000;    // 2^-28
    static constexpr std::uint32_t kExpm1TinyHighWord = 0x3C900000;  // 2^-54
    static constexpr double kOverflow = fromBits(0x40862E42FEFA39EF);   // 7.09782712893383973096e+02
    static constexpr double kUnderflow = fromBits(0xC0874910D52D3051);  // -7.45133219101941108420e+02
    static constexpr int kMinScaleK = -1021;  // below, scale through 2^-kSubnormalShift
    static constexpr int kSubnormalShift = 1000;
    static constexpr double kSubnormalScale = fromBits(0x0170000000000000);  // 2^-1000
    static constexpr const double* kLn2Hi = sk_scalar::detail::kLn2Hi;
    static constexpr const double* kLn2Lo = sk_scalar::detail::kLn2Lo;
    static constexpr const double* kHalf = sk_scalar::detail::kHalf;
    static constexpr double kInvLn2 = sk_scalar::detail::kInvLn2;
    static double expm1Poly(double h) {
        return kExpm1Q1 + h * (kExpm1Q2 + h * (kExpm1Q3 + h * (kExpm1Q4 + h * kExpm1Q5)));
    }
};

struct ExpSingle : WordView<float> {
    static constexpr std::uint32_t kOverflowHighWord = 0x42B17218;  // |x| > 88.72283
    static constexpr std::uint32_t kExpm1FarHighWord = 0x4195B844;  // |x| >= 27*ln2
    static constexpr std::uint32_t kReduceAboveHighWord = 0x3EB17217;  // |x| > 0.5*ln2
    static constexpr std::uint32_t kOneStepBelowHighWord = 0x3F851592;  // |x| < 1.0397: k = +-1
    static constexpr std::uint32_t kExpTinyHighWord = 0x31800016;  // about 2^-28
    // 2^-25: below, expm1(x) rounds to x, and the k = 0 path would underflow from 2^-63 down.
    static constexpr std::uint32_t kExpm1TinyHighWord = 0x33000000;
    static constexpr float kOverflow = fromBits32(0x42B17217);   // 88.72283
    static constexpr float kUnderflow = fromBits32(0xC2CE8ED0);  // -103.27893
    static constexpr int kMinScaleK = -125;
    static constexpr int kSubnormalShift = 100;
    static constexpr float kSubnormalScale = fromBits32(0x0D800000);  // 2^-100
    static constexpr const float* kLn2Hi = kLn2HiF;
    static constexpr const float* kLn2Lo = kLn2LoF;
    static constexpr const float* kHalf = kHalfF;
    static constexpr float kInvLn2 = kInvLn2F;
    static float expm1Poly(float h) { return kExpm1Q1F + h * (kExpm1Q2F + h * kExpm1Q3F); }
};

// Result of the shared reduction x = k*ln2 + (hi - lo), r = hi - lo.
template <class T>
struct Reduced {
    int k;
    T hi, lo, r;
};

// Reduction for 0.5*ln2 < |x|: k = +-1 directly below 1.5*ln2 (1.0397 in single), else k = nearest
// integer of x/ln2 (truncation of x*invln2 +- 0.5). xsb is the sign bit of x.
template <class P>
inline Reduced<typename P::T> reduceLn2(typename P::T x, std::uint32_t ix, int xsb) {
    using T = typename P::T;
    Reduced<T> red;
    if (ix < P::kOneStepBelowHighWord) {
        red.hi = x - P::kLn2Hi[xsb];
        red.lo = P::kLn2Lo[xsb];
        red.k = 1 - xsb - xsb;
    } else {
        red.k = static_cast<int>(P::kInvLn2 * x + P::kHalf[xsb]);
        const T t = static_cast<T>(red.k);
        red.hi = x - t * P::kLn2Hi[0];  // exact for these k
        red.lo = t * P::kLn2Lo[0];
    }
    red.r = red.hi - red.lo;
    return red;
}

// ---------------------------------------------------------------------------------------------
// exp(x)
// Method: reduce x = k*ln2 + r with |r| <= 0.5*ln2, approximate exp(r) by the rational form
//         1 + r + r*c/(2 - c) with c = r - r^2*P(r^2), and scale by 2^k on the exponent bits
//         (through 2^-1000 when k < -1021, where the result is subnormal). The single has a
//         degree-3 polynomial, takes k = +-1 directly up to 1.0397 and scales through 2^-100 when
//         k < -125.
// Special cases: NaN -> default NaN; +Inf -> +Inf; -Inf -> +0; x > 709.78... (88.72283) -> +Inf
//         (overflow); x < -745.13... (-103.27893) -> +0 (underflow); |x| < 2^-28 (about, in single)
//         -> 1 + x.
template <class P>
typename P::T expKernel(typename P::T x) {
    using T = typename P::T;
    const std::int32_t hx = P::word(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= P::kOverflowHighWord) {
        if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) {
            if (P::isNaN(x)) return defaultNaNOf<T>();
            return xsb == 0 ? x : T(0);
        }
        if (std::isgreater(x, P::kOverflow)) {
            vx::fp::raiseOverflow();
            return infinityOf<T>();
        }
        if (std::isless(x, P::kUnderflow)) {
            vx::fp::raiseUnderflow();
            return T(0);
        }
    }

    Reduced<T> red = {0, T(0), T(0), x};
    if (ix > P::kReduceAboveHighWord) {
        red = reduceLn2<P>(x, ix, xsb);
    } else if (ix < P::kExpTinyHighWord) {
        return T(1) + x;
    }

    const T r = red.r;
    const T t = r * r;
    const T c = r - t * expPolynomial(t);
    if (red.k == 0) return T(1) - ((r * c) / (c - T(2)) - r);
    const T y = T(1) - ((red.lo - (r * c) / (T(2) - c)) - red.hi);
    if (red.k >= P::kMinScaleK) return addExponent(y, red.k);
    return addExponent(y, red.k + P::kSubnormalShift) * P::kSubnormalScale;
}

// ---------------------------------------------------------------------------------------------
// expm1(x) = exp(x) - 1
// Method: reduce x = k*ln2 + r as exp does, keeping the rounding error of r in c; approximate
//         expm1(r) by r - (r*e - r^2/2) with a rational correction e; rebuild 2^k*(1 + expm1(r)) - 1
//         in a form chosen by k so that the subtraction of 1 loses nothing. The single has a
//         degree-3 correction; its 2^-k form switches at k = 23 instead of 20.
// Special cases: NaN -> unchanged; +Inf -> +Inf; -Inf -> -1; x > 709.78... (88.72283) -> +Inf
//         (overflow); x <= -56*ln2 (-27*ln2) -> -1; |x| < 2^-54 (2^-25) -> x.
template <class P>
typename P::T expm1Kernel(typename P::T x) {
    using T = typename P::T;
    const std::int32_t hx = P::word(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= P::kExpm1FarHighWord) {
        if (ix >= P::kOverflowHighWord) {
            if (ix >= static_cast<std::uint32_t>(P::kInfHighWord)) {
                if (P::isNaN(x)) return x;
                return xsb == 0 ? x : T(-1);
            }
            if (std::isgreater(x, P::kOverflow)) {
                vx::fp::raiseOverflow();
                return infinityOf<T>();
            }
        }
        if (xsb != 0) return T(-1);  // exp(x) is below half an ulp of 1
    }

    Reduced<T> red = {0, T(0), T(0), x};
    T c = T(0);
    if (ix > P::kReduceAboveHighWord) {
        red = reduceLn2<P>(x, ix, xsb);
        c = (red.hi - red.r) - red.lo;
    } else if (ix < P::kExpm1TinyHighWord) {
        return tinyResult(x);
    }

    const int k = red.k;
    const T r = red.r;
    const T hfx = T(0.5) * r;
    const T hxs = r * hfx;
    const T r1 = T(1) + hxs * P::expm1Poly(hxs);
    const T t = T(3) - r1 * hfx;
    T e = hxs * ((r1 - t) / (T(6) - r * t));
    if (k == 0) return r - (r * e - hxs);

    e = (r * (e - c) - c);
    e = e - hxs;
    if (k == -1) return T(0.5) * (r - e) - T(0.5);
    if (k == 1) {
        if (std::isless(r, T(-0.25))) return T(-2) * (e - (r + T(0.5)));
        return T(1) + T(2) * (r - e);
    }
    if (k <= -2 || k > 56) {  // 2^k*(1 + expm1(r)) - 1 is exact enough as it stands
        const T y = T(1) - (e - r);
        return addExponent(y, k) - T(1);
    }
    T y;
    if (k < P::kExpShift) {
        const T t1 = P::ofWord(P::kOneHighWord - ((2 * P::kExpUnit) >> k));  // 1 - 2^-k
        y = t1 - (e - r);
    } else {
        const T t2 = P::ofWord((P::kBias - k) << P::kExpShift);  // 2^-k
        y = r - (e + t2);
        y = y + T(1);
    }
    return addExponent(y, k);
}

}  // namespace

double skFdlibm_exp(double x) { return expKernel<ExpDouble>(x); }
float skSingleLibm_exp(float x) { return expKernel<ExpSingle>(x); }
double skFdlibm_expm1(double x) { return expm1Kernel<ExpDouble>(x); }
float skSingleLibm_expm1(float x) { return expm1Kernel<ExpSingle>(x); }

}  // namespace sk_scalar::detail
