// Functors of integer Rem (sign of the dividend) and Mod (sign of the divisor). Narrow types with a
// double use the double remainder kernels and their reset of rounding-noise results to 0; 64-bit
// types with a double are exact.
#ifndef VXKIT_INTEGER_REM_MOD_IMPL_HPP
#define VXKIT_INTEGER_REM_MOD_IMPL_HPP

#include <type_traits>

#include "integer/drivers.hpp"
#include "integer/exact64.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/exact64.hpp"
#include "vxkit/integer/rem_mod.hpp"
#include "vxkit/kernels/remainder.hpp"

namespace vx {

namespace integer {

template <class T>
using RemFtorOf = std::conditional_t<kSigned<T>, SignedIntRemFtor<T>, UnsignedIntRemFtor<T>>;
template <class T>
using ModFtorOf = std::conditional_t<kSigned<T>, SignedIntModFtor<T>, UnsignedIntModFtor<T>>;

// Remainders with a double raise no flag but inexact.
template <class T>
constexpr bool kDoubleArithmeticRaises<SignedIntRemFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<UnsignedIntRemFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<SignedIntModFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<UnsignedIntModFtor<T>> = false;

// Remainders in SIMD lanes divide in floating point.
template <class T>
constexpr bool kUsesFloatingPoint<SignedIntRemFtor<T>> = kDivisionLanes<T>;
template <class T>
constexpr bool kUsesFloatingPoint<UnsignedIntRemFtor<T>> = kDivisionLanes<T>;
template <class T>
constexpr bool kUsesFloatingPoint<SignedIntModFtor<T>> = kDivisionLanes<T>;
template <class T>
constexpr bool kUsesFloatingPoint<UnsignedIntModFtor<T>> = kDivisionLanes<T>;

template <class T>
inline T remSame(T a, T b) {
    if constexpr (kSigned<T>) {
        if (b == 0 || b == -1) return 0;
    } else {
        if (b == 0) return 0;
    }
    return T(a % b);
}

template <class T>
inline T modSame(T a, T b) {
    if (b == 0) return a;
    if constexpr (kSigned<T>) {
        if (b == 1 || b == -1) return 0;
        const T r = T(a % b);
        return r != 0 && (a < 0) != (b < 0) ? T(r + b) : r;
    } else {
        return T(a % b);
    }
}

// Narrow types with a double: the kernel's remainder, 0 where the quotient is an integer to within
// rounding, then the rounding conversion.
template <class T, bool Floored>
inline T remModDouble(double x, double y) {
    // The kernels' special cases without their invalid: a zero divisor gives the dividend (Mod) or
    // the default NaN (Rem), an infinite or NaN operand the default NaN; the NaN converts to 0.
    if (y == 0) return Floored ? fromDouble<T>(x) : T(0);
    if (!isFinite(x) || !isFinite(y)) return T(0);
    double v = Floored ? sk_scalar::detail::skFdlibm_mod(x, y) : sk_scalar::detail::skFdlibm_fmod(x, y);
    if (sk_scalar::detail::CheckResetTheComputedResultToZeroForRemMod<double>(x, y)) v = 0.0;
    return fromDouble<T>(v);
}

inline i64 remSigned(i64 a, double x) {
    if (a == 0 || x == 0 || !isFinite(x)) return 0;
    return withSign(IntRemModFtorIMPL(magnitude(a), absOf(x), false), a < 0);
}

inline i64 remSigned(double x, i64 b) {
    if (x == 0 || b == 0 || !isFinite(x)) return 0;
    return withSign(IntRemModFtorIMPL(absOf(x), magnitude(b)), std::isless(x, 0.0));
}

inline u64 remUnsigned(u64 a, double x) {
    if (a == 0 || x == 0 || !isFinite(x)) return 0;
    return IntRemModFtorIMPL(a, absOf(x), false);
}

inline u64 remUnsigned(double x, u64 b) {
    if (!std::isgreater(x, 0.0) || b == 0 || !isFinite(x)) return 0;
    return IntRemModFtorIMPL(x, b);
}

inline u64 modUnsigned(u64 a, double x) {
    if (x == 0) return a;
    if (a == 0 || !std::isgreater(x, 0.0) || !isFinite(x)) return 0;
    return IntRemModFtorIMPL(a, x, false);
}

// x mod b for x < 0 is b - (|x| rem b); |x| rem b was rounded half up, so a tie moves one step up.
inline u64 modUnsigned(double x, u64 b) {
    if (b == 0) return fromDoubleWide<u64>(x);  // x itself, rounded and saturated
    if (x == 0 || !isFinite(x)) return 0;
    const u64 d = IntRemModFtorIMPL(absOf(x), b);
    if (std::isgreater(x, 0.0)) return d;
    if (d == 0 && isIntegral(x)) return 0;
    return b - d + (isTie(x) ? 1 : 0);
}

}  // namespace integer

#define VXKIT_INT_REM_MOD_FTOR(Ftor, Same, Floored, WideAX, WideXA)          \
    template <class T>                                                        \
    inline T Ftor<T>::operator()(T a, T b) const {                            \
        return integer::Same(a, b);                                           \
    }                                                                         \
    template <class T>                                                        \
    inline T Ftor<T>::operator()(T a, double x) const {                       \
        if constexpr (integer::kNarrow<T>) {                                  \
            return integer::remModDouble<T, Floored>(double(a), x);           \
        } else {                                                              \
            return WideAX;                                                    \
        }                                                                     \
    }                                                                         \
    template <class T>                                                        \
    inline T Ftor<T>::operator()(double x, T b) const {                       \
        if constexpr (integer::kNarrow<T>) {                                  \
            return integer::remModDouble<T, Floored>(x, double(b));           \
        } else {                                                              \
            return WideXA;                                                    \
        }                                                                     \
    }

VXKIT_INT_REM_MOD_FTOR(SignedIntRemFtor, remSame, false, integer::remSigned(a, x), integer::remSigned(x, b))
VXKIT_INT_REM_MOD_FTOR(UnsignedIntRemFtor, remSame, false, integer::remUnsigned(a, x), integer::remUnsigned(x, b))
VXKIT_INT_REM_MOD_FTOR(UnsignedIntModFtor, modSame, true, integer::modUnsigned(a, x), integer::modUnsigned(x, b))
// The 64-bit signed forms with a double are out of line; these bodies serve the narrow types only.
VXKIT_INT_REM_MOD_FTOR(SignedIntModFtor, modSame, true, T(0), T(0))
#undef VXKIT_INT_REM_MOD_FTOR

namespace integer::lanes {

// a - q * b for 32-bit integer lanes in single precision, q the quotient truncated (Floored: floored).
template <bool Floored>
inline __m128i remainderPs(__m128i a, __m128i b) {
    const __m128 fa = _mm_cvtepi32_ps(a), fb = _mm_cvtepi32_ps(nonzeroDivisor(b));
    const __m128 q = _mm_div_ps(fa, fb);
    __m128 t = _mm_cvtepi32_ps(_mm_cvttps_epi32(q));
    if constexpr (Floored) {
        const __m128 below = _mm_and_ps(_mm_cmplt_ps(q, t), _mm_set1_ps(1.0f));  // negative, not integral
        t = _mm_sub_ps(t, below);
    }
    return _mm_cvttps_epi32(_mm_sub_ps(fa, _mm_mul_ps(t, fb)));
}

// The same in double precision for two lanes held in the low half of a and b. Lanes of b = 0 and
// b = -1 (whose MIN / -1 would overflow the conversion) divide by 1: their results are replaced.
template <bool Floored>
inline __m128i remainderPd(__m128i a, __m128i b) {
    const __m128i unit = _mm_or_si128(_mm_cmpeq_epi32(b, _mm_setzero_si128()), _mm_cmpeq_epi32(b, ones()));
    const __m128d fa = _mm_cvtepi32_pd(a), fb = _mm_cvtepi32_pd(select(unit, _mm_set1_epi32(1), b));
    const __m128d q = _mm_div_pd(fa, fb);
    __m128d t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(q));
    if constexpr (Floored) t = _mm_sub_pd(t, _mm_and_pd(_mm_cmplt_pd(q, t), _mm_set1_pd(1.0)));
    return _mm_cvttpd_epi32(_mm_sub_pd(fa, _mm_mul_pd(t, fb)));
}

template <bool Floored, bool Signed>
inline __m128i remainder16(__m128i a, __m128i b) {
    __m128i alo, ahi, blo, bhi;
    widen16<Signed>(a, alo, ahi);
    widen16<Signed>(b, blo, bhi);
    return narrow32<Signed>(remainderPs<Floored>(alo, blo), remainderPs<Floored>(ahi, bhi));
}

template <bool Floored, bool Signed>
inline __m128i remainder8(__m128i a, __m128i b) {
    __m128i alo, ahi, blo, bhi;
    widen8<Signed>(a, alo, ahi);
    widen8<Signed>(b, blo, bhi);
    return narrow16<Signed>(remainder16<Floored, true>(alo, blo), remainder16<Floored, true>(ahi, bhi));
}

template <bool Floored>
inline __m128i remainder32(__m128i a, __m128i b) {
    const __m128i lo = remainderPd<Floored>(a, b);
    const __m128i hi = remainderPd<Floored>(_mm_shuffle_epi32(a, 0xEE), _mm_shuffle_epi32(b, 0xEE));
    return _mm_unpacklo_epi64(lo, hi);
}

// Zero divisor: Rem gives 0, Mod the dividend.
template <bool Floored>
inline __m128i byZero(__m128i isZero, __m128i a, __m128i r) {
    return Floored ? select(isZero, a, r) : _mm_andnot_si128(isZero, r);
}

}  // namespace integer::lanes

