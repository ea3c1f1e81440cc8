// Functors of the saturating integer Times and of Rdivide, whose quotients round halves away from zero
// and whose zero divisor gives MAX, MIN or 0 by the sign of the dividend.
#ifndef VXKIT_INTEGER_TIMES_RDIVIDE_IMPL_HPP
#define VXKIT_INTEGER_TIMES_RDIVIDE_IMPL_HPP

#include <type_traits>

#include "integer/drivers.hpp"
#include "integer/exact64.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/times_rdivide.hpp"

namespace vx {

namespace integer {

template <class T>
using RdivideFtorOf = std::conditional_t<kSigned<T>, SignedIntRdivideFtor<T>, UnsignedIntRdivideFtor<T>>;

// Quotients in SIMD lanes divide in floating point.
template <class T>
constexpr bool kUsesFloatingPoint<SignedIntRdivideFtor<T>> = kDivisionLanes<T>;
template <class T>
constexpr bool kUsesFloatingPoint<UnsignedIntRdivideFtor<T>> = kDivisionLanes<T>;

// The full double-width product; a high half that is not the extension of the low half saturates by
// the sign of the high half.
template <class T>
inline T timesSame(T a, T b) {
    typedef std::conditional_t<kNarrow<T>, std::conditional_t<kSigned<T>, i64, u64>,
                               std::conditional_t<kSigned<T>, __int128, unsigned __int128>>
        Wide;
    const Wide p = Wide(a) * Wide(b);
    if (p > Wide(kMax<T>)) return kMax<T>;
    if (p < Wide(kMin<T>)) return kMin<T>;
    return T(p);
}

template <class T>
inline T rdivideSame(T a, T b) {
    if constexpr (kSigned<T>) {
        if (b == 0) return a == 0 ? 0 : a > 0 ? kMax<T> : kMin<T>;
        if (a == kMin<T> && b == -1) return kMax<T>;
        const T q = a / b, r = a % b;
        // 2|r| >= |b|, without doubling.
        typedef std::make_unsigned_t<T> U;
        const U ur = r < 0 ? U(0) - U(r) : U(r), ub = b < 0 ? U(0) - U(b) : U(b);
        if (ur >= ub - ur) return (a < 0) == (b < 0) ? T(q + 1) : T(q - 1);
        return q;
    } else {
        if (b == 0) return a == 0 ? 0 : kMax<T>;
        const T q = a / b, r = a % b;
        return r >= b - r ? T(q + 1) : q;
    }
}

// x with its magnitude clamped to [lo, hi] (a zero to lo, an infinity to hi; NaN kept). A product
// or quotient of an integer below 2^32 in magnitude with the clamped factor or divisor, clamped to
// [2^-40, 2^40], rounds to the same integer or saturates the same way as with x, and neither
// overflows, underflows nor divides by zero.
inline double clampMagnitude(double x, double lo, double hi) {
    const u64 sign = toBits(x) & 0x8000000000000000ull, m = toBits(x) & ~sign;
    if (m - toBits(lo) <= toBits(hi) - toBits(lo)) return x;  // the common case, one test
    if (m > 0x7FF0000000000000ull) return x;
    if (m < toBits(lo)) return fromBits(sign | toBits(lo));
    if (m > toBits(hi)) return fromBits(sign | toBits(hi));
    return x;
}
inline double narrowFactor(double x) { return clampMagnitude(x, 0x1p-40, 0x1p40); }

// x / b for a narrow b: x / 0 is an infinity of the sign of x (0 for a zero or NaN x); otherwise a
// dividend below 2^-40 in magnitude gives 0 either way and is raised to 2^-40, so nothing underflows.
template <class T>
inline T narrowQuotient(double x, T b) {
    if (b == 0) {
        if (x == 0 || x != x) return 0;
        return fromDouble<T>(fromBits((toBits(x) & 0x8000000000000000ull) | toBits(sk_scalar::detail::bits::kInf)));
    }
    return fromDouble<T>(clampMagnitude(x, 0x1p-40, std::numeric_limits<double>::max()) / double(b));
}

// Products and quotients with a double raise no flag but inexact.
template <class T>
constexpr bool kDoubleArithmeticRaises<IntTimesFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<SignedIntRdivideFtor<T>> = false;
template <class T>
constexpr bool kDoubleArithmeticRaises<UnsignedIntRdivideFtor<T>> = false;

}  // namespace integer

template <class T>
inline T IntTimesFtor<T>::operator()(T a, T b) const {
    return integer::timesSame(a, b);
}

template <class T>
inline T IntTimesFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) * integer::narrowFactor(x));
    } else if constexpr (integer::kSigned<T>) {
        return integer::timesSigned(a, x);
    } else {
        return IntTimesFtorIMPL(a, x);
    }
}

