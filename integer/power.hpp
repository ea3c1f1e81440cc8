// Functors of integer Power: square-and-multiply with saturation, and the check that throws
// scalarPowerError for a negative, fractional or NaN exponent.
#ifndef VXKIT_INTEGER_POWER_IMPL_HPP
#define VXKIT_INTEGER_POWER_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/kernels/pow.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace vx {

namespace integer {

// d^e by binary exponentiation in double: multiply by d for each set bit from the lowest, squaring d
// while higher bits remain.
inline double powerByBits(double d, u64 e) {
    double c = 1.0;
    for (;;) {
        if (e & 1) c = c * d;
        e >>= 1;
        if (e == 0) return c;
        d = d * d;
    }
}

// A double power to a narrow type: 0 for NaN, MIN or MAX outside the range, else truncated.
template <class T>
inline T truncatedPower(double v) {
    if (v != v) return 0;
    if (std::isless(v, double(kMin<T>))) return kMin<T>;
    if (std::isgreater(v, double(kMax<T>))) return kMax<T>;
    return T(static_cast<i64>(v));
}

inline u64 powerUnsigned64(u64 a, u64 b) {
    if (b == 0 || a == 1) return 1;
    if (a == 0) return 0;
    if (b == 1) return a;
    if (b >= 64) return kMax<u64>;
    u64 result = 1;
    for (;;) {
        if ((b & 1) && __builtin_mul_overflow(result, a, &result)) return kMax<u64>;
        b >>= 1;
        if (b == 0) return result;
        if (__builtin_mul_overflow(a, a, &a)) return kMax<u64>;
    }
}

template <class T>
inline T powerSame(T a, T b) {
    if constexpr (kNarrow<T>) {
        typedef std::make_unsigned_t<T> U;
        return truncatedPower<T>(powerByBits(double(a), u64(U(b))));
    } else if constexpr (kSigned<T>) {
        return IntPowerFtorIMPL(a, b);
    } else {
        return powerUnsigned64(a, b);
    }
}

// An exponent must be a non-negative integer; +Inf passes.
inline void checkExponent(double x) {
    if (std::isless(x, 0.0) || sk_scalar::detail::locFix<double>(x) != x) IntScalarPowerErrorMsg();
}
template <class T>
inline void checkExponent(T b) {
    if constexpr (kSigned<T>) {
        if (b < 0) IntScalarPowerErrorMsg();
    }
}

// Integer base, double exponent, after the check.
template <class T>
inline T powerByDouble(T a, double x) {
    if constexpr (kNarrow<T>) {
        return truncatedPower<T>(sk_scalar::detail::skFdlibm_pow(double(a), x));
    } else {
        static_assert(kSigned<T>, "the unsigned 64-bit form is out of line");
        if (std::isless(x, kTwo63)) return IntPowerFtorIMPL(a, i64(x));
        // A huge exponent is even; 1^Inf is NaN in double and gives 0.
        if (a == 0) return 0;
        if (a == 1 || a == -1) return isFinite(x) ? 1 : 0;
        return kMax<T>;
    }
}

// Double base, integer exponent. For the 64-bit types an integral base takes the exact integer
// power (as the broadcast path does); any other base the double power, converted exactly.
template <class T>
inline T powerOfDoubleBase(double x, T b) {
    if constexpr (kNarrow<T>) {
        return fromDouble<T>(sk_scalar::detail::skFdlibm_pow(x, double(b)));
    } else {
        if (x != x) return 0;
        if (b == 0 || x == 1.0) return 1;
        if (x == 0) return 0;
        T k;
        if (asInteger(x, k)) return powerSame(k, b);
        if constexpr (!kSigned<T>) {
            // A negative integral base: the exact magnitude for an even exponent, 0 for an odd one.
            if (std::isless(x, 0.0) && std::isgreater(x, -kTwo64) && isIntegral(x)) {
                return (b & 1) ? 0 : powerUnsigned64(toU64(-x), b);
            }
        }
        return fromDoubleWide<T>(powerByBits(x, u64(b)));
    }
}

}  // namespace integer

