// Inverse trigonometric functions in radians and in degrees and inverse hyperbolic functions over
// real, split-complex, interleaved-complex and real-to-complex data. Instances: double and float.
// Twelve of them leave the real line for part of it: a real call stops before the first element
// outside the real domain and returns the number of elements left (0 when all were done), and the
// caller repeats the work through the split entry with an imaginary destination. A NaN never stops.
//
//   stops when      Asin, Acos, AsinD, AcosD, Atanh: |x| > 1;  Asec, Acsc, AsecD, AcscD, Acoth: |x| < 1;
//                   Acosh: x < 1;  Asech: x < 0 or x > 1;  never: Atan, Acot, AtanD, AcotD, Asinh, Acsch
//
// The secant-, cosecant- and cotangent-type functions work on w = 1/z; degree results convert each
// part as (r*180)/pi.
#ifndef VXKIT_UNARY_INVERSE_HPP
#define VXKIT_UNARY_INVERSE_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"

namespace vx {

// Element functors of the maybe-complex operations. One call: with outIm null it writes the real
// value of re to *outRe and returns 0, or returns nonzero and writes nothing when re lies outside
// the real domain; with outIm non-null it writes the complex result of (re, im) and returns 0.
template <class T>
struct VXKIT_API AsinFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcosFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AsecFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcscFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AsinDFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcosDFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AsecDFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcscDFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcoshFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AtanhFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AsechFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};
template <class T>
struct VXKIT_API AcothFtor {
    int operator()(T* outRe, T* outIm, T re, T im) const;
};

// Real entries; the maybe-complex ones return the remaining count.
template <class T>
VXKIT_API unsigned long Asin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Acos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Atan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Asec(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Acsc(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Acot(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AsinD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AcosD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void AtanD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AsecD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AcscD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void AcotD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Asinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Acosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Atanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Asech(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void Acsch(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Acoth(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

// Split entries; dstRe/dstIm share strideDst, srcRe/srcIm share strideSrc. For the maybe-complex
// operations a null dstIm is a real-only request (srcIm ignored) returning the remaining count, and
// a null srcIm with a non-null dstIm reads real input. AtanD with a null dstIm writes real values
// only (srcIm ignored). Atan, Acot, AcotD, Asinh and Acsch read srcIm and write dstIm (a null srcIm
// reads as +0.0). Every split entry returns 0 when dstIm is non-null.
template <class T>
VXKIT_API unsigned long Asin(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Acos(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Atan(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Asec(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Acsc(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long Acot(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                             unsigned long count);
template <class T>
VXKIT_API unsigned long AsinD(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long AcosD(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long AtanD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AsecD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AcscD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long AcotD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                              unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long Asinh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Acosh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Atanh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Asech(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Acsch(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);
template <class T>
VXKIT_API unsigned long Acoth(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                              unsigned long count);

// Interleaved entries: buffers of (re, im) pairs, strides in pairs.
template <class T>
VXKIT_API void ComplexInterleavedAsin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAcos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAtan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                      unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAsinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAcosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAtanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                       unsigned long count);

// Real to interleaved complex: src real (strideSrc in reals), dst pairs (strideDst in pairs); each
// element is the complex result of (x, +0).
template <class T>
VXKIT_API void ComplexInterleavedAsinRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAcosRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAtanRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                        unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAsinhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                         unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAcoshRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                         unsigned long count);
template <class T>
VXKIT_API void ComplexInterleavedAtanhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc,
                                         unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_UNARY, unsigned long, Asin, Acos, Asec, Acsc, AsinD, AcosD, AsecD, AcscD, Acosh,
                 Atanh, Asech, Acoth)
VX_CONST_SOURCES(VX_CONST_UNARY, void, Atan, Acot, AtanD, AcotD, Asinh, Acsch, ComplexInterleavedAsin,
                 ComplexInterleavedAcos, ComplexInterleavedAtan, ComplexInterleavedAsinh,
                 ComplexInterleavedAcosh, ComplexInterleavedAtanh, ComplexInterleavedAsinRC,
                 ComplexInterleavedAcosRC, ComplexInterleavedAtanRC, ComplexInterleavedAsinhRC,
                 ComplexInterleavedAcoshRC, ComplexInterleavedAtanhRC)
VX_CONST_SOURCES(VX_CONST_SPLIT_UNARY, unsigned long, Asin, Acos, Atan, Asec, Acsc, Acot, AsinD, AcosD, Asinh,
                 Acosh, Atanh, Asech, Acsch, Acoth)

}  // namespace vx

#endif