template <class T>
inline T IntTimesFtor<T>::operator()(double x, T b) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(integer::narrowFactor(x) * double(b));
    } else {
        return (*this)(b, x);
    }
}

template <class T>
inline T SignedIntRdivideFtor<T>::operator()(T a, T b) const {
    return integer::rdivideSame(a, b);
}

template <class T>
inline T SignedIntRdivideFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) / integer::narrowFactor(x));
    } else {
        return integer::rdivideSigned(a, x);
    }
}

template <class T>
inline T SignedIntRdivideFtor<T>::operator()(double x, T b) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::narrowQuotient(x, b);
    } else {
        return integer::rdivideSigned(x, b);
    }
}

template <class T>
inline T UnsignedIntRdivideFtor<T>::operator()(T a, T b) const {
    return integer::rdivideSame(a, b);
}

template <class T>
inline T UnsignedIntRdivideFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) / integer::narrowFactor(x));
    } else {
        return IntRdivideFtorIMPL(a, x);
    }
}

template <class T>
inline T UnsignedIntRdivideFtor<T>::operator()(double x, T b) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::narrowQuotient(x, b);
    } else {
        return IntRdivideFtorIMPL(x, b);
    }
}

// Products: 8-bit lanes widened to 16 bits, multiplied and narrowed with saturation; 16-bit lanes
// from the low and high halves of the 32-bit products.
inline i8x16 IntTimesSSE2Ftor::operator()(i8x16 a, i8x16 b) const {
    __m128i alo, ahi, blo, bhi;
    integer::lanes::widen8<true>(integer::raw(a), alo, ahi);
    integer::lanes::widen8<true>(integer::raw(b), blo, bhi);
    return integer::typed<i8x16>(_mm_packs_epi16(_mm_mullo_epi16(alo, blo), _mm_mullo_epi16(ahi, bhi)));
}
inline u8x16 IntTimesSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    __m128i alo, ahi, blo, bhi;
    integer::lanes::widen8<false>(integer::raw(a), alo, ahi);
    integer::lanes::widen8<false>(integer::raw(b), blo, bhi);
    return integer::typed<u8x16>(
        integer::lanes::narrowU16ToU8(_mm_mullo_epi16(alo, blo), _mm_mullo_epi16(ahi, bhi)));
}
inline i16x8 IntTimesSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i lo = _mm_mullo_epi16(A, B), hi = _mm_mulhi_epi16(A, B);
    const __m128i fits = _mm_cmpeq_epi16(hi, _mm_srai_epi16(lo, 15));
    const __m128i limit = _mm_xor_si128(_mm_srai_epi16(hi, 15), _mm_set1_epi16(0x7FFF));  // MIN or MAX
    return integer::typed<i16x8>(integer::lanes::select(fits, lo, limit));
}
inline u16x8 IntTimesSSE2Ftor::operator()(u16x8 a, u16x8 b) const {
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i lo = _mm_mullo_epi16(A, B), hi = _mm_mulhi_epu16(A, B);
    const __m128i fits = _mm_cmpeq_epi16(hi, _mm_setzero_si128());
    return integer::typed<u16x8>(_mm_or_si128(lo, _mm_andnot_si128(fits, integer::lanes::ones())));
}

