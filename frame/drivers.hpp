// Definitions of the exported drivers declared in vxkit/frame.hpp. Operation files include this and
// instantiate the drivers they export; nothing here is compiled on its own.
#ifndef VXKIT_FRAME_DRIVERS_HPP
#define VXKIT_FRAME_DRIVERS_HPP

#include <type_traits>

#include "frame/loops.hpp"
#include "frame/vectors.hpp"
#include "vxkit/frame.hpp"

namespace vx {
namespace frame {

// Which operand, if any, is broadcast in a SIMD block loop.
enum class Broadcast { None, A, B };

// Decides whether the blocks run: destination unit-stride and aligned, and one of
// (a broadcast, b unit), (both unit), (a unit, b broadcast), each unit-stride source aligned.
// aOk/bOk say whether the sources' buffers are aligned (only consulted for unit strides).
inline bool blocksRun(unsigned long sD, bool dstOk, unsigned long sA, bool aOk, unsigned long sB, bool bOk,
                      Broadcast& mode) {
    if (sD != 1 || !dstOk) return false;
    if (sA == 0 && sB == 1 && bOk) {
        mode = Broadcast::A;
        return true;
    }
    if (sA == 1 && sB == 1 && aOk && bOk) {
        mode = Broadcast::None;
        return true;
    }
    if (sA == 1 && aOk && sB == 0) {
        mode = Broadcast::B;
        return true;
    }
    return false;
}

template <Broadcast M, class T, class VF>
inline void realBlocks(T* dst, const T* a, const T* b, unsigned long n, VF vf) {
    typedef VectorOf<T> Vec;
    typename Vec::type va0{}, vb0{};
    if constexpr (M == Broadcast::A) va0 = Vec::broadcast(a);
    if constexpr (M == Broadcast::B) vb0 = Vec::broadcast(b);
    for (unsigned long i = 0; i < n; i += Vec::width) {
        const typename Vec::type va = M == Broadcast::A ? va0 : Vec::load(a + i);
        const typename Vec::type vb = M == Broadcast::B ? vb0 : Vec::load(b + i);
        Vec::store(dst + i, vf(va, vb));
    }
}

// Imaginary parts of a split block. With both sources present the vector functor combines them;
// with one absent the functor's one-sided rule decides (imagWithoutB(aIm), imagWithoutA(bIm)); with
// neither, it combines two +0.0 lanes. Which sources exist is fixed per call, as in splitLoop.
template <Broadcast M, bool HasAIm, bool HasBIm, class T, class VF>
inline void splitBlocksFixed(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm,
                             unsigned long n, VF vf) {
    typedef VectorOf<T> Vec;
    typedef typename Vec::type V;
    V ar0{}, ai0{}, br0{}, bi0{};
    if constexpr (M == Broadcast::A) {
        ar0 = Vec::broadcast(aRe);
        if constexpr (HasAIm) ai0 = Vec::broadcast(aIm);
    }
    if constexpr (M == Broadcast::B) {
        br0 = Vec::broadcast(bRe);
        if constexpr (HasBIm) bi0 = Vec::broadcast(bIm);
    }
    for (unsigned long i = 0; i < n; i += Vec::width) {
        const V ar = M == Broadcast::A ? ar0 : Vec::load(aRe + i);
        const V br = M == Broadcast::B ? br0 : Vec::load(bRe + i);
        V ai{}, bi{};
        if constexpr (HasAIm) ai = M == Broadcast::A ? ai0 : Vec::load(aIm + i);
        if constexpr (HasBIm) bi = M == Broadcast::B ? bi0 : Vec::load(bIm + i);
        const V re = vf(ar, br);
        V im;
        if constexpr (HasAIm && !HasBIm) {
            im = vf.imagWithoutB(ai);
        } else if constexpr (HasBIm && !HasAIm) {
            im = vf.imagWithoutA(bi);
        } else {
            im = vf(ai, bi);
        }
        Vec::store(dRe + i, re);
        Vec::store(dIm + i, im);
    }
}

template <Broadcast M, class T, class VF>
inline void splitBlocks(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm, unsigned long n,
                        VF vf) {
    byImaginarySources(aIm, bIm, [&](auto hasA, auto hasB) {
        splitBlocksFixed<M, decltype(hasA)::value, decltype(hasB)::value>(dRe, dIm, aRe, aIm, bRe, bIm, n, vf);
    });
}

template <class T, class VF>
inline void unaryBlocks(T* dst, const T* src, unsigned long n, bool broadcast, VF vf) {
    typedef VectorOf<T> Vec;
    if (broadcast) {
        const typename Vec::type v = vf(Vec::broadcast(src));
        for (unsigned long i = 0; i < n; i += Vec::width) Vec::store(dst + i, v);
    } else {
        for (unsigned long i = 0; i < n; i += Vec::width) Vec::store(dst + i, vf(Vec::load(src + i)));
    }
}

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

// 16 elements through a lane-mask functor (all ones where the predicate holds) into 16 bytes of 1 or 0,
// written out per width so the masks stay in registers.
template <class F>
inline __m128i predicateBlock(const double* p, F f) {
    const f64x2 m0 = f.mask(f64x2(_mm_loadu_pd(p))), m1 = f.mask(f64x2(_mm_loadu_pd(p + 2)));
    const f64x2 m2 = f.mask(f64x2(_mm_loadu_pd(p + 4))), m3 = f.mask(f64x2(_mm_loadu_pd(p + 6)));
    const f64x2 m4 = f.mask(f64x2(_mm_loadu_pd(p + 8))), m5 = f.mask(f64x2(_mm_loadu_pd(p + 10)));
    const f64x2 m6 = f.mask(f64x2(_mm_loadu_pd(p + 12))), m7 = f.mask(f64x2(_mm_loadu_pd(p + 14)));
    // The low halves of two 64-bit masks make four 32-bit masks; two packs narrow them to bytes.
    const auto low = [](f64x2 a, f64x2 b) {
        return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(a), _mm_castpd_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
    };
    const __m128i lo = _mm_packs_epi32(low(m0, m1), low(m2, m3));
    const __m128i hi = _mm_packs_epi32(low(m4, m5), low(m6, m7));
    return _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1));
}
template <class F>
inline __m128i predicateBlock(const float* p, F f) {
    const f32x4 m0 = f.mask(f32x4(_mm_loadu_ps(p))), m1 = f.mask(f32x4(_mm_loadu_ps(p + 4)));
    const f32x4 m2 = f.mask(f32x4(_mm_loadu_ps(p + 8))), m3 = f.mask(f32x4(_mm_loadu_ps(p + 12)));
    const __m128i lo = _mm_packs_epi32(_mm_castps_si128(m0), _mm_castps_si128(m1));
    const __m128i hi = _mm_packs_epi32(_mm_castps_si128(m2), _mm_castps_si128(m3));
    return _mm_and_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(1));
}