template <class T>
inline T IntPowerNoCheckFtor<T>::operator()(T a, T b) const {
    return integer::powerSame(a, b);
}

template <class T>
inline T IntPowerFtor<T>::operator()(T a, T b) const {
    integer::checkExponent(b);
    return integer::powerSame(a, b);
}

template <class T>
inline T IntPowerFtor<T>::operator()(T a, double x) const {
    integer::checkExponent(x);
    return integer::powerByDouble(a, x);
}

template <class T>
inline T IntPowerFtor<T>::operator()(double x, T b) const {
    integer::checkExponent(b);
    return integer::powerOfDoubleBase(x, b);
}

namespace integer::lanes {

// Saturating products of 16-bit lanes.
inline __m128i timesSat16(__m128i a, __m128i b) {
    const __m128i lo = _mm_mullo_epi16(a, b), hi = _mm_mulhi_epi16(a, b);
    const __m128i fits = _mm_cmpeq_epi16(hi, _mm_srai_epi16(lo, 15));
    return select(fits, lo, _mm_xor_si128(_mm_srai_epi16(hi, 15), _mm_set1_epi16(0x7FFF)));
}
inline __m128i timesSatU16(__m128i a, __m128i b) {
    const __m128i lo = _mm_mullo_epi16(a, b), hi = _mm_mulhi_epu16(a, b);
    return _mm_or_si128(lo, _mm_andnot_si128(_mm_cmpeq_epi16(hi, _mm_setzero_si128()), ones()));
}

// Square-and-multiply over the Bits exponent bits: lanes whose bit is set take the product; a
// saturated product stays saturated.
template <bool Signed, int Bits>
inline __m128i power16(__m128i base, __m128i exponent) {
    const __m128i one = _mm_set1_epi16(1);
    __m128i c = one, d = base;
    for (int bit = 0; bit < Bits; ++bit) {
        const __m128i set = _mm_cmpeq_epi16(_mm_and_si128(_mm_srli_epi16(exponent, bit), one), one);
        c = select(set, Signed ? timesSat16(c, d) : timesSatU16(c, d), c);
        d = Signed ? timesSat16(d, d) : timesSatU16(d, d);
    }
    return c;
}

}  // namespace integer::lanes

inline i8x16 IntPowerSSE2NoCheckFtor::operator()(i8x16 a, i8x16 b) const {
    using namespace integer::lanes;
    __m128i alo, ahi, blo, bhi;
    widen8<true>(integer::raw(a), alo, ahi);
    widen8<false>(integer::raw(b), blo, bhi);
    return integer::typed<i8x16>(_mm_packs_epi16(power16<true, 8>(alo, blo), power16<true, 8>(ahi, bhi)));
}
inline u8x16 IntPowerSSE2NoCheckFtor::operator()(u8x16 a, u8x16 b) const {
    using namespace integer::lanes;
    __m128i alo, ahi, blo, bhi;
    widen8<false>(integer::raw(a), alo, ahi);
    widen8<false>(integer::raw(b), blo, bhi);
    return integer::typed<u8x16>(narrowU16ToU8(power16<false, 8>(alo, blo), power16<false, 8>(ahi, bhi)));
}
inline i16x8 IntPowerSSE2NoCheckFtor::operator()(i16x8 a, i16x8 b) const {
    return integer::typed<i16x8>(integer::lanes::power16<true, 16>(integer::raw(a), integer::raw(b)));
}
inline u16x8 IntPowerSSE2NoCheckFtor::operator()(u16x8 a, u16x8 b) const {
    return integer::typed<u16x8>(integer::lanes::power16<false, 16>(integer::raw(a), integer::raw(b)));
}

}  // namespace vx

#endif
