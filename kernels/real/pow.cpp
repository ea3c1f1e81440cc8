// Real power kernels. Both precisions share one screening of special arguments; what passes it is
// computed as 2^(y*log2|x|) with log2|x| and the product carried in two parts.
#include <cmath>
#include <cstdint>

#include "frame/fp_environment.hpp"
#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/pow_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/pow.hpp"

namespace sk_scalar::detail {

using namespace bits;

namespace {

// How y stands as an integer: 0 not an integer, 1 odd, 2 even. Every double of magnitude 2^53 or
// more, and every float of 2^24 or more, is even.
int integerClass(double y) {
    const std::int32_t iy = highWord(y) & 0x7FFFFFFF;
    const std::uint32_t ly = lowWord(y);
    if (iy >= 0x43400000) return 2;
    if (iy < 0x3FF00000) return 0;
    const int e = (iy >> 20) - 0x3FF;
    if (e > 20) {
        const std::uint32_t j = ly >> (52 - e);
        return (j << (52 - e)) == ly ? 2 - static_cast<int>(j & 1) : 0;
    }
    if (ly != 0) return 0;
    const std::int32_t j = iy >> (20 - e);
    return (j << (20 - e)) == iy ? 2 - (j & 1) : 0;
}

int integerClass(float y) {
    const std::int32_t iy = wordOf(y) & 0x7FFFFFFF;
    if (iy > 0x4B7FFFFF) return 2;
    if (iy < 0x3F800000) return 0;
    const int e = (iy >> 23) - 0x7F;
    const std::int32_t j = iy >> (23 - e);
    return (j << (23 - e)) == iy ? 2 - (j & 1) : 0;
}

// Settles the arguments that need no logarithm, testing in this order (the first match wins):
// y = 2, 1, +-0 (x not NaN), -1; a NaN operand; y infinite; y = 0.5 with x >= +0; x in
// {+-0, +-1, +-Inf}; x < 0 with y not an integer. Otherwise returns false and sets yisint for the
// sign of the result. The default NaN of non-NaN operands (|x| = 1 with an infinite y, x < 0 with a
// non-integer y) raises invalid; 1/+-0 raises divide-by-zero.
template <class T>
bool screenSpecial(T x, T y, T& result, int& yisint) {
    if (y == T(2)) {
        result = x * x;
        return true;
    }
    if (y == T(1)) {
        result = x;
        return true;
    }
    if (y == T(0) && !std::isnan(x)) {
        result = T(1);
        return true;
    }
    if (y == T(-1)) {
        result = T(1) / x;
        return true;
    }
    if (std::isnan(x) || std::isnan(y)) {
        result = defaultNaNOf<T>();
        return true;
    }
    const bool negative = std::signbit(x);
    yisint = negative ? integerClass(y) : 0;
    const T ax = std::fabs(x);
    if (std::isinf(y)) {
        if (ax == T(1)) {
            vx::fp::raiseInvalid();
            result = defaultNaNOf<T>();
        } else if (std::isgreater(ax, T(1))) {
            result = std::isgreater(y, T(0)) ? y : T(0);
        } else {
            result = std::isless(y, T(0)) ? -y : T(0);
        }
        return true;
    }
    if (y == T(0.5) && !negative) {
        result = std::sqrt(x);
        return true;
    }
    if (ax == T(0) || ax == T(1) || std::isinf(ax)) {
        T z = ax;
        if (std::isless(y, T(0))) z = T(1) / z;
        if (negative) {
            if (ax == T(1) && yisint == 0) {
                vx::fp::raiseInvalid();
                z = defaultNaNOf<T>();
            } else if (yisint == 1) {
                z = -z;
            }
        }
        result = z;
        return true;
    }
    if (negative && yisint == 0) {
        vx::fp::raiseInvalid();
        result = defaultNaNOf<T>();
        return true;
    }
    return false;
}

// The two precisions differ in the word they test (WordView), the screening of huge |y|, the
// overflow bounds and the polynomial lengths; the algorithm is written once below.
struct PowDouble : WordView<double> {
    using Bits = std::int64_t;  // the whole pattern, signed: ordered as the values for z >= 0
    static Bits bitsOf(double x) { return static_cast<Bits>(toBits(x)); }
    static constexpr std::int32_t kBigYHighWord = 0x41E00000;  // |y| > 2^31 beyond this
    static constexpr std::int32_t kSqrt3o2Frac = 0x3988F;  // fraction of sqrt(3/2) in the word
    static constexpr std::int32_t kSqrt3Frac = 0xBB67A;    // fraction of sqrt(3)
    static constexpr int kSubnormalScaleBits = 53;
    static constexpr double kSubnormalScale = kTwo53;
    static constexpr int kScaleDownBits = 54;
    static constexpr double kScaleDown = fromBits(0x3C90000000000000);  // 5.551115123125783e-17, 2^-54
    static constexpr std::int32_t kHeadAddend = 0x00080000;  // t_h + t_l = m + b, t_h a head
    static constexpr Bits kTopBits = 0x4090000000000000;                          // 1024
    static constexpr Bits kBottomBits = static_cast<Bits>(0xC090CC0000000000ull);  // -1075
    static constexpr Bits kAbsMask = 0x7FFFFFFFFFFFFFFF;
    static constexpr const double* kBp = sk_scalar::detail::kBp;
    static constexpr const double* kDpH = sk_scalar::detail::kDpH;
    static constexpr const double* kDpL = sk_scalar::detail::kDpL;
    static constexpr double kCp = sk_scalar::detail::kCp;
    static constexpr double kCpH = sk_scalar::detail::kCpH;
    static constexpr double kCpL = sk_scalar::detail::kCpL;
    static constexpr double kIvln2H = sk_scalar::detail::kIvln2H;
    static constexpr double kIvln2L = sk_scalar::detail::kIvln2L;
    static constexpr double kInvLn2 = sk_scalar::detail::kInvLn2;
    static constexpr double kThird = sk_scalar::detail::kThird;
    static constexpr double kLg2H = sk_scalar::detail::kLg2H;
    static constexpr double kLg2L = sk_scalar::detail::kLg2L;
    static constexpr double kLn2 = sk_scalar::detail::kLn2;
    static constexpr double kOvt = sk_scalar::detail::kOvt;

