// Definitions of the integer drivers declared in vxkit/integer/drivers.hpp, and the vector helpers
// the SIMD functors share. Operation files include this and instantiate the drivers they export.
#ifndef VXKIT_INTEGER_DRIVERS_IMPL_HPP
#define VXKIT_INTEGER_DRIVERS_IMPL_HPP

#include <emmintrin.h>

#include <cstdint>

#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "integer/model.hpp"
#include "vxkit/integer/drivers.hpp"

namespace vx::integer {

// The lane body of a vector functor with wide blocks (frame::hasWideBlocks): a functor whose call is
// a template over the vectors of integer/lane_ops.hpp and integer/lane_ops_avx2.hpp. Set beside
// each functor's body.
template <class VF>
struct LanesOf;

}  // namespace vx::integer

namespace vx::targets::avx2 {

// The AVX2 blocks of an integer vector functor, built in targets/avx2/integer_drivers.cpp.
template <class T, class VF>
frame::RealBlocksFn<T> integerBinaryBlocks();
template <class T, class VF>
frame::UnaryBlocksFn<T> integerUnaryBlocks();

}  // namespace vx::targets::avx2

namespace vx::integer {

template <class V>
inline __m128i raw(V v) {
    return (__m128i)v;
}
template <class V>
inline V typed(__m128i v) {
    return (V)v;
}

using frame::aligned16;
using frame::VecOf;

template <class T>
constexpr unsigned long kLanes = frame::VectorOf<T>::width;

// How a block obtains one source vector: an aligned load, the broadcast vector built once before the
// loop, or L elements read one by one at the source's stride.
enum class Fetch { Load, Broadcast, Gather };

template <class T>
inline VecOf<T> gather(const T* p, unsigned long s) {
    alignas(16) T lanes[kLanes<T>];
    for (unsigned long j = 0; j < kLanes<T>; ++j) lanes[j] = p[j * s];
    return typed<VecOf<T>>(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes)));
}

template <class T>
inline VecOf<T> splat(T x) {
    alignas(16) T lanes[kLanes<T>];
    for (unsigned long j = 0; j < kLanes<T>; ++j) lanes[j] = x;
    return typed<VecOf<T>>(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes)));
}

template <class T>
inline VecOf<T> loadAligned(const T* p) {
    return typed<VecOf<T>>(_mm_load_si128(reinterpret_cast<const __m128i*>(p)));
}

template <class T>
inline void storeAligned(T* p, VecOf<T> v) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), raw(v));
}

// The L lanes of v written one by one at stride s.
template <class T>
inline void scatter(T* p, unsigned long s, VecOf<T> v) {
    alignas(16) T lanes[kLanes<T>];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), raw(v));
    for (unsigned long j = 0; j < kLanes<T>; ++j) p[j * s] = lanes[j];
}

template <Fetch K, class T>
inline VecOf<T> fetch(const T* p, unsigned long i, unsigned long s, VecOf<T> fixed) {
    if constexpr (K == Fetch::Load) {
        return loadAligned(p + i);
    } else if constexpr (K == Fetch::Broadcast) {
        return fixed;
    } else {
        return gather(p + i * s, s);
    }
}

// Blocks of L elements from index i while a whole block remains; returns the index after the last one.
// Aligned destinations are stored whole, others lane by lane at strideDst.
template <Fetch KA, Fetch KB, bool StoreAligned, class T, class VF>
inline unsigned long binaryBlocks(T* dst, const T* a, const T* b, unsigned long sD, unsigned long sA,
                                  unsigned long sB, unsigned long i, unsigned long count, VF vf) {
    constexpr unsigned long L = kLanes<T>;
    VecOf<T> a0{}, b0{};
    if constexpr (KA == Fetch::Broadcast) a0 = splat(*a);
    if constexpr (KB == Fetch::Broadcast) b0 = splat(*b);
    for (; i + L <= count; i += L) {
        const VecOf<T> r = vf(fetch<KA>(a, i, sA, a0), fetch<KB>(b, i, sB, b0));
        if constexpr (StoreAligned) {
            storeAligned(dst + i, r);
        } else {
            scatter(dst + i * sD, sD, r);
        }
    }
    return i;
}

template <Fetch KA, bool StoreAligned, class T, class VF>
inline unsigned long binaryBlocksB(T* dst, const T* a, const T* b, unsigned long sD, unsigned long sA,
                                   unsigned long sB, unsigned long i, unsigned long count, VF vf) {
    if (sB == 0) return binaryBlocks<KA, Fetch::Broadcast, StoreAligned>(dst, a, b, sD, sA, sB, i, count, vf);
    return binaryBlocks<KA, Fetch::Gather, StoreAligned>(dst, a, b, sD, sA, sB, i, count, vf);
}

template <bool StoreAligned, class T, class VF>
inline unsigned long binaryBlocksAB(T* dst, const T* a, const T* b, unsigned long sD, unsigned long sA,
                                    unsigned long sB, unsigned long i, unsigned long count, VF vf) {
    if (sA == 0) return binaryBlocksB<Fetch::Broadcast, StoreAligned>(dst, a, b, sD, sA, sB, i, count, vf);
    return binaryBlocksB<Fetch::Gather, StoreAligned>(dst, a, b, sD, sA, sB, i, count, vf);
}

