// Element-wise power and the complex power kernel. Integer exponents of complex bases are products by
// repeated squaring, never exp(b log a); only a fractional rest goes through the square root or the
// logarithm. A broadcast exponent 2 is one multiplication per element (a complex square for complex a).
#include <cmath>

#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/maybe_complex_drivers.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_exp.hpp"
#include "kernels/complex/complex_internal.hpp"
#include "kernels/complex/complex_product.hpp"
#include "kernels/real/bits.hpp"
#include "kernels/real/by_precision.hpp"
#include "kernels/real/pow_lanes.hpp"
#include "vxkit/binary/power.hpp"
#include "vxkit/unary/sqrt_exp_log.hpp"

namespace sk_scalar::detail {

namespace {

// An integer-valued number: equal to its truncation (so +-Inf counts, NaN does not).
template <class T>
inline bool isIntegral(T x) {
    return double(x) == locFix<double>(double(x));
}

// A negative base other than -Inf with a finite non-integer exponent has no real power.
template <class A, class B>
inline bool leavesRealLine(A a, B b) {
    return std::isless(a, A(0)) && a != -bits::infinityOf<A>() && std::isfinite(b) && !isIntegral(b);
}

// z^w for a finite non-integer or complex exponent, exp(w log z).
template <class T>
inline void powerByLog(T ar, T ai, T br, T bi, T& re, T& im) {
    // 0^w with an infinite imaginary exponent has no limit: invalid, and log 0 is not taken.
    if (ar == T(0) && ai == T(0) && br != bits::infinityOf<T>() && std::isinf(bi)) {
        vx::fp::raiseInvalid();
        re = im = bits::defaultNaNOf<T>();
        return;
    }
    T lr, li;
    locComplexLog(ar, ai, lr, li);
    T tr, ti;
    complexProduct(lr, li, br, bi, tr, ti);
    complexExpKernel(tr, ti, re, im);
}

// z^b for a finite real b: the integer part of |b| by repeated squaring, the fractional rest by the
// square root or the logarithm, the reciprocal for b < 0.
template <class T>
inline void powerByProducts(T ar, T ai, T b, T& re, T& im) {
    if (b == T(0)) {
        const bool nanBase = std::isnan(ar) || std::isnan(ai);
        re = nanBase ? bits::defaultNaNOf<T>() : T(1);
        im = nanBase ? bits::defaultNaNOf<T>() : T(0);
        return;
    }
    const T mag = std::fabs(b);
    const T n = std::floor(mag);
    const T f = mag - n;
    T pr = 1, pi = 0, qr = ar, qi = ai;
    for (T k = n; std::isgreater(k, T(0));) {
        // k is a whole number, so k - 2 floor(k/2) is exact: the remainder of k by 2.
        const T half = std::floor(k * T(0.5));
        if (k - half * T(2) == T(1)) complexProduct(qr, qi, pr, pi, pr, pi);
        complexProduct(qr, qi, qr, qi, qr, qi);
        k = half;
    }
    if (f != T(0)) {
        T fr, fi;
        if (f == T(0.5)) {
            locComplexSqrt(ar, ai, fr, fi);
        } else {
            T lr, li, tr, ti;
            locComplexLog(ar, ai, lr, li);
            complexProduct(f, T(0), lr, li, tr, ti);
            complexExpKernel(tr, ti, fr, fi);
        }
        complexProduct(pr, pi, fr, fi, pr, pi);
    }
    if (std::isless(b, T(0))) {
        locComplexReciprocal(pr, pi, re, im);
    } else {
        re = pr;
        im = pi;
    }
}

}  // namespace

template <class T>
void locComplexPower(T ar, T ai, T br, T bi, T& re, T& im) {
    const bool finiteRealExponent = bi == T(0) && std::isfinite(br);
    if (ai == T(0) && bi == T(0) && !leavesRealLine(ar, br)) {
        re = powKernel(ar, br);
        im = T(0);
        return;
    }
    if (finiteRealExponent) {
        powerByProducts(ar, ai, br, re, im);
    } else {
        powerByLog(ar, ai, br, bi, re, im);
    }
}

template VXKIT_API void locComplexPower<double>(double, double, double, double, double&, double&);
template VXKIT_API void locComplexPower<float>(float, float, float, float, float&, float&);

}  // namespace sk_scalar::detail

