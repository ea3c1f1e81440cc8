// SSE2 loads, stores and broadcasts per element type, for the reference loops of the benchmarks.
#ifndef VXKIT_BENCH_SSE_LANES_HPP
#define VXKIT_BENCH_SSE_LANES_HPP

#include <emmintrin.h>

#include <cstddef>

template <class T>
struct Sse;
template <>
struct Sse<double> {
    typedef __m128d V;
    static constexpr std::size_t width = 2;
    static V load(const double* p) { return _mm_load_pd(p); }
    static void store(double* p, V v) { _mm_store_pd(p, v); }
    static V splat(const double* p) { return _mm_set1_pd(*p); }
    // Elements 0 and 2 of p[0..3].
    static V evenOf(const double* p) { return _mm_unpacklo_pd(_mm_load_pd(p), _mm_load_pd(p + 2)); }
};
template <>
struct Sse<float> {
    typedef __m128 V;
    static constexpr std::size_t width = 4;
    static V load(const float* p) { return _mm_load_ps(p); }
    static void store(float* p, V v) { _mm_store_ps(p, v); }
    static V splat(const float* p) { return _mm_set1_ps(*p); }
    // Elements 0, 2, 4 and 6 of p[0..7].
    static V evenOf(const float* p) { return _mm_shuffle_ps(_mm_load_ps(p), _mm_load_ps(p + 4), _MM_SHUFFLE(2, 0, 2, 0)); }
};

#endif
