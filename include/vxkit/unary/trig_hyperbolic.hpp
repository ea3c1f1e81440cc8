// Sin, Cos, Tan, SinCos, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech, Csch and Coth (radian arguments) over
// real, split-complex, interleaved-complex and real-to-complex data. Instances: double and float.
// No element leaves the real line, so real calls never stop and split calls always write both parts.
// The reciprocal functions are one division of 1 by the function's value: Csc(+-0) = Cot(+-0) =
// Coth(+-0) = +-Inf, and an infinite argument of a trigonometric function gives NaN.
#ifndef VXKIT_UNARY_TRIG_HYPERBOLIC_HPP
#define VXKIT_UNARY_TRIG_HYPERBOLIC_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"

namespace vx {

// Element functors. The real call maps one element to its real result; the complex call writes the
// result parts of (xr + i xi). A zero imaginary part of either sign gives the real result with a +0
// imaginary part.
template <class T>
struct VXKIT_API SinFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CosFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API TanFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

// Sine and cosine from one joint computation: real sin x to *s and cos x to *c; complex sin to
// (sinRe, sinIm) and cos to (cosRe, cosIm).
template <class T>
struct VXKIT_API SinCosFtor {
    void operator()(T* s, T* c, T x) const;
    void operator()(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T xr, T xi) const;
};

// Secant, cosecant and cotangent: 1/f(x) on the real line; in the complex plane the complex
// reciprocal of the complex cosine, sine or tangent, (1/a, +0) when that value (a, b) has b = +-0.
template <class T>
struct VXKIT_API SecFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CscFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CotFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

// sinh(x + iy) = (sinh x cos y, cosh x sin y), cosh(x + iy) = (cosh x cos y, sinh x sin y); a part
// stays finite where it is representable although cosh x or sinh x alone overflows.
template <class T>
struct VXKIT_API SinhFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CoshFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API TanhFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API SechFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CschFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CothFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

// Real entries.
template <class T>
VXKIT_API void Sin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Cos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Tan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Sec(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Csc(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Cot(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Sinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Cosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Tanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Sech(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Csch(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Coth(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

// Split entries: dstRe/dstIm share strideDst, srcRe/srcIm share strideSrc; both destinations are
// written. A null srcIm reads as +0.0. Return 0.
template <class T>
VXKIT_API unsigned long Sin(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Cos(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Tan(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Sec(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Csc(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Cot(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                            unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Sinh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Cosh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Tanh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Sech(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Csch(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Coth(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);

// Interleaved entries: buffers of (re, im) pairs, strides in pairs.
template <class T>
VXKIT_API void ComplexInterleavedSin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedCos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedTan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                     unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedSinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedCosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedTanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);

// Real to interleaved complex: src real (strideSrc in reals), dst pairs (strideDst in pairs); every
// imaginary part written is +0.0.
template <class T>
VXKIT_API void ComplexInterleavedSinRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedCosRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedTanRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedSinhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedCoshRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedTanhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);

// SinCos writes the sine to the first destination and the cosine to the second, each with its own
// stride. Real: dstSin[i], dstCos[i]. Split: the parts of each result share that result's stride,
// a null srcIm reads as +0.0, returns 0. Interleaved and RC: pairs, strides in pairs (src in reals
// for RC).
template <class T>
VXKIT_API void SinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin, unsigned long strideCos,
                      unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, T* srcRe, T* srcIm,
                               unsigned long strideSin, unsigned long strideCos, unsigned long strideSrc,
                               unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedSinCos(T* dstSin, T* dstCos, T* src, unsigned long strideSin,
                                        unsigned long strideCos, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedSinCosRC(T* dstSin, T* dstCos, T* src, unsigned long strideSin,
                                          unsigned long strideCos, unsigned long strideSrc, unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_UNARY, void, Sin, Cos, Tan, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech, Csch, Coth,
                 ComplexInterleavedSin, ComplexInterleavedCos, ComplexInterleavedTan, ComplexInterleavedSinh,
                 ComplexInterleavedCosh, ComplexInterleavedTanh, ComplexInterleavedSinRC,
                 ComplexInterleavedCosRC, ComplexInterleavedTanRC, ComplexInterleavedSinhRC,
                 ComplexInterleavedCoshRC, ComplexInterleavedTanhRC)
VX_CONST_SOURCES(VX_CONST_SPLIT_UNARY, unsigned long, Sin, Cos, Tan, Sec, Csc, Cot, Sinh, Cosh, Tanh, Sech,
                 Csch, Coth)
VX_CONST_SOURCES(VX_CONST_TWO_RESULTS, void, SinCos, ComplexInterleavedSinCos, ComplexInterleavedSinCosRC)
template <class T>
inline unsigned long SinCos(T* sinRe, T* sinIm, T* cosRe, T* cosIm, const T* srcRe, const T* srcIm,
                            unsigned long strideSin, unsigned long strideCos, unsigned long strideSrc,
                            unsigned long count) {
    return SinCos<T>(sinRe, sinIm, cosRe, cosIm, const_cast<T*>(srcRe), const_cast<T*>(srcIm), strideSin, strideCos,
                     strideSrc, count);
}

}  // namespace vx

#endif
