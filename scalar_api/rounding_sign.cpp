// One-value functions that are exact on the bit pattern: Abs, the four roundings, Sign, Max and
// Min, classification and Frexp. A zero rounding result keeps the sign of x; NaN, Inf and values
// with no fraction bits come back unchanged, a NaN with its payload.
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "unary/classification.hpp"
#include "vxkit/binary/min_max.hpp"
#include "vxkit/kernels/remainder.hpp"
#include "vxkit/scalar.h"

namespace {

namespace bits = sk_scalar::detail::bits;

// Field layout of each precision's pattern.
template <class T>
struct Layout;
template <>
struct Layout<double> : bits::IeeeFormat<double> {
    static constexpr double kSubnormalScale = bits::fromBits(0x4350000000000000);  // 2^54
    static constexpr int kSubnormalShift = 54;
};
template <>
struct Layout<float> : bits::IeeeFormat<float> {
    static constexpr float kSubnormalScale = bits::fromBits32(0x4C000000);  // 2^25
    static constexpr int kSubnormalShift = 25;
};

template <class T>
struct Fields : Layout<T> {
    using typename Layout<T>::U;
    static constexpr U kFrac = Layout<T>::kFracMask;
    static constexpr U kExp = Layout<T>::kExpMask;  // also the pattern of +Inf
    static U of(T x) { return Layout<T>::toU(x); }
    static T value(U u) { return Layout<T>::fromU(u); }
};

enum class Rounding { Ceil, Floor, Fix, Round };

// Rounds to an integer by clearing the fraction bits, after adding one unit of the last integer
// place when the rounding goes away from zero, or half a unit for Round (halves away from zero).
template <Rounding mode, class T>
T roundBits(T x) {
    using F = Fields<T>;
    using U = typename F::U;
    const U u = F::of(x);
    const bool negative = (u & F::kSign) != 0;
    const int e = static_cast<int>((u & F::kExp) >> F::kFracBits) - F::kBias;
    if (e >= F::kFracBits) return x;  // |x| >= 2^52 (2^23), Inf, NaN

    if (e < 0) {  // |x| < 1: a signed zero or +-1
        const T zero = F::value(u & F::kSign);
        const T one = negative ? T(-1) : T(1);
        const bool isZero = (u & ~F::kSign) == 0;
        switch (mode) {
            case Rounding::Ceil: return negative || isZero ? zero : one;
            case Rounding::Floor: return !negative || isZero ? zero : one;
            case Rounding::Fix: return zero;
            case Rounding::Round: return e == -1 ? one : zero;
        }
    }

    const U frac = F::kFrac >> e;
    if ((u & frac) == 0) return x;
    U r = u;
    if (mode == Rounding::Round) {
        r += (U(1) << (F::kFracBits - 1)) >> e;
    } else if ((mode == Rounding::Ceil && !negative) || (mode == Rounding::Floor && negative)) {
        r += (U(1) << F::kFracBits) >> e;  // a carry into the exponent gives the next power of 2
    }
    return F::value(r & ~frac);
}

template <class T>
T absKernel(T x) { return Fields<T>::value(Fields<T>::of(x) & ~Fields<T>::kSign); }

// -1, +1, or x + 0 so that -0 gives +0 and a NaN stays a NaN.
template <class T>
T signKernel(T x) {
    if (x < T(0)) return T(-1);
    if (x > T(0)) return T(1);
    return x + T(0);
}

// x = m * 2^e with 0.5 <= |m| < 1; zeros, Inf and NaN give m = x and e = 0. Subnormals are scaled
// into the normal range first.
template <class T>
T frexpKernel(T x, int* e) {
    using F = Fields<T>;
    using U = typename F::U;
    *e = 0;
    U u = F::of(x);
    const U mag = u & ~F::kSign;
    if (mag == 0 || mag >= F::kExp) return x;
    int shift = 0;
    if ((u & F::kExp) == 0) {
        u = F::of(x * F::kSubnormalScale);
        shift = F::kSubnormalShift;
    }
    const int biased = static_cast<int>((u & F::kExp) >> F::kFracBits);
    *e = biased - (F::kBias - 1) - shift;
    const U half = static_cast<U>(F::kBias - 1) << F::kFracBits;  // exponent field of 0.5
    return F::value((u & ~F::kExp) | half);
}

}  // namespace

double vxDoubleScalarAbs(double x) { return absKernel(x); }
float vxSingleScalarAbs(float x) { return absKernel(x); }

double vxDoubleScalarCeil(double x) { return roundBits<Rounding::Ceil>(x); }
float vxSingleScalarCeil(float x) { return roundBits<Rounding::Ceil>(x); }
double vxDoubleScalarFloor(double x) { return roundBits<Rounding::Floor>(x); }
float vxSingleScalarFloor(float x) { return roundBits<Rounding::Floor>(x); }
double vxDoubleScalarRound(double x) { return roundBits<Rounding::Round>(x); }
float vxSingleScalarRound(float x) { return roundBits<Rounding::Round>(x); }
double vxDoubleScalarFix(double x) { return sk_scalar::detail::locFix<double>(x); }
float vxSingleScalarFix(float x) { return roundBits<Rounding::Fix>(x); }

double vxDoubleScalarSign(double x) { return signKernel(x); }
float vxSingleScalarSign(float x) { return signKernel(x); }

// The array operations' element functors: one rule for both.
double vxDoubleScalarMax(double a, double b) { return vx::MaxFtor<double, double, double>()(a, b); }
float vxSingleScalarMax(float a, float b) { return vx::MaxFtor<float, float, float>()(a, b); }
double vxDoubleScalarMin(double a, double b) { return vx::MinFtor<double, double, double>()(a, b); }
float vxSingleScalarMin(float a, float b) { return vx::MinFtor<float, float, float>()(a, b); }

bool vxDoubleScalarIsFinite(double x) { return vx::IsFiniteFtor()(x); }
bool vxSingleScalarIsFinite(float x) { return vx::IsFiniteFtor()(x); }
bool vxDoubleScalarIsInf(double x) { return vx::IsInfFtor()(x); }
bool vxSingleScalarIsInf(float x) { return vx::IsInfFtor()(x); }
bool vxDoubleScalarIsNaN(double x) { return vx::IsNaNFtor()(x); }
bool vxSingleScalarIsNaN(float x) { return vx::IsNaNFtor()(x); }

double vxDoubleScalarFrexp(double x, int* e) { return frexpKernel(x, e); }
float vxSingleScalarFrexp(float x, int* e) { return frexpKernel(x, e); }
