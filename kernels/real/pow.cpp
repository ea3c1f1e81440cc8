// Real power kernels. Both precisions share one screening of special arguments; what passes it is
// computed as 2^(y*log2|x|) with log2|x| and the product carried in two parts.
#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/pow_internal.hpp"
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
// sign of the result.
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
            result = defaultNaNOf<T>();
        } else if (ax > T(1)) {
            result = y > T(0) ? y : T(0);
        } else {
            result = y < T(0) ? -y : T(0);
        }
        return true;
    }
    if (y == T(0.5) && !negative) {
        result = std::sqrt(x);
        return true;
    }
    if (ax == T(0) || ax == T(1) || std::isinf(ax)) {
        T z = ax;
        if (y < T(0)) z = T(1) / z;
        if (negative) {
            if (ax == T(1) && yisint == 0) {
                z = defaultNaNOf<T>();
            } else if (yisint == 1) {
                z = -z;
            }
        }
        result = z;
        return true;
    }
    if (negative && yisint == 0) {
        result = defaultNaNOf<T>();
        return true;
    }
    return false;
}

// x * 2^n for a positive normal x whose scaled value is subnormal or zero: one rounding, as scalbn.
double scaleToSubnormal(double x, int n) {
    constexpr double kTwoM54 = fromBits(0x3C90000000000000);  // 5.551115123125783e-17
    const int e = ((highWord(x) >> 20) & 0x7FF) + n;
    if (e <= -54) return std::copysign(0.0, x);
    const std::int32_t hi = (highWord(x) & static_cast<std::int32_t>(0x800FFFFF)) | ((e + 54) << 20);
    return withHighWord(x, hi) * kTwoM54;
}

float scaleToSubnormal(float x, int n) {
    constexpr float kTwoM25F = fromBits32(0x33000000);  // 2.9802322e-08
    const int e = ((wordOf(x) >> 23) & 0xFF) + n;
    if (e <= -25) return std::copysign(0.0f, x);
    const std::int32_t w = (wordOf(x) & static_cast<std::int32_t>(0x807FFFFF)) | ((e + 25) << 23);
    return fromWord(w) * kTwoM25F;
}

double clearLow(double x) { return withLowWord(x, 0); }
float clearLow(float x) { return fromWord(wordOf(x) & static_cast<std::int32_t>(0xFFFFF000)); }

}  // namespace

// pow(x, y), double
// Method: log2|x| = t1 + t2 from s = (m - b)/(m + b), b = 1 or 1.5, and a polynomial in s*s (a short
//         series in |x| - 1 when |y| > 2^31 and x is within 2^-20 of 1); y*log2|x| = p_h + p_l with
//         y cut to its high word; 2^(p_h + p_l) = 2^n * 2^r, |r| <= 0.5, by a rational function of r.
// Special cases: the screening above; |y| > 2^64, or |y| > 2^31 with x away from 1, overflows or
//         underflows at once; y*log2|x| >= 1024 gives s*Inf, <= -1075 gives s*0, s = -1 for x < 0
//         and y odd.
// The constants are in pow_internal.hpp; fdlibm's P1-P5, ivln2, lg2 and 1/3 are exp's: kExpP1-kExpP5,
// kInvLn2, kLn2 and kThird of exp_log_internal.hpp, as are the single ones (suffix F).

