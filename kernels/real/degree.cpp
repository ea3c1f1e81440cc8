// Degree arguments: reduction modulo 90 degrees that recognises exact multiples of 45, and the sine
// and cosine built on it. The reduction modulo 360 is the exact remainder, so an argument of any size
// keeps its exact angle; only the final conversion to radians rounds.
#include "vxkit/kernels/degree.hpp"

#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace sk_scalar::detail {

namespace {

using bits::fromBits;
using bits::fromBits32;

// Per precision: the integer view, pi, and the remainder kernel that reduces modulo 360.
template <class T>
struct DegreeFormat;

template <>
struct DegreeFormat<double> {
    using U = std::uint64_t;
    static constexpr int kFracBits = 52;
    static constexpr int kBias = 1023;
    static constexpr U kExpMask = 0x7FF0000000000000ull;
    static constexpr U kFracMask = 0x000FFFFFFFFFFFFFull;
    static constexpr double kPi = fromBits(0x400921FB54442D18);           // 3.141592653589793
    static constexpr double kAllEven = fromBits(0x4330000000000000);      // 2^52
    static double fmod(double x, double y) { return skFdlibm_fmod(x, y); }
};

template <>
struct DegreeFormat<float> {
    using U = std::uint32_t;
    static constexpr int kFracBits = 23;
    static constexpr int kBias = 127;
    static constexpr U kExpMask = 0x7F800000u;
    static constexpr U kFracMask = 0x007FFFFFu;
    static constexpr float kPi = fromBits32(0x40490FDB);       // 3.14159274
    static constexpr float kAllEven = fromBits32(0x4B800000);  // 2^24
    static float fmod(float x, float y) { return skSingleLibm_fmod(x, y); }
};

template <class T>
bool isFinite(T x) {
    using F = DegreeFormat<T>;
    return (bits::toBits(x) & F::kExpMask) != F::kExpMask;
}

enum class Parity { NotInteger, Even, Odd };

// Whether v is an integer of magnitude >= 1, read from its bits, and if so its parity. Valid for
// |v| < 2^(kFracBits + 1), where the units bit is still held in the significand.
template <class T>
Parity integerParity(T v) {
    using F = DegreeFormat<T>;
    using U = typename F::U;
    const U u = bits::toBits(v);
    const int e = static_cast<int>((u & F::kExpMask) >> F::kFracBits) - F::kBias;
    if (e < 0) return Parity::NotInteger;
    const int shift = F::kFracBits - e;
    const U significand = (u & F::kFracMask) | (U(1) << F::kFracBits);
    if ((significand & ((U(1) << shift) - 1)) != 0) return Parity::NotInteger;
    return ((significand >> shift) & 1) ? Parity::Odd : Parity::Even;
}

// d degrees in radians: multiplication by pi first, then the division.
template <class T>
T toRadians(T d) {
    const T p = d * DegreeFormat<T>::kPi;
    return p / T(180);
}

// rem90(x)
// Method: a = fmod(x, 360), exact, then moved into [-180, 180] by one exact step of 360. An integer
//         q = a/45 marks an exact multiple of 45 (code 10 + q). Otherwise a is brought within 45
//         degrees of 0, +-90 or +-180 and converted to radians; the code is the quadrant.
// Special cases: +-Inf, NaN -> y[0] = x, code 0. a = +-0 -> y[0] = a, code 4 when x/180 is even (all
//         magnitudes from 2^52, 2^24 in single, count as even), 0 when it is not an integer or x = +-0,
//         2 when odd.
template <class T>
int rem90Of(T x, T* y) {
    y[1] = T(0);
    if (!isFinite(x)) {
        y[0] = x;
        return 0;
    }
    T a = DegreeFormat<T>::fmod(x, T(360));
    if (std::fabs(a) > T(180)) a = a > T(0) ? a - T(360) : a + T(360);
    const T b = std::fabs(a);
    const T q = a / T(45);
    if (integerParity(q) != Parity::NotInteger) {
        y[0] = toRadians(a);
        return 10 + static_cast<int>(q);
    }
    if (b <= T(45) && b != T(0)) {
        y[0] = toRadians(a);
        return 0;
    }
    if (b == T(0)) {
        y[0] = a;
        const T z = x / T(180);
        if (std::fabs(z) >= DegreeFormat<T>::kAllEven) return 4;
        switch (integerParity(z)) {
            case Parity::Even: return 4;
            case Parity::Odd: return 2;
            default: return 0;
        }
    }
    if (b <= T(135)) {
        if (a > T(0)) {
            y[0] = toRadians(a - T(90));
            return 1;
        }
        y[0] = toRadians(a + T(90));
        return -1;
    }
    if (a > T(0)) {
        y[0] = toRadians(a - T(180));
        return 2;
    }
    y[0] = toRadians(a + T(180));
    return -2;
}

}  // namespace

int skFdlibm_rem90(double x, double* y) { return rem90Of(x, y); }
int skSingleLibm_rem90(float x, float* y) { return rem90Of(x, y); }

}  // namespace sk_scalar::detail
