// Inverse trigonometric and inverse hyperbolic functions over arrays. The maybe-complex ones stop a
// real-only request before the first element outside their real domain (a NaN never stops) and give
// it the complex kernel's value when the caller asks for complex output.
#include "vxkit/unary/inverse.hpp"

#include <cmath>

#include "frame/loops.hpp"
#include "frame/maybe_complex_drivers.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "unary/complex_inverse_internal.hpp"
#include "vxkit/unary/complex_inverse.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

namespace {

// The rules of the maybe-complex operations: outside(x) is the stop test of a real-only request,
// real(x) the real value, complex(x, y, re, im) the complex result.
template <class T>
struct AsinRule {
    static bool outside(T x) { return std::fabs(x) > T(1); }
    static T real(T x) { return sk::asinKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAsin(x, y, re, im); }
};
template <class T>
struct AcosRule {
    static bool outside(T x) { return std::fabs(x) > T(1); }
    static T real(T x) { return sk::acosKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAcos(x, y, re, im); }
};
template <class T>
struct AcoshRule {
    static bool outside(T x) { return x < T(1); }
    static T real(T x) { return sk::acoshKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAcosh(x, y, re, im); }
};
template <class T>
struct AtanhRule {
    static bool outside(T x) { return std::fabs(x) > T(1); }
    static T real(T x) { return sk::atanhKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAtanh(x, y, re, im); }
};

// The reciprocal-type functions: the rule R applied to w = 1/z, (1/x, +0) for a zero y, otherwise
// the complex reciprocal; Outside is the stop test on x itself.
template <class R, class Outside>
struct OfReciprocal {
    template <class T>
    static bool outside(T x) {
        return Outside::test(x);
    }
    template <class T>
    static T real(T x) {
        return R::real(T(1) / x);
    }
    template <class T>
    static void complex(T x, T y, T& re, T& im) {
        T wr, wi;
        sk::locComplexReciprocal(x, y, wr, wi);
        R::complex(wr, wi, re, im);
    }
};
struct InsideUnit {
    template <class T>
    static bool test(T x) {
        return std::fabs(x) < T(1);
    }
};
template <class T>
using AsecRule = OfReciprocal<AcosRule<T>, InsideUnit>;
template <class T>
using AcscRule = OfReciprocal<AsinRule<T>, InsideUnit>;
template <class T>
using AcothRule = OfReciprocal<AtanhRule<T>, InsideUnit>;

// asech x = acosh(1/x), real for 0 <= x <= 1. The reciprocal of a zero x is +Inf for either sign, so
// -0 (inside the domain) gives +Inf like +0, not acosh(-Inf) (a NaN, or (Inf, pi) in complex form).
template <class T>
struct AsechRule {
    static bool outside(T x) { return x < T(0) || x > T(1); }
    static T real(T x) { return sk::acoshKernel(T(1) / (x + T(0))); }
    static void complex(T x, T y, T& re, T& im) {
        OfReciprocal<AcoshRule<T>, InsideUnit>::complex(x + T(0), y, re, im);
    }
};

// The degree forms: the radian rule, each result part converted as (r*180)/pi.
template <class R>
struct InDegrees {
    template <class T>
    static bool outside(T x) {
        return R::outside(x);
    }
    template <class T>
    static T real(T x) {
        return sk::radiansToDegrees(R::real(x));
    }
    template <class T>
    static void complex(T x, T y, T& re, T& im) {
        R::complex(x, y, re, im);
        re = sk::radiansToDegrees(re);
        im = sk::radiansToDegrees(im);
    }
};

// The one call of every maybe-complex functor.
template <class Rule, class T>
inline int flaggedCall(T* outRe, T* outIm, T re, T im) {
    if (outIm == nullptr) {
        if (Rule::outside(re)) return 1;
        *outRe = Rule::real(re);
        return 0;
    }
    Rule::complex(re, im, *outRe, *outIm);
    return 0;
}

// The operations that never leave the real line: a real call and a complex call.
// atan z = -i atanh(i z); a zero imaginary part gives (atan x, +0).
template <class T>
struct AtanFtor {
    using Lanes = sk::atanLanes<T>;  // full blocks of the real entry
    T operator()(T x) const { return sk::atanKernel(x); }
    void operator()(T* re, T* im, T xr, T xi) const {
        if (xi == T(0)) return sk::realResult(sk::atanKernel(xr), *re, *im);
        T a, b;
        sk::locComplexAtanh(-xi, xr, a, b);
        *re = b;
        *im = -a;
    }
};
template <class T>
struct AtanDFtor {
    T operator()(T x) const { return sk::radiansToDegrees(sk::atanKernel(x)); }
    void operator()(T* re, T* im, T xr, T xi) const {
        if (xi == T(0)) return sk::realResult(sk::radiansToDegrees(sk::atanKernel(xr)), *re, *im);
        T a, b;
        sk::locComplexAtanh(-xi, xr, a, b);
        *re = sk::radiansToDegrees(b);
        *im = -sk::radiansToDegrees(a);
    }
};
template <class T>
struct AcotFtor {
    T operator()(T x) const { return sk::atanKernel(T(1) / x); }
    void operator()(T* re, T* im, T xr, T xi) const { sk::complexAcotKernel(xr, xi, *re, *im); }
};
template <class T>
struct AcotDFtor {
    T operator()(T x) const { return sk::radiansToDegrees(sk::atanKernel(T(1) / x)); }
    void operator()(T* re, T* im, T xr, T xi) const { sk::complexAcotDKernel(xr, xi, *re, *im); }
};
// asinh z = -i asin(i z); a zero imaginary part gives (asinh x, +0).
template <class T>
struct AsinhFtor {
    T operator()(T x) const { return sk::asinhKernel(x); }
    void operator()(T* re, T* im, T xr, T xi) const {
        if (xi == T(0)) return sk::realResult(sk::asinhKernel(xr), *re, *im);
        T a, b;
        sk::locComplexAsin(-xi, xr, a, b);
        *re = b;
        *im = -a;
    }
};
template <class T>
struct AcschFtor {
    T operator()(T x) const { return sk::asinhKernel(T(1) / x); }
    void operator()(T* re, T* im, T xr, T xi) const { sk::locComplexAcsch(xr, xi, *re, *im); }
};

}  // namespace

