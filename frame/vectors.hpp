// The 128-bit vector of each element type and the alignment test of the SIMD block loops, shared by
// the floating-point drivers (frame/*_drivers.hpp) and the integer drivers (integer/drivers.hpp).
#ifndef VXKIT_FRAME_VECTORS_HPP
#define VXKIT_FRAME_VECTORS_HPP

#include <pmmintrin.h>

#include <cstdint>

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

#endif
