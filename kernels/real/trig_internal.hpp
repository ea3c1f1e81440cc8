// Polynomial kernels of sine, cosine and tangent on a reduced argument |x| <~ pi/4, in double and
// single precision. Every radian and degree kernel that needs them uses these, so all agree bit for bit.
//   sinKernel(x)        x + x^3*(kS1 + x^2*P(x^2)), the form for an argument that needs no reduction
//   sinKernel(x, y)     sin(x + y) with the tail y entering to first order
//   cosKernel(x, y)     cos(x + y)
//   tanKernel(x, y, iy) tan(x + y) for iy = 1, -1/tan(x + y) for iy = -1
// Tiny arguments: sinKernel returns x and cosKernel returns 1 below 2^-27.
// tanOfWhole<R>(x) is the tangent of a whole argument (the double has no exported symbol).
// wholeArgumentSin, wholeArgumentCos, sincosKernel and wholeArgumentTan are the whole-argument
// functions by precision.
#ifndef VXKIT_KERNELS_REAL_TRIG_INTERNAL_HPP
#define VXKIT_KERNELS_REAL_TRIG_INTERNAL_HPP

#include <cstdint>
#include <type_traits>

#include "kernels/real/bits.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/reduction_internal.hpp"
#include "kernels/real/word_view_internal.hpp"
#include "vxkit/kernels/reduction.hpp"
#include "vxkit/kernels/trig.hpp"

namespace sk_scalar::detail {

namespace trig_coef {

using bits::fromBits;
using bits::fromBits32;

// sin(x) ~ x + kS1*x^3 + ... + kS6*x^13 on [-pi/4, pi/4].
inline constexpr double kS1 = fromBits(0xBFC5555555555549);  // -0.16666666666666632
inline constexpr double kS2 = fromBits(0x3F8111111110F8A6);  //  0.00833333333332249
inline constexpr double kS3 = fromBits(0xBF2A01A019C161D5);  // -0.0001984126982985795
inline constexpr double kS4 = fromBits(0x3EC71DE357B1FE7D);  //  2.7557313707070068e-06
inline constexpr double kS5 = fromBits(0xBE5AE5E68A2B9CEB);  // -2.5050760253406863e-08
inline constexpr double kS6 = fromBits(0x3DE5D93A5ACFD57C);  //  1.58969099521155e-10

// cos(x) ~ 1 - x^2/2 + kC1*x^4 + ... + kC6*x^14.
inline constexpr double kC1 = fromBits(0x3FA555555555554C);  //  0.0416666666666666
inline constexpr double kC2 = fromBits(0xBF56C16C16C15177);  // -0.001388888888887411
inline constexpr double kC3 = fromBits(0x3EFA01A019CB1590);  //  2.480158728947673e-05
inline constexpr double kC4 = fromBits(0xBE927E4F809C52AD);  // -2.7557314351390663e-07
inline constexpr double kC5 = fromBits(0x3E21EE9EBDB4B1C4);  //  2.087572321298175e-09
inline constexpr double kC6 = fromBits(0xBDA8FAE9BE8838D4);  // -1.1359647557788195e-11
inline constexpr double kQxMax = fromBits(0x3FD2000000000000);  // 0.28125

// tan(x) ~ x + T0*x^3 + ... + T12*x^27 on [-0.6744, 0.6744]; beyond, tan(pi/4 - x).
inline constexpr double kT[13] = {
    fromBits(0x3FD5555555555563),  //  0.3333333333333341
    fromBits(0x3FC111111110FE7A),  //  0.13333333333320124
    fromBits(0x3FABA1BA1BB341FE),  //  0.05396825397622605
    fromBits(0x3F9664F48406D637),  //  0.021869488294859542
    fromBits(0x3F8226E3E96E8493),  //  0.0088632398235993
    fromBits(0x3F6D6D22C9560328),  //  0.0035920791075913124
    fromBits(0x3F57DBC8FEE08315),  //  0.0014562094543252903
    fromBits(0x3F4344D8F2F26501),  //  0.0005880412408202641
    fromBits(0x3F3026F71A8D1068),  //  0.0002464631348184699
    fromBits(0x3F147E88A03792A6),  //  7.817944429395571e-05
    fromBits(0x3F12B80F32F0A7E9),  //  7.140724913826082e-05
    fromBits(0xBEF375CBDB605373),  // -1.8558637485527546e-05
    fromBits(0x3EFB2A7074BF7AD4),  //  2.590730518636337e-05
};
inline constexpr double kPio4 = fromBits(0x3FE921FB54442D18);    // 0.7853981633974483
inline constexpr double kPio4Lo = fromBits(0x3C81A62633145C07);  // 3.061616997868383e-17

// Single precision: shorter polynomials of their own.
inline constexpr float kS1F = fromBits32(0xBE2AAAAB);  // -0.16666667
inline constexpr float kS2F = fromBits32(0x3C088887);  //  0.008333332
inline constexpr float kS3F = fromBits32(0xB95009C3);  // -0.00019840062
inline constexpr float kS4F = fromBits32(0x3636D9C0);  //  2.7246861e-06

inline constexpr float kC1F = fromBits32(0x3D2AAAAB);  //  0.041666668
inline constexpr float kC2F = fromBits32(0xBAB60B60);  // -0.0013888888
inline constexpr float kC3F = fromBits32(0x37D00AD5);  //  2.4800576e-05
inline constexpr float kC4F = fromBits32(0xB4928E05);  // -2.7297952e-07
inline constexpr float kQxMaxF = fromBits32(0x3E900000);  // 0.28125

inline constexpr float kTF[6] = {
    fromBits32(0x3EAAAAAA),  // 0.33333331
    fromBits32(0x3E088913),  // 0.1333354
    fromBits32(0x3D5CD8E8),  // 0.053917795
    fromBits32(0x3CB6D1BC),  // 0.022316806
    fromBits32(0x3BE8E61A),  // 0.0071075084
    fromBits32(0x3BD7F1BA),  // 0.0065900953
};
inline constexpr float kPio4F = fromBits32(0x3F490FDB);    //  0.78539819
inline constexpr float kPio4LoF = fromBits32(0xB2BBBD2E);  // -2.1855694e-08

}  // namespace trig_coef

// The straight-line steps of the kernels below, written once over V: one value of precision T, or a
// register pack of T lanes (kernels/real/lane_registers.hpp) in the lane forms. The branches stay with the
// callers; every step is the same IEEE operations in the same order either way.
// TrigPolynomials<T>: the polynomials and constants of each precision.
template <class T>
struct TrigPolynomials;

template <>
struct TrigPolynomials<double> {
    static constexpr double kS1 = trig_coef::kS1;
    static constexpr double kPio4 = trig_coef::kPio4;
    static constexpr double kPio4Lo = trig_coef::kPio4Lo;
    // sin(x) ~ x + v*(kS1 + z*r) with z = x^2, v = x^3.
    template <class V>
    static V sinR(V z) {
        using namespace trig_coef;
        return kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    }
    // z*(kC1 + ... + kC6*z^5), the part of cos(x + y) beyond 1 - x^2/2.
    template <class V>
    static V cosR(V z) {
        using namespace trig_coef;
        return z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    }
    // tan(x + y) ~ x + r: odd and even powers as two interleaved polynomials in w = x^4.
    template <class V>
    static V tanR(V x, V y) {
        using trig_coef::kT;
        const V z = x * x;
        const V w = z * z;
        V r = kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * (kT[9] + w * kT[11]))));
        const V v = z * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * (kT[10] + w * kT[12])))));
        const V s = z * x;
        r = y + z * (s * (r + v) + y);
        return r + kT[0] * s;
    }
};

