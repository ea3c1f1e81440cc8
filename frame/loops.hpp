// The scalar loops, written once. Every driver, every SIMD tail and every entry point that needs a
// plain loop (mixed-precision real data, interleaved and RC layouts) runs one of these. Elements are
// visited in increasing index order and the operands of element i are read before result i is
// written, so in-place calls with equal strides give the element-wise result.
#ifndef VXKIT_FRAME_LOOPS_HPP
#define VXKIT_FRAME_LOOPS_HPP

#include <type_traits>

#include "frame/lane_blocks.hpp"

namespace vx::frame {

// Real binary: dst[i*sD] = f(a[i*sA], b[i*sB]); full blocks through f's lane form when it has one.
template <class T0, class T1, class T2, class F>
inline void binaryLoop(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA,
                       unsigned long sB, unsigned long count, F f) {
    unsigned long i = 0;
    if constexpr (detail::hasLanes<F, T0, T1, T2>) {
        typedef typename detail::LanesOf<F>::type Ln;
        const unsigned long blocks = count / Ln::kBlock;
        binaryLaneBlocks<Ln>(dst, a, b, sD, sA, sB, blocks);
        i = blocks * Ln::kBlock;
        dst += i * sD;
        a += i * sA;
        b += i * sB;
    }
    for (; i < count; ++i, dst += sD, a += sA, b += sB) {
        *dst = f(*a, *b);
    }
}

// Reads one imaginary part; an absent buffer reads as +0.0.
template <bool Present, class T>
inline T imagAt(const T* p) {
    if constexpr (Present) {
        return *p;
    } else {
        return T(0);
    }
}

// Runs f(hasAIm, hasBIm) with std::true_type or std::false_type for each imaginary source that is
// present or absent, so that a loop tests the presence once per call, at compile time.
template <class T1, class T2, class F>
inline void byImaginarySources(const T1* aIm, const T2* bIm, F f) {
    if (aIm && bIm) {
        f(std::true_type{}, std::true_type{});
    } else if (aIm) {
        f(std::true_type{}, std::false_type{});
    } else if (bIm) {
        f(std::false_type{}, std::true_type{});
    } else {
        f(std::false_type{}, std::false_type{});
    }
}

template <bool HasAIm, bool HasBIm, class T0, class T1, class T2, class F>
inline void splitLoopFixed(T0* dRe, T0* dIm, const T1* aRe, const T1* aIm, const T2* bRe, const T2* bIm,
                           unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i) {
        const T1 ar = *aRe;
        const T1 ai = imagAt<HasAIm>(aIm);
        const T2 br = *bRe;
        const T2 bi = imagAt<HasBIm>(bIm);
        f(dRe, dIm, ar, ai, br, bi);
        dRe += sD;
        dIm += sD;
        aRe += sA;
        bRe += sB;
        if constexpr (HasAIm) aIm += sA;
        if constexpr (HasBIm) bIm += sB;
    }
}

// Split-complex binary with complex output: f(&dRe[i], &dIm[i], ar, ai, br, bi), absent parts +0.0.
template <class T0, class T1, class T2, class F>
inline void splitLoop(T0* dRe, T0* dIm, const T1* aRe, const T1* aIm, const T2* bRe, const T2* bIm,
                      unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count, F f) {
    byImaginarySources(aIm, bIm, [&](auto hasA, auto hasB) {
        splitLoopFixed<decltype(hasA)::value, decltype(hasB)::value>(dRe, dIm, aRe, aIm, bRe, bIm, sD, sA, sB, count,
                                                                     f);
    });
}

// Complex operands, real result: dst[i] = f(ar, ai, br, bi), absent imaginary parts +0.0.
template <bool HasAIm, bool HasBIm, class T0, class T1, class T2, class F>
inline void complexOperandLoopFixed(T0* dst, const T1* aRe, const T1* aIm, const T2* bRe, const T2* bIm,
                                    unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count,
                                    F f) {
    for (unsigned long i = 0; i < count; ++i) {
        *dst = f(*aRe, imagAt<HasAIm>(aIm), *bRe, imagAt<HasBIm>(bIm));
        dst += sD;
        aRe += sA;
        bRe += sB;
        if constexpr (HasAIm) aIm += sA;
        if constexpr (HasBIm) bIm += sB;
    }
}

template <class T0, class T1, class T2, class F>
inline void complexOperandLoop(T0* dst, const T1* aRe, const T1* aIm, const T2* bRe, const T2* bIm,
                               unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count, F f) {
    byImaginarySources(aIm, bIm, [&](auto hasA, auto hasB) {
        complexOperandLoopFixed<decltype(hasA)::value, decltype(hasB)::value>(dst, aRe, aIm, bRe, bIm, sD, sA, sB,
                                                                              count, f);
    });
}

