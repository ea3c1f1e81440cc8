// The binary drivers of vxkit/frame.hpp: binaryVectorSSE2OpFloat runs same-type real and split data
// in SIMD blocks under the fast-path conditions (in the active target's registers where the functor
// has wide blocks) and the scalar loop for the rest; binaryVectorOp is the scalar loop alone.
// Operation files include this and instantiate the drivers they export.
#ifndef VXKIT_FRAME_BINARY_DRIVERS_HPP
#define VXKIT_FRAME_BINARY_DRIVERS_HPP

#include "frame/loops.hpp"
#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "vxkit/frame.hpp"

namespace vx {
namespace frame {

// Decides whether the blocks run: destination unit-stride and aligned, and one of
// (a broadcast, b unit), (both unit), (a unit, b broadcast), each unit-stride source aligned.
// aOk/bOk say whether the sources' buffers are aligned (only consulted for unit strides).
inline bool blocksRun(unsigned long sD, bool dstOk, unsigned long sA, bool aOk, unsigned long sB, bool bOk,
                      Broadcast& mode) {
    if (sD != 1 || !dstOk) return false;
    if (sA == 0 && sB == 1 && bOk) {
        mode = Broadcast::A;
        return true;
    }
    if (sA == 1 && sB == 1 && aOk && bOk) {
        mode = Broadcast::None;
        return true;
    }
    if (sA == 1 && aOk && sB == 0) {
        mode = Broadcast::B;
        return true;
    }
    return false;
}

}  // namespace frame

template <class T, class VF, class SF>
void binaryVectorSSE2OpFloat(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count, VF, SF sf) {
    using namespace frame;
    if (count == 0) return;
    constexpr unsigned long W = VectorOf<T>::width;
    Broadcast mode = Broadcast::None;
    const bool run = blocksRun(strideDst, aligned16(dst), strideA, aligned16(a), strideB, aligned16(b), mode);
    unsigned long done = 0;
    if (run) {
        done = count / W * W;
        if (const RealBlocksFn<T> wide = wideRealBlocks<T, VF>()) {
            wide(dst, a, b, done, mode);
        } else {
            realBlocksOf<VectorOf<T>, VectorOf<T>, VF>(dst, a, b, done, mode);
        }
    }
    binaryLoop(dst + done * strideDst, a + done * strideA, b + done * strideB, strideDst, strideA, strideB,
               count - done, sf);
}

template <class T, class VF, class SF>
unsigned long binaryVectorSSE2OpFloat(T* dstRe, T* dstIm, T* aRe, T* aIm, T* bRe, T* bIm, unsigned long strideDst,
                                      unsigned long strideA, unsigned long strideB, unsigned long count, VF,
                                      SF sf) {
    using namespace frame;
    if (count == 0) return 0;
    constexpr unsigned long W = VectorOf<T>::width;
    // An absent imaginary buffer is not tested for alignment.
    const bool dOk = aligned16(dstRe) && aligned16(dstIm);
    const bool aOk = aligned16(aRe) && (aIm == nullptr || aligned16(aIm));
    const bool bOk = aligned16(bRe) && (bIm == nullptr || aligned16(bIm));
    Broadcast mode = Broadcast::None;
    unsigned long done = 0;
    if (blocksRun(strideDst, dOk, strideA, aOk, strideB, bOk, mode)) {
        done = count / W * W;
        if (const SplitBlocksFn<T> wide = wideSplitBlocks<T, VF>()) {
            wide(dstRe, dstIm, aRe, aIm, bRe, bIm, done, mode);
        } else {
            splitBlocksOf<VectorOf<T>, VectorOf<T>, VF>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, mode);
        }
    }
    const unsigned long offD = done * strideDst, offA = done * strideA, offB = done * strideB;
    splitLoop(dstRe + offD, dstIm + offD, aRe + offA, aIm ? aIm + offA : nullptr, bRe + offB,
              bIm ? bIm + offB : nullptr, strideDst, strideA, strideB, count - done, sf);
    return 0;
}

template <class T0, class T1, class T2, class F>
void binaryVectorOp(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count, F f) {
    frame::binaryLoop(dst, a, b, strideDst, strideA, strideB, count, f);
}

template <class T0, class T1, class T2, class F>
unsigned long binaryVectorOp(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                             unsigned long strideA, unsigned long strideB, unsigned long count, F f) {
    frame::splitLoop(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, f);
    return 0;
}

template <class T0, class T1, class T2, class F>
void binaryVectorOp(T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst, unsigned long strideA,
                    unsigned long strideB, unsigned long count, F f) {
    frame::complexOperandLoop(dst, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, f);
}

}  // namespace vx

#endif
