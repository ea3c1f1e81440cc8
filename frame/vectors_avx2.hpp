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
    inline V lessThan(V a, V b) { return {W##_cmp_##S(a.v, b.v, _CMP_LT_OS)}; }                          \
    inline V lessEqual(V a, V b) { return {W##_cmp_##S(a.v, b.v, _CMP_LE_OS)}; }                         \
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

#endif
