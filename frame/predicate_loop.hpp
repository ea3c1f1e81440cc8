// The classification loop: a per-element predicate into a bool buffer, 16 elements at a time through
// the functor's lane mask where both strides are 1.
#ifndef VXKIT_FRAME_PREDICATE_LOOP_HPP
#define VXKIT_FRAME_PREDICATE_LOOP_HPP

#include "frame/loops.hpp"
#include "frame/vectors.hpp"

namespace vx {
namespace frame {

// 16 elements through a lane-mask functor (all ones where the predicate holds) into 16 bytes of 1 or 0,
// written out per width so the masks stay in registers.
template <class F>
inline __m128i predicateBlock(const double* p, F f) {
    const f64x2 m0 = f.mask(f64x2(_mm_loadu_pd(p))), m1 = f.mask(f64x2(_mm_loadu_pd(p + 2)));
    const f64x2 m2 = f.mask(f64x2(_mm_loadu_pd(p + 4))), m3 = f.mask(f64x2(_mm_loadu_pd(p + 6)));
    const f64x2 m4 = f.mask(f64x2(_mm_loadu_pd(p + 8))), m5 = f.mask(f64x2(_mm_loadu_pd(p + 10)));
    const f64x2 m6 = f.mask(f64x2(_mm_loadu_pd(p + 12))), m7 = f.mask(f64x2(_mm_loadu_pd(p + 14)));
    // The low halves of two 64-bit masks make four 32-bit masks; two packs narrow them to bytes.
    const auto low = [](f64x2 a, f64x2 b) {
        return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(a), _mm_castpd_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
    };
    const __m128i lo = _mm_packs_epi32(low(m0, m1), low(m2, m3));
    const __m128i hi = _mm_packs_epi32(low(m4, m5), low(m6, m7));
    return _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1));
}
template <class F>
inline __m128i predicateBlock(const float* p, F f) {
    const f32x4 m0 = f.mask(f32x4(_mm_loadu_ps(p))), m1 = f.mask(f32x4(_mm_loadu_ps(p + 4)));
    const f32x4 m2 = f.mask(f32x4(_mm_loadu_ps(p + 8))), m3 = f.mask(f32x4(_mm_loadu_ps(p + 12)));
    const __m128i lo = _mm_packs_epi32(_mm_castps_si128(m0), _mm_castps_si128(m1));
    const __m128i hi = _mm_packs_epi32(_mm_castps_si128(m2), _mm_castps_si128(m3));
    return _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1));
}

// A per-element predicate into a bool buffer. With both strides 1, blocks of 16 elements go through
// the functor's lane mask (f.mask(V): all ones where the predicate holds) and one 16-byte store; the
// rest, and every other stride, through its scalar call. Sources and destination need no alignment.
template <class T, class F>
inline void predicateLoop(bool* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count, F f) {
    constexpr unsigned long kBlock = 16;
    unsigned long done = 0;
    if (sD == 1 && sS == 1) {
        for (; done + kBlock <= count; done += kBlock) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + done), predicateBlock(src + done, f));
        }
    }
    unaryLoop(dst + done * sD, src + done * sS, sD, sS, count - done, f);
}

}  // namespace frame

}  // namespace vx

#endif
