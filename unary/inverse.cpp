// Inverse trigonometric and inverse hyperbolic functions over arrays. The maybe-complex ones stop a
// real-only request before the first element outside their real domain (a NaN never stops) and give
// it the complex kernel's value when the caller asks for complex output.
#include "vxkit/unary/inverse.hpp"

#include <cmath>

#include "frame/entries.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/real/degree_internal.hpp"
#include "kernels/real/exp_log_internal.hpp"
#include "kernels/real/hyperbolic_internal.hpp"
#include "kernels/real/inverse_trig_internal.hpp"
#include "kernels/real/inverse_trig_lanes.hpp"
#include "kernels/real/lane_table.hpp"
#include "unary/complex_inverse_internal.hpp"
#include "vxkit/unary/complex_inverse.hpp"

namespace vx {

namespace sk = sk_scalar::detail;

namespace {

// The rules of the maybe-complex operations: outside(x) is the stop test of a real-only request,
// real(x) the real value, complex(x, y, re, im) the complex result.
template <class T>
struct AsinRule {
    static bool outside(T x) { return std::isgreater(std::fabs(x), T(1)); }
    static T real(T x) { return sk::asinKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAsin(x, y, re, im); }
};
template <class T>
struct AcosRule {
    static bool outside(T x) { return std::isgreater(std::fabs(x), T(1)); }
    static T real(T x) { return sk::acosKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAcos(x, y, re, im); }
};
template <class T>
struct AcoshRule {
    static bool outside(T x) { return std::isless(x, T(1)); }
    static T real(T x) { return sk::acoshKernel(x); }
    static void complex(T x, T y, T& re, T& im) { sk::locComplexAcosh(x, y, re, im); }
};
template <class T>
struct AtanhRule {
    static bool outside(T x) { return std::isgreater(std::fabs(x), T(1)); }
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
        return std::isless(std::fabs(x), T(1));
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
    static bool outside(T x) { return std::isless(x, T(0)) || std::isgreater(x, T(1)); }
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

template <class T>
using AsinDRule = InDegrees<AsinRule<T>>;
template <class T>
using AcosDRule = InDegrees<AcosRule<T>>;
template <class T>
using AsecDRule = InDegrees<AsecRule<T>>;
template <class T>
using AcscDRule = InDegrees<AcscRule<T>>;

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

// The flagged call of every maybe-complex functor, by its rule.
#define VXKIT_FLAGGED_CALL_internal(Name)
#define VXKIT_FLAGGED_CALL_flagged(Name)                                        \
    template <class T>                                                          \
    int Name##Ftor<T>::operator()(T* outRe, T* outIm, T re, T im) const {       \
        return flaggedCall<Name##Rule<T>>(outRe, outIm, re, im);                \
    }
#define VXKIT_FLAGGED_CALL(Name, real, split, inter, rc, ftor, lanes, domain, rule, what) VXKIT_FLAGGED_CALL_##ftor(Name)
VXKIT_INVERSE_OPERATIONS(VXKIT_FLAGGED_CALL)
#undef VXKIT_FLAGGED_CALL
#undef VXKIT_FLAGGED_CALL_flagged
#undef VXKIT_FLAGGED_CALL_internal

VXKIT_INVERSE_OPERATIONS(VXKIT_UNARY_ENTRIES)

// The split AtanD also takes a real-only request: with a null dstIm it is the real entry.
template <class T>
unsigned long AtanD(T* dstRe, T* dstIm, const T* srcRe, const T* srcIm, unsigned long strideDst,
                    unsigned long strideSrc, unsigned long count) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    if (dstIm == nullptr) {
        frame::unaryLoop(dstRe, srcRe, strideDst, strideSrc, count, AtanDFtor<T>());
    } else {
        frame::unarySplitLoop(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, AtanDFtor<T>());
    }
    return 0;
}

// Exported instances: the functors' calls, the driver of each maybe-complex entry that runs on it,
// and the entries.
VXKIT_INVERSE_OPERATIONS(VXKIT_UNARY_INSTANCES)

}  // namespace vx