template <>
struct TrigPolynomials<float> {
    static constexpr float kS1 = trig_coef::kS1F;
    static constexpr float kPio4 = trig_coef::kPio4F;
    static constexpr float kPio4Lo = trig_coef::kPio4LoF;
    template <class V>
    static V sinR(V z) {
        using namespace trig_coef;
        return kS2F + z * (kS3F + z * kS4F);
    }
    template <class V>
    static V cosR(V z) {
        using namespace trig_coef;
        return z * (kC1F + z * (kC2F + z * (kC3F + z * kC4F)));
    }
    template <class V>
    static V tanR(V x, V y) {
        using trig_coef::kTF;
        const V z = x * x;
        const V w = z * z;
        V r = kTF[1] + w * (kTF[3] + w * kTF[5]);
        const V v = z * (kTF[2] + w * kTF[4]);
        const V s = x * z;
        r = (s * (r + v) + y) * z + y;
        return r + kTF[0] * s;
    }
};

template <class T>
struct TrigSteps : TrigPolynomials<T> {
    using P = TrigPolynomials<T>;
    template <class V>
    static V sinOf(V x) {
        const V z = x * x;
        const V v = z * x;
        const V r = P::sinR(z);
        return x + v * (P::kS1 + z * r);
    }
    // sin(x + y) with the tail y entering to first order.
    template <class V>
    static V sinOfSum(V x, V y) {
        const V z = x * x;
        const V v = z * x;
        const V r = P::sinR(z);
        return x - ((z * (T(0.5) * y - v * r) - y) - v * P::kS1);
    }
    // cos(x + y) for |x| < 0.3: 1 - (x^2/2 - (z*r - x*y)); beyond, the leading subtraction 1 - qx made exact.
    template <class V>
    static V cosNearZero(V x, V y, V z, V r) {
        return T(1) - (T(0.5) * z - (z * r - x * y));
    }
    template <class V>
    static V cosWithQx(V x, V y, V z, V r, V qx) {
        const V hz = T(0.5) * z - qx;
        const V a = T(1) - qx;
        return a - (hz - (z * r - x * y));
    }
    // The reduced argument of tan beyond 0.6744: pi/4 - x with its tail, for x >= 0.
    template <class V>
    static V tanComplement(V x, V y) {
        const V z = P::kPio4 - x;
        const V w = P::kPio4Lo - y;
        return z + w;
    }
    // tan recovered from tan(pi/4 - u) = (1 - tan u)/(1 + tan u): sign*(iy - 2*(x - (wt^2/(wt + iy) - r))).
    template <class V>
    static V tanOfComplement(V x, V r, V wt, V fiy, V sign) {
        return sign * (fiy - T(2) * (x - (wt * wt / (wt + fiy) - r)));
    }
    // -1/(x + y) = a from heads zh of x + y and th of a, their lower bits cleared so th*zh is exact.
    template <class V>
    static V negReciprocalTail(V x, V y, V zh, V a, V th) {
        const V v = y - (zh - x);
        const V s = T(1) + th * zh;
        return th + a * (s + th * v);
    }
};

