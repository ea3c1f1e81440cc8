// 128-bit vector types of the SIMD functors: 2 doubles or 4 singles, lane-wise IEEE arithmetic
// through the compiler's vector extension (the same instructions as the SSE2 intrinsics).
#ifndef VXKIT_SIMD_HPP
#define VXKIT_SIMD_HPP

namespace vx {

typedef double f64x2 __attribute__((vector_size(16)));
typedef float f32x4 __attribute__((vector_size(16)));

}  // namespace vx

#endif
