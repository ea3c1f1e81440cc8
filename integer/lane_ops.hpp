// Lane operations of the integer SIMD functors on the 128-bit SSE2 vectors. The typed operations
// (laneAnd ... smaller/larger) take the vector types of vxkit/simd.hpp; integer/lane_ops_avx2.hpp has
// the same ones under the same names for the AVX2 unit's vectors, so a functor body written over them
// is written once: a body names them unqualified after `using namespace lanes`, so the wide vectors
// find theirs by argument-dependent lookup. The __m128i helpers below them (selection, unsigned comparison through flipped
// sign bits, widening and narrowing with saturation) serve the functors that run only in SSE2.
#ifndef VXKIT_INTEGER_LANE_OPS_HPP
#define VXKIT_INTEGER_LANE_OPS_HPP

#include <emmintrin.h>

#include <type_traits>

#include "vxkit/simd.hpp"

namespace vx::integer::lanes {

// The element type of a vector of integer lanes; each target's vectors add their own.
template <class V>
struct LaneTypeOf;
template <>
struct LaneTypeOf<i8x16> { typedef signed char type; };
template <>
struct LaneTypeOf<u8x16> { typedef unsigned char type; };
template <>
struct LaneTypeOf<i16x8> { typedef short type; };
template <>
struct LaneTypeOf<u16x8> { typedef unsigned short type; };
template <>
struct LaneTypeOf<i32x4> { typedef int type; };
template <>
struct LaneTypeOf<u32x4> { typedef unsigned int type; };
template <>
struct LaneTypeOf<i64x2> { typedef long long type; };
template <>
struct LaneTypeOf<u64x2> { typedef unsigned long long type; };
template <class V>
using LaneType = typename LaneTypeOf<V>::type;

// V itself where V is one of the 128-bit vectors of vxkit/simd.hpp: the typed operations below take
// only those, so another target's vectors find theirs.
template <class V>
using Sse2 = std::enable_if_t<std::is_same_v<V, typename IntVectorOf<LaneType<V>>::type>, V>;

template <class V>
inline __m128i bits(V v) {
    return (__m128i)v;
}

template <class V>
inline Sse2<V> zeroLike(V) {
    return V{};
}
template <class V>
inline Sse2<V> filledLike(V, LaneType<V> x) {
    typedef LaneType<V> T;
    if constexpr (sizeof(T) == 1) {
        return (V)_mm_set1_epi8(char(x));
    } else if constexpr (sizeof(T) == 2) {
        return (V)_mm_set1_epi16(short(x));
    } else if constexpr (sizeof(T) == 4) {
        return (V)_mm_set1_epi32(int(x));
    } else {
        return (V)_mm_set1_epi64x((long long)x);
    }
}

template <class V>
inline Sse2<V> laneAnd(V a, V b) {
    return (V)_mm_and_si128(bits(a), bits(b));
}
template <class V>
inline Sse2<V> laneOr(V a, V b) {
    return (V)_mm_or_si128(bits(a), bits(b));
}
template <class V>
inline Sse2<V> laneXor(V a, V b) {
    return (V)_mm_xor_si128(bits(a), bits(b));
}
// ~mask & x.
template <class V>
inline Sse2<V> laneAndNot(V mask, V x) {
    return (V)_mm_andnot_si128(bits(mask), bits(x));
}
template <class V>
inline Sse2<V> laneNot(V x) {
    return (V)_mm_xor_si128(bits(x), _mm_set1_epi32(-1));
}
// yes where the mask is set, no elsewhere.
template <class V>
inline Sse2<V> choose(V mask, V yes, V no) {
    return laneOr(laneAnd(mask, yes), laneAndNot(mask, no));
}

// Wrapping a + b and a - b (8-, 16- and 32-bit lanes).
template <class V>
inline Sse2<V> wrappingAdd(V a, V b) {
    typedef LaneType<V> T;
    if constexpr (sizeof(T) == 1) {
        return (V)_mm_add_epi8(bits(a), bits(b));
    } else if constexpr (sizeof(T) == 2) {
        return (V)_mm_add_epi16(bits(a), bits(b));
    } else {
        return (V)_mm_add_epi32(bits(a), bits(b));
    }
}
template <class V>
inline Sse2<V> wrappingSub(V a, V b) {
    typedef LaneType<V> T;
    if constexpr (sizeof(T) == 1) {
        return (V)_mm_sub_epi8(bits(a), bits(b));
    } else if constexpr (sizeof(T) == 2) {
        return (V)_mm_sub_epi16(bits(a), bits(b));
    } else {
        return (V)_mm_sub_epi32(bits(a), bits(b));
    }
}

// Saturating a + b and a - b in the lane type's range (8- and 16-bit lanes).
template <class V>
inline Sse2<V> saturatingAdd(V a, V b) {
    typedef LaneType<V> T;
    static_assert(sizeof(T) <= 2, "8- and 16-bit lanes");
    if constexpr (sizeof(T) == 1) {
        return (V)(std::is_signed_v<T> ? _mm_adds_epi8(bits(a), bits(b)) : _mm_adds_epu8(bits(a), bits(b)));
    } else {
        return (V)(std::is_signed_v<T> ? _mm_adds_epi16(bits(a), bits(b)) : _mm_adds_epu16(bits(a), bits(b)));
    }
}
template <class V>
inline Sse2<V> saturatingSub(V a, V b) {
    typedef LaneType<V> T;
    static_assert(sizeof(T) <= 2, "8- and 16-bit lanes");
    if constexpr (sizeof(T) == 1) {
        return (V)(std::is_signed_v<T> ? _mm_subs_epi8(bits(a), bits(b)) : _mm_subs_epu8(bits(a), bits(b)));
    } else {
        return (V)(std::is_signed_v<T> ? _mm_subs_epi16(bits(a), bits(b)) : _mm_subs_epu16(bits(a), bits(b)));
    }
}

// All ones where a == b, and where a > b in the lane type's order (unsigned lanes through flipped sign
// bits).
template <class V>
inline Sse2<V> equalLanes(V a, V b) {
    typedef LaneType<V> T;
    if constexpr (sizeof(T) == 1) {
        return (V)_mm_cmpeq_epi8(bits(a), bits(b));
    } else if constexpr (sizeof(T) == 2) {
        return (V)_mm_cmpeq_epi16(bits(a), bits(b));
    } else {
        return (V)_mm_cmpeq_epi32(bits(a), bits(b));
    }
}
template <class V>
inline Sse2<V> greaterLanes(V a, V b) {
    typedef LaneType<V> T;
    __m128i x = bits(a), y = bits(b);
    if constexpr (!std::is_signed_v<T>) {
        const __m128i f = bits(filledLike(a, T(T(1) << (8 * sizeof(T) - 1))));
        x = _mm_xor_si128(x, f);
        y = _mm_xor_si128(y, f);
    }
    if constexpr (sizeof(T) == 1) {
        return (V)_mm_cmpgt_epi8(x, y);
    } else if constexpr (sizeof(T) == 2) {
        return (V)_mm_cmpgt_epi16(x, y);
    } else {
        return (V)_mm_cmpgt_epi32(x, y);
    }
}

// The lower and the higher of a and b in the lane type's order; SSE2 has instructions for unsigned
// 8-bit and signed 16-bit lanes only.
template <class V>
inline Sse2<V> smaller(V a, V b) {
    typedef LaneType<V> T;
    if constexpr (std::is_same_v<T, unsigned char>) {
        return (V)_mm_min_epu8(bits(a), bits(b));
    } else if constexpr (std::is_same_v<T, short>) {
        return (V)_mm_min_epi16(bits(a), bits(b));
    } else {
        return choose(greaterLanes(a, b), b, a);
    }
}
template <class V>
inline Sse2<V> larger(V a, V b) {
    typedef LaneType<V> T;
    if constexpr (std::is_same_v<T, unsigned char>) {
        return (V)_mm_max_epu8(bits(a), bits(b));
    } else if constexpr (std::is_same_v<T, short>) {
        return (V)_mm_max_epi16(bits(a), bits(b));
    } else {
        return choose(greaterLanes(b, a), b, a);
    }
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
inline __m128i ones() { return _mm_set1_epi32(-1); }

// 32-bit lanes b with their zero lanes made 1: a division whose zero-divisor lanes are replaced
// afterwards divides by 1 there, raising no divide-by-zero or invalid.
inline __m128i nonzeroDivisor(__m128i b) { return _mm_sub_epi32(b, _mm_cmpeq_epi32(b, _mm_setzero_si128())); }

// Unsigned a > b per lane of the given width.
inline __m128i gtU8(__m128i a, __m128i b) {
    const __m128i f = _mm_set1_epi8(char(0x80));
    return _mm_cmpgt_epi8(_mm_xor_si128(a, f), _mm_xor_si128(b, f));
}
inline __m128i gtU16(__m128i a, __m128i b) {
    const __m128i f = _mm_set1_epi16(short(0x8000));
    return _mm_cmpgt_epi16(_mm_xor_si128(a, f), _mm_xor_si128(b, f));
}
inline __m128i gtU32(__m128i a, __m128i b) {
    const __m128i f = _mm_set1_epi32(int(0x80000000u));
    return _mm_cmpgt_epi32(_mm_xor_si128(a, f), _mm_xor_si128(b, f));
}

// 8-bit lanes to two vectors of 16-bit lanes (low 8 lanes, high 8 lanes), sign- or zero-extended.
template <bool Signed>
inline void widen8(__m128i v, __m128i& lo, __m128i& hi) {
    if constexpr (Signed) {
        lo = _mm_srai_epi16(_mm_unpacklo_epi8(v, v), 8);
        hi = _mm_srai_epi16(_mm_unpackhi_epi8(v, v), 8);
    } else {
        const __m128i z = _mm_setzero_si128();
        lo = _mm_unpacklo_epi8(v, z);
        hi = _mm_unpackhi_epi8(v, z);
    }
}

template <bool Signed>
inline void widen16(__m128i v, __m128i& lo, __m128i& hi) {
    if constexpr (Signed) {
        lo = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        hi = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
    } else {
        const __m128i z = _mm_setzero_si128();
        lo = _mm_unpacklo_epi16(v, z);
        hi = _mm_unpackhi_epi16(v, z);
    }
}

// 32-bit lanes of two vectors to 16-bit lanes with saturation to the signed or unsigned range.
template <bool Signed>
inline __m128i narrow32(__m128i lo, __m128i hi) {
    if constexpr (Signed) {
        return _mm_packs_epi32(lo, hi);
    } else {
        // Clamp to [0, 65535], then bias into the signed range for the signed pack.
        const __m128i z = _mm_setzero_si128(), top = _mm_set1_epi32(65535), bias = _mm_set1_epi32(32768);
        lo = _mm_and_si128(lo, _mm_cmpgt_epi32(lo, z));
        hi = _mm_and_si128(hi, _mm_cmpgt_epi32(hi, z));
        lo = select(_mm_cmpgt_epi32(lo, top), top, lo);
        hi = select(_mm_cmpgt_epi32(hi, top), top, hi);
        const __m128i p = _mm_packs_epi32(_mm_sub_epi32(lo, bias), _mm_sub_epi32(hi, bias));
        return _mm_xor_si128(p, _mm_set1_epi16(short(0x8000)));
    }
}

// 16-bit lanes (signed values) of two vectors to 8-bit lanes with saturation.
template <bool Signed>
inline __m128i narrow16(__m128i lo, __m128i hi) {
    if constexpr (Signed) {
        return _mm_packs_epi16(lo, hi);
    } else {
        return _mm_packus_epi16(lo, hi);
    }
}

// Unsigned 16-bit lanes clamped to 255, then packed to 8 bits.
inline __m128i narrowU16ToU8(__m128i lo, __m128i hi) {
    const __m128i z = _mm_setzero_si128(), top = _mm_set1_epi16(255);
    lo = select(_mm_cmpeq_epi16(_mm_srli_epi16(lo, 8), z), lo, top);
    hi = select(_mm_cmpeq_epi16(_mm_srli_epi16(hi, 8), z), hi, top);
    return _mm_packus_epi16(lo, hi);
}

}  // namespace vx::integer::lanes

#endif