// TrigBounds<T>: the thresholds of the kernels below on hx, with the word view (heads, zero test) of
// each precision.
template <class T>
struct TrigBounds;

template <>
struct TrigBounds<double> : WordView<double> {
    static constexpr std::int32_t kTinyHighWord = 0x3E400000;    // 2^-27
    static constexpr std::int32_t kSinNoTailTermHighWord = kTinyHighWord;  // never: nothing underflows
    static constexpr std::int32_t kCosNearZeroHighWord = 0x3FD33333;  // 0.3
    static constexpr std::int32_t kQxMaxHighWord = 0x3FE90001;   // 0.78125
    static constexpr std::int32_t kTanTinyHighWord = 0x3E300000;  // 2^-28
    static constexpr std::int32_t kTanIsXHighWord = kTanTinyHighWord;  // tan(x + 0) = x below
    static constexpr std::int32_t kTanBigHighWord = 0x3FE59428;  // 0.6744
    static constexpr double kQxMax = trig_coef::kQxMax;
    // About |x|/4 from the word of |x|, x in [0.3, 0.78125].
    static double quarter(std::int32_t ix) { return bits::fromWords(ix - 0x00200000, 0); }
};

template <>
struct TrigBounds<float> : WordView<float> {
    static constexpr std::int32_t kTinyHighWord = 0x32000000;    // 2^-27
    // 2^-12: below, with a zero tail, z*(y/2 - v*r) is below half an ulp of v*S1 (and underflows from
    // about 2^-20 down).
    static constexpr std::int32_t kSinNoTailTermHighWord = 0x39800000;
    static constexpr std::int32_t kCosNearZeroHighWord = 0x3E99999A;  // 0.3
    static constexpr std::int32_t kQxMaxHighWord = 0x3F480001;   // 0.78125
    static constexpr std::int32_t kTanTinyHighWord = 0x31800016;  // 3.7253e-9: the tail is below the rounding of x
    // 2^-13: below, tan(x + 0) rounds to x, and tanR would underflow from 2^-25 down.
    static constexpr std::int32_t kTanIsXHighWord = 0x39000000;
    static constexpr std::int32_t kTanBigHighWord = 0x3F2CA57A;  // 0.6744
    static constexpr float kQxMax = trig_coef::kQxMaxF;
    static float quarter(std::int32_t ix) { return bits::fromWord((ix & 0x7FFFF000) - 0x01000000); }
};

// sin(x), |x| <= pi/4, no tail.
template <class T>
inline T sinKernel(T x) {
    if ((TrigBounds<T>::word(x) & 0x7FFFFFFF) < TrigBounds<T>::kTinyHighWord) return tinyResult(x);
    return TrigSteps<T>::sinOf(x);
}

// sin(x + y), |x + y| <~ pi/4; y is the tail of a reduced argument.
template <class T>
inline T sinKernel(T x, T y) {
    const std::int32_t ix = TrigBounds<T>::word(x) & 0x7FFFFFFF;
    if (ix < TrigBounds<T>::kTinyHighWord) return x;
    if (ix < TrigBounds<T>::kSinNoTailTermHighWord && y == T(0)) {
        const T v = (x * x) * x;
        return x + v * TrigSteps<T>::kS1;
    }
    return TrigSteps<T>::sinOfSum(x, y);
}