// A per-element predicate into a bool buffer. With both strides 1, blocks of 16 elements go through
// the functor's lane mask (f.mask(V): all ones where the predicate holds) and one 16-byte store; the
// rest, and every other stride, through its scalar call. Sources and destination need no alignment.
template <class T, class F>
inline void predicateLoop(bool* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count, F f) {
    constexpr unsigned long kBlock = 16;
    unsigned long done = 0;
    if (sD == 1 && sS == 1) {
        for (; done + kBlock <= count; done += kBlock) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + done), predicateBlock(src + done, f));
        }
    }
    unaryLoop(dst + done * sD, src + done * sS, sD, sS, count - done, f);
}

}  // namespace frame

template <class T, class VF, class SF>
void binaryVectorSSE2OpFloat(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA,
                             unsigned long strideB, unsigned long count, VF vf, SF sf) {
    using namespace frame;
    if (count == 0) return;
    constexpr unsigned long W = VectorOf<T>::width;
    Broadcast mode = Broadcast::None;
    const bool run = blocksRun(strideDst, aligned16(dst), strideA, aligned16(a), strideB, aligned16(b), mode);
    unsigned long done = 0;
    if (run) {
        done = count / W * W;
        if (mode == Broadcast::A) {
            realBlocks<Broadcast::A>(dst, a, b, done, vf);
        } else if (mode == Broadcast::B) {
            realBlocks<Broadcast::B>(dst, a, b, done, vf);
        } else {
            realBlocks<Broadcast::None>(dst, a, b, done, vf);
        }
    }
    binaryLoop(dst + done * strideDst, a + done * strideA, b + done * strideB, strideDst, strideA, strideB,
               count - done, sf);
}

