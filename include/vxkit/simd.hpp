// 128-bit vector types of the SIMD functors: 2 doubles or 4 singles with lane-wise IEEE arithmetic,
// and the lanes of each integer type, through the compiler's vector extension (the same registers
// and instructions as the SSE2 intrinsics).
#ifndef VXKIT_SIMD_HPP
#define VXKIT_SIMD_HPP

namespace vx {

typedef double f64x2 __attribute__((vector_size(16)));
typedef float f32x4 __attribute__((vector_size(16)));

// 128-bit vectors of the eight integer element types (the same registers as __m128i).
typedef signed char i8x16 __attribute__((vector_size(16)));
typedef unsigned char u8x16 __attribute__((vector_size(16)));
typedef short i16x8 __attribute__((vector_size(16)));
typedef unsigned short u16x8 __attribute__((vector_size(16)));
typedef int i32x4 __attribute__((vector_size(16)));
typedef unsigned int u32x4 __attribute__((vector_size(16)));
typedef long long i64x2 __attribute__((vector_size(16)));
typedef unsigned long long u64x2 __attribute__((vector_size(16)));

template <class T>
struct IntVectorOf;
template <>
struct IntVectorOf<signed char> { typedef i8x16 type; };
template <>
struct IntVectorOf<unsigned char> { typedef u8x16 type; };
template <>
struct IntVectorOf<short> { typedef i16x8 type; };
template <>
struct IntVectorOf<unsigned short> { typedef u16x8 type; };
template <>
struct IntVectorOf<int> { typedef i32x4 type; };
template <>
struct IntVectorOf<unsigned int> { typedef u32x4 type; };
template <>
struct IntVectorOf<long long> { typedef i64x2 type; };
template <>
struct IntVectorOf<unsigned long long> { typedef u64x2 type; };

}  // namespace vx

#endif
