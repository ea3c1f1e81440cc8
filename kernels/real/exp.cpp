// Exponentials of one real value: exp and expm1 in double and single precision, both on the
// reduction by ln 2 below. Every operation is written in evaluation order; nothing is fused.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "vxkit/kernels/exp_log.hpp"

namespace sk_scalar::detail {

using bits::defaultNaN;
using bits::defaultNaNf;
using bits::fromBits;
using bits::fromBits32;
using bits::fromWord;
using bits::fromWords;
using bits::highWord;
using bits::kInf;
using bits::kInfF;
using bits::lowWord;
using bits::withHighWord;
using bits::wordOf;

namespace {

// Adds k to the binary exponent of y by integer arithmetic on its upper word (bits).
inline double addExponent(double y, int k) { return withHighWord(y, highWord(y) + k * 0x100000); }
inline float addExponent(float y, int k) { return fromWord(wordOf(y) + k * 0x800000); }

// The constants of the kernels below (ln 2 split, series coefficients) are in exp_log_internal.hpp,
// shared with their lane forms, pow and the hyperbolic kernels.

// Result of the shared reduction x = k*ln2 + (hi - lo), r = hi - lo.
struct Reduced {
    int k;
    double hi, lo, r;
};
struct ReducedF {
    int k;
    float hi, lo, r;
};

// Reduction for 0.5*ln2 < |x|: k = +-1 directly below 1.5*ln2, else k = nearest integer of x/ln2
// (truncation of x*invln2 +- 0.5). xsb is the sign bit of x.
inline Reduced reduceLn2(double x, std::uint32_t ix, int xsb) {
    Reduced red;
    if (ix < 0x3FF0A2B2) {
        red.hi = x - kLn2Hi[xsb];
        red.lo = kLn2Lo[xsb];
        red.k = 1 - xsb - xsb;
    } else {
        red.k = static_cast<int>(kInvLn2 * x + kHalf[xsb]);
        const double t = red.k;
        red.hi = x - t * kLn2Hi[0];  // exact for these k
        red.lo = t * kLn2Lo[0];
    }
    red.r = red.hi - red.lo;
    return red;
}

inline ReducedF reduceLn2(float x, std::uint32_t ix, int xsb) {
    ReducedF red;
    if (ix <= 0x3F851591) {
        red.hi = x - kLn2HiF[xsb];
        red.lo = kLn2LoF[xsb];
        red.k = 1 - xsb - xsb;
    } else {
        red.k = static_cast<int>(kInvLn2F * x + kHalfF[xsb]);
        const float t = static_cast<float>(red.k);
        red.hi = x - t * kLn2HiF[0];
        red.lo = t * kLn2LoF[0];
    }
    red.r = red.hi - red.lo;
    return red;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// exp(x)
// Method: reduce x = k*ln2 + r with |r| <= 0.5*ln2, approximate exp(r) by the rational form
//         1 + r + r*c/(2 - c) with c = r - r^2*P(r^2), and scale by 2^k on the exponent bits
//         (through 2^-1000 when k < -1021, where the result is subnormal).
// Special cases: NaN -> default NaN; +Inf -> +Inf; -Inf -> +0; x > 709.78... -> +Inf;
//         x < -745.13... -> +0; |x| < 2^-28 -> 1 + x.
namespace {
constexpr double kExpOverflow = fromBits(0x40862E42FEFA39EF);   // 7.09782712893383973096e+02
constexpr double kExpUnderflow = fromBits(0xC0874910D52D3051);  // -7.45133219101941108420e+02
constexpr double kTwoM1000 = fromBits(0x0170000000000000);      // 2^-1000
}  // namespace

double skFdlibm_exp(double x) {
    const std::int32_t hx = highWord(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= 0x40862E42) {
        if (ix >= 0x7FF00000) {
            if (((ix & 0xFFFFF) | lowWord(x)) != 0) return defaultNaN();
            return xsb == 0 ? x : 0.0;
        }
        if (x > kExpOverflow) return kInf;
        if (x < kExpUnderflow) return 0.0;
    }

    Reduced red = {0, 0.0, 0.0, x};
    if (ix > 0x3FD62E42) {
        red = reduceLn2(x, ix, xsb);
    } else if (ix < 0x3E300000) {
        return 1.0 + x;
    }

    const double r = red.r;
    const double t = r * r;
    const double c = r - t * (kExpP1 + t * (kExpP2 + t * (kExpP3 + t * (kExpP4 + t * kExpP5))));
    if (red.k == 0) return 1.0 - ((r * c) / (c - 2.0) - r);
    const double y = 1.0 - ((red.lo - (r * c) / (2.0 - c)) - red.hi);
    if (red.k >= -1021) return addExponent(y, red.k);
    return addExponent(y, red.k + 1000) * kTwoM1000;
}

// ---------------------------------------------------------------------------------------------
// exp(x) in single precision
// Method: as the double kernel with a degree-3 polynomial; k = +-1 directly up to 1.0397, scaling
//         through 2^-100 when k < -125.
// Special cases: NaN -> default NaN; +Inf -> +Inf; -Inf -> +0; x > 88.72283 -> +Inf;
//         x < -103.27893 -> +0; |x| < 2^-28 (about) -> 1 + x.
namespace {
constexpr float kExpOverflowF = fromBits32(0x42B17217);   // 88.72283
constexpr float kExpUnderflowF = fromBits32(0xC2CE8ED0);  // -103.27893
constexpr float kTwoM100F = fromBits32(0x0D800000);       // 2^-100
}  // namespace

float skSingleLibm_exp(float x) {
    const std::int32_t hx = wordOf(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= 0x42B17218) {
        if (ix > 0x7F800000) return defaultNaNf();
        if (ix == 0x7F800000) return xsb == 0 ? x : 0.0f;
        if (x > kExpOverflowF) return kInfF;
        if (x < kExpUnderflowF) return 0.0f;
    }

    ReducedF red = {0, 0.0f, 0.0f, x};
    if (ix >= 0x3EB17218) {
        red = reduceLn2(x, ix, xsb);
    } else if (ix <= 0x31800015) {
        return 1.0f + x;
    }

    const float r = red.r;
    const float t = r * r;
    const float c = r - t * (kExpP1F + t * (kExpP2F + t * kExpP3F));
    if (red.k == 0) return 1.0f - ((r * c) / (c - 2.0f) - r);
    const float y = 1.0f - ((red.lo - (r * c) / (2.0f - c)) - red.hi);
    if (red.k >= -125) return addExponent(y, red.k);
    return addExponent(y, red.k + 100) * kTwoM100F;
}

// ---------------------------------------------------------------------------------------------
// expm1(x) = exp(x) - 1
// Method: reduce x = k*ln2 + r as exp does, keeping the rounding error of r in c; approximate
//         expm1(r) by r - (r*e - r^2/2) with a rational correction e; rebuild 2^k*(1 + expm1(r)) - 1
//         in a form chosen by k so that the subtraction of 1 loses nothing.
// Special cases: NaN -> unchanged; +Inf -> +Inf; -Inf -> -1; x > 709.78... -> +Inf;
//         x <= -56*ln2 -> -1; |x| < 2^-54 -> x.
double skFdlibm_expm1(double x) {
    const std::int32_t hx = highWord(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= 0x4043687A) {  // |x| >= 56*ln2
        if (ix >= 0x40862E42) {
            if (ix >= 0x7FF00000) {
                if (((ix & 0xFFFFF) | lowWord(x)) != 0) return x;
                return xsb == 0 ? x : -1.0;
            }
            if (x > kExpOverflow) return kInf;
        }
        if (xsb != 0) return -1.0;  // exp(x) is below half an ulp of 1
    }

    Reduced red = {0, 0.0, 0.0, x};
    double c = 0.0;
    if (ix > 0x3FD62E42) {
        red = reduceLn2(x, ix, xsb);
        c = (red.hi - red.r) - red.lo;
    } else if (ix < 0x3C900000) {
        return x;
    }

    const int k = red.k;
    const double r = red.r;
    const double hfx = 0.5 * r;
    const double hxs = r * hfx;
    const double r1 = 1.0 + hxs * (kExpm1Q1 + hxs * (kExpm1Q2 + hxs * (kExpm1Q3 + hxs * (kExpm1Q4 + hxs * kExpm1Q5))));
    const double t = 3.0 - r1 * hfx;
    double e = hxs * ((r1 - t) / (6.0 - r * t));
    if (k == 0) return r - (r * e - hxs);

    e = (r * (e - c) - c);
    e = e - hxs;
    if (k == -1) return 0.5 * (r - e) - 0.5;
    if (k == 1) {
        if (r < -0.25) return -2.0 * (e - (r + 0.5));
        return 1.0 + 2.0 * (r - e);
    }
    if (k <= -2 || k > 56) {  // 2^k*(1 + expm1(r)) - 1 is exact enough as it stands
        const double y = 1.0 - (e - r);
        return addExponent(y, k) - 1.0;
    }
    double y;
    if (k < 20) {
        const double t1 = fromWords(0x3FF00000 - (0x200000 >> k), 0);  // 1 - 2^-k
        y = t1 - (e - r);
    } else {
        const double t2 = fromWords((0x3FF - k) << 20, 0);  // 2^-k
        y = r - (e + t2);
        y = y + 1.0;
    }
    return addExponent(y, k);
}

// ---------------------------------------------------------------------------------------------
// expm1(x) in single precision
// Method: as the double kernel with a degree-3 correction; the 2^-k form switches at k = 23.
// Special cases: NaN -> unchanged; +Inf -> +Inf; -Inf -> -1; x > 88.72283 -> +Inf;
//         x <= -27*ln2 -> -1; +-0 -> unchanged; tiny x come out of the k = 0 path as x.
float skSingleLibm_expm1(float x) {
    const std::int32_t hx = wordOf(x);
    const int xsb = (hx >> 31) & 1;
    const std::uint32_t ix = static_cast<std::uint32_t>(hx) & 0x7FFFFFFF;

    if (ix >= 0x4195B844) {  // |x| >= 27*ln2
        if (ix >= 0x42B17218) {
            if (ix > 0x7F800000) return x;
            if (ix == 0x7F800000) return xsb == 0 ? x : -1.0f;
            if (x > kExpOverflowF) return kInfF;
        }
        if (xsb != 0) return -1.0f;
    }

    ReducedF red = {0, 0.0f, 0.0f, x};
    float c = 0.0f;
    if (ix >= 0x3EB17218) {
        red = reduceLn2(x, ix, xsb);
        c = (red.hi - red.r) - red.lo;
    } else if (ix == 0) {
        return x;
    }

    const int k = red.k;
    const float r = red.r;
    const float hfx = 0.5f * r;
    const float hxs = r * hfx;
    const float r1 = 1.0f + hxs * (kExpm1Q1F + hxs * (kExpm1Q2F + hxs * kExpm1Q3F));
    const float t = 3.0f - r1 * hfx;
    float e = hxs * ((r1 - t) / (6.0f - r * t));
    if (k == 0) return r - (r * e - hxs);

    e = (r * (e - c) - c);
    e = e - hxs;
    if (k == -1) return 0.5f * (r - e) - 0.5f;
    if (k == 1) {
        if (r < -0.25f) return -2.0f * (e - (r + 0.5f));
        return 1.0f + 2.0f * (r - e);
    }
    if (k <= -2 || k > 56) {
        const float y = 1.0f - (e - r);
        return addExponent(y, k) - 1.0f;
    }
    float y;
    if (k < 23) {
        const float t1 = fromWord(0x3F800000 - (0x1000000 >> k));  // 1 - 2^-k
        y = t1 - (e - r);
    } else {
        const float t2 = fromWord((0x7F - k) << 23);  // 2^-k
        y = r - (e + t2);
        y = y + 1.0f;
    }
    return addExponent(y, k);
}

}  // namespace sk_scalar::detail
