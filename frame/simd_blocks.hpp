// The block loops of the floating-point SIMD drivers, written once over two vector views: Pair for
// as many whole groups of 16-byte blocks as its vector holds, then Block for each block left. The
// baseline runs them with the 128-bit vector as both; the AVX2 unit with its 256-bit and 128-bit
// ones, the AVX-512 unit with its 512-bit one for four blocks and for one. Either way the blocks
// cover the same elements: which ones run is decided by the caller on 16-byte alignment.
// A vector functor is named by its 128-bit type and rebuilt over each view's vector (Rebind), so
// vector functors are stateless.
#ifndef VXKIT_FRAME_SIMD_BLOCKS_HPP
#define VXKIT_FRAME_SIMD_BLOCKS_HPP

#include <type_traits>

#include "frame/loops.hpp"
#include "targets/target.hpp"

namespace vx::frame {

// Which operand, if any, is broadcast in a SIMD block loop.
enum class Broadcast { None, A, B };

// VF over the vector V: a functor template's instance over V, or VF itself when its call is a
// template over the vector.
template <class VF, class V>
struct Rebind {
    typedef VF type;
};
template <template <class> class F, class U, class V>
struct Rebind<F<U>, V> {
    typedef F<V> type;
};

// Where the Pair vectors stop: after the last whole pair, or at n when both views are one vector.
template <class Pair, class Block>
constexpr unsigned long pairsEnd(unsigned long n) {
    if constexpr (std::is_same_v<Pair, Block>) {
        return n;
    } else {
        return n / Pair::width * Pair::width;
    }
}

// Elements [i, end) of real binary blocks in Vec. A broadcast operand arrives as its one element,
// read before any store, so every view broadcasts the same value.
template <Broadcast M, class Vec, class VF, class T>
inline void realRun(T* dst, const T* a, const T* b, const T& a0, const T& b0, unsigned long i, unsigned long end) {
    typedef typename Vec::type V;
    const typename Rebind<VF, V>::type vf{};
    V va0{}, vb0{};
    if constexpr (M == Broadcast::A) va0 = Vec::broadcast(&a0);
    if constexpr (M == Broadcast::B) vb0 = Vec::broadcast(&b0);
    for (; i < end; i += Vec::width) {
        const V va = M == Broadcast::A ? va0 : Vec::load(a + i);
        const V vb = M == Broadcast::B ? vb0 : Vec::load(b + i);
        Vec::store(dst + i, vf(va, vb));
    }
}

template <Broadcast M, class Pair, class Block, class VF, class T>
inline void realBlocks(T* dst, const T* a, const T* b, unsigned long n) {
    const T a0 = M == Broadcast::A ? *a : T(0), b0 = M == Broadcast::B ? *b : T(0);
    const unsigned long mid = pairsEnd<Pair, Block>(n);
    realRun<M, Pair, VF>(dst, a, b, a0, b0, 0, mid);
    realRun<M, Block, VF>(dst, a, b, a0, b0, mid, n);
}

// Real binary blocks over n elements (a whole number of 16-byte blocks).
template <class Pair, class Block, class VF, class T>
void realBlocksOf(T* dst, const T* a, const T* b, unsigned long n, Broadcast mode) {
    if (mode == Broadcast::A) {
        realBlocks<Broadcast::A, Pair, Block, VF>(dst, a, b, n);
    } else if (mode == Broadcast::B) {
        realBlocks<Broadcast::B, Pair, Block, VF>(dst, a, b, n);
    } else {
        realBlocks<Broadcast::None, Pair, Block, VF>(dst, a, b, n);
    }
}

// The four parts of a split operand pair at one element, and their broadcast values.
template <class T>
struct SplitSources {
    const T *aRe, *aIm, *bRe, *bIm;
    T aRe0, aIm0, bRe0, bIm0;
};

// Imaginary parts of a split block. With both sources present the vector functor combines them;
// with one absent the functor's one-sided rule decides (imagWithoutB(aIm), imagWithoutA(bIm)); with
// neither, it combines two +0.0 lanes. Which sources exist is fixed per call, as in splitLoop.
template <Broadcast M, bool HasAIm, bool HasBIm, class Vec, class VF, class T>
inline void splitRun(T* dRe, T* dIm, const SplitSources<T>& s, unsigned long i, unsigned long end) {
    typedef typename Vec::type V;
    const typename Rebind<VF, V>::type vf{};
    V ar0{}, ai0{}, br0{}, bi0{};
    if constexpr (M == Broadcast::A) {
        ar0 = Vec::broadcast(&s.aRe0);
        if constexpr (HasAIm) ai0 = Vec::broadcast(&s.aIm0);
    }
    if constexpr (M == Broadcast::B) {
        br0 = Vec::broadcast(&s.bRe0);
        if constexpr (HasBIm) bi0 = Vec::broadcast(&s.bIm0);
    }
    for (; i < end; i += Vec::width) {
        const V ar = M == Broadcast::A ? ar0 : Vec::load(s.aRe + i);
        const V br = M == Broadcast::B ? br0 : Vec::load(s.bRe + i);
        V ai{}, bi{};
        if constexpr (HasAIm) ai = M == Broadcast::A ? ai0 : Vec::load(s.aIm + i);
        if constexpr (HasBIm) bi = M == Broadcast::B ? bi0 : Vec::load(s.bIm + i);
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

template <Broadcast M, class Pair, class Block, class VF, class T>
inline void splitBlocks(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm, unsigned long n) {
    SplitSources<T> s{aRe, aIm, bRe, bIm, T(0), T(0), T(0), T(0)};
    if constexpr (M == Broadcast::A) {
        s.aRe0 = *aRe;
        if (aIm) s.aIm0 = *aIm;
    }
    if constexpr (M == Broadcast::B) {
        s.bRe0 = *bRe;
        if (bIm) s.bIm0 = *bIm;
    }
    const unsigned long mid = pairsEnd<Pair, Block>(n);
    byImaginarySources(aIm, bIm, [&](auto hasA, auto hasB) {
        constexpr bool A = decltype(hasA)::value, B = decltype(hasB)::value;
        splitRun<M, A, B, Pair, VF>(dRe, dIm, s, 0, mid);
        splitRun<M, A, B, Block, VF>(dRe, dIm, s, mid, n);
    });
}

// Split binary blocks over n elements.
template <class Pair, class Block, class VF, class T>
void splitBlocksOf(T* dRe, T* dIm, const T* aRe, const T* aIm, const T* bRe, const T* bIm, unsigned long n,
                   Broadcast mode) {
    if (mode == Broadcast::A) {
        splitBlocks<Broadcast::A, Pair, Block, VF>(dRe, dIm, aRe, aIm, bRe, bIm, n);
    } else if (mode == Broadcast::B) {
        splitBlocks<Broadcast::B, Pair, Block, VF>(dRe, dIm, aRe, aIm, bRe, bIm, n);
    } else {
        splitBlocks<Broadcast::None, Pair, Block, VF>(dRe, dIm, aRe, aIm, bRe, bIm, n);
    }
}

template <class Vec, class VF, class T>
inline void unaryRun(T* dst, const T* src, const T& s0, bool broadcast, unsigned long i, unsigned long end) {
    typedef typename Vec::type V;
    const typename Rebind<VF, V>::type vf{};
    if (broadcast) {
        const V v = vf(Vec::broadcast(&s0));
        for (; i < end; i += Vec::width) Vec::store(dst + i, v);
    } else {
        for (; i < end; i += Vec::width) Vec::store(dst + i, vf(Vec::load(src + i)));
    }
}

// Real unary blocks over n elements; a broadcast source is read once, before any store.
template <class Pair, class Block, class VF, class T>
void unaryBlocksOf(T* dst, const T* src, unsigned long n, bool broadcast) {
    const T s0 = broadcast ? *src : T(0);
    const unsigned long mid = pairsEnd<Pair, Block>(n);
    unaryRun<Pair, VF>(dst, src, s0, broadcast, 0, mid);
    unaryRun<Block, VF>(dst, src, s0, broadcast, mid, n);
}

template <class Vec, class VRe, class VIm, class T>
inline void unarySplitRun(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long i, unsigned long end) {
    typedef typename Vec::type V;
    const typename Rebind<VRe, V>::type vre{};
    const typename Rebind<VIm, V>::type vim{};
    for (; i < end; i += Vec::width) {
        const V re = Vec::load(sRe + i);
        const V im = sIm ? Vec::load(sIm + i) : V{};
        Vec::store(dRe + i, vre(re));
        Vec::store(dIm + i, vim(im));
    }
}

// Split unary blocks over n elements: vre on the real parts, vim on the imaginary ones (an absent
// sIm reads as +0.0 lanes).
template <class Pair, class Block, class VRe, class VIm, class T>
void unarySplitBlocksOf(T* dRe, T* dIm, const T* sRe, const T* sIm, unsigned long n) {
    const unsigned long mid = pairsEnd<Pair, Block>(n);
    unarySplitRun<Pair, VRe, VIm>(dRe, dIm, sRe, sIm, 0, mid);
    unarySplitRun<Block, VRe, VIm>(dRe, dIm, sRe, sIm, mid, n);
}

template <class T>
using RealBlocksFn = void (*)(T*, const T*, const T*, unsigned long, Broadcast);
template <class T>
using SplitBlocksFn = void (*)(T*, T*, const T*, const T*, const T*, const T*, unsigned long, Broadcast);
template <class T>
using UnaryBlocksFn = void (*)(T*, const T*, unsigned long, bool);
template <class T>
using UnarySplitBlocksFn = void (*)(T*, T*, const T*, const T*, unsigned long);

// True for the vector functors the wide targets have blocks for; set beside each functor's body.
// Any other functor runs the 128-bit blocks on every target.
template <class VF>
inline constexpr bool hasWideBlocks = false;

}  // namespace vx::frame

// The blocks of a vector functor (named by its 128-bit type) in each wide target's registers, built
// in targets/<target>/drivers.cpp.
#define VXKIT_WIDE_DRIVER_BLOCKS_DECLARED                 \
    template <class T, class VF>                          \
    frame::RealBlocksFn<T> realBlocks();                  \
    template <class T, class VF>                          \
    frame::SplitBlocksFn<T> splitBlocks();                \
    template <class T, class VF>                          \
    frame::UnaryBlocksFn<T> unaryBlocks();                \
    template <class T, class VRe, class VIm>              \
    frame::UnarySplitBlocksFn<T> unarySplitBlocks();
namespace vx::targets::avx2 {
VXKIT_WIDE_DRIVER_BLOCKS_DECLARED
}  // namespace vx::targets::avx2
namespace vx::targets::avx512 {
VXKIT_WIDE_DRIVER_BLOCKS_DECLARED
}  // namespace vx::targets::avx512
#undef VXKIT_WIDE_DRIVER_BLOCKS_DECLARED

namespace vx::frame {

// The blocks of the active target for a functor with wide blocks, or null where the 128-bit blocks
// run (SSE2, or a functor without wide blocks). Chosen once per functor: each caller's makers are
// their own instances, with their own pointer.
template <class Fn, class MakeAvx2, class MakeAvx512>
inline Fn chosenOnce(MakeAvx2 avx2, MakeAvx512 avx512) {
    static const Fn fn = [&]() -> Fn {
        switch (targets::activeTarget()) {
            case targets::Target::avx2: return avx2();
            case targets::Target::avx512: return avx512();
            default: return nullptr;
        }
    }();
    return fn;
}

// chosenOnce over the wide units' function of one name: VXKIT_CHOSEN_BLOCKS(Fn, name<args>()).
#define VXKIT_CHOSEN_BLOCKS(Fn, ...)                                          \
    ::vx::frame::chosenOnce<Fn>([] { return ::vx::targets::avx2::__VA_ARGS__; }, \
                                [] { return ::vx::targets::avx512::__VA_ARGS__; })

template <class T, class VF>
inline RealBlocksFn<T> wideRealBlocks() {
    if constexpr (!hasWideBlocks<VF>) {
        return nullptr;
    } else {
        return VXKIT_CHOSEN_BLOCKS(RealBlocksFn<T>, realBlocks<T, VF>());
    }
}
template <class T, class VF>
inline SplitBlocksFn<T> wideSplitBlocks() {
    if constexpr (!hasWideBlocks<VF>) {
        return nullptr;
    } else {
        return VXKIT_CHOSEN_BLOCKS(SplitBlocksFn<T>, splitBlocks<T, VF>());
    }
}
template <class T, class VF>
inline UnaryBlocksFn<T> wideUnaryBlocks() {
    if constexpr (!hasWideBlocks<VF>) {
        return nullptr;
    } else {
        return VXKIT_CHOSEN_BLOCKS(UnaryBlocksFn<T>, unaryBlocks<T, VF>());
    }
}
template <class T, class VRe, class VIm>
inline UnarySplitBlocksFn<T> wideUnarySplitBlocks() {
    if constexpr (!(hasWideBlocks<VRe> && hasWideBlocks<VIm>)) {
        return nullptr;
    } else {
        return VXKIT_CHOSEN_BLOCKS(UnarySplitBlocksFn<T>, unarySplitBlocks<T, VRe, VIm>());
    }
}

}  // namespace vx::frame

#endif
