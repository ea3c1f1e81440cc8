// The integer element model: limits, the rounding conversion of a double result to an integer type
// (halves away from zero, NaN 0, saturation at the limits), exact rounding helpers on the bit pattern
// of a double for the 64-bit rules, and the plain strided loops of the entries.
#ifndef VXKIT_INTEGER_MODEL_HPP
#define VXKIT_INTEGER_MODEL_HPP

#include <xmmintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "frame/fp_environment.hpp"
#include "frame/loops.hpp"
#include "kernels/real/bits.hpp"

namespace vx::integer {

// The floating-point environment of an integer entry that computes in floating point (a double
// operand, quotients in SIMD lanes, powers through double): the default one for the call (the rules
// round in double arithmetic), and on return the caller's control and status register exactly as it
// was. An integer operation raises no floating-point flag: the double arithmetic and conversions
// inside (zero divisors, NaN and out-of-range operands, the rounding conversions) leave none behind.
// Entries and one-value functions that run integer instructions alone need no environment: reading
// the register would be their largest cost.
class IntegerFpEnvironment {
public:
    IntegerFpEnvironment() : caller_(_mm_getcsr()) {
        if (caller_ & fp::kModeBits) _mm_setcsr(caller_ & ~fp::kModeBits);
    }
    // Setting the register costs less than reading it again to see whether the call raised a flag.
    ~IntegerFpEnvironment() { _mm_setcsr(caller_); }
    IntegerFpEnvironment(const IntegerFpEnvironment&) = delete;
    IntegerFpEnvironment& operator=(const IntegerFpEnvironment&) = delete;

private:
    unsigned caller_;
};

// The environment of a same-type entry whose scalar functor is SF: the default one where SF's
// operation computes in floating point somewhere (its SIMD lanes divide in floating point; they raise
// no flag but inexact), none where it runs integer instructions alone. Specialised beside the functors.
template <class SF>
constexpr bool kUsesFloatingPoint = false;

struct NoFpEnvironment {
    NoFpEnvironment() {}
};
template <class SF>
using SameTypeFpEnvironment = std::conditional_t<kUsesFloatingPoint<SF>, fp::DefaultFpEnvironment, NoFpEnvironment>;

// The environment of a with-double entry whose functor is F: the default one, and the caller's
// register put back on return where F's double arithmetic may raise flags (products, quotients,
// remainders and powers that overflow, underflow or divide by zero). Specialised false beside the
// functors whose arithmetic raises no flag but inexact.
template <class F>
constexpr bool kDoubleArithmeticRaises = true;
template <class F>
using WithDoubleFpEnvironment =
    std::conditional_t<kDoubleArithmeticRaises<F>, IntegerFpEnvironment, fp::DefaultFpEnvironment>;

using sk_scalar::detail::bits::fromBits;
using sk_scalar::detail::bits::toBits;

typedef unsigned long long u64;
typedef long long i64;
typedef unsigned __int128 u128;

template <class T>
constexpr T kMin = std::numeric_limits<T>::min();
template <class T>
constexpr T kMax = std::numeric_limits<T>::max();
template <class T>
constexpr bool kSigned = std::is_signed_v<T>;
template <class T>
constexpr bool kNarrow = sizeof(T) <= 4;

// The types whose Rdivide, Rem and Mod run in SIMD lanes (through double division): the 8- and
// 16-bit types and int. Unsigned int and the 64-bit types take the scalar loop.
template <class T>
constexpr bool kDivisionLanes = sizeof(T) <= 2 || std::is_same_v<T, int>;

constexpr double kTwo63 = fromBits(0x43E0000000000000);  // 9223372036854775808
constexpr double kTwo64 = fromBits(0x43F0000000000000);  // 18446744073709551616
constexpr double kTwo65 = fromBits(0x4400000000000000);  // 36893488147419103232

// The unsigned 64-bit truncation of a double below 2^64, as the compiler's conversion computes it
// but with a quiet compare with 2^63.
inline u64 toU64(double v) {
    if (std::isless(v, kTwo63)) return u64(i64(v));
    return u64(i64(v - kTwo63)) ^ (1ull << 63);
}

// T(v) for a double v in T's range.
template <class T>
inline T truncateTo(double v) {
    if constexpr (std::is_same_v<T, u64>) {
        return toU64(v);
    } else {
        return T(v);
    }
}

// Rounding conversion of a double result to a narrow type. The half is added in double arithmetic,
// so a value whose sum with 0.5 rounds up to the next integer goes up with it.
template <class T>
inline T fromDouble(double v) {
    static_assert(kNarrow<T>, "narrow types only");
    constexpr double lo = double(kMin<T>), hi = double(kMax<T>);
    if constexpr (kSigned<T>) {
        if (v != v) return 0;
        if (std::isless(v, lo)) return kMin<T>;
        const double w = std::isless(v, hi) ? v : hi;
        const double s = std::isgreaterequal(w, 0.0) ? w + 0.5 : w - 0.5;
        return T(static_cast<i64>(s));
    } else {
        if (std::isgreaterequal(v, 0.0)) {
            const double w = std::isless(v, hi) ? v : hi;
            return T(toU64(w + 0.5));
        }
        return 0;
    }
}

// Unbiased exponent of a double (-1023 for zeros and subnormals, 1024 for Inf and NaN).
inline int exponentOf(double x) { return int((toBits(x) >> 52) & 0x7FF) - 1023; }

inline bool isFinite(double x) { return (toBits(x) & 0x7FF0000000000000ull) != 0x7FF0000000000000ull; }
inline bool isNegativeZero(double x) { return toBits(x) == 0x8000000000000000ull; }
inline bool signBit(double x) { return (toBits(x) >> 63) != 0; }
inline double absOf(double x) { return fromBits(toBits(x) & 0x7FFFFFFFFFFFFFFFull); }

// round(x): the integral double nearest x, halves away from zero; computed by adding half a unit at
// the integer position of the magnitude and clearing the fraction bits.
inline double roundHalfAway(double x) {
    const int e = exponentOf(x);
    if (e >= 52) return x;
    const u64 u = toBits(x), sign = u & 0x8000000000000000ull;
    if (e < 0) return e == -1 ? fromBits(sign | 0x3FF0000000000000ull) : fromBits(sign);
    const u64 fraction = (1ull << (52 - e)) - 1;
    return fromBits((u + (1ull << (51 - e))) & ~fraction);
}

// The 64-bit conversion of a double (Min, Max, Power with a double base, Mod by zero): NaN gives 0,
// values outside [MIN, 2^63) ([0, 2^64) unsigned) saturate by their sign, the rest round half away
// from zero on their exact value.
template <class T>
inline T fromDoubleWide(double v) {
    static_assert(!kNarrow<T>, "64-bit types only");
    if (v != v) return 0;
    if constexpr (kSigned<T>) {
        if (std::isgreaterequal(v, kTwo63)) return kMax<T>;
        if (std::isless(v, -kTwo63)) return kMin<T>;
    } else {
        if (std::isgreaterequal(v, kTwo64)) return kMax<T>;
        if (std::isless(v, 0.0)) return 0;
    }
    return truncateTo<T>(roundHalfAway(v));
}

// A double operand converted to T: the rounding conversion for the narrow types, the exact one for
// the 64-bit types.
template <class T>
inline T toInteger(double v) {
    if constexpr (kNarrow<T>) {
        return fromDouble<T>(v);
    } else {
        return fromDoubleWide<T>(v);
    }
}

// floor(x), exactly.
inline double floorExact(double x) {
    const int e = exponentOf(x);
    if (e >= 52) return x;
    const u64 u = toBits(x);
    const bool negative = (u >> 63) != 0;
    if (e < 0) {
        if ((u << 1) == 0) return x;  // +-0
        return negative ? -1.0 : 0.0;
    }
    const u64 fraction = (1ull << (52 - e)) - 1;
    if ((u & fraction) == 0) return x;
    return negative ? fromBits((u + (1ull << (52 - e))) & ~fraction) : fromBits(u & ~fraction);
}

// x - floor(x) = 0.5.
inline bool isTie(double x) {
    const int e = exponentOf(x);
    if (e >= 52 || e < -1) return false;
    const u64 u = toBits(x) & 0x000FFFFFFFFFFFFFull;
    if (e == -1) return u == 0;
    const u64 fraction = (1ull << (52 - e)) - 1;
    return (u & fraction) == (1ull << (51 - e));
}

// Finite and equal to its floor.
inline bool isIntegral(double x) { return isFinite(x) && floorExact(x) == x; }

// A positive finite x as M * 2^E with M the 53-bit integer significand (subnormals scaled by 2^54).
inline void splitDouble(double x, u64& m, int& e) {
    int shift = 0;
    if (exponentOf(x) == -1023) {
        x = x * fromBits(0x4350000000000000);  // 2^54
        shift = 54;
    }
    const u64 u = toBits(x);
    m = (u & 0x000FFFFFFFFFFFFFull) | 0x0010000000000000ull;
    e = int((u >> 52) & 0x7FF) - 1075 - shift;
}

// A 128-bit value shifted right by s >= 1 bits, rounded half up (the last bit shifted out is added).
inline u128 shiftRightRoundUp(u128 v, int s) { return ((v >> (s - 1)) + 1) >> 1; }

// The stride variants of an entry's own loop: first operand broadcast, second operand broadcast, all
// contiguous, general. Each applies the same rule in the same order.
template <class T0, class T1, class T2, class F>
inline void entryLoop(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA, unsigned long sB,
                      unsigned long count, F f) {
    if (sD == 1 && sA == 0 && sB == 1) {
        frame::binaryLoop(dst, a, b, 1, 0, 1, count, f);
    } else if (sD == 1 && sA == 1 && sB == 0) {
        frame::binaryLoop(dst, a, b, 1, 1, 0, count, f);
    } else if (sD == 1 && sA == 1 && sB == 1) {
        frame::binaryLoop(dst, a, b, 1, 1, 1, count, f);
    } else {
        frame::binaryLoop(dst, a, b, sD, sA, sB, count, f);
    }
}

template <class T0, class T1, class F>
inline void entryLoop(T0* dst, const T1* src, unsigned long sD, unsigned long sS, unsigned long count, F f) {
    if (sD == 1 && sS == 1) {
        frame::unaryLoop(dst, src, 1, 1, count, f);
    } else {
        frame::unaryLoop(dst, src, sD, sS, count, f);
    }
}

// Every destination element receives v.
template <class T>
inline void fill(T* dst, unsigned long sD, unsigned long count, T v) {
    for (unsigned long i = 0; i < count; ++i, dst += sD) *dst = v;
}

// The common broadcast condition: x is an integral value of T and not -0.0; k receives T(x).
template <class T>
inline bool asInteger(double x, T& k) {
    if (isNegativeZero(x)) return false;
    if constexpr (kNarrow<T>) {
        if (!isIntegral(x) || !std::isgreaterequal(x, double(kMin<T>)) || !std::islessequal(x, double(kMax<T>))) {
            return false;
        }
        k = T(x);
        return true;
    } else {
        constexpr double lo = kSigned<T> ? -kTwo63 : 0.0, hi = kSigned<T> ? kTwo63 : kTwo64;
        if (!(std::isgreaterequal(x, lo) && std::isless(x, hi))) return false;
        const T t = truncateTo<T>(x);
        if (double(t) != x) return false;
        k = t;
        return true;
    }
}

// With-double entries on the common broadcast path: an integral broadcast double runs the same-type
// operation `same` with that integer in its place; everything else runs f element by element.
template <class T, class A, class B, class Same, class F>
inline void entryDouble(T* dst, A* a, B* b, unsigned long sD, unsigned long sA, unsigned long sB,
                        unsigned long count, Same same, F f) {
    static_assert(std::is_same_v<A, double> != std::is_same_v<B, double>, "one double operand");
    if (count == 0) return;
    T k;
    if constexpr (std::is_same_v<A, double>) {
        if (sA == 0 && asInteger(*a, k)) return same(dst, &k, b, sD, 0ul, sB, count);
    } else {
        if (sB == 0 && asInteger(*b, k)) return same(dst, a, &k, sD, sA, 0ul, count);
    }
    entryLoop(dst, a, b, sD, sA, sB, count, f);
}

}  // namespace vx::integer

