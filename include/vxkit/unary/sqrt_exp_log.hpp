// Sqrt, Exp, Expm1, Log, Log2, Log10 and Log1p over real, split-complex, interleaved-complex and
// real-to-complex data, and the complex kernels they rest on. Instances: double and float.
// Sqrt and the logarithms may leave the real line: a real call stops before the first element
// outside the real domain and returns the number of elements left (0 when all were done); the caller
// repeats the work through the split entry with an imaginary destination.
#ifndef VXKIT_UNARY_SQRT_EXP_LOG_HPP
#define VXKIT_UNARY_SQRT_EXP_LOG_HPP

#include <cmath>

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"

namespace vx {

// Element functors. The real call maps one element to its real result; the complex call writes the
// result parts of (xr + i xi); realToComplex writes the complex result of a real element (for Sqrt
// and the logarithms the complex value where the element leaves the real domain, else imaginary
// part +0.0); outsideRealDomain is the stop test of a real-only request (a quiet compare: a NaN never fails
// it and raises nothing).
template <class T>
struct VXKIT_API SqrtFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
    bool outsideRealDomain(T x) const { return std::isless(x, T(0)); }
};

template <class T>
struct VXKIT_API ExpFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
};

template <class T>
struct VXKIT_API Expm1Ftor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API LogFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
    bool outsideRealDomain(T x) const { return std::isless(x, T(0)); }
};

template <class T>
struct VXKIT_API Log2Ftor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
    bool outsideRealDomain(T x) const { return std::isless(x, T(0)); }
};

template <class T>
struct VXKIT_API Log10Ftor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
    bool outsideRealDomain(T x) const { return std::isless(x, T(0)); }
};

template <class T>
struct VXKIT_API Log1pFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
    void realToComplex(T* re, T* im, T x) const;
    bool outsideRealDomain(T x) const { return std::isless(x, T(-1)); }
};

// Real entries. The maybe-complex ones return the remaining count; Exp and Expm1 always give real
// results.
template <class T>
VXKIT_API unsigned long Sqrt(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API void Exp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Expm1(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Log(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                            unsigned long count);
template <class T>
VXKIT_API unsigned long Log2(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Log10(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Log1p(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);

// Split entries; dstRe/dstIm share strideDst, srcRe/srcIm share strideSrc. For the maybe-complex
// operations a null dstIm is a real-only request (srcIm ignored) returning the remaining count, and
// a null srcIm with a non-null dstIm reads real input and writes complex output; they return 0
// whenever dstIm is non-null. Exp and Expm1 always write dstIm (it must be valid), read a null srcIm
// as +0.0, and return 0.
template <class T>
VXKIT_API unsigned long Sqrt(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Exp(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Expm1(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Log(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Log2(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Log10(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Log1p(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);

// Interleaved entries: buffers of (re, im) pairs, strides in pairs.
template <class T>
VXKIT_API void ComplexInterleavedSqrt(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedExp(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedLog(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedLog10(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);

// Real to interleaved complex: src real (strideSrc in reals), dst pairs (strideDst in pairs).
template <class T>
VXKIT_API void ComplexInterleavedSqrtRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedExpRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedLogRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedLog10RC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                         unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_UNARY, unsigned long, Sqrt, Log, Log2, Log10, Log1p)
VX_CONST_SOURCES(VX_CONST_UNARY, void, Exp, Expm1, ComplexInterleavedSqrt, ComplexInterleavedExp,
                 ComplexInterleavedLog, ComplexInterleavedLog10, ComplexInterleavedSqrtRC,
                 ComplexInterleavedExpRC, ComplexInterleavedLogRC, ComplexInterleavedLog10RC)
VX_CONST_SOURCES(VX_CONST_SPLIT_UNARY, unsigned long, Sqrt, Exp, Expm1, Log, Log2, Log10, Log1p)

}  // namespace vx

namespace sk_scalar::detail {

// Principal square root. The imaginary part of the result has the sign of im, except on the negative
// real axis, where it is positive for both signs of a zero im. Moduli that overflow or fall below the
// smallest normal number are taken on a scaled path, so finite inputs give finite results and tiny
// non-zero inputs non-zero ones.
template <class T>
VXKIT_API void locComplexSqrt(T re, T im, T& outRe, T& outIm);

// Natural, base-2 and base-10 logarithms: real part the logarithm of the modulus (through half the
// parts when the modulus overflows), imaginary part the angle in (-pi, pi] divided by ln of the base;
// on the negative real axis a -0 imaginary part gives -pi.
template <class T>
VXKIT_API void locComplexLog(T re, T im, T& outRe, T& outIm);
template <class T>
VXKIT_API void locComplexLog2(T re, T im, T& outRe, T& outIm);
template <class T>
VXKIT_API void locComplexLog10(T re, T im, T& outRe, T& outIm);

// e^z - 1, refined near z = 0 by w*(z/log(1 + w)) so that small arguments keep their precision.
template <class T>
VXKIT_API void locComplexExpm1(T re, T im, T& outRe, T& outIm);

namespace internalOnly {

// Real part of the square root of x + iy when hypot(x, y) overflows or is below the smallest normal
// number: the parts are scaled by a power of two chosen against the function-local highThresh.
template <class T>
VXKIT_API T RealPartOfComplexSqrtExtreme(T x, T y);

}  // namespace internalOnly

}  // namespace sk_scalar::detail

#endif
