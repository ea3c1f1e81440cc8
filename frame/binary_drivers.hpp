// The binary drivers of vxkit/frame.hpp: binaryVectorSSE2OpFloat runs same-type real and split data
// in SIMD blocks under the fast-path conditions and the scalar loop for the rest; binaryVectorOp is
// the scalar loop alone. Operation files include this and instantiate the drivers they export.
#ifndef VXKIT_FRAME_BINARY_DRIVERS_HPP
#define VXKIT_FRAME_BINARY_DRIVERS_HPP

#include "frame/loops.hpp"
#include "frame/vectors.hpp"
#include "vxkit/frame.hpp"

namespace vx {
namespace frame {

// Which operand, if any, is broadcast in a SIMD block loop.
enum class Broadcast { None, A, B };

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

template <Broadcast M, class T, class VF>
inline void realBlocks(T* dst, const T* a, const T* b, unsigned long n, VF vf) {
    typedef VectorOf<T> Vec;
    typename Vec::type va0{}, vb0{};
    if constexpr (M == Broadcast::A) va0 = Vec::broadcast(a);
    if constexpr (M == Broadcast::B) vb0 = Vec::broadcast(b);
    for (unsigned long i = 0; i < n; i += Vec::width) {
        const typename Vec::type va = M == Broadcast::A ? va0 : Vec::load(a + i);
        const typename Vec::type vb = M == Broadcast::B ? vb0 : Vec::load(b + i);
        Vec::store(dst + i, vf(va, vb));
    }
}

// Imaginary parts of a split block. With both sources present the vector functor combines them;
// with one absent the functor's one-sided rule decides (imagWithoutB(aIm), imagWithoutA(bIm)); with
// neither, it combines two +0.0 lanes. Which sources exist is fixed per call, as in splitLoop.
template <Broadcast M, bool HasAIm, bool HasBIm, class T, class VF>
inline void splitBlocksFixed(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm,
                             unsigned long n, VF vf) {
    typedef VectorOf<T> Vec;
    typedef typename Vec::type V;
    V ar0{}, ai0{}, br0{}, bi0{};
    if constexpr (M == Broadcast::A) {
        ar0 = Vec::broadcast(aRe);
        if constexpr (HasAIm) ai0 = Vec::broadcast(aIm);
    }
    if constexpr (M == Broadcast::B) {
        br0 = Vec::broadcast(bRe);
        if constexpr (HasBIm) bi0 = Vec::broadcast(bIm);
    }
    for (unsigned long i = 0; i < n; i += Vec::width) {
        const V ar = M == Broadcast::A ? ar0 : Vec::load(aRe + i);
        const V br = M == Broadcast::B ? br0 : Vec::load(bRe + i);
        V ai{}, bi{};
        if constexpr (HasAIm) ai = M == Broadcast::A ? ai0 : Vec::load(aIm + i);
        if constexpr (HasBIm) bi = M == Broadcast::B ? bi0 : Vec::load(bIm + i);
        const V re = vf(ar, br);
        V im;
        if constexpr (HasAIm && !HasBIm) {
            im = vf.imagWithoutB(ai);
        } else if constexpr (HasBIm && !HasAIm) {
            im = vf.imagWithoutA(bi);
        } else {
            im = vf(ai, bi);
        }
        Vec::store(dRe + i, re);
        Vec::store(dIm + i, im);
    }
}

template <Broadcast M, class T, class VF>
inline void splitBlocks(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm, unsigned long n,
                        VF vf) {
    byImaginarySources(aIm, bIm, [&](auto hasA, auto hasB) {
        splitBlocksFixed<M, decltype(hasA)::value, decltype(hasB)::value>(dRe, dIm, aRe, aIm, bRe, bIm, n, vf);
    });
}

}  // namespace frame

template <class T, class VF, class SF>
void binaryVectorSSE2OpFloat(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count, VF vf, SF sf) {
    using namespace frame;
    if (count == 0) return;
    constexpr unsigned long W = VectorOf<T>::width;
    Broadcast mode = Broadcast::None;
    const bool run = blocksRun(strideDst, aligned16(dst), strideA, aligned16(a), strideB, aligned16(b), mode);
    unsigned long done = 0;
    if (run) {
        done = count / W * W;
        if (mode == Broadcast::A) {
            realBlocks<Broadcast::A>(dst, a, b, done, vf);
        } else if (mode == Broadcast::B) {
            realBlocks<Broadcast::B>(dst, a, b, done, vf);
        } else {
            realBlocks<Broadcast::None>(dst, a, b, done, vf);
        }
    }
    binaryLoop(dst + done * strideDst, a + done * strideA, b + done * strideB, strideDst, strideA, strideB,
               count - done, sf);
}

template <class T, class VF, class SF>
unsigned long binaryVectorSSE2OpFloat(T* dstRe, T* dstIm, T* aRe, T* aIm, T* bRe, T* bIm, unsigned long strideDst,
                                      unsigned long strideA, unsigned long strideB, unsigned long count, VF vf,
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
        if (mode == Broadcast::A) {
            splitBlocks<Broadcast::A>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
        } else if (mode == Broadcast::B) {
            splitBlocks<Broadcast::B>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
        } else {
            splitBlocks<Broadcast::None>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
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