double skFdlibm_pow(double x, double y) {
    double screened;
    int yisint = 0;
    if (screenSpecial(x, y, screened, yisint)) return screened;

    const std::int32_t hx = highWord(x);
    const std::int32_t hy = highWord(y);
    std::int32_t ix = hx & 0x7FFFFFFF;
    const std::int32_t iy = hy & 0x7FFFFFFF;
    const double s = (hx < 0 && yisint == 1) ? -1.0 : 1.0;

    double t1, t2;  // log2|x| = t1 + t2, t1 with a cleared low word
    if (iy > 0x41E00000) {
        // |y| > 2^64: y is even and the result over- or underflows for every x but 1.
        if (iy > 0x43F00000) {
            if (ix <= 0x3FEFFFFF) return hy < 0 ? kInf : 0.0;
            return hy > 0 ? kInf : 0.0;
        }
        if (ix < 0x3FEFFFFF) return hy < 0 ? s * kInf : s * 0.0;
        if (ix > 0x3FF00000) return hy > 0 ? s * kInf : s * 0.0;
        // |x| within 2^-20 of 1: log2|x| from the series t - t^2/2 + t^3/3 - t^4/4, t = |x| - 1.
        const double t = std::fabs(x) - 1.0;
        const double tt = t * t;
        const double w = tt * (0.5 - t * (kThird - t * 0.25));
        const double u = kIvln2H * t;
        const double v = t * kIvln2L - w * kInvLn2;
        t1 = clearLow(u + v);
        t2 = v - (t1 - u);
    } else {
        double ax = std::fabs(x);
        int n = 0;
        if (ix < 0x00100000) {
            ax *= kTwo53;
            n -= 53;
            ix = highWord(ax);
        }
        n += (ix >> 20) - 0x3FF;
        const std::int32_t j = ix & 0x000FFFFF;
        // Mantissa m in [1, sqrt(3/2)) uses b = 1, [sqrt(3/2), sqrt(3)) uses b = 1.5, above that m/2.
        ix = j | 0x3FF00000;
        int k;
        if (j < 0x3988F) {
            k = 0;
        } else if (j < 0xBB67A) {
            k = 1;
        } else {
            k = 0;
            n += 1;
            ix -= 0x00100000;
        }
        ax = withHighWord(ax, ix);

        // ss = s_h + s_l = (m - b)/(m + b), with t_h + t_l = m + b.
        const double u = ax - kBp[k];
        const double v = 1.0 / (ax + kBp[k]);
        const double ss = u * v;
        const double s_h = clearLow(ss);
        const double t_h = fromWords(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18), 0);
        const double t_l = ax - (t_h - kBp[k]);
        const double s_l = v * ((u - s_h * t_h) - s_h * t_l);

        // log(m/b) = 2*ss + (2/3)*ss^3*(3 + ...): r is the tail of the polynomial.
        const double s2 = ss * ss;
        const double poly = kL1 + s2 * (kL2 + s2 * (kL3 + s2 * (kL4 + s2 * (kL5 + s2 * kL6))));
        double r = (s2 * s2) * poly;
        r += s_l * (s_h + ss);
        const double sh2 = s_h * s_h;
        const double q_h = clearLow((3.0 + sh2) + r);
        const double q_l = r - ((q_h - 3.0) - sh2);
        const double uu = s_h * q_h;
        const double vv = s_l * q_h + q_l * ss;

        // log2(m/b) = (ss*(3 + ...)) * 2/(3 ln 2), then log2|x| = n + log2(b) + that.
        const double p_h = clearLow(uu + vv);
        const double p_l = vv - (p_h - uu);
        const double z_h = kCpH * p_h;
        const double z_l = (kCpL * p_h + p_l * kCp) + kDpL[k];
        const double tn = static_cast<double>(n);
        t1 = clearLow(((z_h + z_l) + kDpH[k]) + tn);
        t2 = z_l - (((t1 - tn) - kDpH[k]) - z_h);
    }

    // y*log2|x| = p_h + p_l with y = y1 + (y - y1).
    const double y1 = clearLow(y);
    const double p_l = (y - y1) * t1 + y * t2;
    double p_h = y1 * t1;
    double z = p_l + p_h;
    std::int32_t j = highWord(z);
    const std::uint32_t i = lowWord(z);
    if (j >= 0x40900000) {
        // z >= 1024; at exactly 1024 the tail decides.
        if (((j - 0x40900000) | static_cast<std::int32_t>(i)) != 0) return s * kInf;
        if (p_l + kOvt > z - p_h) return s * kInf;
    } else if ((j & 0x7FFFFFFF) >= 0x4090CC00) {
        // z <= -1075; at exactly -1075 the tail decides.
        if (((j - static_cast<std::int32_t>(0xC090CC00)) | static_cast<std::int32_t>(i)) != 0) return s * 0.0;
        if (p_l <= z - p_h) return s * 0.0;
    }

    // 2^z = 2^n * 2^(p_h + p_l - n), n the nearest integer to z when |z| > 0.5.
    const std::int32_t az = j & 0x7FFFFFFF;
    int k = (az >> 20) - 0x3FF;
    int n = 0;
    if (az > 0x3FE00000) {
        std::int32_t m = j + (0x00100000 >> (k + 1));
        k = ((m & 0x7FFFFFFF) >> 20) - 0x3FF;
        const double t = fromWords(m & ~(0x000FFFFF >> k), 0);
        n = ((m & 0x000FFFFF) | 0x00100000) >> (20 - k);
        if (j < 0) n = -n;
        p_h -= t;
    }
    const double t = clearLow(p_l + p_h);
    const double u = t * kLg2H;
    const double v = (p_l - (t - p_h)) * kLn2 + t * kLg2L;
    z = u + v;
    const double w = v - (z - u);
    const double zz = z * z;
    const double c = z - zz * (kExpP1 + zz * (kExpP2 + zz * (kExpP3 + zz * (kExpP4 + zz * kExpP5))));
    const double r = (z * c) / (c - 2.0) - (w + z * w);
    z = 1.0 - (r - z);
    j = highWord(z) + n * 0x00100000;
    z = (j >> 20) <= 0 ? scaleToSubnormal(z, n) : withHighWord(z, j);
    return s * z;
}

// pow(x, y), single
// Method: as the double kernel in single precision, heads cleared to 12 bits: a three-term
//         polynomial for log(m/b), a three-term one for 2^r; the near-one series when |y| > 2^27.
// Special cases: the screening above; |y| > 2^27 with x away from 1 overflows or underflows at
//         once; y*log2|x| > 128 gives s*Inf, < -150 gives s*0.

