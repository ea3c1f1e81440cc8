// Functors of the saturating integer Plus and Minus. Same type: exact saturation. Narrow types with a
// double: one double operation, then the rounding conversion. 64-bit types with a double: exact.
#ifndef VXKIT_INTEGER_PLUS_MINUS_IMPL_HPP
#define VXKIT_INTEGER_PLUS_MINUS_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/exact64.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/plus_minus.hpp"

namespace vx {

namespace integer {

template <class T>
inline T plusSame(T a, T b) {
    if constexpr (kNarrow<T>) {
        const i64 s = i64(a) + i64(b);
        return s > i64(kMax<T>) ? kMax<T> : s < i64(kMin<T>) ? kMin<T> : T(s);
    } else if constexpr (kSigned<T>) {
        // Overflow shows in the sign of the wrapped sum.
        const T s = T(u64(a) + u64(b));
        if ((a < 0) == (b < 0) && (s < 0) != (a < 0)) return a < 0 ? kMin<T> : kMax<T>;
        return s;
    } else {
        const T s = a + b;
        return s < a ? kMax<T> : s;
    }
}

template <class T>
inline T minusSame(T a, T b) {
    if constexpr (kNarrow<T>) {
        const i64 d = i64(a) - i64(b);
        return d > i64(kMax<T>) ? kMax<T> : d < i64(kMin<T>) ? kMin<T> : T(d);
    } else if constexpr (kSigned<T>) {
        const T d = T(u64(a) - u64(b));
        if ((a < 0) != (b < 0) && (d < 0) != (a < 0)) return a < 0 ? kMin<T> : kMax<T>;
        return d;
    } else {
        return b > a ? 0 : a - b;
    }
}

}  // namespace integer

template <class T>
inline T IntPlusFtor<T>::operator()(T a, T b) const {
    return integer::plusSame(a, b);
}

template <class T>
inline T IntPlusFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) + x);
    } else {
        return IntPlusFtorIMPL(a, x);
    }
}

template <class T>
inline T IntPlusFtor<T>::operator()(double x, T b) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(x + double(b));
    } else {
        return IntPlusFtorIMPL(b, x);
    }
}

template <class T>
inline T IntMinusFtor<T>::operator()(T a, T b) const {
    return integer::minusSame(a, b);
}

template <class T>
inline T IntMinusFtor<T>::operator()(T a, double x) const {
    if constexpr (integer::kNarrow<T>) {
        return integer::fromDouble<T>(double(a) - x);
    } else {
        return IntPlusFtorIMPL(a, -x);
    }
}

template <class T>
inline T IntMinusFtor<T>::operator()(double x, T b) const {
    using namespace integer;
    if constexpr (kNarrow<T>) {
        return fromDouble<T>(x - double(b));
    } else {
        static_assert(kSigned<T>, "the unsigned 64-bit form is out of line");
        if (b != kMin<T>) return IntPlusFtorIMPL(-b, x);
        // x - MIN = (x + MAX) + 1.
        const T r = IntPlusFtorIMPL(kMax<T>, x);
        if (x != x) return r;
        if (r == kMax<T> || r == kMin<T>) return r;
        return r + 1;
    }
}

// 8- and 16-bit lanes saturate in hardware; 32-bit lanes wrap and then select the limit where a
// comparison with the limits shows overflow.
inline i8x16 IntPlusSSE2Ftor::operator()(i8x16 a, i8x16 b) const {
    return integer::typed<i8x16>(_mm_adds_epi8(integer::raw(a), integer::raw(b)));
}
inline u8x16 IntPlusSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    return integer::typed<u8x16>(_mm_adds_epu8(integer::raw(a), integer::raw(b)));
}
inline i16x8 IntPlusSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    return integer::typed<i16x8>(_mm_adds_epi16(integer::raw(a), integer::raw(b)));
}
inline u16x8 IntPlusSSE2Ftor::operator()(u16x8 a, u16x8 b) const {
    return integer::typed<u16x8>(_mm_adds_epu16(integer::raw(a), integer::raw(b)));
}
inline i32x4 IntPlusSSE2Ftor::operator()(i32x4 a, i32x4 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i hi = _mm_set1_epi32(0x7FFFFFFF), lo = _mm_set1_epi32(int(0x80000000u));
    const __m128i bPositive = _mm_cmpgt_epi32(B, _mm_setzero_si128());
    const __m128i over = _mm_and_si128(bPositive, _mm_cmpgt_epi32(A, _mm_sub_epi32(hi, B)));
    const __m128i under = _mm_andnot_si128(bPositive, _mm_cmpgt_epi32(_mm_sub_epi32(lo, B), A));
    __m128i s = _mm_add_epi32(A, B);
    s = select(over, hi, s);
    return integer::typed<i32x4>(select(under, lo, s));
}
inline u32x4 IntPlusSSE2Ftor::operator()(u32x4 a, u32x4 b) const {
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i over = integer::lanes::gtU32(A, _mm_xor_si128(B, integer::lanes::ones()));  // a > MAX - b
    return integer::typed<u32x4>(_mm_or_si128(_mm_add_epi32(A, B), over));
}

inline i8x16 IntMinusSSE2Ftor::operator()(i8x16 a, i8x16 b) const {
    return integer::typed<i8x16>(_mm_subs_epi8(integer::raw(a), integer::raw(b)));
}
inline u8x16 IntMinusSSE2Ftor::operator()(u8x16 a, u8x16 b) const {
    return integer::typed<u8x16>(_mm_subs_epu8(integer::raw(a), integer::raw(b)));
}
inline i16x8 IntMinusSSE2Ftor::operator()(i16x8 a, i16x8 b) const {
    return integer::typed<i16x8>(_mm_subs_epi16(integer::raw(a), integer::raw(b)));
}
inline u16x8 IntMinusSSE2Ftor::operator()(u16x8 a, u16x8 b) const {
    return integer::typed<u16x8>(_mm_subs_epu16(integer::raw(a), integer::raw(b)));
}
inline i32x4 IntMinusSSE2Ftor::operator()(i32x4 a, i32x4 b) const {
    using namespace integer::lanes;
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i hi = _mm_set1_epi32(0x7FFFFFFF), lo = _mm_set1_epi32(int(0x80000000u));
    const __m128i bNegative = _mm_cmpgt_epi32(_mm_setzero_si128(), B);
    const __m128i bPositive = _mm_cmpgt_epi32(B, _mm_setzero_si128());
    const __m128i over = _mm_and_si128(bNegative, _mm_cmpgt_epi32(A, _mm_add_epi32(hi, B)));
    const __m128i under = _mm_and_si128(bPositive, _mm_cmpgt_epi32(_mm_add_epi32(lo, B), A));
    __m128i d = _mm_sub_epi32(A, B);
    d = select(over, hi, d);
    return integer::typed<i32x4>(select(under, lo, d));
}
inline u32x4 IntMinusSSE2Ftor::operator()(u32x4 a, u32x4 b) const {
    const __m128i A = integer::raw(a), B = integer::raw(b);
    const __m128i borrow = integer::lanes::gtU32(B, A);
    return integer::typed<u32x4>(_mm_andnot_si128(borrow, _mm_sub_epi32(A, B)));
}

}  // namespace vx

#endif