template <class T>
int AsinFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AsinRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AcosFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AcosRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AsecFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AsecRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AcscFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AcscRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AsinDFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<InDegrees<AsinRule<T>>>(outRe, outIm, re, im);
}
template <class T>
int AcosDFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<InDegrees<AcosRule<T>>>(outRe, outIm, re, im);
}
template <class T>
int AsecDFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<InDegrees<AsecRule<T>>>(outRe, outIm, re, im);
}
template <class T>
int AcscDFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<InDegrees<AcscRule<T>>>(outRe, outIm, re, im);
}
template <class T>
int AcoshFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AcoshRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AtanhFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AtanhRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AsechFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AsechRule<T>>(outRe, outIm, re, im);
}
template <class T>
int AcothFtor<T>::operator()(T* outRe, T* outIm, T re, T im) const {
    return flaggedCall<AcothRule<T>>(outRe, outIm, re, im);
}

// Real entries.
template <class T>
unsigned long Asin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AsinFtor<T>());
}
template <class T>
unsigned long Acos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AcosFtor<T>());
}
template <class T>
void Atan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AtanFtor<T>());
}
template <class T>
unsigned long Asec(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AsecFtor<T>());
}
template <class T>
unsigned long Acsc(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AcscFtor<T>());
}
template <class T>
void Acot(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AcotFtor<T>());
}
template <class T>
unsigned long AsinD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AsinDFtor<T>());
}
template <class T>
unsigned long AcosD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AcosDFtor<T>());
}
template <class T>
void AtanD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AtanDFtor<T>());
}
template <class T>
unsigned long AsecD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return frame::unaryMaybeComplex(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                    count, AsecDFtor<T>());
}
template <class T>
unsigned long AcscD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return frame::unaryMaybeComplex(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                    count, AcscDFtor<T>());
}
template <class T>
void AcotD(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AcotDFtor<T>());
}
template <class T>
void Asinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AsinhFtor<T>());
}
template <class T>
unsigned long Acosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AcoshFtor<T>());
}
template <class T>
unsigned long Atanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AtanhFtor<T>());
}
template <class T>
unsigned long Asech(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AsechFtor<T>());
}
template <class T>
void Acsch(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryLoop(dst, src, strideDst, strideSrc, count, AcschFtor<T>());
}
template <class T>
unsigned long Acoth(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    return unaryVectorMaybeComplexOp(dst, static_cast<T*>(nullptr), src, static_cast<T*>(nullptr), strideDst, strideSrc,
                                     count, AcothFtor<T>());
}

