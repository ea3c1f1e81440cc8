// The classification functors: IsFinite, IsInf and IsNaN of one value, of one complex value, and of
// a 128-bit lane mask. Every answer is a test of the bit pattern in integer arithmetic, so neither the
// scalar nor the SIMD path raises or reads a floating-point status flag, for signalling NaNs too.
#ifndef VXKIT_UNARY_CLASSIFICATION_IMPL_HPP
#define VXKIT_UNARY_CLASSIFICATION_IMPL_HPP

#include <emmintrin.h>

#include "kernels/real/bits.hpp"
#include "vxkit/simd.hpp"

namespace vx {

namespace detail {

// |x| as a pattern; the exponent field all ones is +Inf and above it NaN.
template <class T>
inline auto magnitudeBits(T x) {
    using F = sk_scalar::detail::bits::IeeeFormat<T>;
    return F::toU(x) & ~F::kSign;
}
template <class T>
inline bool finiteBits(T x) { return magnitudeBits(x) < sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }
template <class T>
inline bool infiniteBits(T x) { return magnitudeBits(x) == sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }
template <class T>
inline bool nanBits(T x) { return magnitudeBits(x) > sk_scalar::detail::bits::IeeeFormat<T>::kExpMask; }

// Lane masks (all ones where the predicate holds) from integer compares of the magnitude pattern.
// SSE2 compares 32-bit words only: a double's answer is built from its upper word (exponent) and,
// for Inf, its lower word, then copied to both words of the lane.
inline __m128i magnitudeBits(f64x2 x) { return _mm_and_si128(_mm_castpd_si128(x), _mm_set1_epi64x(0x7FFFFFFFFFFFFFFF)); }
inline __m128i magnitudeBits(f32x4 x) { return _mm_and_si128(_mm_castps_si128(x), _mm_set1_epi32(0x7FFFFFFF)); }
inline __m128i upperWordToLane(__m128i m) { return _mm_shuffle_epi32(m, _MM_SHUFFLE(3, 3, 1, 1)); }
inline __m128i lowerWordToLane(__m128i m) { return _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 2, 0, 0)); }

inline f64x2 finiteMask(f64x2 x) {
    const __m128i upper = _mm_cmpgt_epi32(_mm_set1_epi32(0x7FF00000), magnitudeBits(x));  // below the Inf exponent
    return f64x2(_mm_castsi128_pd(upperWordToLane(upper)));
}
inline f32x4 finiteMask(f32x4 x) {
    return f32x4(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_set1_epi32(0x7F800000), magnitudeBits(x))));
}
inline f64x2 infiniteMask(f64x2 x) {
    const __m128i eq = _mm_cmpeq_epi32(magnitudeBits(x), _mm_set1_epi64x(0x7FF0000000000000));
    return f64x2(_mm_castsi128_pd(_mm_and_si128(upperWordToLane(eq), lowerWordToLane(eq))));
}
inline f32x4 infiniteMask(f32x4 x) {
    return f32x4(_mm_castsi128_ps(_mm_cmpeq_epi32(magnitudeBits(x), _mm_set1_epi32(0x7F800000))));
}
// NaN: neither finite nor infinite.
template <class V>
inline V nanMask(V x) {
    return V(_mm_andnot_si128(_mm_or_si128(__m128i(finiteMask(x)), __m128i(infiniteMask(x))), _mm_set1_epi32(-1)));
}

}  // namespace detail

// A complex value is finite when both parts are, infinite when either part is, and NaN when either
// part is: (Inf, NaN) is both. kConstant is the answer for bool and integer data, whose source is
// never read.
struct IsFiniteFtor {
    template <class T>
    bool operator()(T x) const { return detail::finiteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::finiteBits(re) && detail::finiteBits(im); }
    template <class V>
    V mask(V x) const { return detail::finiteMask(x); }
    static constexpr bool kConstant = true;
};
struct IsInfFtor {
    template <class T>
    bool operator()(T x) const { return detail::infiniteBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::infiniteBits(re) || detail::infiniteBits(im); }
    template <class V>
    V mask(V x) const { return detail::infiniteMask(x); }
    static constexpr bool kConstant = false;
};
struct IsNaNFtor {
    template <class T>
    bool operator()(T x) const { return detail::nanBits(x); }
    template <class T>
    bool operator()(T re, T im) const { return detail::nanBits(re) || detail::nanBits(im); }
    template <class V>
    V mask(V x) const { return detail::nanMask(x); }
    static constexpr bool kConstant = false;
};

}  // namespace vx

#endif
