// Complex Times and Rdivide (split and interleaved) and their kernels. The product is the textbook
// formula, rescaled and recomputed only for a part that came out NaN; the quotient scales by the larger
// part of the divisor. Mixed instances evaluate in double and round each part once to single.
#include <cmath>

#include "binary/work_type.hpp"
#include "frame/binary_drivers.hpp"
#include "frame/fp_environment.hpp"
#include "frame/operation_table.hpp"
#include "kernels/complex/complex_product.hpp"
#include "vxkit/binary/arith.hpp"
#include "vxkit/binary/complex_arith.hpp"

namespace sk_scalar::detail {

namespace {

// Scale of one operand: the larger magnitude, passing over a NaN component when the other is a number;
// each component divided by it, a component that is the scale itself becoming +-1.
template <class T>
inline void scaleOperand(T x, T y, T& s, T& xs, T& ys) {
    const T ax = std::fabs(x);
    const T ay = std::fabs(y);
    // isgreaterequal is false for a NaN on either side. (NaN, 2) therefore falls to ay = 2, (2,
    // NaN) is caught by the isnan test and gives ax = 2, and two NaNs give NaN.
    s = (std::isgreaterequal(ax, ay) || std::isnan(ay)) ? ax : ay;
    // The equality test avoids inf / inf and 0 / 0, both NaN. (3, -4) has s = 4 and becomes (0.75,
    // -1); (inf, 3) becomes (1, 0); (0, 0) becomes (1, 1) with s = 0.
    xs = ax == s ? std::copysign(T(1), x) : x / s;
    ys = ay == s ? std::copysign(T(1), y) : y / s;
}

// A NaN product of an infinity and a zero stands for a zero of the scaled product's sign.
template <class T>
inline T zeroIfNaN(T p, T signSource) {
    return std::isnan(p) ? std::copysign(T(0), signSource) : p;
}

}  // namespace

// re and im are inputs as well as outputs: they must hold the plain product on entry, and a part
// that is not NaN is left alone. For (inf + inf i)(1 + 1i) the plain product is NaN + inf i; the
// scaled real part is 1 - 1 = 0, so the result is 0 + inf i.
template <class T>
void internalComplexTimesHelper(T ar, T ai, T br, T bi, T& re, T& im) {
    T sa, ars, ais, sb, brs, bis;
    scaleOperand(ar, ai, sa, ars, ais);
    scaleOperand(br, bi, sb, brs, bis);
    // Set when one operand has an infinite part and the other an exact zero part, the pairing
    // whose plain product inf * 0 is NaN.
    const bool infinityMeetsZero =
        (std::isinf(sa) && (br == T(0) || bi == T(0))) || (std::isinf(sb) && (ar == T(0) || ai == T(0)));
    if (std::isnan(re)) {
        const T t1 = ars * brs;
        const T t2 = ais * bis;
        const T t = t1 - t2;
        re = t;
        if (t != T(0) || std::isnan(t)) {
            // A zero t must not get here, since 0 * inf would bring the NaN back. A nonzero t
            // against an infinite sa and a zero sb still ends as NaN.
            re = (t * sa) * sb;
        } else if (infinityMeetsZero) {
            // Scaling by an infinity turns finite parts into 0, so a zero t may hide a finite
            // answer; the unscaled products recover it. For (1 + inf i)(2 + 0i), t is 0, p = 1 * 2
            // = 2, q = inf * 0 counts as 0, and re = 2.
            const T p = zeroIfNaN(ar * br, t1);
            const T q = zeroIfNaN(ai * bi, t2);
            re = p - q;
        }
    }
    // Mirrors the real part with a sum for the difference. For (inf + 1i)(2 + 0i), u is 0, q = inf
    // * 0 counts as 0, p = 1 * 2 = 2, and im = 2.
    if (std::isnan(im)) {
        const T u1 = ais * brs;
        const T u2 = ars * bis;
        const T u = u1 + u2;
        im = u;
        if (u != T(0) || std::isnan(u)) {
            im = sb * (sa * u);
        } else if (infinityMeetsZero) {
            const T q = zeroIfNaN(ar * bi, u2);
            const T p = zeroIfNaN(ai * br, u1);
            im = q + p;
        }
    }
}

// Both outputs are written on every path, so callers may pass them uninitialised. Divisors with a
// zero part are handled first; the general case then picks its ratio by the larger part of b.
template <class T>
void locComplexRdivide(T ar, T ai, T br, T bi, T& re, T& im) {
    if (bi == T(0)) {
        if (ai == T(0)) {
            re = ar / br;
            // A purely real quotient gets +0 here whatever the signs of ai and bi.
            im = T(0);
            return;
        }
        // A zero ar gives +0, not 0/br (invalid for a zero br).
        re = ar == T(0) ? T(0) : ar / br;
        // ai is not zero here, so a zero br gives an infinity for a number ai: (0 + 2i) / (0 + 0i)
        // is 0 + inf i.
        im = ai / br;
        return;
    }
    // Division by i * bi swaps the parts and negates one: (4 + 6i) / (0 + 2i) gives re = 6 / 2 = 3
    // and im = -4 / 2 = -2.
    if (br == T(0)) {
        re = ai / bi;
        im = (-ar) / bi;
        // A zero ar is negated above and could leave im as -0; it is set to +0.
        if (ar == T(0)) {
            im = T(0);
        } else if (ai == T(0)) {
            re = T(0);
        }
        return;
    }
    const T abr = std::fabs(br);
    const T abi = std::fabs(bi);
    // Dividing by the larger part keeps |r| below 1 and avoids squaring b, which would overflow
    // for parts near 1e200. For (1 + 2i) / (4 + 2i), r = 0.5, den = 5, re = 2 / 5 = 0.4 and im =
    // 1.5 / 5 = 0.3.
    if (std::isgreater(abr, abi)) {
        const T r = bi / br;
        const T den = bi * r + br;
        re = (r * ai + ar) / den;
        im = (ai - r * ar) / den;
    } else if (abr == abi) {
        // With equal parts the ratio is +-1, so the signs go into m and l and the halves replace a
        // den of twice br, which could overflow. Two infinite parts also land here, where bi / br
        // would be NaN. (4 + 6i) / (2 - 2i) has m = 0.5, l = -0.5, and gives -0.5 + 2.5i.
        const T m = std::isgreater(br, T(0)) ? T(0.5) : T(-0.5);
        const T l = std::isgreater(bi, T(0)) ? T(0.5) : T(-0.5);
        re = (m * ar + l * ai) / abr;
        im = (m * ai - l * ar) / abr;
    } else {
        // |br| < |bi|, or unordered because of a NaN part.
        const T r = br / bi;
        // The same scheme with br and bi exchanged: (1 + 2i) / (2 + 4i) has r = 0.5, den = 5, and
        // gives 0.5 + 0i. A NaN part of b makes r NaN, and with it both results.
        const T den = br * r + bi;
        re = (r * ar + ai) / den;
        im = (r * ai - ar) / den;
    }
}

template VXKIT_API void internalComplexTimesHelper<double>(double, double, double, double, double&, double&);
template VXKIT_API void internalComplexTimesHelper<float>(float, float, float, float, float&, float&);
template VXKIT_API void locComplexRdivide<double>(double, double, double, double, double&, double&);
template VXKIT_API void locComplexRdivide<float>(float, float, float, float, float&, float&);

}  // namespace sk_scalar::detail

