// Inverse trigonometric kernels: asin, acos, atan and atan2 in double and single precision, and the
// single arctangent in degrees and arccotangent. Invalid arguments give the default NaN; atan2 passes
// a NaN operand on through y + x. Each algorithm is written once over the precision's traits.
#include "vxkit/kernels/inverse_trig.hpp"

#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/flags_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"

namespace sk_scalar::detail {

namespace {

// asin(x)
// Method: |x| < 0.5: x + x*R(x*x). Otherwise asin(|x|) = pi/2 - 2*asin(sqrt((1-|x|)/2)), the root
//         split into an exact head and a tail unless |x| >= 0.975; the sign of x restored last.
// Special cases: |x| = 1 -> +-pi/2; |x| > 1, +-Inf -> default NaN (invalid); NaN -> default NaN; |x| < 2^-27 -> x.
template <class A>
typename A::T asinKernel(typename A::T x) {
    using T = typename A::T;
    const std::int32_t hx = A::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= A::kOneHighWord) {
        if (A::isUnit(x)) return x * A::kPio2Hi + x * A::kPio2Lo;
        if (!A::isNaN(x)) vx::fp::raiseInvalid();
        return bits::defaultNaNOf<T>();
    }
    if (ix < A::kHalfHighWord) {
        if (ix < A::kAsinTiny) return tinyResult(x);
        const T t = x * x;
        const T w = A::asinRatio(t);
        return x + x * w;
    }
    const T u = T(1) - std::fabs(x);
    const T t = u * T(0.5);
    const T s = std::sqrt(t);
    T r;
    if (ix >= A::kAsinNearOne) {
        const T w = A::asinRatio(t);
        r = A::kPio2Hi - (T(2) * (s + s * w) - A::kPio2Lo);
    } else {
        const T w = A::head(s);
        const T c = (t - w * w) / (s + w);
        const T q = A::asinRatio(t);
        const T p = T(2) * s * q - (A::kPio2Lo - T(2) * c);
        const T h = A::kPio4Hi - T(2) * w;
        r = A::kPio4Hi - (p - h);
    }
    return hx > 0 ? r : -r;
}

// acos(x)
// Method: |x| < 0.5: pi/2 - (x + x*R(x*x)) with pi/2 as head + tail. x >= 0.5: 2*asin(sqrt((1-x)/2)),
//         the root as exact head + tail. x <= -0.5: pi - 2*asin(sqrt((1+x)/2)).
// Special cases: x = 1 -> +0; x = -1 -> pi; |x| > 1, +-Inf -> default NaN (invalid); NaN
//         -> default NaN; |x| <= 2^-57 -> pi/2.
template <class A>
typename A::T acosKernel(typename A::T x) {
    using T = typename A::T;
    const std::int32_t hx = A::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    if (ix >= A::kOneHighWord) {
        if (A::isUnit(x)) return hx > 0 ? T(0) : A::kPi;
        if (!A::isNaN(x)) vx::fp::raiseInvalid();
        return bits::defaultNaNOf<T>();
    }
    if (ix < A::kHalfHighWord) {
        if (ix <= A::kAcosTinyMax) return A::kPio2Hi;  // pi/2 rounded
        if (ix < A::kAcosNoRatio) return A::kPio2Hi - (x - A::kPio2Lo);  // kPio2Lo - x*r is kPio2Lo
        const T r = A::asinRatio(x * x);
        return A::kPio2Hi - (x - (A::kPio2Lo - x * r));
    }
    if (hx < 0) {
        const T z = (T(1) + x) * T(0.5);
        const T s = std::sqrt(z);
        const T r = A::asinRatio(z);
        const T w = r * s - A::kPio2Lo;
        return A::kPi - T(2) * (s + w);
    }
    const T z = (T(1) - x) * T(0.5);
    const T s = std::sqrt(z);
    const T df = A::head(s);
    const T c = (z - df * df) / (s + df);
    const T r = A::asinRatio(z);
    const T w = r * s + c;
    return T(2) * (df + w);
}

// atan2(y, x)
// Method: atan(|y/x|) placed in the quadrant of (x, y), with pi's tail folded in for x < 0; exponent
//         gaps beyond 60 either way are decided without dividing.
// Special cases: a NaN operand -> y + x; x = 1 -> atan(y); atan2(+-0, +-0) = +0;
//         atan2(+-0, x<0) = +-pi; atan2(y, +-0) = +-pi/2; infinities give multiples of pi/4.
template <class A>
typename A::T atan2Kernel(typename A::T y, typename A::T x) {
    using T = typename A::T;
    if (A::isNaN(x) || A::isNaN(y)) return y + x;
    const std::int32_t hx = A::word(x);
    const std::int32_t ix = hx & 0x7FFFFFFF;
    const std::int32_t hy = A::word(y);
    const std::int32_t iy = hy & 0x7FFFFFFF;
    if (hx == A::kOneHighWord && A::isUnit(x)) return atanKernel(y);
    const int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);  // sign of y + 2*sign of x
    if (A::isZero(y)) {
        if (A::isZero(x)) return T(0);  // every pair of zeros gives +0
        switch (m) {
            case 0:
            case 1: return y;
            case 2: return A::kPi;
            default: return -A::kPi;
        }
    }
    if (A::isZero(x)) return hy < 0 ? -A::kPio2Hi : A::kPio2Hi;
    if (ix == A::kInfHighWord) {
        if (iy == A::kInfHighWord) {
            switch (m) {
                case 0: return A::kPio4Hi;
                case 1: return -A::kPio4Hi;
                case 2: return A::k3Pio4;
                default: return -A::k3Pio4;
            }
        }
        switch (m) {
            case 0: return T(0);
            case 1: return -T(0);
            case 2: return A::kPi;
            default: return -A::kPi;
        }
    }
    if (iy == A::kInfHighWord) return hy < 0 ? -A::kPio2Hi : A::kPio2Hi;
    const std::int32_t k = (iy - ix) >> A::kExpShift;
    T z;
    if (k > 60) {
        z = A::kPio2Hi;
    } else if (hx < 0 && k < -60) {
        z = T(0);
    } else {
        z = atanKernel(std::fabs(y / x));
    }
    switch (m) {
        case 0: return z;
        case 1: return -z;
        case 2: return A::kPi - A::minusPiLo(z);
        default: return A::minusPiLo(z) - A::kPi;
    }
}

}  // namespace

