// The vectors of the SIMD drivers in the AVX-512 unit: one 512-bit vector per element type, with the
// lane operations of frame/vectors.hpp under the same names and with the same (quiet) predicates, so
// a vector functor's body gives the bits of its 128-bit SSE2 instance. AVX-512F compares give
// k-masks; here they become all-ones lanes, and the bit operations run on integer lanes (F has no
// floating-point ones). Only units built with -mavx512f -mno-fma include this; the types live in
// vx::targets::avx512, so every function instantiated over them is named there.
#ifndef VXKIT_FRAME_VECTORS_AVX512_HPP
#define VXKIT_FRAME_VECTORS_AVX512_HPP

#include "targets/avx512/intrinsics.hpp"  // first: see there

namespace vx::targets::avx512 {

struct F64x8 {
    __m512d v;
};
struct F32x16 {
    __m512 v;
};

inline __m512i wordsOf(F64x8 x) { return _mm512_castpd_si512(x.v); }
inline __m512i wordsOf(F32x16 x) { return _mm512_castps_si512(x.v); }
inline F64x8 withWords(F64x8, __m512i w) { return {_mm512_castsi512_pd(w)}; }
inline F32x16 withWords(F32x16, __m512i w) { return {_mm512_castsi512_ps(w)}; }
inline __m512i maskLanes(__mmask8 k) { return _mm512_maskz_mov_epi64(k, _mm512_set1_epi32(-1)); }
inline __m512i maskLanes(__mmask16 k) { return _mm512_maskz_mov_epi32(k, _mm512_set1_epi32(-1)); }

// One set of operations per vector type: S is the element suffix.
#define VXKIT_AVX512_VECTOR_OPS(V, T, S)                                                                   \
    inline V operator+(V a, V b) { return {_mm512_add_##S(a.v, b.v)}; }                                   \
    inline V operator-(V a, V b) { return {_mm512_sub_##S(a.v, b.v)}; }                                   \
    inline V operator*(V a, V b) { return {_mm512_mul_##S(a.v, b.v)}; }                                   \
    inline V operator/(V a, V b) { return {_mm512_div_##S(a.v, b.v)}; }                                   \
    inline V filledLike(V, double x) { return {_mm512_set1_##S(static_cast<T>(x))}; }                     \
    inline V clearSign(V x) { return withWords(x, _mm512_andnot_si512(wordsOf(filledLike(x, -0.0)), wordsOf(x))); } \
    inline V flipSign(V x) { return withWords(x, _mm512_xor_si512(wordsOf(x), wordsOf(filledLike(x, -0.0)))); }     \
    inline V lessThan(V a, V b) { return withWords(a, maskLanes(_mm512_cmp_##S##_mask(a.v, b.v, _CMP_LT_OQ))); }    \
    inline V lessEqual(V a, V b) { return withWords(a, maskLanes(_mm512_cmp_##S##_mask(a.v, b.v, _CMP_LE_OQ))); }   \
    inline V isNaN(V a) { return withWords(a, maskLanes(_mm512_cmp_##S##_mask(a.v, a.v, _CMP_UNORD_Q))); }          \
    inline V both(V a, V b) { return withWords(a, _mm512_and_si512(wordsOf(a), wordsOf(b))); }            \
    inline V either(V a, V b) { return withWords(a, _mm512_or_si512(wordsOf(a), wordsOf(b))); }           \
    inline V selectA(V m, V a, V b) {                                                                      \
        return withWords(a, _mm512_ternarylogic_epi64(wordsOf(m), wordsOf(a), wordsOf(b), 0xCA));          \
    }                                                                                                      \
    inline V wordsGreater(V a, V b) { return withWords(a, maskLanes(_mm512_cmpgt_epi32_mask(wordsOf(a), wordsOf(b)))); } \
    inline V wordsEqual(V a, V b) { return withWords(a, maskLanes(_mm512_cmpeq_epi32_mask(wordsOf(a), wordsOf(b)))); }   \
    inline V complement(V m) { return withWords(m, _mm512_xor_si512(wordsOf(m), _mm512_set1_epi32(-1))); }
VXKIT_AVX512_VECTOR_OPS(F64x8, double, pd)
VXKIT_AVX512_VECTOR_OPS(F32x16, float, ps)
#undef VXKIT_AVX512_VECTOR_OPS

// A lane mask from the mask of one of its words, within each 128-bit quarter as the SSE2 shuffles.
inline F64x8 upperWordToLane(F64x8 m) {
    const __m512 s = _mm512_castpd_ps(m.v);
    return {_mm512_castps_pd(_mm512_shuffle_ps(s, s, _MM_SHUFFLE(3, 3, 1, 1)))};
}
inline F64x8 lowerWordToLane(F64x8 m) {
    const __m512 s = _mm512_castpd_ps(m.v);
    return {_mm512_castps_pd(_mm512_shuffle_ps(s, s, _MM_SHUFFLE(2, 2, 0, 0)))};
}
inline F32x16 upperWordToLane(F32x16 m) { return m; }
inline F32x16 lowerWordToLane(F32x16 m) { return m; }

// The block loops' views (as frame::VectorOf). Four 16-byte blocks are only 16-byte aligned, so the
// wide loads and stores are unaligned ones. A single block is one 128-bit load (or broadcast) into the
// low quarter of a vector of ones (no lane of it raises a flag in any functor) and a store of that
// quarter.
template <class T>
struct WideOf;
template <>
struct WideOf<double> {
    typedef F64x8 type;
    static constexpr unsigned long width = 8;
    static type load(const double* p) { return {_mm512_loadu_pd(p)}; }
    static type broadcast(const double* p) { return {_mm512_set1_pd(*p)}; }
    static void store(double* p, type v) { _mm512_storeu_pd(p, v.v); }
};
template <>
struct WideOf<float> {
    typedef F32x16 type;
    static constexpr unsigned long width = 16;
    static type load(const float* p) { return {_mm512_loadu_ps(p)}; }
    static type broadcast(const float* p) { return {_mm512_set1_ps(*p)}; }
    static void store(float* p, type v) { _mm512_storeu_ps(p, v.v); }
};

template <class T>
struct BlockOf;
template <>
struct BlockOf<double> {
    typedef F64x8 type;
    static constexpr unsigned long width = 2;
    static type load(const double* p) {
        const __m512 ones = _mm512_castpd_ps(_mm512_set1_pd(1.0));
        return {_mm512_castps_pd(_mm512_insertf32x4(ones, _mm_castpd_ps(_mm_load_pd(p)), 0))};
    }
    static type broadcast(const double* p) {
        const __m512 ones = _mm512_castpd_ps(_mm512_set1_pd(1.0));
        return {_mm512_castps_pd(_mm512_insertf32x4(ones, _mm_castpd_ps(_mm_set1_pd(*p)), 0))};
    }
    static void store(double* p, type v) { _mm_store_pd(p, _mm512_castpd512_pd128(v.v)); }
};
template <>
struct BlockOf<float> {
    typedef F32x16 type;
    static constexpr unsigned long width = 4;
    static type load(const float* p) { return {_mm512_insertf32x4(_mm512_set1_ps(1.0f), _mm_load_ps(p), 0)}; }
    static type broadcast(const float* p) { return {_mm512_insertf32x4(_mm512_set1_ps(1.0f), _mm_set1_ps(*p), 0)}; }
    static void store(float* p, type v) { _mm_store_ps(p, _mm512_castps512_ps128(v.v)); }
};

// The predicate blocks' view (as frame::MaskVectorOf): 16 elements in 512-bit vectors, their lane
// masks packed in order into 16 bools of 1 or 0.
inline void storeBools(bool* dst, __mmask16 k) {
    const __m128i bytes = _mm512_maskz_cvtsepi32_epi8(k, _mm512_set1_epi32(1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), bytes);
}
template <class T>
struct MaskVectorOf;
template <>
struct MaskVectorOf<double> {
    typedef F64x8 type;
    static constexpr unsigned long width = 8;
    static type load(const double* p) { return {_mm512_loadu_pd(p)}; }
    static void storeBools(bool* dst, F64x8 m0, F64x8 m1) {
        const unsigned lo = _mm512_test_epi64_mask(wordsOf(m0), wordsOf(m0));
        const unsigned hi = _mm512_test_epi64_mask(wordsOf(m1), wordsOf(m1));
        avx512::storeBools(dst, static_cast<__mmask16>(lo | hi << 8));
    }
};
template <>
struct MaskVectorOf<float> {
    typedef F32x16 type;
    static constexpr unsigned long width = 16;
    static type load(const float* p) { return {_mm512_loadu_ps(p)}; }
    static void storeBools(bool* dst, F32x16 m) { avx512::storeBools(dst, _mm512_test_epi32_mask(wordsOf(m), wordsOf(m))); }
};

}  // namespace vx::targets::avx512

#endif