// The first statement of every integer entry but the bit-only ones: IntegerFpEnvironment where the
// floating-point arithmetic may raise flags, else by the same-type functor SF or the with-double
// functor F.
#define VXKIT_INTEGER_FP_ENVIRONMENT const ::vx::integer::IntegerFpEnvironment vxkitFpEnvironment_
#define VXKIT_INTEGER_FP_ENVIRONMENT_FOR(SF) const ::vx::integer::SameTypeFpEnvironment<SF> vxkitFpEnvironment_
#define VXKIT_INTEGER_FP_ENVIRONMENT_WITH_DOUBLE(F) \
    const ::vx::integer::WithDoubleFpEnvironment<F> vxkitFpEnvironment_

// The two with-double entries of an operation on the common broadcast path: Ftor is its scalar
// functor for T, the same-type entry Name<T> runs when the broadcast double is an integral value.
#define VXKIT_INT_COMMON_DOUBLE_ENTRY(Name, Ftor, TA, TB)                                                  \
    template <class T>                                                                                     \
    void Name(T* dst, TA* a, TB* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,  \
              unsigned long count) {                                                                       \
        VXKIT_INTEGER_FP_ENVIRONMENT_WITH_DOUBLE(Ftor);                                                    \
        integer::entryDouble(                                                                              \
            dst, a, b, strideDst, strideA, strideB, count,                                                 \
            [](T* d, T* x, T* y, auto... s) { Name<T>(d, x, y, s...); }, Ftor());                          \
    }
#define VXKIT_INT_COMMON_DOUBLE_ENTRIES(Name, Ftor)   \
    VXKIT_INT_COMMON_DOUBLE_ENTRY(Name, Ftor, T, double) \
    VXKIT_INT_COMMON_DOUBLE_ENTRY(Name, Ftor, double, T)

#endif