    // |y| > 2^31: over- or underflow at once unless |x| is within 2^-20 of 1. Beyond 2^64 y is even
    // and every x but 1 over- or underflows.
    static bool settlesBigY(std::int32_t ix, std::int32_t iy, std::int32_t hy, double s, double& result) {
        if (iy > 0x43F00000) {
            if (ix <= 0x3FEFFFFF) {
                result = hy < 0 ? kInf : 0.0;
            } else {
                result = hy > 0 ? kInf : 0.0;
            }
            return true;
        }
        if (ix < 0x3FEFFFFF) {
            result = hy < 0 ? s * kInf : s * 0.0;
            return true;
        }
        if (ix > 0x3FF00000) {
            result = hy > 0 ? s * kInf : s * 0.0;
            return true;
        }
        return false;
    }
    static double logPoly(double s2) {
        return kL1 + s2 * (kL2 + s2 * (kL3 + s2 * (kL4 + s2 * (kL5 + s2 * kL6))));
    }
};

struct PowSingle : WordView<float> {
    using Bits = std::int32_t;
    static Bits bitsOf(float x) { return wordOf(x); }
    static constexpr std::int32_t kBigYHighWord = 0x4D000000;  // |y| > 2^27 beyond this
    static constexpr std::int32_t kSqrt3o2Frac = 0x1CC472;  // fraction of sqrt(3/2) in the word
    static constexpr std::int32_t kSqrt3Frac = 0x5DB3D7;    // fraction of sqrt(3)
    static constexpr int kSubnormalScaleBits = 24;
    static constexpr float kSubnormalScale = kTwo24F;
    static constexpr int kScaleDownBits = 25;
    static constexpr float kScaleDown = fromBits32(0x33000000);  // 2.9802322e-08, 2^-25
    // The addend 0x40000 makes t_h not m + b cut to 12 bits, so t_l is not small: s_l still
    // corrects ss, with a rounded s_h*t_l. This form defines the results.
    static constexpr std::int32_t kHeadAddend = 0x00040000;
    static constexpr Bits kTopBits = 0x43000000;                        // 128
    static constexpr Bits kBottomBits = static_cast<Bits>(0xC3160000);  // -150
    static constexpr Bits kAbsMask = 0x7FFFFFFF;
    static constexpr const float* kBp = kBpF;
    static constexpr const float* kDpH = kDpHF;
    static constexpr const float* kDpL = kDpLF;
    static constexpr float kCp = kCpF;
    static constexpr float kCpH = kCpHF;
    static constexpr float kCpL = kCpLF;
    static constexpr float kIvln2H = kIvln2HF;
    static constexpr float kIvln2L = kIvln2LF;
    static constexpr float kInvLn2 = kInvLn2F;
    static constexpr float kThird = kThirdF;
    static constexpr float kLg2H = kLg2HF;
    static constexpr float kLg2L = kLg2LF;
    static constexpr float kLn2 = kLn2F;
    static constexpr float kOvt = kOvtF;