// Split entries.
template <class T>
unsigned long Asin(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsinFtor<T>());
}
template <class T>
unsigned long Acos(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcosFtor<T>());
}
template <class T>
unsigned long Atan(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AtanFtor<T>());
    return 0;
}
template <class T>
unsigned long Asec(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsecFtor<T>());
}
template <class T>
unsigned long Acsc(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcscFtor<T>());
}
template <class T>
unsigned long Acot(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                   unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcotFtor<T>());
    return 0;
}
template <class T>
unsigned long AsinD(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsinDFtor<T>());
}
template <class T>
unsigned long AcosD(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcosDFtor<T>());
}
template <class T>
unsigned long AtanD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                    unsigned long strideSrc, unsigned long count) {
    if (dstIm == nullptr) {
        frame::unaryLoop(dstRe, srcRe, strideDst, strideSrc, count, AtanDFtor<T>());
    } else {
        frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AtanDFtor<T>());
    }
    return 0;
}
template <class T>
unsigned long AsecD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                    unsigned long strideSrc, unsigned long count) {
    return frame::unaryMaybeComplex(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsecDFtor<T>());
}
template <class T>
unsigned long AcscD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                    unsigned long strideSrc, unsigned long count) {
    return frame::unaryMaybeComplex(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcscDFtor<T>());
}
template <class T>
unsigned long AcotD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                    unsigned long strideSrc, unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcotDFtor<T>());
    return 0;
}
template <class T>
unsigned long Asinh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsinhFtor<T>());
    return 0;
}
template <class T>
unsigned long Acosh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcoshFtor<T>());
}
template <class T>
unsigned long Atanh(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AtanhFtor<T>());
}
template <class T>
unsigned long Asech(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AsechFtor<T>());
}
template <class T>
unsigned long Acsch(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcschFtor<T>());
    return 0;
}
template <class T>
unsigned long Acoth(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst, unsigned long strideSrc,
                    unsigned long count) {
    return unaryVectorMaybeComplexOp(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AcothFtor<T>());
}

// Interleaved entries.
template <class T>
void ComplexInterleavedAsin(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AsinFtor<T>());
}
template <class T>
void ComplexInterleavedAcos(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AcosFtor<T>());
}
template <class T>
void ComplexInterleavedAtan(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AtanFtor<T>());
}
template <class T>
void ComplexInterleavedAsinh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AsinhFtor<T>());
}
template <class T>
void ComplexInterleavedAcosh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AcoshFtor<T>());
}
template <class T>
void ComplexInterleavedAtanh(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryInterleavedLoop(dst, src, strideDst, strideSrc, count, AtanhFtor<T>());
}

// Real to interleaved complex entries: the complex result of (x, +0).
template <class T>
void ComplexInterleavedAsinRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AsinFtor<T>>{});
}
template <class T>
void ComplexInterleavedAcosRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AcosFtor<T>>{});
}
template <class T>
void ComplexInterleavedAtanRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AtanFtor<T>>{});
}
template <class T>
void ComplexInterleavedAsinhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AsinhFtor<T>>{});
}
template <class T>
void ComplexInterleavedAcoshRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AcoshFtor<T>>{});
}
template <class T>
void ComplexInterleavedAtanhRC(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count) {
    frame::unaryRealToComplexLoop(dst, src, strideDst, strideSrc, count, frame::RealInputWithZeroImag<AtanhFtor<T>>{});
}

// Exported instances: the functors' calls, the driver of each maybe-complex entry that runs on it,
// and the entries.
#define VXKIT_INVERSE_FTOR(F)                                                   \
    template int F<double>::operator()(double*, double*, double, double) const; \
    template int F<float>::operator()(float*, float*, float, float) const;
