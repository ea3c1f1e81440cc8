// Functors of the bitwise operations.
#ifndef VXKIT_INTEGER_BITWISE_IMPL_HPP
#define VXKIT_INTEGER_BITWISE_IMPL_HPP

#include "integer/drivers.hpp"
#include "integer/lane_ops.hpp"
#include "vxkit/integer/bitwise.hpp"

namespace vx {

template <class T>
inline T IntBitandFtor<T>::operator()(T a, T b) const {
    return T(a & b);
}
template <class T>
inline T IntBitorFtor<T>::operator()(T a, T b) const {
    return T(a | b);
}
template <class T>
inline T IntBitxorFtor<T>::operator()(T a, T b) const {
    return T(a ^ b);
}
// An 8- or 16-bit operand is promoted to int before the complement, so the cast drops the extra
// high bits: unsigned char 0x0F becomes 0xFFFFFFF0 and returns as 0xF0.
template <class T>
inline T IntBitcmpFtor<T>::operator()(T x) const {
    return T(~x);
}

namespace integer {

// The lanes of the bitwise operations over any target's vectors: one instruction for every lane width.
struct BitandLanes {
    // V is deduced at each call, so the overload of laneAnd follows the vector type passed in.
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        return laneAnd(a, b);
    }
};
struct BitorLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        return laneOr(a, b);
    }
};
struct BitxorLanes {
    template <class V>
    V operator()(V a, V b) const {
        using namespace lanes;
        return laneXor(a, b);
    }
};
struct BitcmpLanes {
    template <class V>
    V operator()(V x) const {
        using namespace lanes;
        return laneNot(x);
    }
};

// The primary LanesOf is declared without a definition, so asking for the type of a functor that
// has no specialization fails to compile.
template <class T>
struct LanesOf<IntBitandSSE2Ftor<T>> {
    typedef BitandLanes type;
};
template <class T>
struct LanesOf<IntBitorSSE2Ftor<T>> {
    typedef BitorLanes type;
};
template <class T>
struct LanesOf<IntBitxorSSE2Ftor<T>> {
    typedef BitxorLanes type;
};
template <class T>
struct LanesOf<IntBitcmpSSE2Ftor<T>> {
    typedef BitcmpLanes type;
};

}  // namespace integer

// Names the same lane body as the LanesOf specialization above; change both together, or results
// would depend on which block width runs.
template <class T>
inline typename IntBitandSSE2Ftor<T>::V IntBitandSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::BitandLanes()(a, b);
}
template <class T>
inline typename IntBitorSSE2Ftor<T>::V IntBitorSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::BitorLanes()(a, b);
}
template <class T>
inline typename IntBitxorSSE2Ftor<T>::V IntBitxorSSE2Ftor<T>::operator()(V a, V b) const {
    return integer::BitxorLanes()(a, b);
}
template <class T>
inline typename IntBitcmpSSE2Ftor<T>::V IntBitcmpSSE2Ftor<T>::operator()(V x) const {
    return integer::BitcmpLanes()(x);
}

}  // namespace vx

namespace vx::frame {
// Lets wideBinaryBlocks ask for AVX2 blocks; where the flag is false it returns null at compile
// time. Only aligned unit-stride runs, with at most one operand broadcast, use them, and gathered
// operands stay on 128-bit blocks. The flag must be visible before a driver is instantiated with
// the functor.
template <class T>
inline constexpr bool hasWideBlocks<IntBitandSSE2Ftor<T>> = true;
template <class T>
inline constexpr bool hasWideBlocks<IntBitorSSE2Ftor<T>> = true;
template <class T>
inline constexpr bool hasWideBlocks<IntBitxorSSE2Ftor<T>> = true;
// The unary driver consults this only when both strides are 1.
template <class T>
inline constexpr bool hasWideBlocks<IntBitcmpSSE2Ftor<T>> = true;
}  // namespace vx::frame

#endif