    // |y| > 2^27: y is even; only x within a few ulps of 1 stays finite and nonzero.
    static bool settlesBigY(std::int32_t ix, std::int32_t, std::int32_t hy, float, float& result) {
        if (ix <= 0x3F7FFFEF) {
            result = hy < 0 ? kInfF : 0.0f;
            return true;
        }
        if (ix >= 0x3F800009) {
            result = hy > 0 ? kInfF : 0.0f;
            return true;
        }
        return false;
    }
    static float logPoly(float s2) { return kL1F + s2 * (kL2F + s2 * kL3F); }
};

// A result settled as an infinity (overflow) or a zero (underflow) of a finite nonzero power.
template <class T>
T overOrUnderflow(T r) {
    if (r == T(0)) {
        vx::fp::raiseUnderflow();
    } else {
        vx::fp::raiseOverflow();
    }
    return r;
}

// x * 2^n for a positive normal x whose scaled value is subnormal or zero: one rounding, as scalbn.
template <class P>
typename P::T scaleToSubnormal(typename P::T x, int n) {
    using T = typename P::T;
    const int e = P::exponentOf(x) + n;
    if (e <= -P::kScaleDownBits) return overOrUnderflow(std::copysign(T(0), x));
    const std::int32_t w = (P::word(x) & ~P::kInfHighWord) | ((e + P::kScaleDownBits) << P::kExpShift);
    return P::withWord(x, w) * P::kScaleDown;
}

// pow(x, y)
// Method: log2|x| = t1 + t2 from s = (m - b)/(m + b), b = 1 or 1.5, and a polynomial in s*s (a short
//         series in |x| - 1 when |y| is huge and x is close to 1); y*log2|x| = p_h + p_l with y cut
//         to its head; 2^(p_h + p_l) = 2^n * 2^r, |r| <= 0.5, by a rational function of r. Heads have
//         a cleared low word (double) or 12 cleared low bits (single). The single has a three-term
//         polynomial for log(m/b) and for 2^r, and its huge |y| starts at 2^27 instead of 2^31.
// Special cases: the screening above; huge |y| with x away from 1 overflows or underflows at once
//         (settlesBigY); y*log2|x| above 1024 (single 128) gives s*Inf, below -1075 (single -150)
//         s*0, the tail deciding at the bound itself; s = -1 for x < 0 and y odd.
// The constants are in pow_internal.hpp; fdlibm's P1-P5, ivln2, lg2 and 1/3 are exp's: kExpP1-kExpP5,
// kInvLn2, kLn2 and kThird of exp_log_internal.hpp, as are the single ones (suffix F).
template <class P>
typename P::T powKernel(typename P::T x, typename P::T y) {
    using T = typename P::T;
    T screened;
    int yisint = 0;
    if (screenSpecial(x, y, screened, yisint)) return screened;

    const std::int32_t hx = P::word(x);
    const std::int32_t hy = P::word(y);
    std::int32_t ix = hx & 0x7FFFFFFF;
    const std::int32_t iy = hy & 0x7FFFFFFF;
    const T s = (hx < 0 && yisint == 1) ? T(-1) : T(1);

    T t1, t2;  // log2|x| = t1 + t2, t1 a head
    if (iy > P::kBigYHighWord) {
        T settled;
        if (P::settlesBigY(ix, iy, hy, s, settled)) return overOrUnderflow(settled);
        // |x| close to 1: log2|x| from the series t - t^2/2 + t^3/3 - t^4/4, t = |x| - 1.
        const T t = std::fabs(x) - T(1);
        const T tt = t * t;
        const T w = tt * (T(0.5) - t * (P::kThird - t * T(0.25)));
        const T u = P::kIvln2H * t;
        const T v = t * P::kIvln2L - w * P::kInvLn2;
        t1 = P::head(u + v);
        t2 = v - (t1 - u);
    } else {
        T ax = std::fabs(x);
        int n = 0;
        if (ix < P::kMinNormalHighWord) {
            ax *= P::kSubnormalScale;
            n -= P::kSubnormalScaleBits;
            ix = P::word(ax);
        }
        n += (ix >> P::kExpShift) - P::kBias;
        const std::int32_t j = ix & P::kFracMask;
        // Mantissa m in [1, sqrt(3/2)) uses b = 1, [sqrt(3/2), sqrt(3)) uses b = 1.5, above that m/2.
        ix = j | P::kOneHighWord;
        int k;
        if (j < P::kSqrt3o2Frac) {
            k = 0;
        } else if (j < P::kSqrt3Frac) {
            k = 1;
        } else {
            k = 0;
            n += 1;
            ix -= P::kExpUnit;
        }
        ax = P::withWord(ax, ix);

        // ss = s_h + s_l = (m - b)/(m + b), with t_h + t_l = m + b.
        const T u = ax - P::kBp[k];
        const T v = T(1) / (ax + P::kBp[k]);
        const T ss = u * v;
        const T s_h = P::head(ss);
        const T t_h = P::headOfWord(((ix >> 1) | 0x20000000) + P::kHeadAddend + (k << (P::kExpShift - 2)));
        const T t_l = ax - (t_h - P::kBp[k]);
        const T s_l = v * ((u - s_h * t_h) - s_h * t_l);

        // log(m/b) = 2*ss + (2/3)*ss^3*(3 + ...): r is the tail of the polynomial.
        const T s2 = ss * ss;
        const T poly = P::logPoly(s2);
        T r = (s2 * s2) * poly;
        r += s_l * (s_h + ss);
        const T sh2 = s_h * s_h;
        const T q_h = P::head((T(3) + sh2) + r);
        const T q_l = r - ((q_h - T(3)) - sh2);
        const T uu = s_h * q_h;
        const T vv = s_l * q_h + q_l * ss;

        // log2(m/b) = (ss*(3 + ...)) * 2/(3 ln 2), then log2|x| = n + log2(b) + that.
        const T p_h = P::head(uu + vv);
        const T p_l = vv - (p_h - uu);
        const T z_h = P::kCpH * p_h;
        const T z_l = (P::kCpL * p_h + p_l * P::kCp) + P::kDpL[k];
        const T tn = static_cast<T>(n);
        t1 = P::head(((z_h + z_l) + P::kDpH[k]) + tn);
        t2 = z_l - (((t1 - tn) - P::kDpH[k]) - z_h);
    }

    // y*log2|x| = p_h + p_l with y = y1 + (y - y1).
    const T y1 = P::head(y);
    const T p_l = (y - y1) * t1 + y * t2;
    T p_h = y1 * t1;
    T z = p_l + p_h;
    // Past the top or bottom bound the result over- or underflows; at a bound the tail decides.
    const typename P::Bits bz = P::bitsOf(z);
    if (bz > P::kTopBits) return overOrUnderflow(s * bits::infinityOf<T>());
    if (bz == P::kTopBits) {
        if (std::isgreater(p_l + P::kOvt, z - p_h)) return overOrUnderflow(s * bits::infinityOf<T>());
    } else if ((bz & P::kAbsMask) > (P::kBottomBits & P::kAbsMask)) {
        return overOrUnderflow(s * T(0));
    } else if (bz == P::kBottomBits) {
        if (std::islessequal(p_l, z - p_h)) return overOrUnderflow(s * T(0));
    }

    // 2^z = 2^n * 2^(p_h + p_l - n), n the nearest integer to z when |z| > 0.5.
    std::int32_t j = P::word(z);
    const std::int32_t az = j & 0x7FFFFFFF;
    int k = (az >> P::kExpShift) - P::kBias;
    int n = 0;
    if (az > P::kHalfHighWord) {
        const std::int32_t m = j + (P::kExpUnit >> (k + 1));
        k = ((m & 0x7FFFFFFF) >> P::kExpShift) - P::kBias;
        const T t = P::ofWord(m & ~(P::kFracMask >> k));
        n = ((m & P::kFracMask) | P::kExpUnit) >> (P::kExpShift - k);
        if (j < 0) n = -n;
        p_h -= t;
    }
    const T t = P::head(p_l + p_h);
    const T u = t * P::kLg2H;
    const T v = (p_l - (t - p_h)) * P::kLn2 + t * P::kLg2L;
    z = u + v;
    const T w = v - (z - u);
    const T zz = z * z;
    const T c = z - zz * expPolynomial(zz);
    const T r = (z * c) / (c - T(2)) - (w + z * w);
    z = T(1) - (r - z);
    j = P::word(z) + n * P::kExpUnit;
    z = (j >> P::kExpShift) <= 0 ? scaleToSubnormal<P>(z, n) : P::withWord(z, j);
    return s * z;
}

}  // namespace

double skFdlibm_pow(double x, double y) { return powKernel<PowDouble>(x, y); }
float skSingleLibm_pow(float x, float y) { return powKernel<PowSingle>(x, y); }

}  // namespace sk_scalar::detail
