// The maybe-complex drivers: a real-only call stops before the first element outside the real
// domain and returns the count left; a call with an imaginary destination finishes in complex.
// Operation files include this and instantiate the drivers they export.
#ifndef VXKIT_FRAME_MAYBE_COMPLEX_DRIVERS_HPP
#define VXKIT_FRAME_MAYBE_COMPLEX_DRIVERS_HPP

#include <type_traits>

#include "frame/binary_drivers.hpp"
#include "frame/lane_blocks.hpp"
#include "frame/loops.hpp"
#include "vxkit/frame.hpp"

namespace vx {
namespace frame {

// Real-only maybe-complex requests: stop before the first element outside the real domain and
// return the number of elements left, 0 when all were done.
// With a lane form, each full block is first scanned for its first element outside the domain: the
// elements before it run through the scalar loop and nothing at or past it is written.
template <class T0, class T1, class T2, class F>
inline unsigned long binaryRealUntilComplex(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA,
                                            unsigned long sB, unsigned long count, F f) {
    unsigned long i = 0;
    if constexpr (detail::hasLanes<F, T0, T1, T2>) {
        constexpr unsigned long B = detail::LanesOf<F>::type::kBlock;
        for (; i + B <= count; i += B, dst += B * sD, a += B * sA, b += B * sB) {
            for (unsigned long j = 0; j < B; ++j) {
                if (f.outsideRealDomain(a[j * sA], b[j * sB])) {
                    binaryLoop(dst, a, b, sD, sA, sB, j, f);
                    return count - i - j;
                }
            }
            binaryLaneBlocks<typename detail::LanesOf<F>::type>(dst, a, b, sD, sA, sB, 1);
        }
    }
    for (; i < count; ++i, dst += sD, a += sA, b += sB) {
        const T1 x = *a;
        const T2 y = *b;
        if (f.outsideRealDomain(x, y)) return count - i;
        *dst = f(x, y);
    }
    return 0;
}

template <class T0, class T1, class F>
inline unsigned long unaryRealUntilComplex(T0* dst, const T1* src, unsigned long sD, unsigned long sS,
                                           unsigned long count, F f) {
    unsigned long i = 0;
    if constexpr (detail::hasLanes<F, T0, T1>) {
        constexpr unsigned long B = detail::LanesOf<F>::type::kBlock;
        for (; i + B <= count; i += B, dst += B * sD, src += B * sS) {
            for (unsigned long j = 0; j < B; ++j) {
                if (f.outsideRealDomain(src[j * sS])) {
                    unaryLoop(dst, src, sD, sS, j, f);
                    return count - i - j;
                }
            }
            unaryLaneBlocks<typename detail::LanesOf<F>::type>(dst, src, sD, sS, 1);
        }
    }
    for (; i < count; ++i, dst += sD, src += sS) {
        const T1 x = *src;
        if (f.outsideRealDomain(x)) return count - i;
        *dst = f(x);
    }
    return 0;
}

}  // namespace frame

template <class T0, class T1, class T2, class F>
unsigned long binaryVectorMaybeComplexOp(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm,
                                         unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                                         unsigned long count, F f) {
    if (dstIm == nullptr) {
        return frame::binaryRealUntilComplex(dstRe, aRe, bRe, strideDst, strideA, strideB, count, f);
    }
    return binaryVectorOp(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, f);
}

namespace frame {

// Real input, complex output: the functor's real-to-complex rule for every element.
template <class T, class F>
inline void unaryRealToComplexSplit(T* dRe, T* dIm, const T* src, unsigned long sD, unsigned long sS,
                                    unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i, dRe += sD, dIm += sD, src += sS) {
        f.realToComplex(dRe, dIm, *src);
    }
}

// A maybe-complex functor either has a separate domain test (outsideRealDomain, a real call and
// realToComplex) or one flagged call f(re, im, xr, xi): with im null it writes the real value, or
// returns nonzero without writing when xr lies outside the real domain; real input with complex
// output is the call with a +0 imaginary part.
template <class F, class = void>
struct HasDomainTest : std::false_type {};
template <class F>
struct HasDomainTest<F, std::void_t<decltype(&F::outsideRealDomain)>> : std::true_type {};

// A flagged functor has no domain test of its own: with a lane form, the lane form's outside(x)
// scans each full block first, as in unaryRealUntilComplex.
template <class T, class F>
inline unsigned long unaryRealUntilFlagged(T* dst, const T* src, unsigned long sD, unsigned long sS,
                                           unsigned long count, F f) {
    unsigned long i = 0;
    if constexpr (detail::hasLanes<F, T, T>) {
        typedef typename detail::LanesOf<F>::type Ln;
        constexpr unsigned long B = Ln::kBlock;
        for (; i + B <= count; i += B, dst += B * sD, src += B * sS) {
            for (unsigned long j = 0; j < B; ++j) {
                if (Ln::outside(src[j * sS])) {
                    for (unsigned long k = 0; k < j; ++k) f(dst + k * sD, static_cast<T*>(nullptr), src[k * sS], T(0));
                    return count - i - j;
                }
            }
            unaryLaneBlocks<Ln>(dst, src, sD, sS, 1);
        }
    }
    for (; i < count; ++i, dst += sD, src += sS) {
        const T x = *src;
        if (f(dst, static_cast<T*>(nullptr), x, T(0))) return count - i;
    }
    return 0;
}

template <class T, class F>
inline void unaryRealWithZeroImag(T* dRe, T* dIm, const T* src, unsigned long sD, unsigned long sS,
                                  unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i, dRe += sD, dIm += sD, src += sS) {
        f(dRe, dIm, *src, T(0));
    }
}

