// Exponentials and logarithms of one real value: exp, expm1, log, log1p and log10 in double and
// single precision. Every operation is written in evaluation order; nothing is fused.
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
using bits::fromWords;
using bits::highWord;
using bits::kInf;
using bits::kInfF;
using bits::lowWord;
using bits::withHighWord;
using bits::wordOf;

namespace {

constexpr double kTwo54 = fromBits(0x4350000000000000);  // 2^54
constexpr float kTwo25F = fromBits32(0x4C000000);        // 2^25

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

// ---------------------------------------------------------------------------------------------
// log(x)
// Method: write x = 2^k*(1 + f) with sqrt(2)/2 <= 1 + f < sqrt(2); with s = f/(2 + f),
//         log(1 + f) = f - s*(f - R) where R approximates the series in s^2; near f = 0 a
//         short series, and for mantissas far from 1 the half-square form f - (f^2/2 - s*(f^2/2 + R)).
//         The result is k*ln2_hi + (k*ln2_lo + log(1 + f)), summed smallest first.
// Special cases: +-0 -> -Inf; sign bit set otherwise -> default NaN; +Inf and a positive NaN
//         -> unchanged; log(1) = +0.
double skFdlibm_log(double x) {
    std::int32_t hx = highWord(x);
    const std::uint32_t lx = lowWord(x);
    int k = 0;
    if (hx < 0x00100000) {  // zero, subnormal or sign bit set
        if (((hx & 0x7FFFFFFF) | static_cast<std::int32_t>(lx)) == 0) return -kInf;
        if (hx < 0) return defaultNaN();
        k -= 54;
        x *= kTwo54;
        hx = highWord(x);
    }
    if (hx >= 0x7FF00000) return x;
    k += (hx >> 20) - 1023;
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
// log1p(x) = log(1 + x)
// Method: as log on u = 1 + x, with the rounding error of 1 + x carried as c/u; for
//         -0.2929 < x < 0.41422 the series runs on f = x directly (k = 0). Near f = 0 a short series.
// Special cases: x = -1 -> -Inf; x < -1, -Inf and a NaN with the sign bit set -> default NaN;
//         +Inf and a positive NaN -> unchanged; |x| < 2^-54 -> x.
double skFdlibm_log1p(double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ax = hx & 0x7FFFFFFF;

    int k = 1;
    double f = 0.0;
    double c = 0.0;
    std::int32_t hu = 0;
    if (hx < 0x3FDA827A) {       // x < sqrt(2) - 1
        if (ax >= 0x3FF00000) {  // x <= -1
            if (x == -1.0) return -kInf;
            return defaultNaN();
        }
        if (ax < 0x3E200000) {  // |x| < 2^-29
            if (ax < 0x3C900000) return x;
            return x - (x * x) * 0.5;
        }
        if (hx > 0 || hx <= static_cast<std::int32_t>(0xBFD2BEC3)) {  // -0.2929 < x < 0.41422
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx >= 0x7FF00000) return x;

    if (k != 0) {
        double u;
        if (hx < 0x43400000) {  // x < 2^53: 1 + x rounds, keep its error
            u = 1.0 + x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0);
            c = c / u;
        } else {
            u = x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = 0.0;
        }
        hu &= 0x000FFFFF;
        if (hu < 0x6A09E) {  // u in [1, sqrt(2))
            u = withHighWord(u, hu | 0x3FF00000);
        } else {  // u/2 in [sqrt(2)/2, 1)
            k += 1;
            u = withHighWord(u, hu | 0x3FE00000);
            hu = (0x00100000 - hu) >> 2;
        }
        f = u - 1.0;
    }

    const double dk = k;
    const double hfsq = (0.5 * f) * f;
    if (hu == 0) {  // |f| < 2^-20
        if (f == 0.0) {
            if (k == 0) return 0.0;
            return dk * kLn2Hi[0] + (c + dk * kLn2Lo[0]);
        }
        const double R = hfsq * (1.0 - kTwoThirds * f);
        if (k == 0) return f - R;
        return dk * kLn2Hi[0] - ((R - (dk * kLn2Lo[0] + c)) - f);
    }
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double R = z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * kLn2Hi[0] - ((hfsq - (s * (hfsq + R) + (dk * kLn2Lo[0] + c))) - f);
}

// ---------------------------------------------------------------------------------------------
// log1p(x) in single precision
// Method: as the double kernel with the single log's constants and a four-term series.
// Special cases: x = -1 -> -Inf; x < -1, -Inf and a NaN with the sign bit set -> default NaN;
//         +Inf and a positive NaN -> unchanged; |x| < 2^-54 -> x.
float skSingleLibm_log1p(float x) {
    const std::int32_t hx = wordOf(x);
    const std::int32_t ax = hx & 0x7FFFFFFF;

    int k = 1;
    float f = 0.0f;
    float c = 0.0f;
    std::int32_t hu = 0;
    if (hx <= 0x3ED413CF) {      // x < sqrt(2) - 1
        if (ax >= 0x3F800000) {  // x <= -1
            if (x == -1.0f) return -kInfF;
            return defaultNaNf();
        }
        if (ax < 0x31000000) {  // |x| < 2^-29
            if (ax < 0x24800000) return x;
            return x - (x * x) * 0.5f;
        }
        if (hx > 0 || hx <= static_cast<std::int32_t>(0xBE95F618)) {  // -0.2928931 <= x < 0.4142136
            k = 0;
            f = x;
            hu = 1;
        }
    }
    if (hx > 0x7F7FFFFF) return x;

    if (k != 0) {
        float u;
        if (hx < 0x4C000000) {  // x < 2^25: 1 + x rounds, keep its error
            u = 1.0f + x;
            hu = wordOf(u);
            k = (hu >> 23) - 127;
            c = (k > 0) ? 1.0f - (u - x) : x - (u - 1.0f);
            c = c / u;
        } else {
            u = x;
            hu = wordOf(u);
            k = (hu >> 23) - 127;
            c = 0.0f;
        }
        hu &= 0x007FFFFF;
        if (hu <= 0x3504F6) {  // u in [1, sqrt(2))
            u = fromWord(hu | 0x3F800000);
        } else {  // u/2 in [sqrt(2)/2, 1)
            k += 1;
            u = fromWord(hu | 0x3F000000);
            hu = (0x00800000 - hu) >> 2;
        }
        f = u - 1.0f;
    }

    const float dk = static_cast<float>(k);
    const float hfsq = (0.5f * f) * f;
    if (hu == 0) {  // |f| tiny
        if (f == 0.0f) {
            if (k == 0) return 0.0f;
            return dk * kLn2HiLogF + (c + dk * kLn2LoLogF);
        }
        const float R = hfsq * (1.0f - kTwoThirdsF * f);
        if (k == 0) return f - R;
        return dk * kLn2HiLogF - ((R - (c + dk * kLn2LoLogF)) - f);
    }
    const float s = f / (2.0f + f);
    const float z = s * s;
    const float R = z * (kLg1F + z * (kLg2F + z * (kLg3F + z * kLg4F)));
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * kLn2HiLogF - ((hfsq - (s * (hfsq + R) + (c + dk * kLn2LoLogF))) - f);
}

// ---------------------------------------------------------------------------------------------
// log10(x)
// Method: x = 2^y * m with m in [1, 2) for y >= 0 and in [1/2, 1) for y < 0 (so that
//         log(m) and y have the same sign); log10(x) = (log(m)*ivln10 + y*log10_2lo) + y*log10_2hi.
// Special cases: as log.
double log10Kernel(double x) {
    std::int32_t hx = highWord(x);
    const std::uint32_t lx = lowWord(x);
    int k = 0;
    if (hx < 0x00100000) {
        if (((hx & 0x7FFFFFFF) | static_cast<std::int32_t>(lx)) == 0) return -kInf;
        if (hx < 0) return defaultNaN();
        k -= 54;
        x *= kTwo54;
        hx = highWord(x);
    }
    if (hx >= 0x7FF00000) return x;
    k += (hx >> 20) - 1023;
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
