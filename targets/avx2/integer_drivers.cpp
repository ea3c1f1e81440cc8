// The blocks of the integer SIMD drivers in AVX2 registers: the floating-point drivers' block loops
// over the integer functors' lane bodies, pairs of 16-byte blocks in 256-bit vectors and the odd
// block in a 128-bit one. Built with -mavx2 -mno-fma; the drivers call these only where the process
// chose a target with AVX2, for the blocks they would otherwise run in SSE2.
#include "frame/simd_blocks.hpp"
#include "integer/bitwise.hpp"
#include "integer/instances.hpp"
#include "integer/lane_ops_avx2.hpp"
#include "integer/min_max_sign.hpp"
#include "integer/plus_minus.hpp"

namespace vx::targets::avx2 {

template <class T, class VF>
frame::RealBlocksFn<T> integerBinaryBlocks() {
    return &frame::realBlocksOf<IntPairOf<T>, IntBlockOf<T>, typename integer::LanesOf<VF>::type, T>;
}
template <class T, class VF>
frame::UnaryBlocksFn<T> integerUnaryBlocks() {
    return &frame::unaryBlocksOf<IntPairOf<T>, IntBlockOf<T>, typename integer::LanesOf<VF>::type, T>;
}

// Every vector functor the integer drivers run with wide blocks, for each type it has lanes for.
#define VXKIT_AVX2_INT_BINARY(T, VF) template frame::RealBlocksFn<T> integerBinaryBlocks<T, VF>();
#define VXKIT_AVX2_INT_UNARY(T, VF) template frame::UnaryBlocksFn<T> integerUnaryBlocks<T, VF>();
#define VXKIT_AVX2_INT_BITWISE(T)                       \
    VXKIT_AVX2_INT_BINARY(T, IntBitandSSE2Ftor<T>)      \
    VXKIT_AVX2_INT_BINARY(T, IntBitorSSE2Ftor<T>)       \
    VXKIT_AVX2_INT_BINARY(T, IntBitxorSSE2Ftor<T>)      \
    VXKIT_AVX2_INT_UNARY(T, IntBitcmpSSE2Ftor<T>)
VXKIT_INT_ALL_TYPES(VXKIT_AVX2_INT_BITWISE)
VXKIT_INT_EACH_NARROW(VXKIT_AVX2_INT_BINARY, IntPlusSSE2Ftor)
VXKIT_INT_EACH_NARROW(VXKIT_AVX2_INT_BINARY, IntMinusSSE2Ftor)
VXKIT_INT_EACH_NARROW(VXKIT_AVX2_INT_BINARY, IntMinSSE2Ftor)
VXKIT_INT_EACH_NARROW(VXKIT_AVX2_INT_BINARY, IntMaxSSE2Ftor)
VXKIT_INT_EACH_NARROW(VXKIT_AVX2_INT_UNARY, IntSignSSE2Ftor)
VXKIT_INT_EACH_SIGNED_NARROW(VXKIT_AVX2_INT_UNARY, IntAbsSSE2Ftor)
VXKIT_INT_EACH_SIGNED_NARROW(VXKIT_AVX2_INT_UNARY, IntUminusSSE2Ftor)
#undef VXKIT_AVX2_INT_BITWISE
#undef VXKIT_AVX2_INT_UNARY
#undef VXKIT_AVX2_INT_BINARY

}  // namespace vx::targets::avx2