// Interleaved complex binary: element i of a buffer with stride s is (p[2is], p[2is+1]).
template <class T0, class T1, class T2, class F>
inline void interleavedLoop(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA,
                            unsigned long sB, unsigned long count, F f) {
    const unsigned long stepD = 2 * sD, stepA = 2 * sA, stepB = 2 * sB;
    for (unsigned long i = 0; i < count; ++i, dst += stepD, a += stepA, b += stepB) {
        f(dst, dst + 1, a[0], a[1], b[0], b[1]);
    }
}

// Real sources (strides in reals), interleaved destination (stride in pairs): f(&re, &im, a, b).
template <class T0, class T1, class T2, class F>
inline void realToComplexLoop(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA,
                              unsigned long sB, unsigned long count, F f) {
    const unsigned long stepD = 2 * sD;
    for (unsigned long i = 0; i < count; ++i, dst += stepD, a += sA, b += sB) {
        f(dst, dst + 1, *a, *b);
    }
}

// Interleaved complex operands, real destination (stride in reals): dst[i] = f(ar, ai, br, bi).
template <class T0, class T1, class T2, class F>
inline void interleavedToRealLoop(T0* dst, const T1* a, const T2* b, unsigned long sD, unsigned long sA,
                                  unsigned long sB, unsigned long count, F f) {
    const unsigned long stepA = 2 * sA, stepB = 2 * sB;
    for (unsigned long i = 0; i < count; ++i, dst += sD, a += stepA, b += stepB) {
        *dst = f(a[0], a[1], b[0], b[1]);
    }
}

// Adapts a real functor (binary or unary) to the real-to-complex loops: the real result with +0.0
// imaginary part.
template <class F>
struct RealResultAsComplex {
    F f;
    template <class T0, class T1, class T2>
    void operator()(T0* re, T0* im, T1 a, T2 b) const {
        *re = f(a, b);
        *im = T0(0);
    }
    template <class T>
    void operator()(T* re, T* im, T x) const {
        *re = f(x);
        *im = T(0);
    }
};

// Adapts a complex binary functor to the real-to-complex loop: both operands real (+0.0 imaginary parts).
template <class F>
struct RealOperandsAsComplex {
    F f;
    template <class T0, class T1, class T2>
    void operator()(T0* re, T0* im, T1 a, T2 b) const {
        f(re, im, a, T1(0), b, T2(0));
    }
};

// Real unary: dst[i*sD] = f(src[i*sS]); full blocks through f's lane form when it has one.
template <class T0, class T1, class F>
inline void unaryLoop(T0* dst, const T1* src, unsigned long sD, unsigned long sS, unsigned long count, F f) {
    unsigned long i = 0;
    if constexpr (detail::hasLanes<F, T0, T1>) {
        typedef typename detail::LanesOf<F>::type Ln;
        const unsigned long blocks = count / Ln::kBlock;
        unaryLaneBlocks<Ln>(dst, src, sD, sS, blocks);
        i = blocks * Ln::kBlock;
        dst += i * sD;
        src += i * sS;
    }
    for (; i < count; ++i, dst += sD, src += sS) {
        *dst = f(*src);
    }
}

// Split unary with complex output: f(&re, &im, xr, xi); a null srcIm reads as +0.0.
template <bool HasIm, class T0, class T, class F>
inline void unarySplitLoopFixed(T0* dRe, T0* dIm, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                                unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i) {
        f(dRe, dIm, *sRe, imagAt<HasIm>(sIm));
        dRe += sD;
        dIm += sD;
        sRe += sS;
        if constexpr (HasIm) sIm += sS;
    }
}

template <class T0, class T, class F>
inline void unarySplitLoop(T0* dRe, T0* dIm, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                           unsigned long count, F f) {
    if (sIm) {
        unarySplitLoopFixed<true>(dRe, dIm, sRe, sIm, sD, sS, count, f);
    } else {
        unarySplitLoopFixed<false>(dRe, dIm, sRe, sIm, sD, sS, count, f);
    }
}

// Interleaved unary: f(&re, &im, xr, xi) on pairs.
template <class T, class F>
inline void unaryInterleavedLoop(T* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count,
                                 F f) {
    const unsigned long stepD = 2 * sD, stepS = 2 * sS;
    for (unsigned long i = 0; i < count; ++i, dst += stepD, src += stepS) {
        f(dst, dst + 1, src[0], src[1]);
    }
}

// Real source, interleaved destination: f(&re, &im, x).
template <class T, class F>
inline void unaryRealToComplexLoop(T* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count,
                                   F f) {
    const unsigned long stepD = 2 * sD;
    for (unsigned long i = 0; i < count; ++i, dst += stepD, src += sS) {
        f(dst, dst + 1, *src);
    }
}

