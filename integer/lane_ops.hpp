// Lane helpers shared by the integer SIMD functors: selection, unsigned comparison through flipped sign
// bits, widening of 8- and 16-bit lanes to 32-bit integers and narrowing back with saturation.
#ifndef VXKIT_INTEGER_LANE_OPS_HPP
#define VXKIT_INTEGER_LANE_OPS_HPP

#include <emmintrin.h>

namespace vx::integer::lanes {

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
inline __m128i ones() { return _mm_set1_epi32(-1); }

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
