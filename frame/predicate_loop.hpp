// The classification loop: a per-element predicate into a bool buffer, 16 elements at a time through
// the functor's lane mask where both strides are 1 (in the active target's registers where the
// functor has wide blocks).
#ifndef VXKIT_FRAME_PREDICATE_LOOP_HPP
#define VXKIT_FRAME_PREDICATE_LOOP_HPP

#include <utility>

#include "frame/loops.hpp"
#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"

namespace vx {
namespace frame {

constexpr unsigned long kPredicateBlock = 16;

// 16 elements through a lane-mask functor (all ones where the predicate holds) into 16 bools, every
// mask passed at once so they stay in registers. Vec is a view as MaskVectorOf.
template <class Vec, class F, class T, std::size_t... I>
inline void predicateBlock(bool* dst, const T* p, F f, std::index_sequence<I...>) {
    Vec::storeBools(dst, f.mask(Vec::load(p + I * Vec::width))...);
}

// n elements (a whole number of blocks) of unit-stride source and destination.
template <class Vec, class F, class T>
void predicateBlocksOf(bool* dst, const T* src, unsigned long n) {
    static_assert(kPredicateBlock % Vec::width == 0);
    for (unsigned long i = 0; i < n; i += kPredicateBlock) {
        predicateBlock<Vec>(dst + i, src + i, F(), std::make_index_sequence<kPredicateBlock / Vec::width>());
    }
}

template <class T>
using PredicateBlocksFn = void (*)(bool*, const T*, unsigned long);

}  // namespace frame

// The predicate blocks of a functor in each wide target's registers, built in
// targets/<target>/classification.cpp.
namespace targets::avx2 {
template <class T, class F>
frame::PredicateBlocksFn<T> predicateBlocks();
}  // namespace targets::avx2
namespace targets::avx512 {
template <class T, class F>
frame::PredicateBlocksFn<T> predicateBlocks();
}  // namespace targets::avx512

namespace frame {

template <class T, class F>
inline PredicateBlocksFn<T> widePredicateBlocks() {
    if constexpr (!hasWideBlocks<F>) {
        return nullptr;
    } else {
        return VXKIT_CHOSEN_BLOCKS(PredicateBlocksFn<T>, predicateBlocks<T, F>());
    }
}

// A per-element predicate into a bool buffer. With both strides 1, blocks of 16 elements go through
// the functor's lane mask (f.mask(V): all ones where the predicate holds) and one 16-byte store; the
// rest, and every other stride, through its scalar call. Sources and destination need no alignment.
// F is stateless: the blocks use their own instance.
template <class T, class F>
inline void predicateLoop(bool* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count, F f) {
    unsigned long done = 0;
    if (sD == 1 && sS == 1) {
        done = count / kPredicateBlock * kPredicateBlock;
        if (const PredicateBlocksFn<T> wide = widePredicateBlocks<T, F>()) {
            wide(dst, src, done);
        } else {
            predicateBlocksOf<MaskVectorOf<T>, F>(dst, src, done);
        }
    }
    unaryLoop(dst + done * sD, src + done * sS, sD, sS, count - done, f);
}

}  // namespace frame

}  // namespace vx

#endif
