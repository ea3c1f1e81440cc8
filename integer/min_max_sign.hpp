// Functors of integer Min and Max (a double operand is compared with the integer converted to double;
// a NaN never wins) and of Abs, Sign and Uminus (the most negative value saturates).
#ifndef VXKIT_INTEGER_MIN_MAX_SIGN_IMPL_HPP
#define VXKIT_INTEGER_MIN_MAX_SIGN_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/min_max_sign.hpp"

namespace vx {

template <class T>
inline T IntMinFtor<T>::operator()(T a, T b) const {
    return b < a ? b : a;
}
template <class T>
inline T IntMinFtor<T>::operator()(T a, double x) const {
    return x < double(a) ? integer::toInteger<T>(x) : a;
}
template <class T>
inline T IntMinFtor<T>::operator()(double x, T b) const {
    return x <= double(b) ? integer::toInteger<T>(x) : b;
}

template <class T>
inline T IntMaxFtor<T>::operator()(T a, T b) const {
    return a < b ? b : a;
}
template <class T>
inline T IntMaxFtor<T>::operator()(T a, double x) const {
    return x > double(a) ? integer::toInteger<T>(x) : a;
}
template <class T>
inline T IntMaxFtor<T>::operator()(double x, T b) const {
    return x >= double(b) ? integer::toInteger<T>(x) : b;
}

template <class T>
inline T IntAbsFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        if (x >= 0) return x;
        return x == integer::kMin<T> ? integer::kMax<T> : T(-x);
    } else {
        return x;
    }
}

template <class T>
inline T IntUminusFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        return x == integer::kMin<T> ? integer::kMax<T> : T(-x);
    } else {
        return 0;
    }
}

template <class T>
inline T SignFtor<T>::operator()(T x) const {
    if constexpr (integer::kSigned<T>) {
        return T((x > 0) - (x < 0));
    } else {
        return T(x != 0);
    }
}

namespace integer::lanes {

// a > b for the lane type of V.
inline __m128i greater(i8x16 a, i8x16 b) { return _mm_cmpgt_epi8(raw(a), raw(b)); }
inline __m128i greater(u8x16 a, u8x16 b) { return gtU8(raw(a), raw(b)); }
inline __m128i greater(i16x8 a, i16x8 b) { return _mm_cmpgt_epi16(raw(a), raw(b)); }
inline __m128i greater(u16x8 a, u16x8 b) { return gtU16(raw(a), raw(b)); }
inline __m128i greater(i32x4 a, i32x4 b) { return _mm_cmpgt_epi32(raw(a), raw(b)); }
inline __m128i greater(u32x4 a, u32x4 b) { return gtU32(raw(a), raw(b)); }

template <class V>
inline V smaller(V a, V b) {
    return typed<V>(select(greater(a, b), raw(b), raw(a)));
}
template <class V>
inline V larger(V a, V b) {
    return typed<V>(select(greater(b, a), raw(b), raw(a)));
}

// -x as the complement plus one, saturating: MIN becomes MAX.
inline __m128i negate8(__m128i x) { return _mm_adds_epi8(_mm_xor_si128(x, ones()), _mm_set1_epi8(1)); }
inline __m128i negate16(__m128i x) { return _mm_adds_epi16(_mm_xor_si128(x, ones()), _mm_set1_epi16(1)); }
inline __m128i negate32(__m128i x) {
    // ~x + 1 wraps only at MIN, where the comparison takes the one back.
    const __m128i isMin = _mm_cmpeq_epi32(x, _mm_set1_epi32(int(0x80000000u)));
    return _mm_add_epi32(_mm_add_epi32(_mm_xor_si128(x, ones()), _mm_set1_epi32(1)), isMin);
}

// 1 in every lane of V's width.
inline __m128i laneOne(i8x16) { return _mm_set1_epi8(1); }
inline __m128i laneOne(u8x16) { return _mm_set1_epi8(1); }
inline __m128i laneOne(i16x8) { return _mm_set1_epi16(1); }
inline __m128i laneOne(u16x8) { return _mm_set1_epi16(1); }
inline __m128i laneOne(i32x4) { return _mm_set1_epi32(1); }
inline __m128i laneOne(u32x4) { return _mm_set1_epi32(1); }

// Signed lanes: 1 where positive, all ones (-1) where negative. Unsigned lanes: 1 where nonzero.
template <bool Signed, class V>
inline V signOf(V x) {
    const V z{};
    if constexpr (Signed) {
        return typed<V>(_mm_or_si128(_mm_and_si128(greater(x, z), laneOne(x)), greater(z, x)));
    } else {
        return typed<V>(_mm_and_si128(greater(x, z), laneOne(x)));
    }
}

}  // namespace integer::lanes

