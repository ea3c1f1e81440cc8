// The vector functors of Min and Max, lane by lane the scalar rule. Written over the vector type:
// min_max.cpp instantiates them over the 128-bit vectors, the AVX2 unit over its own.
#ifndef VXKIT_BINARY_MIN_MAX_VECTOR_HPP
#define VXKIT_BINARY_MIN_MAX_VECTOR_HPP

#include "frame/simd_blocks.hpp"
#include "frame/vectors.hpp"
#include "vxkit/binary/min_max.hpp"

namespace vx {

// a where a <= b or b is NaN: the scalar rule lane by lane, NaN and signed zeros included.
template <class V>
V MinSSE2Ftor<V>::operator()(V a, V b) const {
    return selectA(either(lessEqual(a, b), isNaN(b)), a, b);
}

template <class V>
V MaxSSE2Ftor<V>::operator()(V a, V b) const {
    return selectA(either(lessEqual(b, a), isNaN(b)), a, b);
}

}  // namespace vx

namespace vx::frame {
template <class V>
inline constexpr bool hasWideBlocks<MinSSE2Ftor<V>> = true;
template <class V>
inline constexpr bool hasWideBlocks<MaxSSE2Ftor<V>> = true;
}  // namespace vx::frame

#endif
