// Inverse trigonometric kernels: asin, acos, atan and atan2 in double and single precision, and the
// single arctangent in degrees and arccotangent. Invalid arguments give the default NaN; atan2 passes
// a NaN operand on through y + x.
#include "vxkit/kernels/inverse_trig.hpp"

#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/inverse_trig_internal.hpp"

namespace sk_scalar::detail {

namespace {

using bits::defaultNaN;
using bits::defaultNaNf;
using bits::fromBits;
using bits::fromBits32;
using bits::fromWord;
using bits::fromWords;
using bits::highWord;
using bits::lowWord;
using bits::wordOf;

constexpr double kPio2Hi = fromBits(0x3FF921FB54442D18);  // 1.5707963267948966
constexpr double kPio2Lo = fromBits(0x3C91A62633145C07);  // 6.123233995736766e-17
constexpr double kPio4Hi = fromBits(0x3FE921FB54442D18);  // 0.7853981633974483
constexpr double kPi = fromBits(0x400921FB54442D18);      // 3.141592653589793

// Rational approximation of (asin(s) - s)/s^3 in t = s*s.
constexpr double kPS0 = fromBits(0x3FC5555555555555);  //  0.16666666666666666
constexpr double kPS1 = fromBits(0xBFD4D61203EB6F7D);  // -0.3255658186224009
constexpr double kPS2 = fromBits(0x3FC9C1550E884455);  //  0.20121253213486293
constexpr double kPS3 = fromBits(0xBFA48228B5688F3B);  // -0.04005553450067941
constexpr double kPS4 = fromBits(0x3F49EFE07501B288);  //  0.0007915349942898145
constexpr double kPS5 = fromBits(0x3F023DE10DFDF709);  //  3.479331075960212e-05
constexpr double kQS1 = fromBits(0xC0033A271C8A2D4B);  // -2.403394911734414
constexpr double kQS2 = fromBits(0x40002AE59C598AC8);  //  2.0209457602335057
constexpr double kQS3 = fromBits(0xBFE6066C1B8D0159);  // -0.6882839716054533
constexpr double kQS4 = fromBits(0x3FB3B8C5B12E9282);  //  0.07703815055590194

// t*P(t)/Q(t), the correction term of asin and acos.
inline double asinRatio(double t) {
    const double p = t * (kPS0 + t * (kPS1 + t * (kPS2 + t * (kPS3 + t * (kPS4 + t * kPS5)))));
    const double q = 1.0 + t * (kQS1 + t * (kQS2 + t * (kQS3 + t * kQS4)));
    return p / q;
}

// x with its lower word cleared: a head whose square is exact.
inline double upperHalf(double x) { return fromWords(highWord(x), 0); }

// atan(0.5), atan(1), atan(1.5), atan(inf) as head + tail.
constexpr double kAtanHi[4] = {
    fromBits(0x3FDDAC670561BB4F),  // 0.4636476090008061
    fromBits(0x3FE921FB54442D18),  // 0.7853981633974483
    fromBits(0x3FEF730BD281F69B),  // 0.982793723247329
    fromBits(0x3FF921FB54442D18),  // 1.5707963267948966
};
constexpr double kAtanLo[4] = {
    fromBits(0x3C7A2B7F222F65E2),  // 2.2698777452961687e-17
    fromBits(0x3C81A62633145C07),  // 3.061616997868383e-17
    fromBits(0x3C7007887AF0CBBD),  // 1.3903311031230998e-17
    fromBits(0x3C91A62633145C07),  // 6.123233995736766e-17
};
constexpr double kAT[11] = {
    fromBits(0x3FD555555555550D),  //  0.3333333333333293
    fromBits(0xBFC999999998EBC4),  // -0.19999999999876483
    fromBits(0x3FC24924920083FF),  //  0.14285714272503466
    fromBits(0xBFBC71C6FE231671),  // -0.11111110405462356
    fromBits(0x3FB745CDC54C206E),  //  0.09090887133436507
    fromBits(0xBFB3B0F2AF749A6D),  // -0.0769187620504483
    fromBits(0x3FB10D66A0D03D51),  //  0.06661073137387531
    fromBits(0xBFADDE2D52DEFD9A),  // -0.058335701337905735
    fromBits(0x3FA97B4B24760DEB),  //  0.049768779946159324
    fromBits(0xBFA2B4442C6A6C2F),  // -0.036531572744216916
    fromBits(0x3F90AD3AE322DA11),  //  0.016285820115365782
};

constexpr double kPio4 = fromBits(0x3FE921FB54442D18);     // 0.7853981633974483
constexpr double k3Pio4 = fromBits(0x4002D97C7F3321D2);    // 2.356194490192345
constexpr double kNegPiLo = fromBits(0xBCA1A62633145C07);  // -1.2246467991473532e-16

// Single asin/acos: a rational of lower degree.
constexpr float kPS0f = fromBits32(0x3E2AAAAB);    //  0.16666667
constexpr float kPS1f = fromBits32(0xBDF4B1CB);    // -0.11947974
constexpr float kPS2f = fromBits32(0x3BB30EBC);    //  0.0054644030
constexpr float kQS1f = fromBits32(0xBF955C3E);    // -1.1668775
constexpr float kQS2f = fromBits32(0x3E947AD3);    //  0.28999957
constexpr float kPio2Hif = fromBits32(0x3FC90FDB);  //  1.5707964
constexpr float kPio2Lof = fromBits32(0xB33BBD2E);  // -4.3711388e-08
constexpr float kPio4Hif = fromBits32(0x3F490FDB);  //  0.78539819
constexpr float kPif = fromBits32(0x40490FDB);      //  3.1415927

inline float asinRatio(float t) {
    const float p = t * (kPS0f + t * (kPS1f + t * kPS2f));
    const float q = 1.0f + t * (kQS1f + t * kQS2f);
    return p / q;
}

// Head of a float: the low 12 significand bits cleared.
inline float upperHalf(float x) { return fromWord(wordOf(x) & static_cast<std::int32_t>(0xFFFFF000)); }

constexpr float kPio4f = fromBits32(0x3F490FDB);   // 0.78539819
constexpr float k3Pio4f = fromBits32(0x4016CBE4);  // 2.3561945
// Positive although the single pi lies above pi: for x < 0 it moves results away from the true
// angle by up to about 3 ulp.
constexpr float kPiLof = fromBits32(0x33BBBD2E);  // 8.742278e-08

// asin for 0.5 <= |x| < 1 on t = (1 - |x|)/2, s = sqrt(t): pi/2 - 2*asin(s), with the head of s
// split off below `nearOne` so that its square is exact. The result is positive.
template <class T>
inline T asinUpper(T t, T s, bool nearOne, T pio2Hi, T pio2Lo, T pio4Hi) {
    if (nearOne) {
        const T w = asinRatio(t);
        return pio2Hi - (T(2) * (s + s * w) - pio2Lo);
    }
    const T w = upperHalf(s);
    const T c = (t - w * w) / (s + w);
    const T r = asinRatio(t);
    const T p = T(2) * s * r - (pio2Lo - T(2) * c);
    const T q = pio4Hi - T(2) * w;
    return pio4Hi - (p - q);
}

// acos for x >= 0.5 on z = (1 - x)/2: 2*asin(sqrt(z)) with sqrt(z) as an exact head plus a tail.
template <class T>
inline T acosUpper(T z) {
    const T s = std::sqrt(z);
    const T df = upperHalf(s);
    const T c = (z - df * df) / (s + df);
    const T r = asinRatio(z);
    const T w = r * s + c;
    return T(2) * (df + w);
}

// acos for x <= -0.5 on z = (1 + x)/2: pi - 2*asin(sqrt(z)).
template <class T>
inline T acosLower(T z, T pi, T pio2Lo) {
    const T s = std::sqrt(z);
    const T r = asinRatio(z);
    const T w = r * s - pio2Lo;
    return pi - T(2) * (s + w);
}

}  // namespace

// asin(x)
// Method: |x| < 0.5: x + x*R(x*x). Otherwise asin(|x|) = pi/2 - 2*asin(sqrt((1-|x|)/2)), the root
//         split into an exact head and a tail unless |x| >= 0.975; the sign of x restored last.
// Special cases: |x| = 1 -> +-pi/2; |x| > 1, +-Inf, NaN -> default NaN; |x| < 2^-27 -> x.
double skFdlibm_asin(double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= 0x3FF00000) {
        if (((ix - 0x3FF00000) | static_cast<std::int32_t>(lowWord(x))) == 0) return x * kPio2Hi + x * kPio2Lo;
        return defaultNaN();
    }
    if (ix < 0x3FE00000) {
        if (ix < 0x3E400000) return x;
        const double t = x * x;
        const double w = asinRatio(t);
        return x + x * w;
    }
    const double w = 1.0 - std::fabs(x);
    const double t = w * 0.5;
    const double s = std::sqrt(t);
    const double r = asinUpper(t, s, ix >= 0x3FEF3333, kPio2Hi, kPio2Lo, kPio4Hi);
    return hx > 0 ? r : -r;
}

