// Element-wise drivers. Every array operation is an entry point that hands its arguments and its
// element functors to one of these. Strides and counts are in elements; stride 0 repeats element 0.
// The definitions are not public: the library exports only the instances its own operations use
// (its functors, listed in abi/vxkit.symbols), so a driver called with any other functor fails to link.
//
// Functor contract (F is a scalar functor, VF a 128-bit functor over f64x2 or f32x4):
//   real binary         T0 F(T1 a, T2 b)
//   complex binary      void F(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi)
//   complex-operand     T0 F(T1 ar, T1 ai, T2 br, T2 bi)           (Hypot of complex operands)
//   real unary          T F(T x)
//   vector              V VF(V a, V b) / V VF(V x), lane by lane the same as F
// Maybe-complex functors add: bool outsideRealDomain(...) and, for unary ones,
// void realToComplex(T* re, T* im, T x) for real input with complex output. A unary maybe-complex
// functor may instead have one flagged call, int F(T* re, T* im, T xr, T xi): with im null it writes
// the real value, or returns nonzero (writing nothing) when xr is outside the real domain; real input
// with complex output is then the call with xi = +0.
#ifndef VXKIT_FRAME_HPP
#define VXKIT_FRAME_HPP

#include <cstddef>

#include "vxkit/export.h"
#include "vxkit/simd.hpp"

namespace vx {

// Same-type real data with a SIMD fast path: aligned unit-stride or broadcast operands run in blocks
// of 16 bytes, the rest (and every other stride combination) in the scalar loop.
template <class T, class VF, class SF>
VXKIT_API void binaryVectorSSE2OpFloat(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count, VF vf, SF sf);

// Split-complex form: real parts through vf, imaginary parts through vf or, with one imaginary
// source absent, through the functor's one-sided rule. Returns 0.
template <class T, class VF, class SF>
VXKIT_API unsigned long binaryVectorSSE2OpFloat(T* dstRe, T* dstIm, T* aRe, T* aIm, T* bRe, T* bIm,
                                                unsigned long strideDst, unsigned long strideA,
                                                unsigned long strideB, unsigned long count, VF vf, SF sf);

// Generic strided loop, real data.
template <class T0, class T1, class T2, class F>
VXKIT_API void binaryVectorOp(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                              unsigned long strideB, unsigned long count, F f);

// Generic strided loop, split-complex data; a null imaginary source reads as +0.0. Returns 0.
template <class T0, class T1, class T2, class F>
VXKIT_API unsigned long binaryVectorOp(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm,
                                       unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                                       unsigned long count, F f);

// Generic strided loop, complex operands and a real result (Hypot); null imaginary sources read as +0.0.
template <class T0, class T1, class T2, class F>
VXKIT_API void binaryVectorOp(T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                              unsigned long strideA, unsigned long strideB, unsigned long count, F f);

// Maybe-complex binary loop. dstIm null: real-only request, stops at the first element outside the real
// domain and returns the remaining count. dstIm non-null: every element gets the complex result.
template <class T0, class T1, class T2, class F>
VXKIT_API unsigned long binaryVectorMaybeComplexOp(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm,
                                                   unsigned long strideDst, unsigned long strideA,
                                                   unsigned long strideB, unsigned long count, F f);

// Same-type real unary data with a SIMD fast path (aligned unit stride, or broadcast source).
template <class T, class VF, class SF>
VXKIT_API void unaryVectorSSE2OpFloat(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count, VF vf, SF sf);

// Maybe-complex unary loop. dstIm null: real-only request under the protocol (srcIm ignored).
// dstIm and srcIm non-null: the complex kernel for every element. dstIm non-null, srcIm null:
// the functor's real-to-complex rule for every element. Returns the remaining count, or 0.
template <class T, class F>
VXKIT_API unsigned long unaryVectorMaybeComplexOp(T* dstRe, T* dstIm, T* srcRe, T* srcIm,
                                                  unsigned long strideDst, unsigned long strideSrc,
                                                  unsigned long count, F f);

// As unaryVectorMaybeComplexOp, except that with a present imaginary source an element whose imaginary
// part equals zero and whose real part is inside the real domain gets the real result and +0.0.
template <class T, class F>
VXKIT_API unsigned long unaryVectorMaybeComplexOpTEMP(T* dstRe, T* dstIm, T* srcRe, T* srcIm,
                                                      unsigned long strideDst, unsigned long strideSrc,
                                                      unsigned long count, F f);

}  // namespace vx

#endif
