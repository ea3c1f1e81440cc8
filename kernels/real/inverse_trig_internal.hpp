// Shared pieces of the inverse trigonometric kernels: the thresholds and constants of each
// precision, and the arctangent written once for both. The single arctangent has no exported symbol:
// every kernel and scalar function that needs atan of a float calls atanKernel, so all agree bit for bit.
#ifndef VXKIT_KERNELS_REAL_INVERSE_TRIG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_INVERSE_TRIG_INTERNAL_HPP

#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/inverse_trig.hpp"

namespace sk_scalar::detail {

// Thresholds compare hx (WordView); the exact tests read the whole pattern, the lower word of a
// double included.
struct ArcDouble : WordView<double> {
    static bool isUnit(double x) { return (bits::toBits(x) & 0x7FFFFFFFFFFFFFFFull) == 0x3FF0000000000000ull; }
    static constexpr std::int32_t kAsinTiny = 0x3E400000;   // 2^-27
    static constexpr std::int32_t kAsinNearOne = 0x3FEF3333;  // 0.975
    static constexpr std::int32_t kAcosTinyMax = 0x3C600000;  // 2^-57
    static constexpr std::int32_t kAcosNoRatio = kAcosTinyMax;  // x*R(x*x) matters from 2^-57 on
    static constexpr std::int32_t kAtanHuge = 0x44100000;  // 2^66
    static constexpr std::int32_t kAtanTiny = 0x3E200000;  // 2^-29
    static constexpr std::int32_t kAtanNoSeries = kAtanHuge;  // the series never underflows
    // Upper ends of the atan ranges: 0.4375, 0.6875, 1.1875, 2.4375.
    static constexpr std::int32_t kAtanRange[4] = {0x3FDC0000, 0x3FE60000, 0x3FF30000, 0x40038000};

    static constexpr double kPi = bits::fromBits(0x400921FB54442D18);      // 3.141592653589793
    static constexpr double kPio2Hi = bits::fromBits(0x3FF921FB54442D18);  // 1.5707963267948966
    static constexpr double kPio2Lo = bits::fromBits(0x3C91A62633145C07);  // 6.123233995736766e-17
    static constexpr double kPio4Hi = bits::fromBits(0x3FE921FB54442D18);  // 0.7853981633974483
    static constexpr double k3Pio4 = bits::fromBits(0x4002D97C7F3321D2);   // 2.356194490192345
    // Tail of pi, subtracted as pi - (z - piLo); held negated and added, which rounds the same.
    static constexpr double kNegPiLo = bits::fromBits(0xBCA1A62633145C07);  // -1.2246467991473532e-16
    static double minusPiLo(double z) { return z + kNegPiLo; }

    // t*P(t)/Q(t), the correction term of asin and acos: P approximates (asin(s) - s)/s^3 in t = s*s.
    // V is a value or a register pack of lanes.
    static constexpr double kPS[6] = {
        bits::fromBits(0x3FC5555555555555),  //  0.16666666666666666
        bits::fromBits(0xBFD4D61203EB6F7D),  // -0.3255658186224009
        bits::fromBits(0x3FC9C1550E884455),  //  0.20121253213486293
        bits::fromBits(0xBFA48228B5688F3B),  // -0.04005553450067941
        bits::fromBits(0x3F49EFE07501B288),  //  0.0007915349942898145
        bits::fromBits(0x3F023DE10DFDF709),  //  3.479331075960212e-05
    };
    static constexpr double kQS[4] = {
        bits::fromBits(0xC0033A271C8A2D4B),  // -2.403394911734414
        bits::fromBits(0x40002AE59C598AC8),  //  2.0209457602335057
        bits::fromBits(0xBFE6066C1B8D0159),  // -0.6882839716054533
        bits::fromBits(0x3FB3B8C5B12E9282),  //  0.07703815055590194
    };
    template <class V>
    static V asinRatio(V t) {
        const V p = t * (kPS[0] + t * (kPS[1] + t * (kPS[2] + t * (kPS[3] + t * (kPS[4] + t * kPS[5])))));
        const V q = 1.0 + t * (kQS[0] + t * (kQS[1] + t * (kQS[2] + t * kQS[3])));
        return p / q;
    }

