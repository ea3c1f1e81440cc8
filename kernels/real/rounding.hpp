// Sign, magnitude, rounding to an integer and frexp of one value, exact on the bit pattern. A zero
// rounding result keeps the sign of x; NaN, Inf and values with no fraction bits come back unchanged,
// a NaN with its payload (it is never quieted).
#ifndef VXKIT_KERNELS_REAL_ROUNDING_HPP
#define VXKIT_KERNELS_REAL_ROUNDING_HPP

#include <cmath>
#include <cstdint>

#include "kernels/real/bits.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace sk_scalar::detail {

namespace rounding {

// Field layout of each precision with the scale that lifts a subnormal into the normal range.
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

enum class Mode { Ceil, Floor, Fix, Round };

// Rounds to an integer by clearing the fraction bits, after adding one unit of the last integer
// place when the rounding goes away from zero and a fraction bit is set, or half a unit for Round
// (halves away from zero). A carry out of the significand gives the next power of two.
template <Mode mode, class T>
inline T roundOnBits(T x) {
    using F = Layout<T>;
    using U = typename F::U;
    const U u = F::toU(x);
    const bool negative = (u & F::kSign) != 0;
    const int e = static_cast<int>((u & F::kExpMask) >> F::kFracBits) - F::kBias;
    if (e >= F::kFracBits) return x;  // |x| >= 2^52 (2^23), Inf, NaN

    if (e < 0) {  // |x| < 1: a signed zero or +-1
        const T zero = F::fromU(u & F::kSign);
        const T one = negative ? T(-1) : T(1);
        const bool isZero = (u & ~F::kSign) == 0;
        switch (mode) {
            case Mode::Ceil: return negative || isZero ? zero : one;
            case Mode::Floor: return !negative || isZero ? zero : one;
            case Mode::Fix: return zero;
            case Mode::Round: return e == -1 ? one : zero;
        }
    }

    // Selected by masks rather than branches: the sign of x is as likely one way as the other.
    const U frac = F::kFracMask >> e;
    U step;
    if (mode == Mode::Round) {
        step = (U(1) << (F::kFracBits - 1)) >> e;  // without fraction bits it is cleared again
    } else if (mode == Mode::Fix) {
        step = 0;
    } else {
        const U negativeMask = U(0) - (u >> (8 * sizeof(U) - 1));  // all ones below zero
        const U awayMask = mode == Mode::Ceil ? ~negativeMask : negativeMask;
        const U unit = (U(1) << F::kFracBits) >> e;
        step = unit & awayMask & (U(0) - U((u & frac) != 0));
    }
    return F::fromU((u + step) & ~frac);
}

// Ceil and floor of a double: through a truncating 32-bit conversion for |x| <= 2147483647, one step
// toward the rounding direction when the truncation went the other way, the sign of x kept; beyond,
// on the bit pattern.
template <Mode mode>
inline double roundThroughInt32(double x) {
    constexpr std::uint64_t kSign = Layout<double>::kSign;
    if (std::islessequal(bits::fromBits(bits::toBits(x) & ~kSign), 2147483647.0)) {
        double t = static_cast<double>(static_cast<std::int32_t>(x));
        const bool step = mode == Mode::Ceil ? std::isgreater(x, t) : std::isless(x, t);
        const double one = bits::fromBits(bits::toBits(1.0) & (std::uint64_t(0) - std::uint64_t(step)));
        t = mode == Mode::Ceil ? t + one : t - one;  // t +- 0 is t, and t is never -0 here
        // A zero result takes the sign of x; a nonzero one has it already.
        return bits::fromBits(bits::toBits(t) | (bits::toBits(x) & kSign));
    }
    return roundOnBits<mode>(x);
}

}  // namespace rounding

inline double ceilKernel(double x) { return rounding::roundThroughInt32<rounding::Mode::Ceil>(x); }
inline float ceilKernel(float x) { return rounding::roundOnBits<rounding::Mode::Ceil>(x); }
inline double floorKernel(double x) { return rounding::roundThroughInt32<rounding::Mode::Floor>(x); }
inline float floorKernel(float x) { return rounding::roundOnBits<rounding::Mode::Floor>(x); }
inline double fixKernel(double x) { return locFix<double>(x); }
inline float fixKernel(float x) { return rounding::roundOnBits<rounding::Mode::Fix>(x); }
template <class T>
inline T roundKernel(T x) {
    return rounding::roundOnBits<rounding::Mode::Round>(x);
}

// x with its sign bit cleared, or flipped.
template <class T>
inline T absKernel(T x) {
    using F = bits::IeeeFormat<T>;
    return F::fromU(F::toU(x) & ~F::kSign);
}
template <class T>
inline T negateKernel(T x) {
    using F = bits::IeeeFormat<T>;
    return F::fromU(F::toU(x) ^ F::kSign);
}

// -1, +1, or x + 0 so that -0 gives +0 and a NaN stays a NaN.
template <class T>
inline T signKernel(T x) {
    if (std::isless(x, T(0))) return T(-1);
    if (std::isgreater(x, T(0))) return T(1);
    return x + T(0);
}

// x = m * 2^e with 0.5 <= |m| < 1; zeros, Inf and NaN give m = x and e = 0. Subnormals are scaled
// into the normal range first.
template <class T>
inline T frexpKernel(T x, int* e) {
    using F = rounding::Layout<T>;
    using U = typename F::U;
    *e = 0;
    U u = F::toU(x);
    const U mag = u & ~F::kSign;
    if (mag == 0 || mag >= F::kExpMask) return x;
    int shift = 0;
    if ((u & F::kExpMask) == 0) {
        u = F::toU(x * F::kSubnormalScale);
        shift = F::kSubnormalShift;
    }
    const int biased = static_cast<int>((u & F::kExpMask) >> F::kFracBits);
    *e = biased - (F::kBias - 1) - shift;
    const U half = static_cast<U>(F::kBias - 1) << F::kFracBits;  // exponent field of 0.5
    return F::fromU((u & ~F::kExpMask) | half);
}

}  // namespace sk_scalar::detail

#endif