// The active target's blocks of VF, or null where the 128-bit blocks run; chosen once per functor.
template <class T, class VF>
inline frame::RealBlocksFn<T> wideBinaryBlocks() {
    if constexpr (!frame::hasWideBlocks<VF>) {
        return nullptr;
    } else {
        return frame::chosenOnce<frame::RealBlocksFn<T>>([] { return targets::avx2::integerBinaryBlocks<T, VF>(); });
    }
}
template <class T, class VF>
inline frame::UnaryBlocksFn<T> wideUnaryBlocks() {
    if constexpr (!frame::hasWideBlocks<VF>) {
        return nullptr;
    } else {
        return frame::chosenOnce<frame::UnaryBlocksFn<T>>([] { return targets::avx2::integerUnaryBlocks<T, VF>(); });
    }
}

// The blocks from index i of a unit-stride destination on a 16-byte boundary whose sources are each
// loaded there too or broadcast: the same whole blocks in the active target's registers where VF has
// wide blocks. Returns the index after the last block.
template <Fetch KA, Fetch KB, class T, class VF>
inline unsigned long alignedBlocks(T* dst, const T* a, const T* b, unsigned long i, unsigned long count, VF vf) {
    static_assert(KA != Fetch::Gather && KB != Fetch::Gather && !(KA == Fetch::Broadcast && KB == Fetch::Broadcast),
                  "a loaded operand and a loaded or broadcast one");
    if (const frame::RealBlocksFn<T> wide = wideBinaryBlocks<T, VF>()) {
        const unsigned long n = (count - i) / kLanes<T> * kLanes<T>;
        const frame::Broadcast mode = KA == Fetch::Broadcast   ? frame::Broadcast::A
                                      : KB == Fetch::Broadcast ? frame::Broadcast::B
                                                               : frame::Broadcast::None;
        wide(dst + i, KA == Fetch::Broadcast ? a : a + i, KB == Fetch::Broadcast ? b : b + i, n, mode);
        return i + n;
    }
    return binaryBlocks<KA, KB, true>(dst, a, b, 1, 1, 1, i, count, vf);
}

// One element at a time through the scalar functor from index i while `misaligned(i)` holds.
template <class T, class SF, class P>
inline unsigned long peel(T* dst, const T* a, const T* b, unsigned long sA, unsigned long sB, unsigned long i,
                          unsigned long count, SF sf, P misaligned) {
    for (; i < count && misaligned(i); ++i) dst[i] = sf(a[i * sA], b[i * sB]);
    return i;
}

}  // namespace vx::integer

namespace vx {

template <class T0, class T1, class VF, class SF>
void binaryVectorSSE2Op(T0* dst, T1* a, T1* b, unsigned long strideDst, unsigned long strideA,
                        unsigned long strideB, unsigned long count, VF vf, SF sf) {
    using namespace integer;
    static_assert(std::is_same_v<T0, T1>, "same-type operations only");
    constexpr unsigned long L = kLanes<T0>;
    const unsigned long sD = strideDst, sA = strideA, sB = strideB;
    if (count == 0) return;
    if (count < L) {
        frame::binaryLoop(dst, a, b, sD, sA, sB, count, sf);
        return;
    }
    unsigned long i = 0;
    if (sA == 1 && sB == 1 && sD == 1) {
        i = peel(dst, a, b, 1, 1, 0, count, sf, [&](unsigned long k) {
            return !(aligned16(dst + k) && aligned16(a + k) && aligned16(b + k));
        });
        i = alignedBlocks<Fetch::Load, Fetch::Load>(dst, a, b, i, count, vf);
    } else if (sA == 1 && sD == 1) {
        i = peel(dst, a, b, 1, sB, 0, count, sf,
                 [&](unsigned long k) { return !(aligned16(dst + k) && aligned16(a + k)); });
        if (sB == 0) {
            i = alignedBlocks<Fetch::Load, Fetch::Broadcast>(dst, a, b, i, count, vf);
        } else {
            i = binaryBlocks<Fetch::Load, Fetch::Gather, true>(dst, a, b, 1, 1, sB, i, count, vf);
        }
    } else if (sB == 1 && sD == 1) {
        i = peel(dst, a, b, sA, 1, 0, count, sf,
                 [&](unsigned long k) { return !(aligned16(dst + k) && aligned16(b + k)); });
        if (sA == 0) {
            i = alignedBlocks<Fetch::Broadcast, Fetch::Load>(dst, a, b, i, count, vf);
        } else {
            i = binaryBlocks<Fetch::Gather, Fetch::Load, true>(dst, a, b, 1, sA, 1, i, count, vf);
        }
    } else if (sD == 1) {
        i = peel(dst, a, b, sA, sB, 0, count, sf, [&](unsigned long k) { return !aligned16(dst + k); });
        i = binaryBlocksAB<true>(dst, a, b, 1, sA, sB, i, count, vf);
    } else {
        i = binaryBlocksAB<false>(dst, a, b, sD, sA, sB, 0, count, vf);
    }
    frame::binaryLoop(dst + i * sD, a + i * sA, b + i * sB, sD, sA, sB, count - i, sf);
}

template <class T0, class T1, class VF, class SF>
void unaryVectorSSE2Op(T0* dst, T1* src, unsigned long strideDst, unsigned long strideSrc, unsigned long count,
                       VF vf, SF sf) {
    using namespace integer;
    static_assert(std::is_same_v<T0, T1>, "same-type operations only");
    constexpr unsigned long L = kLanes<T0>;
    const unsigned long sD = strideDst, sS = strideSrc;
    if (count == 0) return;
    unsigned long i = 0;
    if (count >= L) {
        if (sD == 1 && sS == 1) {
            for (; i < count && !(aligned16(dst + i) && aligned16(src + i)); ++i) dst[i] = sf(src[i]);
            if (const frame::UnaryBlocksFn<T0> wide = wideUnaryBlocks<T0, VF>()) {
                const unsigned long n = (count - i) / L * L;
                wide(dst + i, src + i, n, false);
                i += n;
            } else {
                for (; i + L <= count; i += L) storeAligned(dst + i, vf(loadAligned(src + i)));
            }
        } else if (sS == 0) {
            const VecOf<T0> r = vf(splat(*src));
            for (; i + L <= count; i += L) scatter(dst + i * sD, sD, r);
        } else {
            for (; i + L <= count; i += L) scatter(dst + i * sD, sD, vf(gather(src + i * sS, sS)));
        }
    }
    frame::unaryLoop(dst + i * sD, src + i * sS, sD, sS, count - i, sf);
}

}  // namespace vx