// acos(x)
// Method: |x| < 0.5: pi/2 - (x + x*R(x*x)) with pi/2 as head + tail. x >= 0.5: 2*asin(sqrt((1-x)/2)),
//         the root as exact head + tail. x <= -0.5: pi - 2*asin(sqrt((1+x)/2)).
// Special cases: x = 1 -> +0; x = -1 -> pi; |x| > 1, +-Inf, NaN -> default NaN; |x| <= 2^-57 -> pi/2.
double skFdlibm_acos(double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= 0x3FF00000) {
        if (((ix - 0x3FF00000) | static_cast<std::int32_t>(lowWord(x))) == 0) return hx > 0 ? 0.0 : kPi;
        return defaultNaN();
    }
    if (ix < 0x3FE00000) {
        if (ix <= 0x3C600000) return kPio2Hi;  // pi/2 rounded
        const double r = asinRatio(x * x);
        return kPio2Hi - (x - (kPio2Lo - x * r));
    }
    if (hx < 0) return acosLower((1.0 + x) * 0.5, kPi, kPio2Lo);
    return acosUpper((1.0 - x) * 0.5);
}

// atan(x)
// Method: for |x| >= 7/16 reduce to a small argument t around one of 0.5, 1, 1.5 or infinity
//         ((2x-1)/(2+x), (x-1)/(x+1), (x-1.5)/(1+1.5x), -1/x), then
//         atan(x) = atan(c) + t - t^3*P(t^2) with atan(c) held as head + tail.
// Special cases: NaN -> default NaN; |x| >= 2^66 -> +-pi/2; |x| < 2^-29 -> x.
double skFdlibm_atan(double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= 0x44100000) {
        if (ix > 0x7FF00000 || (ix == 0x7FF00000 && lowWord(x) != 0)) return defaultNaN();
        return hx > 0 ? kPio2Hi : -kPio2Hi;
    }
    int id;
    if (ix < 0x3FDC0000) {  // |x| < 0.4375
        if (ix < 0x3E200000) return x;
        id = -1;
    } else {
        x = std::fabs(x);
        if (ix < 0x3FF30000) {      // |x| < 1.1875
            if (ix < 0x3FE60000) {  // |x| < 0.6875
                id = 0;
                const double num = 2.0 * x - 1.0;
                x = num / (2.0 + x);
            } else {
                id = 1;
                const double num = x - 1.0;
                x = num / (x + 1.0);
            }
        } else if (ix < 0x40038000) {  // |x| < 2.4375
            id = 2;
            const double num = x - 1.5;
            x = num / (1.0 + 1.5 * x);
        } else {
            id = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x;
    const double w = z * z;
    const double s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
    const double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    const double r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
    return hx < 0 ? -r : r;
}

// atan2(y, x)
// Method: atan(|y/x|) placed in the quadrant of (x, y), with pi's tail folded in for x < 0; ratios
//         beyond 2^60 either way are decided without dividing.
// Special cases: a NaN operand -> y + x; x = 1 -> atan(y); atan2(+-0, +-0) = +0;
//         atan2(+-0, x<0) = +-pi; atan2(y, +-0) = +-pi/2; infinities give multiples of pi/4.
double skFdlibm_atan2(double y, double x) {
    const std::int32_t hx = highWord(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    const std::uint32_t lx = lowWord(x);
    const std::int32_t hy = highWord(y);
    const std::int32_t iy = hy & 0x7FFFFFFF;
    const std::uint32_t ly = lowWord(y);
    if ((ix > 0x7FF00000 || (ix == 0x7FF00000 && lx != 0)) || (iy > 0x7FF00000 || (iy == 0x7FF00000 && ly != 0)))
        return y + x;
    if (hx == 0x3FF00000 && lx == 0) return skFdlibm_atan(y);
    const int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);  // sign of y + 2*sign of x
    const bool xIsZero = (ix | static_cast<std::int32_t>(lx)) == 0;
    if ((iy | static_cast<std::int32_t>(ly)) == 0) {
        if (xIsZero) return 0.0;  // every pair of zeros gives +0
        switch (m) {
            case 0:
            case 1: return y;
            case 2: return kPi;
            default: return -kPi;
        }
    }
    if (xIsZero) return hy < 0 ? -kPio2Hi : kPio2Hi;
    if (ix == 0x7FF00000) {
        if (iy == 0x7FF00000) {
            switch (m) {
                case 0: return kPio4;
                case 1: return -kPio4;
                case 2: return k3Pio4;
                default: return -k3Pio4;
            }
        }
        switch (m) {
            case 0: return 0.0;
            case 1: return -0.0;
            case 2: return kPi;
            default: return -kPi;
        }
    }
    if (iy == 0x7FF00000) return hy < 0 ? -kPio2Hi : kPio2Hi;
    const std::int32_t k = (iy - ix) >> 20;
    double z;
    if (k > 60) {
        z = kPio2Hi;
    } else if (hx < 0 && k < -60) {
        z = 0.0;
    } else {
        z = skFdlibm_atan(std::fabs(y / x));
    }
    switch (m) {
        case 0: return z;
        case 1: return -z;
        case 2: return kPi - (z + kNegPiLo);
        default: return (z + kNegPiLo) - kPi;
    }
}

// asin(x), single
// Method: as the double asin with a rational of lower degree; the exact head of the root has its low
//         12 bits cleared.
// Special cases: |x| = 1 -> +-pi/2; |x| > 1, NaN -> default NaN; |x| < 2^-27 -> x.
float skSingleLibm_asin(float x) {
    const std::int32_t hx = wordOf(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix == 0x3F800000) return x * kPio2Hif + x * kPio2Lof;
    if (ix > 0x3F800000) return defaultNaNf();
    if (ix < 0x3F000000) {
        if (ix < 0x32000000) return x;
        const float t = x * x;
        const float w = asinRatio(t);
        return x + x * w;
    }
    const float w = 1.0f - std::fabs(x);
    const float t = w * 0.5f;
    const float s = std::sqrt(t);
    const float r = asinUpper(t, s, ix >= 0x3F79999A, kPio2Hif, kPio2Lof, kPio4Hif);
    return hx > 0 ? r : -r;
}

// acos(x), single
// Method: as the double acos with the single asin's rational and constants.
// Special cases: x = 1 -> +0; x = -1 -> pi; |x| > 1, NaN -> default NaN; |x| <= 2^-57 -> pi/2.
float skSingleLibm_acos(float x) {
    const std::int32_t hx = wordOf(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix == 0x3F800000) return hx > 0 ? 0.0f : kPif;
    if (ix > 0x3F800000) return defaultNaNf();
    if (ix < 0x3F000000) {
        if (ix < 0x23000001) return kPio2Hif;
        const float r = asinRatio(x * x);
        return kPio2Hif - (x - (kPio2Lof - x * r));
    }
    if (hx < 0) return acosLower((1.0f + x) * 0.5f, kPif, kPio2Lof);
    return acosUpper((1.0f - x) * 0.5f);
}

// atan2(y, x), single
// Method: as the double atan2 on the float patterns, with the single arctangent; the exponent
//         difference limits stay at 60.
// Special cases: as the double atan2.
float skSingleLibm_atan2(float y, float x) {
    const std::int32_t hx = wordOf(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    const std::int32_t hy = wordOf(y);
    const std::int32_t iy = hy & 0x7FFFFFFF;
    if (ix > 0x7F800000 || iy > 0x7F800000) return y + x;
    if (hx == 0x3F800000) return singleAtan(y);
    const int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);
    if (iy == 0) {
        if (ix == 0) return 0.0f;
        switch (m) {
            case 0:
            case 1: return y;
            case 2: return kPif;
            default: return -kPif;
        }
    }
    if (ix == 0) return hy < 0 ? -kPio2Hif : kPio2Hif;
    if (ix == 0x7F800000) {
        if (iy == 0x7F800000) {
            switch (m) {
                case 0: return kPio4f;
                case 1: return -kPio4f;
                case 2: return k3Pio4f;
                default: return -k3Pio4f;
            }
        }
        switch (m) {
            case 0: return 0.0f;
            case 1: return -0.0f;
            case 2: return kPif;
            default: return -kPif;
        }
    }
    if (iy == 0x7F800000) return hy < 0 ? -kPio2Hif : kPio2Hif;
    const std::int32_t k = (iy - ix) >> 23;
    float z;
    if (k > 60) {
        z = kPio2Hif;
    } else if (hx < 0 && k < -60) {
        z = 0.0f;
    } else {
        z = singleAtan(std::fabs(y / x));
    }
    switch (m) {
        case 0: return z;
        case 1: return -z;
        case 2: return kPif - (z - kPiLof);
        default: return (z - kPiLof) - kPif;
    }
}

// atan(x) in degrees, single: (atan(x)*180)/pi, the product rounded first.
// Special cases: NaN -> default NaN; +-Inf -> +-90.
template <class T>
T locAtanD(T x) {
    const T a = singleAtan(x);
    const T deg = a * T(180);
    return deg / kPif;
}

// acot(x), single: the single arctangent of the rounded reciprocal.
// Special cases: +-0 -> +-pi/2; +-Inf -> +-0; NaN -> default NaN.
template <class T>
T locAcot(T x) {
    const T r = T(1) / x;
    return singleAtan(r);
}

template VXKIT_API float locAtanD<float>(float);
template VXKIT_API float locAcot<float>(float);

}  // namespace sk_scalar::detail
