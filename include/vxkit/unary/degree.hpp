// SinD, CosD, TanD, CscD, SecD and CotD: trigonometric functions of angles in degrees over real and
// split-complex data. Instances: double and float. Exact at every multiple of 45 degrees: sind(180)
// = +0, sind(-180) = -0, cosd of an odd multiple of 90 = +0, tand(45) = 1, tand(+-90) = +-Inf,
// tand(180) = -0; multiples of 360 give the zero with the sign of the argument. The reciprocal
// functions divide 1 by that value (cotd(90) = +0, cscd(180) = +Inf). Inf and NaN give NaN.
#ifndef VXKIT_UNARY_DEGREE_HPP
#define VXKIT_UNARY_DEGREE_HPP

#include "vxkit/const_sources.hpp"
#include "vxkit/export.h"

namespace vx {

// Element functors: the real call maps x degrees to its result; the complex call writes the result
// parts of the angle (xr + i xi) degrees. A zero imaginary part of either sign gives the real result
// with a +0 imaginary part.
template <class T>
struct VXKIT_API SinDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CosDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API TanDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CotDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API CscDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

template <class T>
struct VXKIT_API SecDFtor {
    T operator()(T x) const;
    void operator()(T* re, T* im, T xr, T xi) const;
};

// Real entries.
template <class T>
VXKIT_API void SinD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void CosD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void TanD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void CscD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void SecD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API void CotD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count);

// Split entries: dstRe/dstIm share strideDst, srcRe/srcIm share strideSrc; both destinations are
// written. A null srcIm reads as +0.0. Return 0.
template <class T>
VXKIT_API unsigned long SinD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long CosD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long TanD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long CscD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long SecD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);
template <class T>
VXKIT_API unsigned long CotD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                             unsigned long strideSrc, unsigned long count);

// The entries above with const sources (vxkit/const_sources.hpp).
VX_CONST_SOURCES(VX_CONST_UNARY, void, SinD, CosD, TanD, CscD, SecD, CotD)

}  // namespace vx

#endif