namespace integer::lanes {

// Four single-precision quotients of 32-bit integer lanes, moved half a unit away from zero and
// truncated.
inline __m128i roundedQuotientPs(__m128i a, __m128i b) {
    const __m128 q = _mm_div_ps(_mm_cvtepi32_ps(a), _mm_cvtepi32_ps(nonzeroDivisor(b)));
    const __m128 half = _mm_or_ps(_mm_set1_ps(0.5f), _mm_and_ps(q, _mm_set1_ps(-0.0f)));
    return _mm_cvttps_epi32(_mm_add_ps(q, half));
}

// The same for 16-bit lanes: two vectors of 32-bit quotients narrowed with saturation.
template <bool Signed>
inline __m128i roundedQuotient16(__m128i a, __m128i b) {
    __m128i alo, ahi, blo, bhi;
    widen16<Signed>(a, alo, ahi);
    widen16<Signed>(b, blo, bhi);
    return narrow32<Signed>(roundedQuotientPs(alo, blo), roundedQuotientPs(ahi, bhi));
}

// A zero divisor: MAX, MIN or 0 by the sign of the dividend.
template <bool Signed, int Bits>
inline __m128i zeroDivisor(__m128i a, __m128i quotient, __m128i b) {
    const __m128i z = _mm_setzero_si128();
    __m128i isZero, positive, negative, hi, lo;
    if constexpr (Bits == 8) {
        isZero = _mm_cmpeq_epi8(b, z);
        positive = Signed ? _mm_cmpgt_epi8(a, z) : _mm_andnot_si128(_mm_cmpeq_epi8(a, z), ones());
        negative = Signed ? _mm_cmpgt_epi8(z, a) : z;
        hi = _mm_set1_epi8(Signed ? 0x7F : char(0xFF));
        lo = _mm_set1_epi8(char(0x80));
    } else if constexpr (Bits == 16) {
        isZero = _mm_cmpeq_epi16(b, z);
        positive = Signed ? _mm_cmpgt_epi16(a, z) : _mm_andnot_si128(_mm_cmpeq_epi16(a, z), ones());
        negative = Signed ? _mm_cmpgt_epi16(z, a) : z;
        hi = _mm_set1_epi16(Signed ? 0x7FFF : short(0xFFFF));
        lo = _mm_set1_epi16(short(0x8000));
    } else {
        isZero = _mm_cmpeq_epi32(b, z);
        positive = _mm_cmpgt_epi32(a, z);
        negative = _mm_cmpgt_epi32(z, a);
        hi = _mm_set1_epi32(0x7FFFFFFF);
        lo = _mm_set1_epi32(int(0x80000000u));
    }
    const __m128i limit = _mm_or_si128(_mm_and_si128(positive, hi), _mm_and_si128(negative, lo));
    return select(isZero, limit, quotient);
}

}  // namespace integer::lanes

inline i8x16 IntRdivideSSE2Ftor::operator()(i8x16 a, i8x16 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    __m128i alo, ahi, blo, bhi;
    widen8<true>(A, alo, ahi);
    widen8<true>(B, blo, bhi);
    const __m128i q = _mm_packs_epi16(roundedQuotient16<true>(alo, blo), roundedQuotient16<true>(ahi, bhi));
    return integer::typed<i8x16>(zeroDivisor<true, 8>(A, q, B));
}
inline u8x16 IntRdivideSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    __m128i alo, ahi, blo, bhi;
    widen8<false>(A, alo, ahi);
    widen8<false>(B, blo, bhi);
    // Quotients of 8-bit operands are at most 255 and pack through the signed 16-bit range.
    const __m128i q = _mm_packus_epi16(roundedQuotient16<true>(alo, blo), roundedQuotient16<true>(ahi, bhi));
    return integer::typed<u8x16>(zeroDivisor<false, 8>(A, q, B));
}
inline i16x8 IntRdivideSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    return integer::typed<i16x8>(zeroDivisor<true, 16>(A, roundedQuotient16<true>(A, B), B));
}
inline u16x8 IntRdivideSSE2Ftor::operator()(u16x8 a, u16x8 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    return integer::typed<u16x8>(zeroDivisor<false, 16>(A, roundedQuotient16<false>(A, B), B));
}
inline i32x4 IntRdivideSSE2Ftor::operator()(i32x4 a, i32x4 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    // MIN / -1 would overflow the conversion: that lane divides 0 instead, and takes MAX below.
    const __m128i minOverMinusOne = _mm_and_si128(_mm_cmpeq_epi32(A, _mm_set1_epi32(int(0x80000000u))),
                                                  _mm_cmpeq_epi32(B, ones()));
    const __m128i A1 = _mm_andnot_si128(minOverMinusOne, A), B1 = nonzeroDivisor(B);
    const __m128d signMask = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5);
    const __m128i aHi = _mm_shuffle_epi32(A1, 0xEE), bHi = _mm_shuffle_epi32(B1, 0xEE);
    const __m128d qlo = _mm_div_pd(_mm_cvtepi32_pd(A1), _mm_cvtepi32_pd(B1));
    const __m128d qhi = _mm_div_pd(_mm_cvtepi32_pd(aHi), _mm_cvtepi32_pd(bHi));
    const __m128i rlo = _mm_cvttpd_epi32(_mm_add_pd(qlo, _mm_or_pd(half, _mm_and_pd(qlo, signMask))));
    const __m128i rhi = _mm_cvttpd_epi32(_mm_add_pd(qhi, _mm_or_pd(half, _mm_and_pd(qhi, signMask))));
    __m128i q = _mm_unpacklo_epi64(rlo, rhi);
    q = select(minOverMinusOne, _mm_set1_epi32(0x7FFFFFFF), q);
    return integer::typed<i32x4>(zeroDivisor<true, 32>(A, q, B));
}

}  // namespace vx

#endif