template <class T, class VF, class SF>
unsigned long binaryVectorSSE2OpFloat(T* dstRe, T* dstIm, T* aRe, T* aIm, T* bRe, T* bIm, unsigned long strideDst,
                                      unsigned long strideA, unsigned long strideB, unsigned long count, VF vf,
                                      SF sf) {
    using namespace frame;
    if (count == 0) return 0;
    constexpr unsigned long W = VectorOf<T>::width;
    // An absent imaginary buffer is not tested for alignment.
    const bool dOk = aligned16(dstRe) && aligned16(dstIm);
    const bool aOk = aligned16(aRe) && (aIm == nullptr || aligned16(aIm));
    const bool bOk = aligned16(bRe) && (bIm == nullptr || aligned16(bIm));
    Broadcast mode = Broadcast::None;
    unsigned long done = 0;
    if (blocksRun(strideDst, dOk, strideA, aOk, strideB, bOk, mode)) {
        done = count / W * W;
        if (mode == Broadcast::A) {
            splitBlocks<Broadcast::A>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
        } else if (mode == Broadcast::B) {
            splitBlocks<Broadcast::B>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
        } else {
            splitBlocks<Broadcast::None>(dstRe, dstIm, aRe, aIm, bRe, bIm, done, vf);
        }
    }
    const unsigned long offD = done * strideDst, offA = done * strideA, offB = done * strideB;
    splitLoop(dstRe + offD, dstIm + offD, aRe + offA, aIm ? aIm + offA : nullptr, bRe + offB,
              bIm ? bIm + offB : nullptr, strideDst, strideA, strideB, count - done, sf);
    return 0;
}

template <class T0, class T1, class T2, class F>
void binaryVectorOp(T0* dst, T1* a, T2* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,
                    unsigned long count, F f) {
    frame::binaryLoop(dst, a, b, strideDst, strideA, strideB, count, f);
}

template <class T0, class T1, class T2, class F>
unsigned long binaryVectorOp(T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst,
                             unsigned long strideA, unsigned long strideB, unsigned long count, F f) {
    frame::splitLoop(dstRe, dstIm, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, f);
    return 0;
}

template <class T0, class T1, class T2, class F>
void binaryVectorOp(T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, unsigned long strideDst, unsigned long strideA,
                    unsigned long strideB, unsigned long count, F f) {
    frame::complexOperandLoop(dst, aRe, aIm, bRe, bIm, strideDst, strideA, strideB, count, f);
}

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

// The unary SIMD loop: blocks when the destination is unit-stride and aligned and the source is
// either unit-stride and aligned or broadcast, then the scalar loop for the rest (or for everything).
// Also the inline loop of the unary operations whose driver instance is not exported.
template <class T, class VF, class SF>
inline void unarySimdLoop(T* dst, const T* src, unsigned long sD, unsigned long sS, unsigned long count, VF vf,
                          SF sf) {
    if (count == 0) return;
    constexpr unsigned long W = VectorOf<T>::width;
    unsigned long done = 0;
    const bool dstOk = sD == 1 && aligned16(dst);
    const bool srcOk = (sS == 1 && aligned16(src)) || sS == 0;
    if (dstOk && srcOk) {
        done = count / W * W;
        unaryBlocks(dst, src, done, sS == 0, vf);
    }
    unaryLoop(dst + done * sD, src + done * sS, sD, sS, count - done, sf);
}

// Split unary with complex output and a SIMD path: blocks only when both strides are 1 and every
// present buffer is aligned (an absent srcIm is not tested and reads as +0.0); vre and vim map the
// real and the imaginary parts lane by lane, sf(&re, &im, xr, xi) does the rest.
template <class T, class VRe, class VIm, class SF>
inline void unarySplitSimdLoop(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long sD, unsigned long sS,
                               unsigned long count, VRe vre, VIm vim, SF sf) {
    typedef VectorOf<T> Vec;
    typedef typename Vec::type V;
    unsigned long done = 0;
    const bool ok = aligned16(dRe) && aligned16(dIm) && aligned16(sRe) && (sIm == nullptr || aligned16(sIm));
    if (sD == 1 && sS == 1 && ok) {
        done = count / Vec::width * Vec::width;
        for (unsigned long i = 0; i < done; i += Vec::width) {
            const V re = Vec::load(sRe + i);
            const V im = sIm ? Vec::load(sIm + i) : V{};
            Vec::store(dRe + i, vre(re));
            Vec::store(dIm + i, vim(im));
        }
    }
    const unsigned long offD = done * sD, offS = done * sS;
    unarySplitLoop(dRe + offD, dIm + offD, sRe + offS, sIm ? sIm + offS : nullptr, sD, sS, count - done, sf);
}

}  // namespace frame

template <class T, class VF, class SF>
void unaryVectorSSE2OpFloat(T* dst, T* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count,
                            VF vf, SF sf) {
    frame::unarySimdLoop(dst, src, strideDst, strideSrc, count, vf, sf);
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

template <class T, class F>
inline unsigned long unaryRealUntilFlagged(T* dst, const T* src, unsigned long sD, unsigned long sS,
                                           unsigned long count, F f) {
    for (unsigned long i = 0; i < count; ++i, dst += sD, src += sS) {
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
