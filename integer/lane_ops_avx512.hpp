// The integer lane operations of integer/lane_ops.hpp for the AVX-512 unit, over one 512-bit vector,
// under the same names and giving the same lanes, so a functor body instantiated over them gives the
// bits of its SSE2 instance. AVX-512F has whole-register bit operations for every lane width and
// arithmetic, compares, minimum and maximum on 32- and 64-bit lanes only: the operations on 8- and
// 16-bit lanes stay in the AVX2 registers (kHasArithmeticLanes). Only units built with -mavx512f
// -mno-fma include this; the types live in vx::targets::avx512, so every function instantiated over
// them is named there.
#ifndef VXKIT_INTEGER_LANE_OPS_AVX512_HPP
#define VXKIT_INTEGER_LANE_OPS_AVX512_HPP

#include "targets/avx512/intrinsics.hpp"  // first: see there

#include <type_traits>

#include "integer/lane_ops.hpp"

namespace vx::targets::avx512 {

// The lanes of T in a 512-bit register.
template <class T>
struct Wide {
    __m512i v;
};

// True where this target has the arithmetic lanes of T (the bit operations it has for every T).
template <class T>
inline constexpr bool kHasArithmeticLanes = sizeof(T) >= 4;

template <class T>
inline Wide<T> fromMask(__mmask16 k) {
    return {_mm512_maskz_mov_epi32(k, _mm512_set1_epi32(-1))};
}

template <class T>
inline Wide<T> zeroLike(Wide<T>) {
    return {_mm512_setzero_si512()};
}
template <class T>
inline Wide<T> filledLike(Wide<T>, std::enable_if_t<true, T> x) {
    if constexpr (sizeof(T) == 1) {
        return {_mm512_set1_epi8(char(x))};
    } else if constexpr (sizeof(T) == 2) {
        return {_mm512_set1_epi16(short(x))};
    } else if constexpr (sizeof(T) == 4) {
        return {_mm512_set1_epi32(int(x))};
    } else {
        return {_mm512_set1_epi64((long long)x)};
    }
}
// laneAnd ... laneAndNot (~a & b), whole-register bit operations for every lane width.
#define VXKIT_AVX512_BIT_OP(name, op)              \
    template <class T>                             \
    inline Wide<T> name(Wide<T> a, Wide<T> b) {    \
        return {_mm512_##op##_si512(a.v, b.v)};    \
    }
VXKIT_AVX512_BIT_OP(laneAnd, and)
VXKIT_AVX512_BIT_OP(laneOr, or)
VXKIT_AVX512_BIT_OP(laneXor, xor)
VXKIT_AVX512_BIT_OP(laneAndNot, andnot)
#undef VXKIT_AVX512_BIT_OP
template <class T>
inline Wide<T> laneNot(Wide<T> x) {
    return {_mm512_xor_si512(x.v, _mm512_set1_epi32(-1))};
}
template <class T>
inline Wide<T> choose(Wide<T> mask, Wide<T> yes, Wide<T> no) {
    return {_mm512_ternarylogic_epi32(mask.v, yes.v, no.v, 0xCA)};
}

// The arithmetic of 32-bit lanes.
template <class T>
inline Wide<T> wrappingAdd(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    return {_mm512_add_epi32(a.v, b.v)};
}
template <class T>
inline Wide<T> wrappingSub(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    return {_mm512_sub_epi32(a.v, b.v)};
}
template <class T>
inline Wide<T> equalLanes(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    return fromMask<T>(_mm512_cmpeq_epi32_mask(a.v, b.v));
}
template <class T>
inline Wide<T> greaterLanes(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    if constexpr (std::is_signed_v<T>) {
        return fromMask<T>(_mm512_cmpgt_epi32_mask(a.v, b.v));
    } else {
        return fromMask<T>(static_cast<__mmask16>(~_mm512_cmple_epu32_mask(a.v, b.v)));
    }
}
template <class T>
inline Wide<T> smaller(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    return {std::is_signed_v<T> ? _mm512_min_epi32(a.v, b.v) : _mm512_min_epu32(a.v, b.v)};
}
template <class T>
inline Wide<T> larger(Wide<T> a, Wide<T> b) {
    static_assert(sizeof(T) == 4, "32-bit lanes");
    return {std::is_signed_v<T> ? _mm512_max_epi32(a.v, b.v) : _mm512_max_epu32(a.v, b.v)};
}

// The block loops' views (as in frame/vectors_avx512.hpp): four 16-byte blocks, unaligned; a single
// block, aligned, in the low quarter of a vector (the other lanes are never stored).
template <class T>
struct IntWideOf {
    typedef Wide<T> type;
    static constexpr unsigned long width = 64 / sizeof(T);
    static type load(const T* p) { return {_mm512_loadu_si512(p)}; }
    static type broadcast(const T* p) { return filledLike(type{}, *p); }
    static void store(T* p, type v) { _mm512_storeu_si512(p, v.v); }
};
template <class T>
struct IntBlockOf {
    typedef Wide<T> type;
    static constexpr unsigned long width = 16 / sizeof(T);
    static type load(const T* p) {
        return {_mm512_inserti32x4(_mm512_setzero_si512(), _mm_load_si128(reinterpret_cast<const __m128i*>(p)), 0)};
    }
    static type broadcast(const T* p) { return filledLike(type{}, *p); }
    static void store(T* p, type v) { _mm_store_si128(reinterpret_cast<__m128i*>(p), _mm512_castsi512_si128(v.v)); }
};

}  // namespace vx::targets::avx512

namespace vx::integer::lanes {
template <class T>
struct LaneTypeOf<targets::avx512::Wide<T>> {
    typedef T type;
};
}  // namespace vx::integer::lanes

#endif