// cos(x + y), |x + y| <~ pi/4. Beyond 0.3, 1 - x^2/2 is computed as (1 - qx) - (x^2/2 - qx) with qx
// about |x|/4 (at most 0.28125) so that the leading subtraction is exact.
template <class T>
inline T cosKernel(T x, T y) {
    using W = TrigBounds<T>;
    const std::int32_t ix = W::word(x) & 0x7FFFFFFF;
    if (ix < W::kTinyHighWord) return T(1);
    const T z = x * x;
    const T r = TrigSteps<T>::cosR(z);
    if (ix < W::kCosNearZeroHighWord) return TrigSteps<T>::cosNearZero(x, y, z, r);
    const T qx = ix >= W::kQxMaxHighWord ? W::kQxMax : W::quarter(ix);
    return TrigSteps<T>::cosWithQx(x, y, z, r, qx);
}

// -1/(x + y) with the quotient split so the result is accurate to about one ulp: heads make t*z exact.
template <class T>
inline T carefulNegReciprocal(T x, T y) {
    const T w = x + y;
    const T z = TrigBounds<T>::head(w);
    const T a = T(-1) / w;
    const T t = TrigBounds<T>::head(a);
    return TrigSteps<T>::negReciprocalTail(x, y, z, a, t);
}

// tan(x + y) (iy = 1) or -1/tan(x + y) (iy = -1), |x| <~ pi/4. From 0.6744 on the argument is
// replaced by pi/4 - |x| and the result recovered from tan(pi/4 - u) = (1 - tan u)/(1 + tan u).
// Below the tiny bound the double still carries the tail into -1/x; the single drops it.
template <class T>
inline T tanKernel(T x, T y, int iy) {
    using W = TrigBounds<T>;
    const std::int32_t hx = W::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix < W::kTanTinyHighWord) {
        if (W::isZero(x) && iy == -1) return T(1) / T(+0.0);  // 1/|x| = +Inf
        if (iy == 1) return tinyResult(x);
        if constexpr (std::is_same_v<T, double>) return carefulNegReciprocal(x, y);
        return T(-1) / x;
    }
    if (ix < W::kTanIsXHighWord && iy == 1 && y == T(0)) return x;
    const bool big = ix >= W::kTanBigHighWord;
    if (big) {
        if (hx < 0) {
            x = -x;
            y = -y;
        }
        x = TrigSteps<T>::tanComplement(x, y);
        y = T(0);
    }
    const T r = TrigSteps<T>::tanR(x, y);
    const T wt = x + r;
    if (big) {
        const T fiy = static_cast<T>(iy);
        const T sign = hx < 0 ? T(-1) : T(1);
        return TrigSteps<T>::tanOfComplement(x, r, wt, fiy, sign);
    }
    if (iy == 1) return wt;
    return carefulNegReciprocal(x, r);
}

// The value of sin, cos and tan at an infinity or a NaN x: the default NaN, invalid for an infinity.
template <class R>
inline typename R::T notFinite(typename R::T x) {
    if (!R::isNaN(x)) vx::fp::raiseInvalid();
    return bits::defaultNaNOf<typename R::T>();
}

// tan(x)
// Method: reduce x = n*pi/2 + y; tan(y) for even n, -1/tan(y) for odd n. R is RemDouble or RemSingle.
// Special cases: Inf -> default NaN (invalid), NaN -> default NaN; tan(+-0) = +-0.
template <class R>
inline typename R::T tanOfWhole(typename R::T x) {
    using T = typename R::T;
    const std::int32_t ix = R::word(x) & 0x7FFFFFFF;
    if (ix <= R::kPio4HighWord) return tanKernel(x, T(0), 1);  // |x| <~ pi/4
    if (ix >= R::kInfHighWord) return notFinite<R>(x);
    T y[2];
    const int n = R::reduce(x, y);
    return tanKernel(y[0], y[1], 1 - ((n & 1) << 1));
}

inline double wholeArgumentTan(double x) { return tanOfWhole<RemDouble>(x); }

// ---- whole-argument functions by precision, for code written once for both ----

inline double wholeArgumentSin(double x) { return skFdlibm_sin(x); }
inline float wholeArgumentSin(float x) { return skSingleLibm_sin(x); }
inline double wholeArgumentCos(double x) { return skFdlibm_cos(x); }
inline float wholeArgumentCos(float x) { return skSingleLibm_cos(x); }
inline void sincosKernel(double x, double& s, double& c) { skFdlibm_sincos(x, s, c); }
inline void sincosKernel(float x, float& s, float& c) { skSingleLibm_sincos(x, s, c); }
inline float wholeArgumentTan(float x) { return tanOfWhole<RemSingle>(x); }

}  // namespace sk_scalar::detail

#endif
