// Abs, Uminus, Uplus, Conj, Sign, Ceil, Floor, Fix, Round, Frexp and Pow2 over real, split-complex
// and interleaved-complex data, and the complex rounding kernels. Instances: double and float.
// Sign bits and rounding are exact on the bit pattern: a NaN keeps its payload and a zero rounding
// result keeps the sign of x. None of these operations stops early. Split entries read a null srcIm
// as +0.0; dstIm must be valid.
#ifndef VXKIT_UNARY_SIGN_ROUNDING_HPP
#define VXKIT_UNARY_SIGN_ROUNDING_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"
#include "vxkit/frame.hpp"

namespace vx {

// |x| by clearing the sign bit; for a complex value hypot(re, im).
template <class T>
struct VXKIT_API AbsFtor {
    T operator()(T x) const;
    T operator()(T re, T im) const;
};

// -x by flipping the sign bit (of both parts for a complex value).
template <class T>
struct VXKIT_API UminusFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

// The same, lane by lane, on 2 doubles or 4 singles.
template <class V>
struct VXKIT_API AbsSSE2Ftor {
    V operator()(V x) const;
};

template <class V>
struct VXKIT_API UminusSSE2Ftor {
    V operator()(V x) const;
};

// Real entries.
template <class T>
VXKIT_API void Abs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Uminus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Uplus(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
// -1 below zero, 1 above, x + 0 otherwise (+0 for either zero; a NaN stays a NaN). An aligned
// unit-stride or broadcast block turns a NaN into the all-ones pattern.
template <class T>
VXKIT_API void Sign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Ceil(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Floor(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Fix(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
// Nearest integer, halves away from zero.
template <class T>
VXKIT_API void Round(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
// 2^x by the real power kernel.
template <class T>
VXKIT_API void Pow2(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

// x = mantissa * 2^exponent with 0.5 <= |mantissa| < 1; zeros, Inf and NaN give (x, 0). Three
// independent strides.
template <class T>
VXKIT_API void Frexp(T* dstMant, int* dstExp, T* src, unsigned long strideMant, unsigned long strideExp,
                     unsigned long strideSrc, unsigned long count);

// Split complex source, real destination: hypot(re, im).
template <class T>
VXKIT_API void Abs(T* dst, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count);

// Split entries; dstRe/dstIm share strideDst, srcRe/srcIm share strideSrc. All return 0.
template <class T>
VXKIT_API unsigned long Uminus(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                               unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Uplus(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
// (re, 0 - im): a zero imaginary part becomes +0.
template <class T>
VXKIT_API unsigned long Conj(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
// z/|z|; a zero imaginary part gives (real sign of re, +0).
template <class T>
VXKIT_API unsigned long Sign(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
// The rounding functions on each part.
template <class T>
VXKIT_API unsigned long Ceil(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Floor(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Fix(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Round(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
// 2^z by locComplexPower(2, +0, re, im).
template <class T>
VXKIT_API unsigned long Pow2(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);

// Interleaved entries: buffers of (re, im) pairs, strides in pairs; Abs writes a real destination
// (strideDst in reals) and ConjRC reads a real source (strideSrc in reals).
template <class T>
VXKIT_API void ComplexInterleavedAbs(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedConj(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedConjRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedSign(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedCeil(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedFloor(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedFix(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedRound(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_UNARY, void, Abs, Uminus, Uplus, Sign, Ceil, Floor, Fix, Round, Pow2,
                 ComplexInterleavedAbs, ComplexInterleavedConj, ComplexInterleavedConjRC,
                 ComplexInterleavedSign, ComplexInterleavedCeil, ComplexInterleavedFloor,
                 ComplexInterleavedFix, ComplexInterleavedRound)
VX_CONST_SOURCES(VX_CONST_SPLIT_UNARY, unsigned long, Uminus, Uplus, Conj, Sign, Ceil, Floor, Fix, Round,
                 Pow2)
VX_CONST_SOURCES(VX_CONST_TWO_SOURCES, void, Abs)
template <class T>
inline void Frexp(T* dstMant, int* dstExp, const T* src, unsigned long strideMant, unsigned long strideExp,
                  unsigned long strideSrc, unsigned long count) {
    Frexp<T>(dstMant, dstExp, const_cast<T*>(src), strideMant, strideExp, strideSrc, count);
}

}  // namespace vx

namespace sk_scalar::detail {

// The real rounding function on each part. Instances: Round, Floor and Ceil double; Fix float.
template <class T>
VXKIT_API void locComplexRound(T re, T im, T& outRe, T& outIm);
template <class T>
VXKIT_API void locComplexFix(T re, T im, T& outRe, T& outIm);
template <class T>
VXKIT_API void locComplexFloor(T re, T im, T& outRe, T& outIm);
template <class T>
VXKIT_API void locComplexCeil(T re, T im, T& outRe, T& outIm);

}  // namespace sk_scalar::detail

#endif
