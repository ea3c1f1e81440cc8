// The 128-bit vector of each element type and the alignment test of the SIMD block loops, shared by
// the floating-point drivers (frame/*_drivers.hpp) and the integer drivers (integer/drivers.hpp), and
// the lane operations of the floating-point vector functors. The AVX2 vectors have the same
// operations under the same names (frame/vectors_avx2.hpp), so a functor's body is written once.
#ifndef VXKIT_FRAME_VECTORS_HPP
#define VXKIT_FRAME_VECTORS_HPP

#include <pmmintrin.h>

#include <cstdint>

#include "frame/quiet_compares.hpp"
#include "vxkit/simd.hpp"

namespace vx::frame {

inline bool aligned16(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0; }

// type: the vector; width: its lanes. The floating-point ones add aligned load and store and the
// broadcast of one element into every lane.
template <class T>
struct VectorOf : IntVectorOf<T> {
    static constexpr unsigned long width = 16 / sizeof(T);
};
template <>
struct VectorOf<double> {
    typedef f64x2 type;
    static constexpr unsigned long width = 2;
    static type load(const double* p) { return _mm_load_pd(p); }
    static type broadcast(const double* p) { return _mm_loaddup_pd(p); }
    static void store(double* p, type v) { _mm_store_pd(p, v); }
};
template <>
struct VectorOf<float> {
    typedef f32x4 type;
    static constexpr unsigned long width = 4;
    static type load(const float* p) { return _mm_load_ps(p); }
    static type broadcast(const float* p) { return _mm_load1_ps(p); }
    static void store(float* p, type v) { _mm_store_ps(p, v); }
};

template <class T>
using VecOf = typename VectorOf<T>::type;

}  // namespace vx::frame

namespace vx {

// Lane by lane: compares give all ones where they hold (false on a NaN operand; quiet); selectA takes a
// where the mask is set and b elsewhere; filledLike is x in every lane of a vector of v's type.
inline f64x2 filledLike(f64x2, double x) { return _mm_set1_pd(x); }
inline f32x4 filledLike(f32x4, double x) { return _mm_set1_ps(static_cast<float>(x)); }
inline f64x2 clearSign(f64x2 x) { return _mm_andnot_pd(_mm_set1_pd(-0.0), x); }
inline f32x4 clearSign(f32x4 x) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), x); }
inline f64x2 flipSign(f64x2 x) { return _mm_xor_pd(x, _mm_set1_pd(-0.0)); }
inline f32x4 flipSign(f32x4 x) { return _mm_xor_ps(x, _mm_set1_ps(-0.0f)); }
inline f64x2 lessThan(f64x2 a, f64x2 b) { return sse2::quietLess(a, b); }
inline f32x4 lessThan(f32x4 a, f32x4 b) { return sse2::quietLess(a, b); }
inline f64x2 lessEqual(f64x2 a, f64x2 b) { return sse2::quietLessEqual(a, b); }
inline f32x4 lessEqual(f32x4 a, f32x4 b) { return sse2::quietLessEqual(a, b); }
inline f64x2 isNaN(f64x2 a) { return _mm_cmpunord_pd(a, a); }
inline f32x4 isNaN(f32x4 a) { return _mm_cmpunord_ps(a, a); }
inline f64x2 both(f64x2 a, f64x2 b) { return _mm_and_pd(a, b); }
inline f32x4 both(f32x4 a, f32x4 b) { return _mm_and_ps(a, b); }
inline f64x2 either(f64x2 a, f64x2 b) { return _mm_or_pd(a, b); }
inline f32x4 either(f32x4 a, f32x4 b) { return _mm_or_ps(a, b); }
inline f64x2 selectA(f64x2 mask, f64x2 a, f64x2 b) { return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b)); }
inline f32x4 selectA(f32x4 mask, f32x4 a, f32x4 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }

}  // namespace vx

// Integer tests of the lanes' bit patterns, which never touch a floating-point status flag. A word is
// a 32-bit part of a lane (a single's lane is its one word); words compare as signed integers and
// give all ones where the test holds. A lane's upper or lower word mask copied to the whole lane
// makes a lane mask; complement is every bit flipped.
namespace vx {

inline f64x2 wordsGreater(f64x2 a, f64x2 b) {
    return _mm_castsi128_pd(_mm_cmpgt_epi32(_mm_castpd_si128(a), _mm_castpd_si128(b)));
}
inline f32x4 wordsGreater(f32x4 a, f32x4 b) {
    return _mm_castsi128_ps(_mm_cmpgt_epi32(_mm_castps_si128(a), _mm_castps_si128(b)));
}
inline f64x2 wordsEqual(f64x2 a, f64x2 b) {
    return _mm_castsi128_pd(_mm_cmpeq_epi32(_mm_castpd_si128(a), _mm_castpd_si128(b)));
}
inline f32x4 wordsEqual(f32x4 a, f32x4 b) {
    return _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(a), _mm_castps_si128(b)));
}
inline f64x2 upperWordToLane(f64x2 m) {
    return _mm_castsi128_pd(_mm_shuffle_epi32(_mm_castpd_si128(m), _MM_SHUFFLE(3, 3, 1, 1)));
}
inline f32x4 upperWordToLane(f32x4 m) { return m; }
inline f64x2 lowerWordToLane(f64x2 m) {
    return _mm_castsi128_pd(_mm_shuffle_epi32(_mm_castpd_si128(m), _MM_SHUFFLE(2, 2, 0, 0)));
}
inline f32x4 lowerWordToLane(f32x4 m) { return m; }
inline f64x2 complement(f64x2 m) { return _mm_castsi128_pd(_mm_xor_si128(_mm_castpd_si128(m), _mm_set1_epi32(-1))); }
inline f32x4 complement(f32x4 m) { return _mm_castsi128_ps(_mm_xor_si128(_mm_castps_si128(m), _mm_set1_epi32(-1))); }

}  // namespace vx

namespace vx::frame {

// The predicate blocks' view of the vectors: unaligned loads, and the lane masks of 16 elements
// (in order) packed into 16 bools of 1 or 0 with one unaligned store.
template <class T>
struct MaskVectorOf;
template <>
struct MaskVectorOf<double> {
    typedef f64x2 type;
    static constexpr unsigned long width = 2;
    static type load(const double* p) { return _mm_loadu_pd(p); }
    static void storeBools(bool* dst, f64x2 m0, f64x2 m1, f64x2 m2, f64x2 m3, f64x2 m4, f64x2 m5, f64x2 m6,
                           f64x2 m7) {
        // The lower words of two lanes' masks make four word masks; two packs narrow them to bytes.
        const auto lower = [](f64x2 a, f64x2 b) {
            return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(a), _mm_castpd_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
        };
        const __m128i lo = _mm_packs_epi32(lower(m0, m1), lower(m2, m3));
        const __m128i hi = _mm_packs_epi32(lower(m4, m5), lower(m6, m7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1)));
    }
};
template <>
struct MaskVectorOf<float> {
    typedef f32x4 type;
    static constexpr unsigned long width = 4;
    static type load(const float* p) { return _mm_loadu_ps(p); }
    static void storeBools(bool* dst, f32x4 m0, f32x4 m1, f32x4 m2, f32x4 m3) {
        const __m128i lo = _mm_packs_epi32(_mm_castps_si128(m0), _mm_castps_si128(m1));
        const __m128i hi = _mm_packs_epi32(_mm_castps_si128(m2), _mm_castps_si128(m3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1)));
    }
};

}  // namespace vx::frame

#endif