    // atan(0.5), atan(1), atan(1.5), atan(inf) as head + tail.
    static constexpr double kAtanHi[4] = {
        bits::fromBits(0x3FDDAC670561BB4F),  // 0.4636476090008061
        bits::fromBits(0x3FE921FB54442D18),  // 0.7853981633974483
        bits::fromBits(0x3FEF730BD281F69B),  // 0.982793723247329
        bits::fromBits(0x3FF921FB54442D18),  // 1.5707963267948966
    };
    static constexpr double kAtanLo[4] = {
        bits::fromBits(0x3C7A2B7F222F65E2),  // 2.2698777452961687e-17
        bits::fromBits(0x3C81A62633145C07),  // 3.061616997868383e-17
        bits::fromBits(0x3C7007887AF0CBBD),  // 1.3903311031230998e-17
        bits::fromBits(0x3C91A62633145C07),  // 6.123233995736766e-17
    };
    static constexpr double kAT[11] = {
        bits::fromBits(0x3FD555555555550D),  //  0.3333333333333293
        bits::fromBits(0xBFC999999998EBC4),  // -0.19999999999876483
        bits::fromBits(0x3FC24924920083FF),  //  0.14285714272503466
        bits::fromBits(0xBFBC71C6FE231671),  // -0.11111110405462356
        bits::fromBits(0x3FB745CDC54C206E),  //  0.09090887133436507
        bits::fromBits(0xBFB3B0F2AF749A6D),  // -0.0769187620504483
        bits::fromBits(0x3FB10D66A0D03D51),  //  0.06661073137387531
        bits::fromBits(0xBFADDE2D52DEFD9A),  // -0.058335701337905735
        bits::fromBits(0x3FA97B4B24760DEB),  //  0.049768779946159324
        bits::fromBits(0xBFA2B4442C6A6C2F),  // -0.036531572744216916
        bits::fromBits(0x3F90AD3AE322DA11),  //  0.016285820115365782
    };
    // Odd terms s1 and even terms s2 of the series in z = t*t, w = z*z; V is a value or a register
    // pack of lanes.
    template <class V>
    static void atanSeries(V z, V w, V& s1, V& s2) {
        s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
        s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
    }
};

struct ArcSingle : WordView<float> {
    static bool isUnit(float x) { return (bits::wordOf(x) & 0x7FFFFFFF) == 0x3F800000; }
    static constexpr std::int32_t kAsinTiny = 0x32000000;     // 2^-27
    static constexpr std::int32_t kAsinNearOne = 0x3F79999A;  // 0.975
    static constexpr std::int32_t kAcosTinyMax = 0x23000000;  // 2^-57
    // Below 2^-20 x*R(x*x) is below half an ulp of the tail of pi/2 and underflows in the rational.
    static constexpr std::int32_t kAcosNoRatio = 0x35800000;
    static constexpr std::int32_t kAtanHuge = 0x60800000;     // 2^66
    static constexpr std::int32_t kAtanTiny = 0x31000000;     // 2^-29
    // From 2^20 the series of -1/x is below half an ulp of atan's tail, and underflows from 2^31.
    static constexpr std::int32_t kAtanNoSeries = 0x49800000;
    static constexpr std::int32_t kAtanRange[4] = {0x3EE00000, 0x3F300000, 0x3F980000, 0x401C0000};

    static constexpr float kPi = bits::fromBits32(0x40490FDB);       //  3.1415927
    static constexpr float kPio2Hi = bits::fromBits32(0x3FC90FDB);   //  1.5707964
    static constexpr float kPio2Lo = bits::fromBits32(0xB33BBD2E);   // -4.3711388e-08
    static constexpr float kPio4Hi = bits::fromBits32(0x3F490FDB);   //  0.78539819
    static constexpr float k3Pio4 = bits::fromBits32(0x4016CBE4);    //  2.3561945
    // Positive although the single pi lies above pi: for x < 0 it moves atan2 away from the true
    // angle, by up to about 3 ulp.
    static constexpr float kPiLo = bits::fromBits32(0x33BBBD2E);  // 8.742278e-08
    static float minusPiLo(float z) { return z - kPiLo; }

    // The single rational has lower degree.
    static constexpr float kPS[3] = {
        bits::fromBits32(0x3E2AAAAB),  //  0.16666667
        bits::fromBits32(0xBDF4B1CB),  // -0.11947974
        bits::fromBits32(0x3BB30EBC),  //  0.0054644030
    };
    static constexpr float kQS[2] = {
        bits::fromBits32(0xBF955C3E),  // -1.1668775
        bits::fromBits32(0x3E947AD3),  //  0.28999957
    };
    template <class V>
    static V asinRatio(V t) {
        const V p = t * (kPS[0] + t * (kPS[1] + t * kPS[2]));
        const V q = 1.0f + t * (kQS[0] + t * kQS[1]);
        return p / q;
    }