namespace vx {

using detail::Work;

namespace {

// a * a in the working precision: the exponent-2 shortcut of a broadcast exponent.
template <class T0, class T1, class T2>
struct SquareFtor {
    T0 operator()(T1 a) const {
        const Work<T0, T1, T2> x = a;
        return T0(x * x);
    }
};

template <class T0, class T1, class T2>
struct ComplexSquareFtor {
    void operator()(T0* re, T0* im, T1 ar, T1 ai) const {
        typedef Work<T0, T1, T2> W;
        W r, i;
        // The product's formula of a square: (x*x - y*y, y*x + x*y), with y*x + x*y exactly 2xy.
        sk_scalar::detail::complexProduct<W>(ar, ai, ar, ai, r, i);
        *re = T0(r);
        *im = T0(i);
    }
};

}  // namespace

// Same-type real powers run full blocks through the kernel's lane form.
namespace detail {
template <class T>
struct LanesOf<PowerFtor<T, T, T>> {
    typedef sk_scalar::detail::powLanes<T> type;
};
}  // namespace detail

template <class T0, class T1, class T2>
T0 PowerFtor<T0, T1, T2>::operator()(T1 a, T2 b) const {
    typedef Work<T0, T1, T2> W;
    return T0(sk_scalar::detail::powKernel(W(a), W(b)));
}

template <class T0, class T1, class T2>
bool PowerFtor<T0, T1, T2>::outsideRealDomain(T1 a, T2 b) const {
    return sk_scalar::detail::leavesRealLine(a, b);
}

template <class T0, class T1, class T2>
void PowerFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    if (im == nullptr) return;
    typedef Work<T0, T1, T2> W;
    W r, i;
    sk_scalar::detail::locComplexPower<W>(ar, ai, br, bi, r, i);
    *re = T0(r);
    *im = T0(i);
}

template <class T0, class T1, class T2>
void Power(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
           unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    if (count == 0) return;
    if (strideB == 0 && b[0] == T2(2)) {
        frame::unaryLoop(dst, a, strideDst, strideA, count, SquareFtor<T0, T1, T2>());
        return;
    }
    binaryVectorOp(dst, a, b, strideDst, strideA, strideB, count, PowerFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
unsigned long Power(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                    unsigned long strideA, unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    if (count == 0) return 0;
    // A broadcast real exponent: an integer one keeps a real base real, 2 squares a complex base.
    if (strideB == 0 && (bIm == nullptr || bIm[0] == T2(0))) {
        const T2 e = bRe[0];
        if (aIm == nullptr && sk_scalar::detail::isIntegral(e) && std::isfinite(e)) {
            Power(dstRe, aRe, bRe, strideDst, strideA, strideB, count);
            if (dstIm != nullptr) frame::fillLoop(dstIm, strideDst, count, T0(0));
            return 0;
        }
        // A real-only request (dstIm null) never reads aIm, so it takes the protocol path below.
        if (aIm != nullptr && dstIm != nullptr && e == T2(2)) {
            frame::unarySplitLoop(dstRe, dstIm, aRe, aIm, strideDst, strideA, count,
                                  ComplexSquareFtor<T0, T1, T2>());
            return 0;
        }
    }
    return binaryVectorMaybeComplexOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count,
                                      PowerFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void ComplexInterleavedPower(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::interleavedLoop(dst, a, b, strideDst, strideA, strideB, count, PowerFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void ComplexInterleavedPowerRC(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                               unsigned long strideB, unsigned long count)
    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::realToComplexLoop(dst, a, b, strideDst, strideA, strideB, count,
                             frame::RealOperandsAsComplex<PowerFtor<T0, T1, T2>>());
}

// Exported instances.
#define VXKIT_POWER(T0, T1, T2)                                                                                \
    template struct PowerFtor<T0, T1, T2>;                                                                     \
    template void Power<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long); \
    template unsigned long Power<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,       \
                                             unsigned long, unsigned long);                                   \
    template void ComplexInterleavedPower<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long,             \
                                                      unsigned long, unsigned long);                          \
    template void ComplexInterleavedPowerRC<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long,           \
                                                        unsigned long, unsigned long);                        \
    template void binaryVectorOp(T0*, T1*, T2*, unsigned long, unsigned long, unsigned long, unsigned long,    \
                                 PowerFtor<T0, T1, T2>);                                                       \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,          \
                                          unsigned long, unsigned long, PowerFtor<T0, T1, T2>);               \
    template unsigned long binaryVectorMaybeComplexOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long,             \
                                                      unsigned long, unsigned long, unsigned long,            \
                                                      PowerFtor<T0, T1, T2>);

VXKIT_BINARY_TYPES(VXKIT_POWER)
#undef VXKIT_POWER

}  // namespace vx
