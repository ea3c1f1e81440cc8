// Complex Times and Rdivide over split-complex and interleaved-complex data, and their kernels.
// Instances (T0, T1, T2) as for Plus; mixed instances evaluate in double and round each part once.
#ifndef VXKIT_BINARY_COMPLEX_ARITH_HPP
#define VXKIT_BINARY_COMPLEX_ARITH_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/instances.hpp"

namespace vx {

// Split-complex entries: dstIm is always written and at least one of aIm, bIm must be non-null
// (a null one reads as +0.0). They return 0.
template <class T0, class T1, class T2>
VXKIT_API unsigned long Times(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                              unsigned long strideA, unsigned long strideB, unsigned long count)
                              noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API unsigned long Rdivide(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm,
                                unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                                unsigned long count) noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// Interleaved-complex entries: buffers of (re, im) pairs, strides in pairs.
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedTimes(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                       unsigned long strideB, unsigned long count)
                                       noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());
template <class T0, class T1, class T2>
VXKIT_API void ComplexInterleavedRdivide(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                                         unsigned long strideB, unsigned long count)
                                         noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>());

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_SPLIT_BINARY, unsigned long, Times, Rdivide)
VX_CONST_SOURCES(VX_CONST_BINARY, void, ComplexInterleavedTimes, ComplexInterleavedRdivide)

}  // namespace vx

namespace sk_scalar::detail {

// Repairs a complex product whose textbook evaluation left a NaN part: re and im hold that product
// on entry and the repaired one on return; only NaN parts are recomputed.
template <class T>
VXKIT_API void internalComplexTimesHelper(T ar, T ai, T br, T bi, T& re, T& im);

// Complex quotient (ar + i ai) / (br + i bi), scaled by the larger divisor part, with zero-part shortcuts.
template <class T>
VXKIT_API void locComplexRdivide(T ar, T ai, T br, T bi, T& re, T& im);

}  // namespace sk_scalar::detail

#endif