inline i8x16 IntMinSSE2Ftor::operator()(i8x16 a, i8x16 b) const { return integer::lanes::smaller(a, b); }
inline u8x16 IntMinSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    return integer::typed<u8x16>(_mm_min_epu8(integer::raw(a), integer::raw(b)));
}
inline i16x8 IntMinSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    return integer::typed<i16x8>(_mm_min_epi16(integer::raw(a), integer::raw(b)));
}
inline u16x8 IntMinSSE2Ftor::operator()(u16x8 a, u16x8 b) const { return integer::lanes::smaller(a, b); }
inline i32x4 IntMinSSE2Ftor::operator()(i32x4 a, i32x4 b) const { return integer::lanes::smaller(a, b); }
inline u32x4 IntMinSSE2Ftor::operator()(u32x4 a, u32x4 b) const { return integer::lanes::smaller(a, b); }

inline i8x16 IntMaxSSE2Ftor::operator()(i8x16 a, i8x16 b) const { return integer::lanes::larger(a, b); }
inline u8x16 IntMaxSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    return integer::typed<u8x16>(_mm_max_epu8(integer::raw(a), integer::raw(b)));
}
inline i16x8 IntMaxSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    return integer::typed<i16x8>(_mm_max_epi16(integer::raw(a), integer::raw(b)));
}
inline u16x8 IntMaxSSE2Ftor::operator()(u16x8 a, u16x8 b) const { return integer::lanes::larger(a, b); }
inline i32x4 IntMaxSSE2Ftor::operator()(i32x4 a, i32x4 b) const { return integer::lanes::larger(a, b); }
inline u32x4 IntMaxSSE2Ftor::operator()(u32x4 a, u32x4 b) const { return integer::lanes::larger(a, b); }

inline i8x16 IntSignSSE2Ftor::operator()(i8x16 x) const { return integer::lanes::signOf<true>(x); }
inline u8x16 IntSignSSE2Ftor::operator()(u8x16 x) const { return integer::lanes::signOf<false>(x); }
inline i16x8 IntSignSSE2Ftor::operator()(i16x8 x) const { return integer::lanes::signOf<true>(x); }
inline u16x8 IntSignSSE2Ftor::operator()(u16x8 x) const { return integer::lanes::signOf<false>(x); }
inline i32x4 IntSignSSE2Ftor::operator()(i32x4 x) const { return integer::lanes::signOf<true>(x); }
inline u32x4 IntSignSSE2Ftor::operator()(u32x4 x) const { return integer::lanes::signOf<false>(x); }

inline i8x16 IntUminusSSE2Ftor::operator()(i8x16 x) const {
    return integer::typed<i8x16>(integer::lanes::negate8(integer::raw(x)));
}
inline i16x8 IntUminusSSE2Ftor::operator()(i16x8 x) const {
    return integer::typed<i16x8>(integer::lanes::negate16(integer::raw(x)));
}
inline i32x4 IntUminusSSE2Ftor::operator()(i32x4 x) const {
    return integer::typed<i32x4>(integer::lanes::negate32(integer::raw(x)));
}

// |x|: the saturating negation where the sign mask is set.
inline i8x16 IntAbsSSE2Ftor::operator()(i8x16 x) const {
    const __m128i X = integer::raw(x);
    return integer::typed<i8x16>(
        integer::lanes::select(_mm_cmpgt_epi8(_mm_setzero_si128(), X), integer::lanes::negate8(X), X));
}
inline i16x8 IntAbsSSE2Ftor::operator()(i16x8 x) const {
    const __m128i X = integer::raw(x);
    return integer::typed<i16x8>(integer::lanes::select(_mm_srai_epi16(X, 15), integer::lanes::negate16(X), X));
}
inline i32x4 IntAbsSSE2Ftor::operator()(i32x4 x) const {
    const __m128i X = integer::raw(x);
    return integer::typed<i32x4>(integer::lanes::select(_mm_srai_epi32(X, 31), integer::lanes::negate32(X), X));
}

}  // namespace vx

#endif