float skSingleLibm_pow(float x, float y) {
    float screened;
    int yisint = 0;
    if (screenSpecial(x, y, screened, yisint)) return screened;

    const std::int32_t hx = wordOf(x);
    const std::int32_t hy = wordOf(y);
    std::int32_t ix = hx & 0x7FFFFFFF;
    const std::int32_t iy = hy & 0x7FFFFFFF;
    const float s = (hx < 0 && yisint == 1) ? -1.0f : 1.0f;

    float t1, t2;  // log2|x| = t1 + t2, t1 with 12 cleared low bits
    if (iy > 0x4D000000) {
        // |y| > 2^27: y is even; only x within a few ulps of 1 stays finite and nonzero.
        if (ix <= 0x3F7FFFEF) return hy < 0 ? kInfF : 0.0f;
        if (ix >= 0x3F800009) return hy > 0 ? kInfF : 0.0f;
        const float t = std::fabs(x) - 1.0f;
        const float tt = t * t;
        const float w = tt * (0.5f - t * (kThirdF - t * 0.25f));
        const float u = kIvln2HF * t;
        const float v = t * kIvln2LF - w * kInvLn2F;
        t1 = clearLow(u + v);
        t2 = v - (t1 - u);
    } else {
        float ax = std::fabs(x);
        int n = 0;
        if (ix < 0x00800000) {
            ax *= kTwo24F;
            n -= 24;
            ix = wordOf(ax);
        }
        n += (ix >> 23) - 0x7F;
        const std::int32_t j = ix & 0x007FFFFF;
        ix = j | 0x3F800000;
        int k;
        if (j < 0x1CC472) {
            k = 0;
        } else if (j < 0x5DB3D7) {
            k = 1;
        } else {
            k = 0;
            n += 1;
            ix -= 0x00800000;
        }
        ax = fromWord(ix);

        const float u = ax - kBpF[k];
        const float v = 1.0f / (ax + kBpF[k]);
        const float ss = u * v;
        const float s_h = clearLow(ss);
        // t_h is built with the addend 0x40000, so it is not m + b cut to 12 bits and t_l is not
        // small: s_l still corrects ss, with a rounded s_h*t_l. This form defines the results.
        const float t_h = fromWord((((ix >> 1) | 0x20000000) + 0x00040000 + (k << 21)) &
                                   static_cast<std::int32_t>(0xFFFFF000));
        const float t_l = ax - (t_h - kBpF[k]);
        const float s_l = v * ((u - s_h * t_h) - s_h * t_l);

        const float s2 = ss * ss;
        const float poly = kL1F + s2 * (kL2F + s2 * kL3F);
        float r = (s2 * s2) * poly;
        r += s_l * (s_h + ss);
        const float sh2 = s_h * s_h;
        const float q_h = clearLow((3.0f + sh2) + r);
        const float q_l = r - ((q_h - 3.0f) - sh2);
        const float uu = s_h * q_h;
        const float vv = s_l * q_h + q_l * ss;

        const float p_h = clearLow(uu + vv);
        const float p_l = vv - (p_h - uu);
        const float z_h = kCpHF * p_h;
        const float z_l = (kCpLF * p_h + p_l * kCpF) + kDpLF[k];
        const float tn = static_cast<float>(n);
        t1 = clearLow(((z_h + z_l) + kDpHF[k]) + tn);
        t2 = z_l - (((t1 - tn) - kDpHF[k]) - z_h);
    }

    const float y1 = clearLow(y);
    const float p_l = (y - y1) * t1 + y * t2;
    float p_h = y1 * t1;
    float z = p_l + p_h;
    std::int32_t j = wordOf(z);
    if (j > 0x43000000) return s * kInfF;  // z > 128
    if (j == 0x43000000) {
        if (p_l + kOvtF > z - p_h) return s * kInfF;
    } else if ((j & 0x7FFFFFFF) > 0x43160000) {
        return s * 0.0f;  // z < -150
    } else if (j == static_cast<std::int32_t>(0xC3160000)) {
        if (p_l <= z - p_h) return s * 0.0f;
    }

    const std::int32_t az = j & 0x7FFFFFFF;
    int k = (az >> 23) - 0x7F;
    int n = 0;
    if (az > 0x3F000000) {
        const std::int32_t m = j + (0x00800000 >> (k + 1));
        k = ((m & 0x7FFFFFFF) >> 23) - 0x7F;
        const float t = fromWord(m & ~(0x007FFFFF >> k));
        n = ((m & 0x007FFFFF) | 0x00800000) >> (23 - k);
        if (j < 0) n = -n;
        p_h -= t;
    }
    const float t = clearLow(p_l + p_h);
    const float u = t * kLg2HF;
    const float v = (p_l - (t - p_h)) * kLn2F + t * kLg2LF;
    z = u + v;
    const float w = v - (z - u);
    const float zz = z * z;
    const float c = z - zz * (kExpP1F + zz * (kExpP2F + zz * kExpP3F));
    const float r = (z * c) / (c - 2.0f) - (w + z * w);
    z = 1.0f - (r - z);
    j = wordOf(z) + n * 0x00800000;
    z = (j >> 23) <= 0 ? scaleToSubnormal(z, n) : fromWord(j);
    return s * z;
}

}  // namespace sk_scalar::detail