VXKIT_INVERSE_FTOR(AsinFtor)
VXKIT_INVERSE_FTOR(AcosFtor)
VXKIT_INVERSE_FTOR(AsecFtor)
VXKIT_INVERSE_FTOR(AcscFtor)
VXKIT_INVERSE_FTOR(AsinDFtor)
VXKIT_INVERSE_FTOR(AcosDFtor)
VXKIT_INVERSE_FTOR(AsecDFtor)
VXKIT_INVERSE_FTOR(AcscDFtor)
VXKIT_INVERSE_FTOR(AcoshFtor)
VXKIT_INVERSE_FTOR(AtanhFtor)
VXKIT_INVERSE_FTOR(AsechFtor)
VXKIT_INVERSE_FTOR(AcothFtor)
#undef VXKIT_INVERSE_FTOR

#define VXKIT_INVERSE_DRIVER(F, T)                                                                          \
    template unsigned long unaryVectorMaybeComplexOp<T, F<T>>(T*, T*, T*, T*, unsigned long, unsigned long, \
                                                              unsigned long, F<T>);
VXKIT_INVERSE_DRIVER(AsinFtor, double)
VXKIT_INVERSE_DRIVER(AsinFtor, float)
VXKIT_INVERSE_DRIVER(AcosFtor, double)
VXKIT_INVERSE_DRIVER(AcosFtor, float)
VXKIT_INVERSE_DRIVER(AsecFtor, double)
VXKIT_INVERSE_DRIVER(AsecFtor, float)
VXKIT_INVERSE_DRIVER(AcscFtor, double)
VXKIT_INVERSE_DRIVER(AcscFtor, float)
VXKIT_INVERSE_DRIVER(AsinDFtor, double)
VXKIT_INVERSE_DRIVER(AsinDFtor, float)
VXKIT_INVERSE_DRIVER(AcosDFtor, double)
VXKIT_INVERSE_DRIVER(AcosDFtor, float)
VXKIT_INVERSE_DRIVER(AcoshFtor, double)
VXKIT_INVERSE_DRIVER(AcoshFtor, float)
VXKIT_INVERSE_DRIVER(AtanhFtor, double)
VXKIT_INVERSE_DRIVER(AtanhFtor, float)
VXKIT_INVERSE_DRIVER(AsechFtor, double)
VXKIT_INVERSE_DRIVER(AsechFtor, float)
VXKIT_INVERSE_DRIVER(AcothFtor, double)
VXKIT_INVERSE_DRIVER(AcothFtor, float)
#undef VXKIT_INVERSE_DRIVER

#define VXKIT_INVERSE(T)                                                                                      \
    template unsigned long Asin<T>(T*, T*, unsigned long, unsigned long, unsigned long);                      \
    template unsigned long Acos<T>(T*, T*, unsigned long, unsigned long, unsigned long);                      \
    template void Atan<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template unsigned long Asec<T>(T*, T*, unsigned long, unsigned long, unsigned long);                      \
    template unsigned long Acsc<T>(T*, T*, unsigned long, unsigned long, unsigned long);                      \
    template void Acot<T>(T*, T*, unsigned long, unsigned long, unsigned long);                               \
    template unsigned long AsinD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long AcosD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template void AtanD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template unsigned long AsecD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long AcscD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template void AcotD<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template void Asinh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template unsigned long Acosh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long Atanh<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long Asech<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template void Acsch<T>(T*, T*, unsigned long, unsigned long, unsigned long);                              \
    template unsigned long Acoth<T>(T*, T*, unsigned long, unsigned long, unsigned long);                     \
    template unsigned long Asin<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Acos<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Atan<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Asec<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Acsc<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long Acot<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);              \
    template unsigned long AsinD<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long AcosD<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long AtanD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long AsecD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long AcscD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long AcotD<T>(T*, T*, const T*, const T*, unsigned long, unsigned long, unsigned long); \
    template unsigned long Asinh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Acosh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Atanh<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Asech<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Acsch<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template unsigned long Acoth<T>(T*, T*, T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedAsin<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedAcos<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedAtan<T>(T*, T*, unsigned long, unsigned long, unsigned long);             \
    template void ComplexInterleavedAsinh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedAcosh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedAtanh<T>(T*, T*, unsigned long, unsigned long, unsigned long);            \
    template void ComplexInterleavedAsinRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedAcosRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedAtanRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);           \
    template void ComplexInterleavedAsinhRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedAcoshRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);          \
    template void ComplexInterleavedAtanhRC<T>(T*, T*, unsigned long, unsigned long, unsigned long);
VXKIT_INVERSE(double)
VXKIT_INVERSE(float)
#undef VXKIT_INVERSE

}  // namespace vx
