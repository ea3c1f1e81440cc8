// The blocks of the integer SIMD drivers in AVX2 registers: pairs of 16-byte blocks in 256-bit
// vectors and the odd block in a 128-bit one, for every lane type. Built with -mavx2 -mno-fma.
#include "integer/lane_ops_avx2.hpp"

namespace vx::targets::avx2 {
template <class T>
using IntWideOf = IntPairOf<T>;
template <class T>
inline constexpr bool kHasArithmeticLanes = true;
}  // namespace vx::targets::avx2

#define VXKIT_WIDE_TARGET avx2
#include "targets/wide/integer_drivers.inc"
