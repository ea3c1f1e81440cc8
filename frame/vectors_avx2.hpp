// The vectors of the SIMD drivers in the AVX2 unit: 256-bit ones for pairs of 16-byte blocks and
// VEX-encoded 128-bit ones for a single block, each with the lane operations of frame/vectors.hpp
// under the same names and with the same predicates, so a vector functor's body gives the bits of
// its 128-bit SSE2 instance. Only units built with -mavx2 -mno-fma include this; the types live in
// vx::targets::avx2, so every function instantiated over them is named there.
#ifndef VXKIT_FRAME_VECTORS_AVX2_HPP
#define VXKIT_FRAME_VECTORS_AVX2_HPP

#include <immintrin.h>

namespace vx::targets::avx2 {

struct F64x4 {
    __m256d v;
};
struct F32x8 {
    __m256 v;
};
struct F64x2 {
    __m128d v;
};
struct F32x4 {
    __m128 v;
};

// One set of operations per vector type: W is the intrinsic prefix, S the element suffix.
#define VXKIT_AVX2_VECTOR_OPS(V, T, W, S)                                                                 \
    inline V operator+(V a, V b) { return {W##_add_##S(a.v, b.v)}; }                                     \
    inline V operator-(V a, V b) { return {W##_sub_##S(a.v, b.v)}; }                                     \
    inline V operator*(V a, V b) { return {W##_mul_##S(a.v, b.v)}; }                                     \
    inline V operator/(V a, V b) { return {W##_div_##S(a.v, b.v)}; }                                     \
    inline V filledLike(V, double x) { return {W##_set1_##S(static_cast<T>(x))}; }                       \
    inline V clearSign(V x) { return {W##_andnot_##S(W##_set1_##S(T(-0.0)), x.v)}; }                     \
    inline V flipSign(V x) { return {W##_xor_##S(x.v, W##_set1_##S(T(-0.0)))}; }                         \
    inline V lessThan(V a, V b) { return {W##_cmp_##S(a.v, b.v, _CMP_LT_OQ)}; }                          \
    inline V lessEqual(V a, V b) { return {W##_cmp_##S(a.v, b.v, _CMP_LE_OQ)}; }                         \
    inline V isNaN(V a) { return {W##_cmp_##S(a.v, a.v, _CMP_UNORD_Q)}; }                                \
    inline V both(V a, V b) { return {W##_and_##S(a.v, b.v)}; }                                          \
    inline V either(V a, V b) { return {W##_or_##S(a.v, b.v)}; }                                         \
    inline V selectA(V m, V a, V b) { return {W##_or_##S(W##_and_##S(m.v, a.v), W##_andnot_##S(m.v, b.v))}; }
VXKIT_AVX2_VECTOR_OPS(F64x4, double, _mm256, pd)
VXKIT_AVX2_VECTOR_OPS(F32x8, float, _mm256, ps)
VXKIT_AVX2_VECTOR_OPS(F64x2, double, _mm, pd)
VXKIT_AVX2_VECTOR_OPS(F32x4, float, _mm, ps)
#undef VXKIT_AVX2_VECTOR_OPS

// The block loops' view of the vectors (as frame::VectorOf): a pair of 16-byte blocks is only
// 16-byte aligned, so the 256-bit loads and stores are unaligned ones.
template <class T>
struct PairOf;
template <>
struct PairOf<double> {
    typedef F64x4 type;
    static constexpr unsigned long width = 4;
    static type load(const double* p) { return {_mm256_loadu_pd(p)}; }
    static type broadcast(const double* p) { return {_mm256_broadcast_sd(p)}; }
    static void store(double* p, type v) { _mm256_storeu_pd(p, v.v); }
};
template <>
struct PairOf<float> {
    typedef F32x8 type;
    static constexpr unsigned long width = 8;
    static type load(const float* p) { return {_mm256_loadu_ps(p)}; }
    static type broadcast(const float* p) { return {_mm256_broadcast_ss(p)}; }
    static void store(float* p, type v) { _mm256_storeu_ps(p, v.v); }
};

template <class T>
struct BlockOf;
template <>
struct BlockOf<double> {
    typedef F64x2 type;
    static constexpr unsigned long width = 2;
    static type load(const double* p) { return {_mm_load_pd(p)}; }
    static type broadcast(const double* p) { return {_mm_loaddup_pd(p)}; }
    static void store(double* p, type v) { _mm_store_pd(p, v.v); }
};
template <>
struct BlockOf<float> {
    typedef F32x4 type;
    static constexpr unsigned long width = 4;
    static type load(const float* p) { return {_mm_load_ps(p)}; }
    static type broadcast(const float* p) { return {_mm_load1_ps(p)}; }
    static void store(float* p, type v) { _mm_store_ps(p, v.v); }
};

}  // namespace vx::targets::avx2

namespace vx::targets::avx2 {

// The integer tests of the lanes' bit patterns of frame/vectors.hpp, word by word, so each lane's
// mask is the one the 128-bit operations give.
inline __m256i wordsOf(F64x4 x) { return _mm256_castpd_si256(x.v); }
inline __m256i wordsOf(F32x8 x) { return _mm256_castps_si256(x.v); }
inline __m128i wordsOf(F64x2 x) { return _mm_castpd_si128(x.v); }
inline __m128i wordsOf(F32x4 x) { return _mm_castps_si128(x.v); }
inline F64x4 withWords(F64x4, __m256i w) { return {_mm256_castsi256_pd(w)}; }
inline F32x8 withWords(F32x8, __m256i w) { return {_mm256_castsi256_ps(w)}; }
inline F64x2 withWords(F64x2, __m128i w) { return {_mm_castsi128_pd(w)}; }
inline F32x4 withWords(F32x4, __m128i w) { return {_mm_castsi128_ps(w)}; }

#define VXKIT_AVX2_WORD_OPS(V, W, I)                                                                      \
    inline V wordsGreater(V a, V b) { return withWords(a, W##_cmpgt_epi32(wordsOf(a), wordsOf(b))); }     \
    inline V wordsEqual(V a, V b) { return withWords(a, W##_cmpeq_epi32(wordsOf(a), wordsOf(b))); }       \
    inline V complement(V m) { return withWords(m, W##_xor_##I(wordsOf(m), W##_set1_epi32(-1))); }
VXKIT_AVX2_WORD_OPS(F64x4, _mm256, si256)
VXKIT_AVX2_WORD_OPS(F32x8, _mm256, si256)
VXKIT_AVX2_WORD_OPS(F64x2, _mm, si128)
VXKIT_AVX2_WORD_OPS(F32x4, _mm, si128)
#undef VXKIT_AVX2_WORD_OPS

inline F64x4 upperWordToLane(F64x4 m) {
    return withWords(m, _mm256_shuffle_epi32(wordsOf(m), _MM_SHUFFLE(3, 3, 1, 1)));
}
inline F64x2 upperWordToLane(F64x2 m) { return withWords(m, _mm_shuffle_epi32(wordsOf(m), _MM_SHUFFLE(3, 3, 1, 1))); }
inline F64x4 lowerWordToLane(F64x4 m) {
    return withWords(m, _mm256_shuffle_epi32(wordsOf(m), _MM_SHUFFLE(2, 2, 0, 0)));
}
inline F64x2 lowerWordToLane(F64x2 m) { return withWords(m, _mm_shuffle_epi32(wordsOf(m), _MM_SHUFFLE(2, 2, 0, 0))); }
inline F32x8 upperWordToLane(F32x8 m) { return m; }
inline F32x4 upperWordToLane(F32x4 m) { return m; }
inline F32x8 lowerWordToLane(F32x8 m) { return m; }
inline F32x4 lowerWordToLane(F32x4 m) { return m; }

// The predicate blocks' view (as frame::MaskVectorOf): 16 elements in 256-bit vectors, their lane
// masks packed in order into 16 bools of 1 or 0.
template <class T>
struct MaskVectorOf;
template <>
struct MaskVectorOf<double> {
    typedef F64x4 type;
    static constexpr unsigned long width = 4;
    static type load(const double* p) { return {_mm256_loadu_pd(p)}; }
    static void storeBools(bool* dst, F64x4 m0, F64x4 m1, F64x4 m2, F64x4 m3) {
        // Packs work within each 128-bit half: the 16-bit masks come out for elements 0 1 4 5 8 9 12 13
        // | 2 3 6 7 10 11 14 15, which a permute of 32-bit pairs puts in order.
        const __m256i w = _mm256_packs_epi16(_mm256_packs_epi32(wordsOf(m0), wordsOf(m1)),
                                             _mm256_packs_epi32(wordsOf(m2), wordsOf(m3)));
        const __m256i inOrder = _mm256_permutevar8x32_epi32(w, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        const __m128i bytes = _mm_packs_epi16(_mm256_castsi256_si128(inOrder), _mm256_extracti128_si256(inOrder, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_and_si128(bytes, _mm_set1_epi8(1)));
    }
};
template <>
struct MaskVectorOf<float> {
    typedef F32x8 type;
    static constexpr unsigned long width = 8;
    static type load(const float* p) { return {_mm256_loadu_ps(p)}; }
    static void storeBools(bool* dst, F32x8 m0, F32x8 m1) {
        // The pack gives the 16-bit masks of elements 0-3, 8-11 | 4-7, 12-15; a quad permute orders them.
        const __m256i packed = _mm256_packs_epi32(wordsOf(m0), wordsOf(m1));
        const __m256i w = _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i bytes = _mm_packs_epi16(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_and_si128(bytes, _mm_set1_epi8(1)));
    }
};

}  // namespace vx::targets::avx2

#endif