#define VXKIT_INT_REM_MOD_SSE2(Ftor, Floored)                                                             \
    inline i8x16 Ftor::operator()(i8x16 a, i8x16 b) const {                                               \
        using namespace integer::lanes;                                                                   \
        const __m128i A = integer::raw(a), B = integer::raw(b);                                           \
        return integer::typed<i8x16>(                                                                     \
            byZero<Floored>(_mm_cmpeq_epi8(B, _mm_setzero_si128()), A, remainder8<Floored, true>(A, B)));  \
    }                                                                                                     \
    inline u8x16 Ftor::operator()(u8x16 a, u8x16 b) const {                                               \
        using namespace integer::lanes;                                                                   \
        const __m128i A = integer::raw(a), B = integer::raw(b);                                           \
        return integer::typed<u8x16>(                                                                     \
            byZero<Floored>(_mm_cmpeq_epi8(B, _mm_setzero_si128()), A, remainder8<Floored, false>(A, B))); \
    }                                                                                                     \
    inline i16x8 Ftor::operator()(i16x8 a, i16x8 b) const {                                               \
        using namespace integer::lanes;                                                                   \
        const __m128i A = integer::raw(a), B = integer::raw(b);                                           \
        return integer::typed<i16x8>(                                                                     \
            byZero<Floored>(_mm_cmpeq_epi16(B, _mm_setzero_si128()), A, remainder16<Floored, true>(A, B))); \
    }                                                                                                     \
    inline u16x8 Ftor::operator()(u16x8 a, u16x8 b) const {                                               \
        using namespace integer::lanes;                                                                   \
        const __m128i A = integer::raw(a), B = integer::raw(b);                                           \
        return integer::typed<u16x8>(byZero<Floored>(_mm_cmpeq_epi16(B, _mm_setzero_si128()), A,          \
                                                     remainder16<Floored, false>(A, B)));                 \
    }                                                                                                     \
    inline i32x4 Ftor::operator()(i32x4 a, i32x4 b) const {                                               \
        using namespace integer::lanes;                                                                   \
        const __m128i A = integer::raw(a), B = integer::raw(b);                                           \
        const __m128i r = byZero<Floored>(_mm_cmpeq_epi32(B, _mm_setzero_si128()), A, remainder32<Floored>(A, B)); \
        return integer::typed<i32x4>(_mm_andnot_si128(_mm_cmpeq_epi32(B, ones()), r)); /* b = -1 gives 0 */ \
    }

VXKIT_INT_REM_MOD_SSE2(IntRemSSE2Ftor, false)
VXKIT_INT_REM_MOD_SSE2(IntModSSE2Ftor, true)
#undef VXKIT_INT_REM_MOD_SSE2

}  // namespace vx

#endif
