// The blocks of the floating-point SIMD drivers in AVX2 registers: the baseline's block loops and
// vector functors over pairs of 16-byte blocks in 256-bit vectors and the odd block in a 128-bit
// one. Built with -mavx2 -mno-fma; the drivers call these only where the process chose a target
// with AVX2, for the blocks they would otherwise run in SSE2.
#include "binary/arith_vector.hpp"
#include "binary/min_max_vector.hpp"
#include "frame/simd_blocks.hpp"
#include "frame/vectors_avx2.hpp"
#include "unary/sign_vector.hpp"

namespace vx::targets::avx2 {

template <class T, class VF>
frame::RealBlocksFn<T> realBlocks() {
    return &frame::realBlocksOf<PairOf<T>, BlockOf<T>, VF, T>;
}
template <class T, class VF>
frame::SplitBlocksFn<T> splitBlocks() {
    return &frame::splitBlocksOf<PairOf<T>, BlockOf<T>, VF, T>;
}
template <class T, class VF>
frame::UnaryBlocksFn<T> unaryBlocks() {
    return &frame::unaryBlocksOf<PairOf<T>, BlockOf<T>, VF, T>;
}
template <class T, class VRe, class VIm>
frame::UnarySplitBlocksFn<T> unarySplitBlocks() {
    return &frame::unarySplitBlocksOf<PairOf<T>, BlockOf<T>, VRe, VIm, T>;
}

// Every vector functor the drivers run with wide blocks (frame::hasWideBlocks), by its 128-bit type.
#define VXKIT_AVX2_DRIVER_BLOCKS(T, V)                                                           \
    template frame::RealBlocksFn<T> realBlocks<T, PlusSSE2Ftor<V>>();                            \
    template frame::RealBlocksFn<T> realBlocks<T, MinusSSE2Ftor<V>>();                           \
    template frame::RealBlocksFn<T> realBlocks<T, TimesSSE2Ftor<V>>();                           \
    template frame::RealBlocksFn<T> realBlocks<T, RdivideSSE2Ftor<V>>();                         \
    template frame::RealBlocksFn<T> realBlocks<T, MinSSE2Ftor<V>>();                             \
    template frame::RealBlocksFn<T> realBlocks<T, MaxSSE2Ftor<V>>();                             \
    template frame::SplitBlocksFn<T> splitBlocks<T, PlusSSE2Ftor<V>>();                          \
    template frame::SplitBlocksFn<T> splitBlocks<T, MinusSSE2Ftor<V>>();                         \
    template frame::UnaryBlocksFn<T> unaryBlocks<T, AbsSSE2Ftor<V>>();                           \
    template frame::UnaryBlocksFn<T> unaryBlocks<T, UminusSSE2Ftor<V>>();                        \
    template frame::UnaryBlocksFn<T> unaryBlocks<T, detail::UplusFtor>();                        \
    template frame::UnaryBlocksFn<T> unaryBlocks<T, detail::FloatSignSSE2Ftor>();                \
    template frame::UnarySplitBlocksFn<T> unarySplitBlocks<T, UminusSSE2Ftor<V>, UminusSSE2Ftor<V>>(); \
    template frame::UnarySplitBlocksFn<T> unarySplitBlocks<T, detail::UplusFtor, detail::UplusFtor>(); \
    template frame::UnarySplitBlocksFn<T> unarySplitBlocks<T, detail::UplusFtor, detail::ConjImagSSE2Ftor>();
VXKIT_AVX2_DRIVER_BLOCKS(double, f64x2)
VXKIT_AVX2_DRIVER_BLOCKS(float, f32x4)
#undef VXKIT_AVX2_DRIVER_BLOCKS

}  // namespace vx::targets::avx2