// Adapts a unary maybe-complex functor to the real-to-complex loop: its rule for real input with
// complex output.
template <class F>
struct RealInputAsComplex {
    F f;
    template <class T>
    void operator()(T* re, T* im, T x) const {
        f.realToComplex(re, im, x);
    }
};

// Adapts a complex unary functor to the real-to-complex loop: real input with a +0 imaginary part.
template <class F>
struct RealInputWithZeroImag {
    F f;
    template <class T>
    void operator()(T* re, T* im, T x) const {
        f(re, im, x, T(0));
    }
};

// Interleaved source, real destination: dst[i] = f(xr, xi).
template <class T0, class T, class F>
inline void unaryComplexToRealLoop(T0* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count,
                                   F f) {
    const unsigned long stepS = 2 * sS;
    for (unsigned long i = 0; i < count; ++i, dst += sD, src += stepS) {
        *dst = f(src[0], src[1]);
    }
}

// Split source, real destination: dst[i] = f(re[i], im[i]), both parts at the source stride; a null
// sIm reads as +0.0.
template <bool HasIm, class T0, class T, class F>
inline void unarySplitToRealLoopFixed(T0* dst, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                                      unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i, dst += sD, sRe += sS) {
        *dst = f(*sRe, imagAt<HasIm>(sIm));
        if constexpr (HasIm) sIm += sS;
    }
}

template <class T0, class T, class F>
inline void unarySplitToRealLoop(T0* dst, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                                 unsigned long count, F f) {
    if (sIm) {
        unarySplitToRealLoopFixed<true>(dst, sRe, sIm, sD, sS, count, f);
    } else {
        unarySplitToRealLoopFixed<false>(dst, sRe, sIm, sD, sS, count, f);
    }
}

// Two results per element (SinCos, Frexp), each with its own stride and type: f(&first, &second, x).
template <class T1, class T2, class T, class F>
inline void unaryTwoResultLoop(T1* d1, T2* d2, const T* src, unsigned long s1, unsigned long s2, unsigned long sS,
                               unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i, d1 += s1, d2 += s2, src += sS) {
        f(d1, d2, *src);
    }
}

// Two complex results per element from split parts: f(&re1, &im1, &re2, &im2, xr, xi). The parts of
// each result share that result's stride; a null sIm reads as +0.0.
template <bool HasIm, class T, class F>
inline void unaryTwoResultSplitLoopFixed(T* re1, T* im1, T* re2, T* im2, const T* sRe, const T* sIm,
                                         unsigned long s1, unsigned long s2, unsigned long sS, unsigned long count,
                                         F f) {
    for (unsigned long i = 0; i < count; ++i) {
        f(re1, im1, re2, im2, *sRe, imagAt<HasIm>(sIm));
        re1 += s1;
        im1 += s1;
        re2 += s2;
        im2 += s2;
        sRe += sS;
        if constexpr (HasIm) sIm += sS;
    }
}

template <class T, class F>
inline void unaryTwoResultSplitLoop(T* re1, T* im1, T* re2, T* im2, const T* sRe, const T* sIm, unsigned long s1,
                                    unsigned long s2, unsigned long sS, unsigned long count, F f) {
    if (sIm) {
        unaryTwoResultSplitLoopFixed<true>(re1, im1, re2, im2, sRe, sIm, s1, s2, sS, count, f);
    } else {
        unaryTwoResultSplitLoopFixed<false>(re1, im1, re2, im2, sRe, sIm, s1, s2, sS, count, f);
    }
}

// Two interleaved results from an interleaved source: the split loop over the parts (p, p + 1) of
// each buffer, strides in pairs.
template <class T, class F>
inline void unaryTwoResultInterleavedLoop(T* d1, T* d2, const T* src, unsigned long s1, unsigned long s2,
                                          unsigned long sS, unsigned long count, F f) {
    unaryTwoResultSplitLoopFixed<true>(d1, d1 + 1, d2, d2 + 1, src, src + 1, 2 * s1, 2 * s2, 2 * sS, count, f);
}

// Two interleaved results from a real source (stride in reals): imaginary parts of the source +0.0.
template <class T, class F>
inline void unaryTwoResultRealToComplexLoop(T* d1, T* d2, const T* src, unsigned long s1, unsigned long s2,
                                            unsigned long sS, unsigned long count, F f) {
    unaryTwoResultSplitLoopFixed<false>(d1, d1 + 1, d2, d2 + 1, src, static_cast<const T*>(nullptr), 2 * s1,
                                        2 * s2, sS, count, f);
}

// A result that does not depend on the source: the source is never read.
template <class T0>
inline void fillLoop(T0* dst, unsigned long sD, unsigned long count, T0 value) {
    for (unsigned long i = 0; i < count; ++i, dst += sD) {
        *dst = value;
    }
}

}  // namespace vx::frame

#endif
