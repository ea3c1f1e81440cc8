// The classification blocks in AVX2 registers: the baseline's predicate blocks and lane masks over
// 256-bit vectors. Built with -mavx2 -mno-fma; predicateLoop calls these only where the process chose
// a target with AVX2, for the blocks it would otherwise run in SSE2.
#include "frame/predicate_loop.hpp"
#include "frame/vectors_avx2.hpp"
#include "unary/classification.hpp"

namespace vx::targets::avx2 {

template <class T, class F>
frame::PredicateBlocksFn<T> predicateBlocks() {
    return &frame::predicateBlocksOf<MaskVectorOf<T>, F, T>;
}

// Every functor with wide predicate blocks (frame::hasWideBlocks in unary/classification.hpp).
#define VXKIT_AVX2_PREDICATE_BLOCKS(T)                                          \
    template frame::PredicateBlocksFn<T> predicateBlocks<T, IsFiniteFtor>(); \
    template frame::PredicateBlocksFn<T> predicateBlocks<T, IsInfFtor>();    \
    template frame::PredicateBlocksFn<T> predicateBlocks<T, IsNaNFtor>();
VXKIT_AVX2_PREDICATE_BLOCKS(double)
VXKIT_AVX2_PREDICATE_BLOCKS(float)
#undef VXKIT_AVX2_PREDICATE_BLOCKS

}  // namespace vx::targets::avx2