namespace vx {

using detail::Work;

template <class T0, class T1, class T2>
void TimesFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    typedef Work<T0, T1, T2> W;
    // The kernel writes through references to W, which may be wider than T0, so the results land
    // in locals and are narrowed afterwards.
    W r, i;
    sk_scalar::detail::complexProduct<W>(ar, ai, br, bi, r, i);
    *re = T0(r);
    *im = T0(i);
}

template <class T0, class T1, class T2>
void RdivideFtor<T0, T1, T2>::operator()(T0* re, T0* im, T1 ar, T1 ai, T2 br, T2 bi) const {
    typedef Work<T0, T1, T2> W;
    W r, i;
    sk_scalar::detail::locComplexRdivide<W>(ar, ai, br, bi, r, i);
    *re = T0(r);
    *im = T0(i);
}

// Equal and mixed types alike take binaryVectorOp with the scalar functor; no vector functor is
// passed, unlike split Plus and Minus.
template <class T0, class T1, class T2>
unsigned long Times(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                    unsigned long strideA, unsigned long strideB, unsigned long count)
                    noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return binaryVectorOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count,
                          TimesFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
unsigned long Rdivide(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                      unsigned long strideA, unsigned long strideB, unsigned long count)
                      noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    return binaryVectorOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count,
                          RdivideFtor<T0, T1, T2>());
}

// Uses the same functor as the split entry: it takes separate pointers for re and im, so they may
// be neighbours in one array.
template <class T0, class T1, class T2>
void ComplexInterleavedTimes(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count)
                             noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::interleavedLoop(dst, a, b, strideDst, strideA, strideB, count, TimesFtor<T0, T1, T2>());
}

template <class T0, class T1, class T2>
void ComplexInterleavedRdivide(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA,
                               unsigned long strideB, unsigned long count)
                               noexcept(detail::requireBinaryFloatTypes<T0, T1, T2>()) {
    VXKIT_DEFAULT_FP_ENVIRONMENT;
    frame::interleavedLoop(dst, a, b, strideDst, strideA, strideB, count, RdivideFtor<T0, T1, T2>());
}

// Exported instances.
#define VXKIT_COMPLEX_ARITH(T0, T1, T2)                                                                        \
    template void TimesFtor<T0, T1, T2>::operator()(T0*, T0*, T1, T1, T2, T2) const;                           \
    template void RdivideFtor<T0, T1, T2>::operator()(T0*, T0*, T1, T1, T2, T2) const;                         \
    template unsigned long Times<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,       \
                                             unsigned long, unsigned long);                                   \
    template unsigned long Rdivide<T0, T1, T2>(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,     \
                                               unsigned long, unsigned long);                                 \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,          \
                                          unsigned long, unsigned long, TimesFtor<T0, T1, T2>);               \
    template unsigned long binaryVectorOp(T0*, T0*, T1*, T1*, T2*, T2*, unsigned long, unsigned long,          \
                                          unsigned long, unsigned long, RdivideFtor<T0, T1, T2>);             \
    template void ComplexInterleavedTimes<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long,             \
                                                      unsigned long, unsigned long);                          \
    template void ComplexInterleavedRdivide<T0, T1, T2>(T0*, T1*, T2*, unsigned long, unsigned long,           \
                                                        unsigned long, unsigned long);

// Instantiates just the complex call operators, not the whole structs: the real ones are defined
// and exported in arith.cpp.
VXKIT_BINARY_TYPES(VXKIT_COMPLEX_ARITH)

}  // namespace vx