double skFdlibm_asin(double x) { return asinKernel<ArcDouble>(x); }
double skFdlibm_acos(double x) { return acosKernel<ArcDouble>(x); }
double skFdlibm_atan(double x) { return atanKernel<ArcDouble>(x); }
double skFdlibm_atan2(double y, double x) { return atan2Kernel<ArcDouble>(y, x); }

// The single kernels: the same algorithms with the single rational, thresholds and constants.
float skSingleLibm_asin(float x) { return asinKernel<ArcSingle>(x); }
float skSingleLibm_acos(float x) { return acosKernel<ArcSingle>(x); }
float skSingleLibm_atan2(float y, float x) { return atan2Kernel<ArcSingle>(y, x); }

// atan(x) in degrees, single: (atan(x)*180)/pi, the product rounded first.
// Special cases: NaN -> default NaN; +-Inf -> +-90.
template <class T>
T locAtanD(T x) {
    return radiansToDegrees(atanKernel(x));
}

// acot(x), single: the single arctangent of the rounded reciprocal.
// Special cases: +-0 -> +-pi/2; +-Inf -> +-0; NaN -> default NaN.
template <class T>
T locAcot(T x) {
    const T r = T(1) / x;
    return atanKernel(r);
}

template VXKIT_API float locAtanD<float>(float);
template VXKIT_API float locAcot<float>(float);

}  // namespace sk_scalar::detail
