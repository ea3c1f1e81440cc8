// The unary SIMD loops and unaryVectorSSE2OpFloat: blocks of a vector functor for real data and for
// split data with complex output (in the active target's registers where the functor has wide
// blocks), the scalar loop for the rest. Operation files include this and
// instantiate the drivers they export.
#ifndef VXKIT_FRAME_UNARY_DRIVERS_HPP
#define VXKIT_FRAME_UNARY_DRIVERS_HPP

#include "frame/loops.hpp"
#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "vxkit/frame.hpp"

namespace vx {
namespace frame {

// The unary SIMD loop: blocks when the destination is unit-stride and aligned and the source is
// either unit-stride and aligned or broadcast, then the scalar loop for the rest (or for everything).
// Also the inline loop of the unary operations whose driver instance is not exported.
template <class T, class VF, class SF>
inline void unarySimdLoop(T* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count, VF,
                          SF sf) {
    if (count == 0) return;
    constexpr unsigned long W = VectorOf<T>::width;
    unsigned long done = 0;
    const bool dstOk = sD == 1 && aligned16(dst);
    const bool srcOk = (sS == 1 && aligned16(src)) || sS == 0;
    if (dstOk && srcOk) {
        done = count / W * W;
        if (const UnaryBlocksFn<T> wide = wideUnaryBlocks<T, VF>()) {
            wide(dst, src, done, sS == 0);
        } else {
            unaryBlocksOf<VectorOf<T>, VectorOf<T>, VF>(dst, src, done, sS == 0);
        }
    }
    unaryLoop(dst + done * sD, src + done * sS, sD, sS, count - done, sf);
}

// Split unary with complex output and a SIMD path: blocks only when both strides are 1 and every
// present buffer is aligned (an absent srcIm is not tested and reads as +0.0); vre and vim map the
// real and the imaginary parts lane by lane, sf(&re, &im, xr, xi) does the rest.
template <class T, class VRe, class VIm, class SF>
inline void unarySplitSimdLoop(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                               unsigned long count, VRe, VIm, SF sf) {
    constexpr unsigned long W = VectorOf<T>::width;
    unsigned long done = 0;
    const bool ok = aligned16(dRe) && aligned16(dIm) && aligned16(sRe) && (sIm == nullptr || aligned16(sIm));
    if (sD == 1 && sS == 1 && ok) {
        done = count / W * W;
        if (const UnarySplitBlocksFn<T> wide = wideUnarySplitBlocks<T, VRe, VIm>()) {
            wide(dRe, dIm, sRe, sIm, done);
        } else {
            unarySplitBlocksOf<VectorOf<T>, VectorOf<T>, VRe, VIm>(dRe, dIm, sRe, sIm, done);
        }
    }
    const unsigned long offD = done * sD, offS = done * sS;
    unarySplitLoop(dRe + offD, dIm + offD, sRe + offS, sIm ? sIm + offS : nullptr, sD, sS, count - done, sf);
}

}  // namespace frame

template <class T, class VF, class SF>
void unaryVectorSSE2OpFloat(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count,
                            VF vf, SF sf) {
    frame::unarySimdLoop(dst, src, strideDst, strideSrc, count, vf, sf);
}

}  // namespace vx

#endif