// The maybe-complex unary loop for either kind of functor: dstIm null is a real-only request
// (srcIm ignored); otherwise every element gets its complex result, from real input when srcIm is
// null. Returns the remaining count, or 0.
template <class T, class F>
inline unsigned long unaryMaybeComplex(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long sD,
                                       unsigned long sS, unsigned long count, F f) {
    if constexpr (HasDomainTest<F>::value) {
        if (dIm == nullptr) return unaryRealUntilComplex(dRe, sRe, sD, sS, count, f);
        if (sIm == nullptr) {
            unaryRealToComplexSplit(dRe, dIm, sRe, sD, sS, count, f);
            return 0;
        }
    } else {
        if (dIm == nullptr) return unaryRealUntilFlagged(dRe, sRe, sD, sS, count, f);
        if (sIm == nullptr) {
            unaryRealWithZeroImag(dRe, dIm, sRe, sD, sS, count, f);
            return 0;
        }
    }
    unarySplitLoopFixed<true>(dRe, dIm, sRe, sIm, sD, sS, count, f);
    return 0;
}

}  // namespace frame

template <class T, class F>
unsigned long unaryVectorMaybeComplexOp(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                                        unsigned long strideSrc, unsigned long count, F f) {
    return frame::unaryMaybeComplex(dstRe, dstIm, srcRe, srcIm, strideDst, strideSrc, count, f);
}

template <class T, class F>
unsigned long unaryVectorMaybeComplexOpTEMP(T* dstRe, T* dstIm, T* srcRe, T* srcIm, unsigned long strideDst,
                                            unsigned long strideSrc, unsigned long count, F f) {
    if (dstIm == nullptr) return frame::unaryRealUntilComplex(dstRe, srcRe, strideDst, strideSrc, count, f);
    if (srcIm == nullptr) {
        frame::unaryRealToComplexSplit(dstRe, dstIm, srcRe, strideDst, strideSrc, count, f);
        return 0;
    }
    for (unsigned long i = 0; i < count; ++i, dstRe += strideDst, dstIm += strideDst, srcRe += strideSrc,
                       srcIm += strideSrc) {
        const T xr = *srcRe;
        const T xi = *srcIm;
        if (xi == T(0) && !f.outsideRealDomain(xr)) {
            *dstRe = f(xr);
            *dstIm = T(0);
        } else {
            f(dstRe, dstIm, xr, xi);
        }
    }
    return 0;
}

}  // namespace vx

#endif
