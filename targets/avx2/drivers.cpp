// The blocks of the floating-point SIMD drivers in AVX2 registers: pairs of 16-byte blocks in 256-bit
// vectors and the odd block in a 128-bit one. Built with -mavx2 -mno-fma.
#include "frame/vectors_avx2.hpp"

namespace vx::targets::avx2 {
template <class T>
using WideOf = PairOf<T>;
}  // namespace vx::targets::avx2

#define VXKIT_WIDE_TARGET avx2
#include "targets/wide/drivers.inc"
