// The vector functors of Plus, Minus, Times and Rdivide, lane by lane the scalar rule. Written over
// the vector type: arith.cpp instantiates them over the 128-bit vectors, the AVX2 unit over its own.
#ifndef VXKIT_BINARY_ARITH_VECTOR_HPP
#define VXKIT_BINARY_ARITH_VECTOR_HPP

#include "frame/simd_blocks.hpp"
#include "vxkit/binary/arith.hpp"

namespace vx {

template <class V>
V PlusSSE2Ftor<V>::operator()(V a, V b) const {
    return a + b;
}

template <class V>
V MinusSSE2Ftor<V>::operator()(V a, V b) const {
    return a - b;
}

template <class V>
V TimesSSE2Ftor<V>::operator()(V a, V b) const {
    return a * b;
}

template <class V>
V RdivideSSE2Ftor<V>::operator()(V a, V b) const {
    return a / b;
}

}  // namespace vx

namespace vx::frame {
template <class V>
inline constexpr bool hasWideBlocks<PlusSSE2Ftor<V>> = true;
template <class V>
inline constexpr bool hasWideBlocks<MinusSSE2Ftor<V>> = true;
template <class V>
inline constexpr bool hasWideBlocks<TimesSSE2Ftor<V>> = true;
template <class V>
inline constexpr bool hasWideBlocks<RdivideSSE2Ftor<V>> = true;
}  // namespace vx::frame

#endif