namespace vx::integer {

// Same-type carriers: the SIMD driver where the operation has a vector path for T, else the entry's
// own loop with the scalar functor.
template <bool Simd, class T, class VF, class SF>
inline void sameType(T* dst, T* a, T* b, unsigned long sD, unsigned long sA, unsigned long sB, unsigned long count,
                     VF vf, SF sf) {
    if constexpr (Simd) {
        binaryVectorSSE2Op(dst, a, b, sD, sA, sB, count, vf, sf);
    } else {
        entryLoop(dst, a, b, sD, sA, sB, count, sf);
    }
}

template <bool Simd, class T, class VF, class SF>
inline void sameTypeUnary(T* dst, T* src, unsigned long sD, unsigned long sS, unsigned long count, VF vf, SF sf) {
    if constexpr (Simd) {
        unaryVectorSSE2Op(dst, src, sD, sS, count, vf, sf);
    } else {
        entryLoop(dst, src, sD, sS, count, sf);
    }
}

}  // namespace vx::integer

// A vector functor's call on the 128-bit vector V: its lane body (integer::LanesOf).
#define VXKIT_INT_LANES_CALL(Ftor, V) \
    inline V Ftor::operator()(V a, V b) const { return integer::LanesOf<Ftor>::type()(a, b); }
#define VXKIT_INT_UNARY_LANES_CALL(Ftor, V) \
    inline V Ftor::operator()(V x) const { return integer::LanesOf<Ftor>::type()(x); }
// X(Ftor, V) for the 128-bit vectors of the 8-, 16- and 32-bit types.
#define VXKIT_INT_NARROW_VECTORS(X, Ftor) \
    X(Ftor, i8x16) X(Ftor, u8x16) X(Ftor, i16x8) X(Ftor, u16x8) X(Ftor, i32x4) X(Ftor, u32x4)

// The same-type entry Name<T> of a binary operation: the SIMD driver with VF where Simd holds for T,
// else the entry's own loop with SF.
#define VXKIT_INT_SAME_TYPE_ENTRY(Name, Simd, VF, SF)                                                      \
    template <class T>                                                                                     \
    void Name(T* dst, T* a, T* b, unsigned long strideDst, unsigned long strideA, unsigned long strideB,   \
              unsigned long count) {                                                                       \
        VXKIT_INTEGER_FP_ENVIRONMENT_FOR(SF);                                                              \
        integer::sameType<Simd>(dst, a, b, strideDst, strideA, strideB, count, VF(), SF());                \
    }

// A binary operation on the common paths, whole: its same-type entry, the two common with-double
// entries with the scalar functor SF<T>, their instances for all eight types, and the driver instances
// for the types of the list Each (see integer/instances.hpp).
#define VXKIT_INT_COMMON_OPERATION(Name, Simd, VF, SF, Each) \
    VXKIT_INT_SAME_TYPE_ENTRY(Name, Simd, VF, SF<T>)         \
    VXKIT_INT_COMMON_DOUBLE_ENTRIES(Name, SF<T>)             \
    VXKIT_INT_BINARY_ENTRIES(Name)                           \
    VXKIT_INT_BINARY_DRIVERS(Each, VF, SF)

#endif
