// Remainders and truncation: fmod (sign of x, quotient truncated), the floored mod (sign of y), the
// Rem/Mod rule that resets a result to +0 when x/y is an integer up to rounding, and fix. Remainders
// are exact: an integer shift-and-subtract on the significands, one step per bit of exponent gap.
#include "vxkit/kernels/remainder.hpp"

#include <cmath>
#include <cstdint>

#include "frame/fp_environment.hpp"
#include "kernels/real/bits.hpp"

namespace sk_scalar {

namespace {

namespace bits = detail::bits;
using bits::toBits;

// The IEEE layout of each precision, with the relative tolerance of the reset rule.
template <class T>
struct Format;

template <>
struct Format<double> : bits::IeeeFormat<double> {
    static constexpr double kEps = bits::fromBits(0x3CB0000000000000);  // 2^-52
};

template <>
struct Format<float> : bits::IeeeFormat<float> {
    static constexpr float kEps = bits::fromBits32(0x34000000);  // 2^-23
};

template <class T>
using UOf = typename Format<T>::U;

// Unbiased exponent of a magnitude pattern (subnormals read as -bias).
template <class T>
inline int exponentOf(UOf<T> a) {
    return static_cast<int>(a >> Format<T>::kFracBits) - Format<T>::kBias;
}

// Mask of the bits below the units place of a magnitude with exponent 0 <= e < kFracBits.
template <class T>
inline UOf<T> fractionMask(int e) {
    return (UOf<T>(1) << (Format<T>::kFracBits - e)) - 1;
}

// Significand with its implicit bit, normalised so that the implicit bit is set, and the biased
// exponent of that bit; a subnormal is shifted up, its exponent counting down from 1 (to 0 or below).
template <class T>
inline void unpackMagnitude(UOf<T> a, UOf<T>& m, int& e) {
    using F = Format<T>;
    using U = UOf<T>;
    constexpr U implicit = U(1) << F::kFracBits;
    const int biased = static_cast<int>(a >> F::kFracBits);
    if (biased != 0) {
        m = (a & (implicit - 1)) | implicit;
        e = biased;
        return;
    }
    m = a;
    e = 1;
    while ((m & implicit) == 0) {
        m <<= 1;
        --e;
    }
}

// Pattern of |x| - n*|y| for the largest integer n with a non-negative result, given the patterns
// of two finite magnitudes with 0 < ay < ax. Exact; 0 for an exact multiple.
template <class T>
UOf<T> remainderMagnitude(UOf<T> ax, UOf<T> ay) {
    using F = Format<T>;
    using U = UOf<T>;
    constexpr U implicit = U(1) << F::kFracBits;
    U mx, my;
    int ex, ey;
    unpackMagnitude<T>(ax, mx, ex);
    unpackMagnitude<T>(ay, my, ey);
    // Invariant: mx < 2*my, so doubling mx never overflows U.
    for (int n = ex - ey; n > 0; --n) {
        if (mx >= my) {
            mx -= my;
            if (mx == 0) return 0;
        }
        mx <<= 1;
    }
    if (mx >= my) mx -= my;
    if (mx == 0) return 0;
    while ((mx & implicit) == 0) {
        mx <<= 1;
        --ey;
    }
    if (ey >= 1) return (static_cast<U>(ey) << F::kFracBits) | (mx & (implicit - 1));
    return mx >> (1 - ey);  // subnormal result: the dropped bits are zero
}

// The default NaN of a special case, raising invalid unless an operand is a NaN.
template <class T>
T noRealResult(UOf<T> ax, UOf<T> ay) {
    if (ax <= Format<T>::kExpMask && ay <= Format<T>::kExpMask) vx::fp::raiseInvalid();
    return bits::defaultNaNOf<T>();
}

template <class T>
T fmodKernel(T x, T y) {
    using F = Format<T>;
    using U = UOf<T>;
    const U sx = toBits(x) & F::kSign;
    const U ax = toBits(x) & ~F::kSign;
    const U ay = toBits(y) & ~F::kSign;
    if (ay == 0 || ax >= F::kExpMask || ay >= F::kExpMask) return noRealResult<T>(ax, ay);
    if (ax < ay) return x;
    if (ax == ay) return F::fromU(sx);
    return F::fromU(remainderMagnitude<T>(ax, ay) | sx);
}

template <class T>
T floorModKernel(T x, T y) {
    using F = Format<T>;
    using U = UOf<T>;
    const U sx = toBits(x) & F::kSign;
    const U sy = toBits(y) & F::kSign;
    const U ax = toBits(x) & ~F::kSign;
    const U ay = toBits(y) & ~F::kSign;
    if (ay == 0) return x;
    if (ax >= F::kExpMask || ay >= F::kExpMask) return noRealResult<T>(ax, ay);
    if (ax < ay) {
        if (sx == sy || ax == 0) return x;
        return x + y;
    }
    if (ax == ay) return F::fromU(sy);
    const U r = remainderMagnitude<T>(ax, ay);
    if (r == 0) return F::fromU(sy);
    const T signedR = F::fromU(r | sx);
    return sx == sy ? signedR : signedR + y;
}

// floor(y) == y. floor goes through a 32-bit integer for |y| <= 2147483647; between that and
// 2^52 (2^23 single) it clears the fraction bits, so y is integral when they are zero; beyond, and for
// infinities, y is its own floor. NaN is not integral.
template <class T>
bool isIntegral(T y) {
    using F = Format<T>;
    const T ay = std::fabs(y);
    if (std::islessequal(static_cast<double>(ay), 2147483647.0)) {
        T f = static_cast<T>(static_cast<std::int32_t>(y));
        if (std::isless(y, f)) f = f - T(1);
        return f == y;
    }
    const UOf<T> a = toBits(ay);
    const int e = exponentOf<T>(a);
    if (e < F::kFracBits) return (a & fractionMask<T>(e)) == 0;
    return !std::isnan(y);
}

// q rounded to the nearest integer, halves away from zero: half a unit added at the units place,
// then the fraction cleared. Exact.
template <class T>
T roundHalfAway(T q) {
    using F = Format<T>;
    using U = UOf<T>;
    const U u = toBits(q);
    const int e = exponentOf<T>(u & ~F::kSign);
    if (e < -1) return F::fromU(u & F::kSign);                                  // |q| < 0.5
    if (e == -1) return F::fromU((u & F::kSign) | (U(F::kBias) << F::kFracBits));  // 0.5 <= |q| < 1
    if (e >= F::kFracBits) return q;
    const U half = U(1) << (F::kFracBits - e - 1);
    return F::fromU((u + half) & ~fractionMask<T>(e));
}

// q within a relative eps of its nearest integer (an infinite q counts as an integer).
template <class T>
bool nearInteger(T q) {
    const T h = roundHalfAway(q);
    if (q == h) return true;
    const T tolerance = std::fabs(q) * Format<T>::kEps;
    return std::isgreaterequal(tolerance, std::fabs(q - h));
}

// False when x / y (finite, y nonzero) and its tolerance are zero, or stay normal and finite:
// neither operand is subnormal and their exponents are well apart from the ends of the range.
template <class T>
bool quotientMayLeaveRange(T x, T y) {
    using F = Format<T>;
    if ((toBits(x) & ~F::kSign) == 0) return false;
    const int ex = static_cast<int>((toBits(x) & F::kExpMask) >> F::kFracBits);
    const int ey = static_cast<int>((toBits(y) & F::kExpMask) >> F::kFracBits);
    const int gap = ex - ey;
    return ex == 0 || ey == 0 || gap > F::kBias - 3 || gap < -(F::kBias - F::kFracBits - 5);
}

// True when a Rem or Mod result is noise: y a finite non-integer, x finite, and x/y within a
// relative eps of its nearest integer (an overflowing quotient counts as an integer).
template <class T>
bool resetApplies(T x, T y) {
    using F = Format<T>;
    if (isIntegral(y)) return false;
    if ((toBits(x) & F::kExpMask) == F::kExpMask || (toBits(y) & F::kExpMask) == F::kExpMask) return false;
    if (!quotientMayLeaveRange(x, y)) return nearInteger(x / y);
    // x / y and its tolerance may overflow or underflow, raising flags the result does not have.
    const unsigned status = _mm_getcsr();
    const bool near = nearInteger(x / y);
    _mm_setcsr(status);
    return near;
}

}  // namespace

// Rem(x, y), single: fmod, or +0 when the quotient is an integer up to rounding.
template <class T>
T Rem(T x, T y) {
    const T r = fmodKernel(x, y);
    return resetApplies(x, y) ? T(0) : r;
}

// Mod(x, y), single: the floored mod, or +0 when the quotient is an integer up to rounding.
template <class T>
T Mod(T x, T y) {
    const T r = floorModKernel(x, y);
    return resetApplies(x, y) ? T(0) : r;
}

template VXKIT_API float Rem<float>(float, float);
template VXKIT_API float Mod<float>(float, float);

namespace detail {

// fmod(x, y)
// Method: exact shift-and-subtract of the significands, one step per bit of exponent difference;
//         the remainder renormalised, or shifted down when subnormal.
// Special cases: y = +-0, x = +-Inf, NaN, y = +-Inf -> default NaN; |x| < |y| -> x;
//         an exact multiple -> zero with the sign of x.
double skFdlibm_fmod(double x, double y) { return fmodKernel(x, y); }
float skSingleLibm_fmod(float x, float y) { return fmodKernel(x, y); }

// mod(x, y)
// Method: the exact remainder of |x| by |y| with the sign of x; when the signs differ y is added
//         (the one rounded step).
// Special cases: y = +-0 -> x unchanged; other infinities and NaNs -> default NaN;
//         |x| < |y| -> x when the signs agree or x is zero, else x + y;
//         an exact multiple -> zero with the sign of y.
double skFdlibm_mod(double x, double y) { return floorModKernel(x, y); }
float skSingleLibm_mod(float x, float y) { return floorModKernel(x, y); }

template <class T>
bool CheckResetTheComputedResultToZeroForRemMod(T x, T y) {
    return resetApplies(x, y);
}

// fix(x)
// Method: through a 32-bit integer for |x| <= 2147483647, by clearing fraction bits below 2^52.
// Special cases: a zero result keeps the sign of x (fix(-0.5) = -0); |x| >= 2^52, Inf, NaN -> x.
template <class T>
T locFix(T x) {
    using F = Format<T>;
    const T ax = std::fabs(x);
    if (std::islessequal(static_cast<double>(ax), 2147483647.0)) {
        const T t = static_cast<T>(static_cast<std::int32_t>(x));
        if (std::isless(x, T(0))) return t == T(0) ? -T(0) : t;
        return x == T(0) ? x : t;
    }
    const int e = exponentOf<T>(toBits(ax));
    if (e >= F::kFracBits) return x;  // also Inf and NaN
    return F::fromU(toBits(x) & ~fractionMask<T>(e));
}

template VXKIT_API bool CheckResetTheComputedResultToZeroForRemMod<double>(double, double);
template VXKIT_API double locFix<double>(double);

}  // namespace detail
}  // namespace sk_scalar