    static constexpr float kAtanHi[4] = {
        bits::fromBits32(0x3EED6000),  // 0.463623046875
        bits::fromBits32(0x3F490000),  // 0.78515625
        bits::fromBits32(0x3F7B9000),  // 0.982666015625
        bits::fromBits32(0x3FC90000),  // 1.5703125
    };
    static constexpr float kAtanLo[4] = {
        bits::fromBits32(0x37CE0AC3),  // 2.4562125e-05
        bits::fromBits32(0x397DAA22),  // 2.4191340e-04
        bits::fromBits32(0x3905E941),  // 1.2770762e-04
        bits::fromBits32(0x39FDAA22),  // 4.8382679e-04
    };
    static constexpr float kAT[5] = {
        bits::fromBits32(0x3EAAAAAA),  //  0.33333331
        bits::fromBits32(0xBE4CCB05),  // -0.19999321
        bits::fromBits32(0x3E11FCE2),  //  0.14256623
        bits::fromBits32(0xBDDA7B04),  // -0.10667995
        bits::fromBits32(0x3D7E7ADE),  //  0.062128894
    };
    template <class V>
    static void atanSeries(V z, V w, V& s1, V& s2) {
        s1 = z * (kAT[0] + w * (kAT[2] + w * kAT[4]));
        s2 = w * (kAT[1] + w * kAT[3]);
    }
};

// atan(x)
// Method: for |x| >= 7/16 reduce to a small argument t around one of 0.5, 1, 1.5 or infinity
//         ((2x-1)/(2+x), (x-1)/(x+1), (x-1.5)/(1+1.5x), -1/x), then
//         atan(x) = atan(c) + t - t^3*P(t^2) with atan(c) held as head + tail.
// Special cases: NaN -> default NaN; |x| >= 2^66 -> +-pi/2; |x| < 2^-29 -> x.
template <class A>
inline typename A::T atanKernel(typename A::T x) {
    using T = typename A::T;
    const std::int32_t hx = A::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= A::kAtanHuge) {
        if (A::isNaN(x)) return bits::defaultNaNOf<T>();
        return hx > 0 ? A::kPio2Hi : -A::kPio2Hi;
    }
    int id;
    if (ix < A::kAtanRange[0]) {
        if (ix < A::kAtanTiny) return tinyResult(x);
        id = -1;
    } else {
        x = std::fabs(x);
        if (ix < A::kAtanRange[2]) {
            if (ix < A::kAtanRange[1]) {
                id = 0;
                const T num = T(2) * x - T(1);
                x = num / (T(2) + x);
            } else {
                id = 1;
                const T num = x - T(1);
                x = num / (x + T(1));
            }
        } else if (ix < A::kAtanRange[3]) {
            id = 2;
            const T num = x - T(1.5);
            x = num / (T(1) + T(1.5) * x);
        } else {
            id = 3;
            x = T(-1) / x;
            if (ix >= A::kAtanNoSeries) {  // x*(s1 + s2) is below half an ulp of the tail
                const T r = A::kAtanHi[3] - (-A::kAtanLo[3] - x);
                return hx < 0 ? -r : r;
            }
        }
    }
    const T z = x * x;
    const T w = z * z;
    T s1, s2;
    A::atanSeries(z, w, s1, s2);
    if (id < 0) return x - x * (s1 + s2);
    const T r = A::kAtanHi[id] - ((x * (s1 + s2) - A::kAtanLo[id]) - x);
    return hx < 0 ? -r : r;
}

// The one-argument arctangent of each precision, as atan2, atanD and acot use it.
inline double atanKernel(double x) { return skFdlibm_atan(x); }
inline float atanKernel(float x) { return atanKernel<ArcSingle>(x); }

// The one-argument kernels by precision.
inline double asinKernel(double x) { return skFdlibm_asin(x); }
inline float asinKernel(float x) { return skSingleLibm_asin(x); }
inline double acosKernel(double x) { return skFdlibm_acos(x); }
inline float acosKernel(float x) { return skSingleLibm_acos(x); }

}  // namespace sk_scalar::detail

#endif
