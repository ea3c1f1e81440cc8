// Degree arguments: reduction modulo 90 degrees that recognises exact multiples of 45, and the sine,
// cosine and tangent built on it. The reduction modulo 360 is the exact remainder, so an argument of
// any size keeps its exact angle; only the final conversion to radians rounds.
#include "vxkit/kernels/degree.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "kernels/real/bits.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/trig_internal.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace sk_scalar::detail {

namespace {

using bits::fromBits;
using bits::fromBits32;

// Per precision: the integer view and the remainder kernel that reduces modulo 360.
template <class T>
struct DegreeFormat;

template <>
struct DegreeFormat<double> : bits::IeeeFormat<double> {
    static constexpr double kAllEven = fromBits(0x4330000000000000);      // 2^52
    // sqrt(1/2) one ulp below its correctly rounded value, the pattern returned at 45 degrees.
    static constexpr double kSqrtHalf = fromBits(0x3FE6A09E667F3BCC);     // 0.7071067811865475
    static double fmod(double x, double y) { return skFdlibm_fmod(x, y); }
    static int rem90(double x, double* y) { return skFdlibm_rem90(x, y); }
};

template <>
struct DegreeFormat<float> : bits::IeeeFormat<float> {
    static constexpr float kAllEven = fromBits32(0x4B800000);  // 2^24
    static constexpr float kSqrtHalf = fromBits32(0x3F3504F3);  // 0.70710677
    static float fmod(float x, float y) { return skSingleLibm_fmod(x, y); }
    static int rem90(float x, float* y) { return skSingleLibm_rem90(x, y); }
};

template <class T>
bool isFinite(T x) {
    using F = DegreeFormat<T>;
    return (bits::toBits(x) & F::kExpMask) != F::kExpMask;
}

enum class Parity { NotInteger, Even, Odd };

// Whether v is an integer of magnitude >= 1, read from its bits, and if so its parity. Valid for
// |v| < 2^(kFracBits + 1), where the units bit is still held in the significand. Below 1 the mask
// takes in the implicit bit, so the fraction test fails without a branch of its own.
template <class T>
Parity integerParity(T v) {
    using F = DegreeFormat<T>;
    using U = typename F::U;
    const U u = bits::toBits(v);
    const int e = static_cast<int>((u & F::kExpMask) >> F::kFracBits) - F::kBias;
    const int shift = std::min(F::kFracBits - e, F::kFracBits + 1);
    const U significand = (u & F::kFracMask) | (U(1) << F::kFracBits);
    if ((significand & ((U(1) << shift) - 1)) != 0) return Parity::NotInteger;
    return ((significand >> shift) & 1) ? Parity::Odd : Parity::Even;
}

// c ? t : f through a bit mask, so that an unpredictable condition costs no branch.
template <class T>
T select(bool c, T t, T f) {
    using U = typename DegreeFormat<T>::U;
    const U m = U(0) - static_cast<U>(c);
    return DegreeFormat<T>::fromU((bits::toBits(t) & m) | (bits::toBits(f) & ~m));
}

// rem90(x)
// Method: a = fmod(x, 360), exact, then moved into [-180, 180] by one exact step of 360. An integer
//         q = a/45 marks an exact multiple of 45 (code 10 + q). Otherwise a is taken relative to the
//         nearest of 0, +-90 and +-180 (every such difference is exact) and converted to radians; the
//         code is the quadrant, with the sign of a.
// Special cases: +-Inf, NaN -> y[0] = x, code 0. a = +-0 -> y[0] = a, code 4 when x/180 is even (all
//         magnitudes from 2^52, 2^24 in single, count as even), 0 when it is not an integer or x = +-0,
//         2 when odd.
// The quadrant steps are selections rather than branches: for random angles, branches on the sign
// and size of a are mispredicted about half the time.
template <class T>
int rem90Kernel(T x, T* y) {
    y[1] = T(0);
    if (!isFinite(x)) {
        y[0] = x;
        return 0;
    }
    T a = DegreeFormat<T>::fmod(x, T(360));
    // a - 360 when a > 180, a + 360 when a < -180.
    const T wrap = select(std::isgreater(std::fabs(a), T(180)), std::copysign(T(360), a), T(0));
    a = a - wrap;
    const T b = std::fabs(a);
    const T q = a / T(45);
    if (integerParity(q) != Parity::NotInteger) {
        y[0] = degreesToRadians(a);
        return 10 + static_cast<int>(q);
    }
    if (b == T(0)) {
        y[0] = a;
        const T z = x / T(180);
        if (std::isgreaterequal(std::fabs(z), DegreeFormat<T>::kAllEven)) return 4;
        switch (integerParity(z)) {
            case Parity::Even: return 4;
            case Parity::Odd: return 2;
            default: return 0;
        }
    }
    // k = 0 for b <= 45, 1 for 45 < b <= 135, 2 beyond; the centre 90*k takes the sign of a, and
    // subtracting a zero centre leaves a unchanged.
    const int k = static_cast<int>(std::isgreater(b, T(45))) + static_cast<int>(std::isgreater(b, T(135)));
    const T centre = std::copysign(T(90) * static_cast<T>(k), a);
    y[0] = degreesToRadians(a - centre);
    return std::isgreater(a, T(0)) ? k : -k;
}

// The value of sind, cosd and tand at an infinity or a NaN x: the default NaN, invalid for an
// infinity.
template <class T>
T notFinite(T x) {
    if (!std::isnan(x)) vx::fp::raiseInvalid();
    return bits::defaultNaNOf<T>();
}

// Values at a = 45*k degrees, k = |code - 10| = 1 .. 4 (entry 0 is never used): the sine has the sign
// of a, so +-180 give +-0; the cosine depends on |a| only, so +-90 give +0.
template <class T>
T exactSin(int code, T y0) {
    const T r = DegreeFormat<T>::kSqrtHalf;
    const T magnitude[5] = {T(0), r, T(1), r, T(0)};
    return std::copysign(magnitude[std::abs(code - 10)], y0);
}

template <class T>
T exactCos(int code) {
    const T r = DegreeFormat<T>::kSqrtHalf;
    const T value[5] = {T(1), r, T(0), -r, T(-1)};
    return value[std::abs(code - 10)];
}

// sind(x)
// Method: reduce with rem90. Exact multiples of 45 take the values above; otherwise the code mod 4
//         selects +-sin or +-cos of the reduced angle, as a radian quadrant does.
// Special cases: +-Inf (invalid), NaN -> default NaN; a multiple of 180 -> a zero with the sign of x.
template <class T>
T degreeSine(T x) {
    if (!isFinite(x)) return notFinite(x);
    T y[2];
    const int code = DegreeFormat<T>::rem90(x, y);
    if (code >= 6) return exactSin(code, y[0]);
    switch (code & 3) {
        case 0: return sinKernel(y[0], T(0));
        case 1: return cosKernel(y[0], T(0));
        case 2: return -sinKernel(y[0], T(0));
        default: return -cosKernel(y[0], T(0));
    }
}

// cosd(x)
// Method: as sind, with the quadrant selection of the cosine.
// Special cases: +-Inf (invalid), NaN -> default NaN; a multiple of 360 -> 1; an odd multiple of 90 -> +0.
template <class T>
T degreeCosine(T x) {
    if (!isFinite(x)) return notFinite(x);
    T y[2];
    const int code = DegreeFormat<T>::rem90(x, y);
    if (code >= 6) return exactCos<T>(code);
    switch (code & 3) {
        case 0: return cosKernel(y[0], T(0));
        case 1: return -sinKernel(y[0], T(0));
        case 2: return -cosKernel(y[0], T(0));
        default: return sinKernel(y[0], T(0));
    }
}

// tand(x)
// Method: reduce with rem90. Exact multiples of 45 take the values below; otherwise the tangent
//         kernel of the reduced angle, with the flag -1 (giving -1/tan) for an odd quadrant.
// Special cases: +-Inf (invalid), NaN -> default NaN; +-90 -> +-Inf (the sign of the reduced
//         angle; divide-by-zero, a pole);
//         180 -> -0, -180 -> +0.
template <class T>
T degreeTangent(T x) {
    if (!isFinite(x)) return notFinite(x);
    T y[2];
    const int code = DegreeFormat<T>::rem90(x, y);
    if (code < 6) return tanKernel(y[0], y[1], (code & 1) ? -1 : 1);
    switch (code) {
        case 6:
        case 10: return T(0);
        case 7:
        case 11: return T(1);
        case 8:
        case 12:
            vx::fp::raiseDivideByZero();
            return std::copysign(std::numeric_limits<T>::infinity(), y[0]);
        case 9:
        case 13: return T(-1);
        default: return -T(0);
    }
}

}  // namespace

int skFdlibm_rem90(double x, double* y) { return rem90Kernel(x, y); }
int skSingleLibm_rem90(float x, float* y) { return rem90Kernel(x, y); }

double skFdlibm_sind(double x) { return degreeSine(x); }
double skFdlibm_cosd(double x) { return degreeCosine(x); }
float skSingleLibm_sind(float x) { return degreeSine(x); }
float skSingleLibm_cosd(float x) { return degreeCosine(x); }

double tandKernel(double x) { return degreeTangent(x); }
float tandKernel(float x) { return degreeTangent(x); }

}  // namespace sk_scalar::detail
